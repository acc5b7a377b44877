// Lists sorted by name read in the Lithuanian alphabet's order ("Ą..." right
// after "A...", "Š..." after "S...", "Ž..." last): the auxiliary-list editor's
// name column and the employees as the registration window offers them.

#include <string>
#include <vector>

#include "common/list_editor.h"
#include "common/window_registry.h"
#include "data/auxiliary_lists.h"
#include "registers/aux_list_editor.h"
#include "registers/list_editor_values.h"
#include "registration/kind_numbers.h"
#include "registration/registration_fixture.h"

namespace velmora {
namespace {

constexpr std::int32_t kModifikatoriai = 11;  // empty in the demo, company-wide

struct NameOrder : RegistrationWindow {
    // The shared list-editor values are reset both when the fixture is built and when it is torn
    // down, so a list number or sort order set by this test or an earlier one does not carry over.
    NameOrder() { reset_list_editor_values(); }
    ~NameOrder() override { reset_list_editor_values(); }

    // ListView items are numbered from 1, so the loop runs from 1 to Count and returns the texts
    // in the order shown.
    static std::vector<std::string> texts(const ui::ListView& lv) {
        std::vector<std::string> out;
        for (int i = 1; i <= lv.ListItems().Count(); ++i) out.push_back(lv.ListItems()(i).Text());
        return out;
    }
    // ComboBox entries are numbered from 0, unlike the ListView items above.
    static std::vector<std::string> items(const ui::ComboBox& c) {
        std::vector<std::string> out;
        for (int i = 0; i < c.ListCount(); ++i) out.push_back(c.List(i));
        return out;
    }
};

TEST_F(NameOrder, TheListEditorSortsNamesInLithuanianOrder) {
    // The six names go in out of order, and since the list starts empty, the editor's rows are
    // exactly these six.
    for (const char* text : {"Žirgai", "Ąžuolai", "Beržai", "Šermukšniai", "Azalijos", "Skroblai"})
        Pagalbines_registracija_VB(text, 0, kModifikatoriai, store::kDemoCompanyId, 0, false);
    auto& r = registration_values();
    r.mPogrupis = kModifikatoriai;
    Pagalbiniu_formos_atidarymas(*window_instance("frm_reg_Registras"));
    auto& e = dynamic_cast<frm_reg_Pagalbines&>(*window_instance("frm_reg_Pagalbines"));
    // With mRusiavimas at 0 the first click on column 1 sorts ascending, and the second click
    // reverses it.
    r.mRusiavimas = 0;
    ASSERT_TRUE(user.click_column(e.lv_Sarasas, 1));
    EXPECT_EQ(texts(e.lv_Sarasas), (std::vector<std::string>{"Azalijos", "Ąžuolai", "Beržai", "Skroblai",
                                                             "Šermukšniai", "Žirgai"}));
    user.click_column(e.lv_Sarasas, 1);
    EXPECT_EQ(texts(e.lv_Sarasas), (std::vector<std::string>{"Žirgai", "Šermukšniai", "Skroblai", "Beržai",
                                                             "Ąžuolai", "Azalijos"}));
}

TEST_F(NameOrder, TheEmployeesComeInLithuanianOrder) {
    for (const char* name : {"Šarūnas Šimaitis", "Ąžuolas Ąžuolaitis", "Andrius Adomaitis",
                             "Žilvinas Žemaitis", "Sigita Sabaitė"}) {
        const std::string full = name;
        // The name is split at its first blank: the first part is the first name, the rest the
        // surname, and the whole text goes to name_key.
        const auto blank = full.find(' ');
        execute("INSERT INTO employees (company_id, first_name, surname, name_key) VALUES ($1, $2, $3, $4)",
                {store::kDemoCompanyId, full.substr(0, blank), full.substr(blank + 1), full});
    }
    frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
    // The employees the demo already holds appear among the five added, every one placed by the
    // same order of the full text, so A comes before Ą and S before Š.
    EXPECT_EQ(items(w.b_Darbuotojas(0)),
              (std::vector<std::string>{"Andrius Adomaitis", "Ąžuolas Ąžuolaitis", "Giedrius Šimkus",
                                        "Jonas Jonaitis", "Ona Onaitė", "Rūta Petraitienė", "Sigita Sabaitė",
                                        "Šarūnas Šimaitis", "Tomas Žukauskas", "Žilvinas Žemaitis"}));
}

}  // namespace
}  // namespace velmora
