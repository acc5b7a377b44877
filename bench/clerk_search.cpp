// The search of filter mode by each criterion of kind 1, as a person gives
// it (the criterion's "Visi" box unticked, the text typed or the item or
// person chosen, "Ieškoti" clicked), against a plain query of the same rows
// in the same round (clerk_plain.h); and the page click after the search
// with no criterion, which finds the whole year.

#include <functional>
#include <string>
#include <vector>

#include "clerk_plain.h"
#include "clerk_timing.h"
#include "clerk_year.h"
#include "platform/ui/driver.h"
#include "registration/registration_window.h"
#include "store/demo/demo_database.h"
#include "store/values.h"
#include "support/window_values.h"

namespace velmora::bench {

namespace {

struct SearchCase {
    const char* what;
    int box;                      // the criterion's "Visi" box; -1: no criterion
    std::function<bool()> give;   // the person's typing or choice
    std::string plain_condition;  // of the plain query, its pattern ?5
    std::string plain_pattern;
};

// A person picked as a person does: the side list's row that the box's picker filled.
bool choose_person(frm_reg_Registras& w, ui::Driver& user, ui::ComboBox& combo, int employee_id) {
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.ItemData(i) == employee_id) return user.choose_row(w.lv_Isklotine, combo.List(i));
    return false;
}

std::vector<SearchCase> cases(frm_reg_Registras& w, ui::Driver& user, int first_employee) {
    const std::string preparer = std::to_string(first_employee + 5),
                      recipient = std::to_string(first_employee + 7);
    const std::string id_list = "(',' || REPLACE(e.laisvas_irasas, ' ', '') || ',') LIKE ?5";
    return {
        {"no criterion", -1, [] { return true; }, "", ""},
        {"number", 1, [&] { return user.type(w.t_Iraso_numeris, "1234"); }, "e.number_text LIKE ?5",
         "%1234%"},
        {"title", 3, [&] { return user.type(w.t_Antraste, "komandiruotės Nr. 12"); }, "e.antraste LIKE ?5",
         "%komandiruotės Nr. 12%"},
        {"appendix", 9, [&] { return user.choose(w.b_Priedas(1), "Priedų lapai 7"); }, "p.text LIKE ?5",
         "%Priedų lapai 7%"},
        {"notes", 7, [&] { return user.choose(w.b_Pastabos, "Pastaba dėl vykdymo 123"); }, "n.text LIKE ?5",
         "%Pastaba dėl vykdymo 123%"},
        {"preparer (person of the row)", 11,
         [&, first_employee] { return choose_person(w, user, w.b_Darbuotojas(1), first_employee + 5); },
         id_list, "%," + preparer + ",%"},
        {"recipient (person of the row)", 10,
         [&, first_employee] { return choose_person(w, user, w.b_Darbuotojas(0), first_employee + 7); },
         "(',' || REPLACE(e.laisvas_irasas2, ' ', '') || ',') LIKE ?5", "%," + recipient + ",%"},
    };
}

}  // namespace

void time_searches(frm_reg_Registras& w, ui::Driver& user, int first_employee, int rounds,
                   PlainClerk& plain_road) {
    const std::vector<SearchCase> all = cases(w, user, first_employee);
    std::vector<std::vector<Took>> window(all.size()), plain(all.size());
    std::vector<int> window_count(all.size()), plain_count(all.size());
    std::vector<Took> page_after_search;  // the first page click after the search with no criterion
    for (int r = 0; r < rounds; ++r)
        for (std::size_t i = 0; i < all.size(); ++i) {
            const SearchCase& c = all[i];
            if (!user.click(w.v_Filtras) || (c.box >= 0 && !user.click(w.v_Viskas(c.box))) || !c.give()) {
                std::fprintf(stderr, "search by %s: %s\n", c.what, user.refusal().c_str());
                std::exit(1);
            }
            window[i].push_back(timed([&] { user.click(w.m_Paieska); }));
            window_count[i] = listing_values(w).Eiluciu_kiekis_l;
            if (c.box < 0) page_after_search.push_back(timed([&] { user.click(w.m_Pirmyn); }));
            plain[i].push_back(
                timed([&] { plain_count[i] = plain_road.listing_rows(c.plain_condition, c.plain_pattern); }));
            user.click(w.v_Filtras);  // off: the year is listed again
        }
    for (std::size_t i = 0; i < all.size(); ++i) {
        char what[96];
        std::snprintf(what, sizeof what, "search, %s (%d / %d rows)", all[i].what, window_count[i],
                      plain_count[i]);
        print_ratio(what, window[i], plain[i]);
    }
    print_alone("page click after the search, no criterion", page_after_search);
}

}  // namespace velmora::bench
