// The search through Registro_paieska on the demo store: the criteria of each
// kind, patterns with "_" and "%", letter case, IDs in ID lists; the listing's
// order and the years of a register.

#include <functional>
#include <set>

#include "data/entry_write.h"
#include "data/module_values.h"
#include "data/register_entries.h"
#include "data/register_search.h"
#include "entry_store_fixture.h"
#include "registration/kind_numbers.h"

namespace velmora {
namespace {

using Fill = std::function<void(Registro_paieskos_argumentai&)>;
// A search of a kind's register with the criteria `fill` sets, and the
// records it finds.
struct KindCase {
    const char* what;
    int kind;
    Fill fill;
    // Expected record IDs. They are compared as a set, so order and repeats in the result are
    // ignored.
    std::set<std::int32_t> hits;
};

struct Search : EntryStoreTest {
    // The IDs the search (or, without `search`, the listing) of a kind answers.
    std::vector<std::int32_t> found(int kind, const Fill& fill, bool search = true) {
        // The kind is stored in module_values() as well as passed as the register ID. The search
        // runs with both set.
        module_values().mRegistro_tipas = kind;
        Registro_paieskos_argumentai a;
        a.Saraso_ID_l = register_of(kind);
        a.Data_nuo_t12 = DateTime{year, 1, 1};
        a.Data_iki_t12 = DateTime{year, 12, 31};
        a.Imones_ID_l = store::kDemoCompanyId;
        // false gives the plain listing. TheListingIgnoresCriteriaAndComesNewestFirst expects it
        // to disregard the criteria fill sets.
        a.Paieska_tf = search;
        fill(a);
        std::vector<std::int32_t> ids;
        // A failed search returns no IDs, just as a search with no hits does. Cases expecting {}
        // cannot tell the two apart.
        if (!Registro_paieska(a)) return ids;
        for (auto& rs = *data_values().mRinkinys; !rs.eof(); rs.move_next())
            ids.push_back(rs.field(0).to_long());
        return ids;
    }
    // The set drops the listing's order and any repeated ID before comparison.
    std::set<std::int32_t> hits(int kind, const Fill& fill) {
        const auto ids = found(kind, fill);
        return {ids.begin(), ids.end()};
    }
    // The demo's entries of a kind, in the order of their IDs.
    std::vector<std::int32_t> demo(int kind) {
        // A direct query returns every entry of the kind's register in ID order, whatever its
        // state or date.
        std::vector<std::int32_t> ids;
        store::Database db = store.open();
        for (const auto& row :
             db.query("SELECT id FROM entries WHERE register_id = $1 ORDER BY id", {register_of(kind)}).rows)
            ids.push_back(row[0].to_long());
        return ids;
    }
    // Entries are dated 1 March of the fixture's year unless fill overrides the date.
    std::int32_t save(int kind, const std::function<void(Registro_irasymo_argumentai&)>& fill) {
        Registro_irasymo_argumentai a;
        a.Saraso_ID_l = register_of(kind);
        a.Data_d = DateTime{year, 3, 1};
        a.Imones_ID_l = store::kDemoCompanyId;
        fill(a);
        return Registro_irasymas_su_ID(a);
    }
    std::string id_of(const char* first_name) { return std::to_string(employee(first_name)); }
};

TEST_F(Search, OrdersMatchByTextsItemsAndPeople) {
    // 1 "Dėl darbo tvarkos taisyklių patvirtinimo", 2 "Dėl metinės
    // inventorizacijos", 3 "Dėl atsakingų asmenų paskyrimo".
    const auto d = demo(registration::kVeiklos_isakymai);
    // operator[] is unchecked, so the demo must hold at least three entries of this kind.
    const std::set<std::int32_t> all{d[0], d[1], d[2]};
    const struct {
        const char* what;
        Fill fill;
        std::set<std::int32_t> hits;
    } cases[] = {
        {"every box at all", [](auto&) {}, all},
        {"a title fragment", [](auto& a) { a.Antraste_t250 = "tvark"; }, {d[0]}},
        {"letter case with Lithuanian letters", [](auto& a) { a.Antraste_t250 = "ATSAKINGŲ"; }, {d[2]}},
        {"\"_\" stands for one character", [](auto& a) { a.Antraste_t250 = "d_l metin"; }, {d[1]}},
        {"\"_\" needs a character", [](auto& a) { a.Antraste_t250 = "dl_metin"; }, {}},
        {"\"%\" inside a criterion", [](auto& a) { a.Antraste_t250 = "dėl%asmenų"; }, {d[2]}},
        {"the appendix", [](auto& a) { a.Priedas_t255 = "NĖRA"; }, {d[1], d[2]}},
        {"the notes", [](auto& a) { a.Pastaba_t255 = "skubu"; }, {d[2]}},
        {"a recipient", [&](auto& a) { a.Laisvas_irasas_t = id_of("Rūta"); }, {d[0], d[2]}},
        {"a recipient nobody chose", [](auto& a) { a.Laisvas_irasas_t = "0"; }, all},
        {"a preparer", [&](auto& a) { a.Laisvas_irasas2_t = id_of("Jonas"); }, all},
        {"a preparer of none", [&](auto& a) { a.Laisvas_irasas2_t = id_of("Tomas"); }, {}},
        {"the number", [](auto& a) { a.Indeksas_t100 = "002"; }, {d[1]}},
        {"criteria together",
         [&](auto& a) {
             // Criteria combine: "nėra" alone finds d[1] and d[2], Rūta alone d[0] and d[2], and
             // both together only d[2].
             a.Priedas_t255 = "nėra";
             a.Laisvas_irasas_t = id_of("Rūta");
         },
         {d[2]}},
        {"a period",
         [&](auto& a) {
             // A period of 3 to 6 January is expected to cover d[1] alone.
             a.Data_nuo_t12 = DateTime{year, 1, 3};
             a.Data_iki_t12 = DateTime{year, 1, 6};
         },
         {d[1]}},
    };
    // Each case's name follows a mismatch, so a failure says which criterion broke.
    for (const auto& c : cases) EXPECT_EQ(hits(registration::kVeiklos_isakymai, c.fill), c.hits) << c.what;
}

TEST_F(Search, EachKindMatchesItsOwnStoredFields) {
    // .at(0) throws if a kind has no demo entry, failing the test.
    const std::int32_t letter = demo(registration::kGaunami_dokumentai).at(0),
                       sent = demo(registration::kSiunciami_dokumentai).at(0),
                       order = demo(registration::kAtostogu_isakymai).at(0);
    // to_tomas goes to an employee and carries Ona's ID after ":" in Laisvas_irasas2_t. The
    // employee and employee-in-notes cases rely on this.
    const std::int32_t to_tomas = save(registration::kSiunciami_dokumentai, [&](auto& a) {
        a.Gavejo_ID_l = employee("Tomas");
        a.Gavejas_darbuotojas_tf = true;
        a.Laisvas_irasas2_t = ":" + id_of("Ona");
    });
    const std::int32_t power = save(registration::kIgaliojimai, [&](auto& a) {
        a.Nedarbingumo_numeris_t200 = id_of("Tomas");
        a.Antrastes_ID_l = item(1, "Atstovauti teisme");
        a.Prasymo_data_d = day(12, 31);
        a.Laisvas_irasas_t = "Petras Petraitis";
    });
    const std::int32_t sick = save(registration::kNedarbingumo_isakymai, [&](auto& a) {
        a.Nedarbingumo_numeris_t200 = "NP-5";
        a.Antrastes_ID_l = employee("Ona");
        a.Data_nuo_d = day(3, 1);
        a.Data_iki_d = day(3, 14);
    });
    const std::int32_t car = save(registration::kAutomobiliu_naudojimas, [&](auto& a) {
        a.Antrastes_ID_l = item(10, "Škoda");
        a.Rengejo_ID_l = 2015;
        a.Nedarbingumo_numeris_t200 = "ABC 123";
        a.Laisvas_irasas2_t = id_of("Giedrius");
    });
    // Used by the incoming letter's document-date case, one year before the fixture's year.
    const std::string last_year = std::to_string(year - 1);
    const KindCase cases[] = {
        {"7: the document's date",
         registration::kGaunami_dokumentai,
         [&](auto& a) { a.Prasymo_data_t12 = last_year + ".12.28"; },
         {letter}},
        {"7: its number",
         registration::kGaunami_dokumentai,
         [](auto& a) { a.Nedarbingumo_numeris_t200 = "r-12"; },
         {letter}},
        {"7: the composer",
         registration::kGaunami_dokumentai,
         [](auto& a) { a.Rengejas_t255 = "INSPEKC"; },
         {letter}},
        {"7: the resolution",
         registration::kGaunami_dokumentai,
         [](auto& a) { a.Priedas_t255 = "vykd"; },
         {letter}},
        {"7: the whole project",
         registration::kGaunami_dokumentai,
         [](auto& a) { a.Laisvas_irasas_t = "bendroji veikla"; },
         {letter}},
        {"7: part of a project",
         registration::kGaunami_dokumentai,
         [](auto& a) { a.Laisvas_irasas_t = "bendroji"; },
         {}},
        {"7: a responsible person",
         registration::kGaunami_dokumentai,
         [&](auto& a) { a.Laisvas_irasas2_t = id_of("Ona"); },
         {letter}},
        {"8: a company",
         registration::kSiunciami_dokumentai,
         [](auto& a) { a.Gavejas_t255 = "biuro"; },
         {sent}},
        {"8: recipients at all",
         registration::kSiunciami_dokumentai,
         [](auto& a) { a.Imones_ID_l = -a.Imones_ID_l; },
         {sent, to_tomas}},
        {"8: an employee",
         registration::kSiunciami_dokumentai,
         [](auto& a) {
             // With Gavejas_darbuotojas_tf set, a surname fragment finds only to_tomas and not the
             // company letter.
             a.Gavejas_darbuotojas_tf = true;
             a.Gavejas_t255 = "žukausk";
         },
         {to_tomas}},
        {"8: a sending method",
         registration::kSiunciami_dokumentai,
         [&](auto& a) { a.Nedarbingumo_numeris_t200 = std::to_string(item(8, "El. paštu")); },
         {sent}},
        {"8: an employee in the notes",
         registration::kSiunciami_dokumentai,
         [&](auto& a) { a.Laisvas_irasas2_t = id_of("Ona"); },
         {to_tomas}},
        {"8: the project",
         registration::kSiunciami_dokumentai,
         [](auto& a) { a.Laisvas_irasas_t = "bendroji"; },
         {sent}},
        {"4: the request date",
         registration::kAtostogu_isakymai,
         [&](auto& a) { a.Prasymo_data_t12 = day(1, 5); },
         {order}},
        {"4: the first day",
         registration::kAtostogu_isakymai,
         [&](auto& a) { a.Data_nuo2_t12 = std::to_string(year) + ".02.02"; },
         {order}},
        {"4: calendar days",
         registration::kAtostogu_isakymai,
         [](auto& a) { a.Kalendorine_trukme_t5 = "14"; },
         {order}},
        {"4: other days",
         registration::kAtostogu_isakymai,
         [](auto& a) { a.Kalendorine_trukme_t5 = "15"; },
         {}},
        {"4: the vacationer",
         registration::kAtostogu_isakymai,
         [&](auto& a) { a.Laisvas_irasas2_t = id_of("Ona"); },
         {order}},
        {"4: the type",
         registration::kAtostogu_isakymai,
         [](auto& a) { a.Rengejas_t255 = "kasmet"; },
         {order}},
        {"10: a holder by ID and name",
         registration::kIgaliojimai,
         [&](auto& a) {
             // The holder is given both by ID and by a "%" pattern. Only power is expected.
             a.Nedarbingumo_numeris_t200 = id_of("Tomas");
             a.Laisvas_irasas2_t = "%Tomas%";
         },
         {power}},
        {"10: a free holder",
         registration::kIgaliojimai,
         [](auto& a) { a.Laisvas_irasas_t = "%petras%"; },
         {power}},
        {"10: the action", registration::kIgaliojimai, [](auto& a) { a.Antraste_t250 = "teisme"; }, {power}},
        {"10: the term",
         registration::kIgaliojimai,
         [&](auto& a) { a.Data_iki2_t12 = day(12, 31); },
         {power}},
        {"40: the person's name",
         registration::kNedarbingumo_isakymai,
         [](auto& a) { a.Antraste_t250 = "onait"; },
         {sick}},
        {"40: the days",
         registration::kNedarbingumo_isakymai,
         [&](auto& a) { a.Data_iki2_t12 = day(3, 14); },
         {sick}},
        {"39: the make",
         registration::kAutomobiliu_naudojimas,
         [](auto& a) { a.Antraste_t250 = "škoda"; },
         {car}},
        {"39: the year made",
         registration::kAutomobiliu_naudojimas,
         [](auto& a) { a.Rengejas_t255 = a.Gavejas_t255 = "2015"; },
         {car}},
        {"39: the plate",
         registration::kAutomobiliu_naudojimas,
         [](auto& a) { a.Nedarbingumo_numeris_t200 = "abc"; },
         {car}},
        {"39: a user",
         registration::kAutomobiliu_naudojimas,
         [&](auto& a) { a.Laisvas_irasas2_t = id_of("Giedrius"); },
         {car}},
        {"39: another user",
         registration::kAutomobiliu_naudojimas,
         [&](auto& a) { a.Laisvas_irasas2_t = id_of("Ona"); },
         {}},
    };
    // Cases of different kinds share one loop. hits sets mRegistro_tipas for each kind.
    for (const auto& c : cases) EXPECT_EQ(hits(c.kind, c.fill), c.hits) << c.what;
    // No boxes() output is expected from any of these searches.
    EXPECT_TRUE(boxes().empty());
}

// A list's texts are matched by the items whose texts match, a record's own
// texts (the number) against the criterion with its letters left open before
// they are folded: both find a text that differs from the criterion in the
// case of its letters alone, Lithuanian letters included, and nothing more.
TEST_F(Search, ListTextsAndNumbersMatchWhateverTheCaseOfTheirLetters) {
    // An appendix in capitals, chosen in an order and in an internal document.
    const auto capitals = static_cast<std::int32_t>(
        scalar(
            "INSERT INTO aux_items (company_id, list_no, text, text_key) VALUES ($1, 2, $2, $3) RETURNING id",
            {store::kDemoCompanyId, "ŽEMĖLAPIS", "žemėlapis"})
            .to_long());
    // The order gets the capitals item and a number with Lithuanian capitals, for the number cases
    // below.
    const std::int32_t order = save(registration::kVeiklos_isakymai, [&](auto& a) {
        a.Priedo_ID_l = capitals;
        a.Indeksas_t100 = "007-ŠĮ.2";
    });
    // The same item is chosen in a second register, to check the match there too.
    const std::int32_t internal =
        save(registration::kAkcininku_protokolai, [&](auto& a) { a.Priedo_ID_l = capitals; });
    // Lowercase, uppercase and mixed criteria find the capitals. Bare letters such as "zemel" or
    // "7-si" find nothing, and "_" stands for a single letter of the number.
    const KindCase cases[] = {
        {"an item in capitals",
         registration::kVeiklos_isakymai,
         [](auto& a) { a.Priedas_t255 = "žemėl"; },
         {order}},
        {"an item in the criterion's case",
         registration::kVeiklos_isakymai,
         [](auto& a) { a.Priedas_t255 = "ŽEMĖLAPIS"; },
         {order}},
        {"a letter is not its bare form",
         registration::kVeiklos_isakymai,
         [](auto& a) { a.Priedas_t255 = "zemel"; },
         {}},
        {"the same item in another register",
         registration::kAkcininku_protokolai,
         [](auto& a) { a.Priedas_t255 = "Žemėlapis"; },
         {internal}},
        {"a number with capitals",
         registration::kVeiklos_isakymai,
         [](auto& a) { a.Indeksas_t100 = "7-šį"; },
         {order}},
        {"\"_\" for a letter of a number",
         registration::kVeiklos_isakymai,
         [](auto& a) { a.Indeksas_t100 = "7-_į."; },
         {order}},
        {"a number's bare letters",
         registration::kVeiklos_isakymai,
         [](auto& a) { a.Indeksas_t100 = "7-si"; },
         {}},
        {"a number's digits",
         registration::kVeiklos_isakymai,
         [](auto& a) { a.Indeksas_t100 = "07-"; },
         {order}},
    };
    // A mismatch prints the case's name.
    for (const auto& c : cases) EXPECT_EQ(hits(c.kind, c.fill), c.hits) << c.what;
}

TEST_F(Search, TheListingIgnoresCriteriaAndComesNewestFirst) {
    const auto d = demo(registration::kVeiklos_isakymai);
    // later is dated 1 March with "004". sub is dated 9 January with "003/1", so it is listed
    // after later and before the demo entries.
    const std::int32_t later =
        save(registration::kVeiklos_isakymai, [](auto& a) { a.Indeksas_t100 = "004"; });
    const std::int32_t sub = save(registration::kVeiklos_isakymai, [](auto& a) {
        a.Data_d = DateTime{a.Data_d.year, 1, 9};
        a.Indeksas_t100 = "003/1";
    });
    // A held number "005" must not appear among the listed entries.
    const std::int32_t held = Registro_rezervacija(0, register_of(1), 3, store::kDemoCompanyId, "005", false);
    EXPECT_GT(held, 0);
    EXPECT_EQ(found(
                  registration::kVeiklos_isakymai, [](auto& a) { a.Antraste_t250 = ""; }, false),
              (std::vector<std::int32_t>{later, sub, d[2], d[1], d[0]}))
        << "a reservation is no entry";
    // With search false, the criterion "niekas" still gives all five entries. The same criterion
    // in a search, at 799, gives none.
    EXPECT_EQ(found(
                  registration::kVeiklos_isakymai, [](auto& a) { a.Antraste_t250 = "niekas"; }, false)
                  .size(),
              5u);
    EXPECT_TRUE(found(registration::kVeiklos_isakymai, [](auto& a) { a.Antraste_t250 = "niekas"; }).empty());
}

// Rows written together (an ID range) placed among the listed ones: each
// before the next listed row outside the range, whether that row comes on
// the same day (a lower number), a later day in the listing or not at all,
// and whatever other rows of the range lie between.
TEST_F(Search, RowsOfAnIdRangeStandBeforeTheNextListedRowOutsideIt) {
    const auto d = demo(1);  // 001 to 003, dated before March
    // Builds a fill that sets the entry's date within the fixture's year and its number.
    const auto on = [](int month, int day, const char* number) {
        return [=](Registro_irasymo_argumentai& a) {
            a.Data_d = DateTime{a.Data_d.year, month, day};
            a.Indeksas_t100 = number;
        };
    };
    // These two are saved before the range, so their IDs fall outside it and they act as the
    // listed rows the range rows are placed against.
    const std::int32_t old_late = save(1, on(6, 1, "050"));
    const std::int32_t old_day = save(1, on(3, 1, "010"));
    // The range: two after every listed row, one between the demo's and
    // March's, two on March 1 about its 010, and one before everything.
    const std::int32_t newest = save(1, on(12, 1, "200")), next_newest = save(1, on(11, 1, "199"));
    const std::int32_t on_day_above = save(1, on(3, 1, "020")), on_day_below = save(1, on(3, 1, "005"));
    // newest was saved first and oldest last, so the range runs from newest's ID up to oldest's.
    const std::int32_t oldest = save(1, on(1, 1, "000/1"));
    Registro_paieskos_argumentai a;
    a.Saraso_ID_l = register_of(1);
    a.Data_nuo_t12 = DateTime{year, 1, 1};
    a.Data_iki_t12 = DateTime{year, 12, 31};
    a.Imones_ID_l = store::kDemoCompanyId;
    // Each result row pairs a range row's ID with the ID of the listed row outside the range it
    // stands before, or 0 when none follows.
    ASSERT_TRUE(Registro_eiliu_vietos(a, newest, oldest));
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    for (auto& rs = *data_values().mRinkinys; !rs.eof(); rs.move_next())
        places.emplace_back(rs.field(0).to_long(), rs.field(1).to_long());
    // Newest-first: 1 December and 1 November precede old_late. "020" precedes "010" on 1 March.
    // "005" follows "010" and precedes d[2]. 1 January has nothing after it.
    EXPECT_EQ(places, (std::vector<std::pair<std::int32_t, std::int32_t>>{{newest, old_late},
                                                                          {next_newest, old_late},
                                                                          {on_day_above, old_day},
                                                                          {on_day_below, d[2]},
                                                                          {oldest, 0}}));
}

TEST_F(Search, TheYearsOfARegister) {
    // An entry two years back, so register 1 spans two years with none in between.
    save(registration::kVeiklos_isakymai, [&](auto& a) { a.Data_d = DateTime{year - 2, 3, 1}; });
    ASSERT_TRUE(Dokumentu_metu_sarasas(register_of(1)));
    // The years come in one field, oldest first, joined by a comma with no space.
    EXPECT_EQ(data_values().mRinkinys->field(0).to_string(),
              std::to_string(year - 2) + "," + std::to_string(year));
    ASSERT_TRUE(Dokumentu_metu_sarasas(register_of(39)));
    // This register has entries in the fixture's year only.
    EXPECT_EQ(data_values().mRinkinys->field(0).to_string(), std::to_string(year));
}

}  // namespace
}  // namespace velmora
