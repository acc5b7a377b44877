// The employee table, the group combo, the employee combos of a kind and the
// group change with its refusal.

#include <string>
#include <vector>

#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Each test opens the window through the member initializer. The helpers read the side list
// lv_Isklotine, whose rows are numbered from 1.
struct Groups : RegistrationWindow {
    frm_reg_Registras& w = open();
    ui::ListItemList& rows() { return w.lv_Isklotine.ListItems(); }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (int i = 1; i <= rows().Count(); ++i) out.push_back(rows()(i).Text());
        return out;
    }
    // Texts of the ticked rows in list order, for comparing with ElementsAre.
    std::vector<std::string> checked() {
        std::vector<std::string> out;
        for (int i = 1; i <= rows().Count(); ++i)
            if (rows()(i).Checked()) out.push_back(rows()(i).Text());
        return out;
    }
    // Ticks every row whose text matches exactly; a name not listed changes nothing.
    void tick(const std::string& name) {
        for (int i = 1; i <= rows().Count(); ++i)
            if (rows()(i).Text() == name) rows()(i).Checked(true);
    }
    // Kind 1's recipients (person slot 1) in the side list as a picker shows them.
    void recipients_in_new_mode() {
        // The mode, group and slot are set first, then the list is filled. Checkboxes are turned
        // on last, so tick and checked act on the filled rows.
        record_values(w).Naujas_irasas_tf = true;
        auto& r = registration_values();
        r.mPogrupis = 17;
        entry_values(w).Asmens_vieta_l = 1;
        w.Darbuotoju_sarasu_uzpildymas(1, true, 17);
        w.lv_Isklotine.Checkboxes(true);
    }
};

TEST_F(Groups, TheTableIsReadOnceWithTheAdministrationFlags) {
    // Five employees are read. The administration flag holds while a group named "Administracija"
    // exists; it is offered after "Visi", with nothing selected yet.
    ASSERT_EQ(entry_values(w).Darbuotoju_duomenys.size(), 5u);
    EXPECT_TRUE(entry_values(w).Administratorius_tf);
    ASSERT_EQ(w.b_Darbuotoju_grupe.ListCount(), 2);
    EXPECT_EQ(w.b_Darbuotoju_grupe.List(0), "Visi");
    EXPECT_EQ(w.b_Darbuotoju_grupe.List(1), "Administracija");
    EXPECT_EQ(w.b_Darbuotoju_grupe.ListIndex(), -1);
    // The preparers of kinds 1, 2, 3 and 44 start on the group (kind 1's
    // then follows the record the load displays).
    EXPECT_EQ(entry_values(w).Grupiu_atmintis[0][2], 1);
    EXPECT_EQ(entry_values(w).Grupiu_atmintis[0][3], 1);
    EXPECT_EQ(entry_values(w).Grupiu_atmintis[0][44], 1);
    // Grupiu_atmintis is indexed by person slot, then kind: slot 0 is the preparers and slot 1 the
    // recipients. A value of 1 marks the group as chosen, 0 marks "Visi".
    EXPECT_EQ(entry_values(w).Grupiu_atmintis[1][1], 0);
    const std::int32_t jonas = sql("SELECT id FROM employees WHERE first_name = 'Jonas'").to_long();
    const std::int32_t ona = sql("SELECT id FROM employees WHERE first_name = 'Ona'").to_long();
    // The marks map an employee id to membership: Jonas is in the group (1), Ona is not (0), and
    // an unknown id has no entry.
    const auto zymes = entry_values(w).Darbuotoju_grupiu_zymes();
    EXPECT_EQ(zymes.at(jonas), 1);
    EXPECT_EQ(zymes.at(ona), 0);
    EXPECT_FALSE(zymes.contains(-7));
}

TEST_F(Groups, WithoutAdministrationOnlyVisiIsOffered) {
    // With no memberships, the reread reports no administration, and the refilled combo offers
    // "Visi" alone.
    execute("DELETE FROM employee_groups");
    entry_values(w).Administratorius_tf = w.Darbuotoju_duomenu_skaitymas("administracija");
    w.Darbuotoju_grupes_uzpildymas();
    EXPECT_FALSE(entry_values(w).Administratorius_tf);
    EXPECT_EQ(w.b_Darbuotoju_grupe.ListCount(), 1);
}

TEST_F(Groups, NoEmployeeLeavesTheCombosEmpty) {
    execute("DELETE FROM employees");
    EXPECT_FALSE(w.Darbuotoju_duomenu_skaitymas("administracija"));
    // Even with no employee, the table keeps one entry. The combo still fills empty, and both the
    // current and the initial id at index 17 become -1.
    ASSERT_EQ(entry_values(w).Darbuotoju_duomenys.size(), 1u);
    w.Darbuotoju_saraso_uzpildymas(w.b_Darbuotojas(0));
    EXPECT_EQ(w.b_Darbuotojas(0).ListCount(), 0);
    EXPECT_EQ(registration_values().mPagalbines_ID[17], -1);
    EXPECT_EQ(registration_values().mPradinis_pagalbines_ID[17], -1);
}

// The refill picks by mPagalbines_ID first. With id 0 it looks for the combo text exactly; failing
// that, it takes item 0 and writes that item's ItemData back as the id.
TEST_F(Groups, AComboKeepsTheChosenEmployeeByIDElseByExactName) {
    ui::ComboBox& c = w.b_Darbuotojas(0);
    entry_values(w).Asmens_vieta_l = 1;  // the recipients of kind 1: every employee
    auto& r = registration_values();
    const std::int32_t tomas = sql("SELECT id FROM employees WHERE first_name = 'Tomas'").to_long();
    r.mPagalbines_ID[17] = tomas;
    c.Text("");
    w.Darbuotoju_saraso_uzpildymas(c);
    EXPECT_EQ(c.Text(), "Tomas Žukauskas");

    r.mPagalbines_ID[17] = 0;
    c.Text("Rūta Petraitienė");
    w.Darbuotoju_saraso_uzpildymas(c);
    EXPECT_EQ(c.Text(), "Rūta Petraitienė");

    r.mPagalbines_ID[17] = 0;
    c.Text("rūta petraitienė");  // letter case counts: the first employee
    w.Darbuotoju_saraso_uzpildymas(c);
    EXPECT_EQ(c.ListIndex(), 0);
    EXPECT_EQ(r.mPagalbines_ID[17], c.ItemData(0));
    // The fill releases the event block when it is done.
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);
}

TEST_F(Groups, ThePreparersOfKind1ListOnlyTheGroup) {
    // With the group remembered for kind 1's preparers, only the group's members, Jonas and Rūta,
    // are offered.
    entry_values(w).Grupiu_atmintis[0][1] = 1;  // as the load leaves it, before a record's own mark
    entry_values(w).Asmens_vieta_l = 0;
    w.Darbuotoju_saraso_uzpildymas(w.b_Darbuotojas(0));
    std::vector<std::string> names;
    for (int i = 0; i < w.b_Darbuotojas(0).ListCount(); ++i) names.push_back(w.b_Darbuotojas(0).List(i));
    EXPECT_THAT(names, UnorderedElementsAre("Jonas Jonaitis", "Rūta Petraitienė"));
}

// Ona is ticked but her mark is 0, so switching to the group is refused with one warning box. The
// combo returns to "Visi", the remembered group stays 0, and the five rows keep their ticks.
TEST_F(Groups, APersonOutsideTheGroupRefusesTheChange) {
    recipients_in_new_mode();
    ASSERT_EQ(rows().Count(), 5);
    for (const char* name : {"Jonas Jonaitis", "Ona Onaitė", "Rūta Petraitienė"}) tick(name);

    w.b_Darbuotoju_grupe.ListIndex(1);  // "Administracija"

    ASSERT_EQ(user.boxes().size(), 1u);
    const auto& box = user.boxes().back().request;
    EXPECT_EQ(box.text, "Ona Onaitė yra iš kitos grupės, todėl pereiti negalima");
    EXPECT_EQ(box.icon, ui::Icon::Exclamation);
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    EXPECT_EQ(w.b_Darbuotoju_grupe.Text(), "Visi");
    EXPECT_EQ(entry_values(w).Grupiu_atmintis[1][1], 0);
    EXPECT_EQ(rows().Count(), 5);
    EXPECT_THAT(checked(), ElementsAre("Jonas Jonaitis", "Ona Onaitė", "Rūta Petraitienė"));
    // Pasirinktu_virsus_l is the last index of the chosen list: three ticked names give 2, two
    // give 1, and none gives 0 over one empty row.
    EXPECT_EQ(entry_values(w).Pasirinktu_virsus_l, 2);
}

TEST_F(Groups, MembersAreCarriedOverToTheGroupAndBack) {
    recipients_in_new_mode();
    tick("Jonas Jonaitis");
    tick("Rūta Petraitienė");

    // Both ticked names are members, so the switch goes through without a box. It leaves only
    // them, still ticked, and stores each choice's name and its id as text.
    w.b_Darbuotoju_grupe.ListIndex(1);
    EXPECT_TRUE(user.boxes().empty());
    EXPECT_EQ(entry_values(w).Grupiu_atmintis[1][1], 1);
    EXPECT_THAT(texts(), ElementsAre("Jonas Jonaitis", "Rūta Petraitienė"));
    EXPECT_THAT(checked(), ElementsAre("Jonas Jonaitis", "Rūta Petraitienė"));
    ASSERT_EQ(entry_values(w).Pasirinktu_virsus_l, 1);
    EXPECT_EQ(entry_values(w).Pasirinkimas[0].Vardas, "Jonas Jonaitis");
    EXPECT_EQ(entry_values(w).Pasirinkimas[1].ID,
              sql("SELECT CAST(id AS TEXT) FROM employees WHERE first_name = 'Rūta'").to_string());

    // Back on "Visi", all five rows return, with the earlier names still ticked.
    w.b_Darbuotoju_grupe.ListIndex(0);
    EXPECT_EQ(rows().Count(), 5);
    EXPECT_THAT(checked(), ElementsAre("Jonas Jonaitis", "Rūta Petraitienė"));
    EXPECT_EQ(entry_values(w).Grupiu_atmintis[1][1], 0);
}

TEST_F(Groups, WithNobodyChosenTheSelectionIsOneEmptyRow) {
    recipients_in_new_mode();
    w.b_Darbuotoju_grupe.ListIndex(1);
    EXPECT_EQ(entry_values(w).Pasirinktu_virsus_l, 0);
    ASSERT_EQ(entry_values(w).Pasirinkimas.size(), 1u);
    EXPECT_EQ(entry_values(w).Pasirinkimas[0].Vardas, "");
}

// Rows that are not employees (a free holder of kind 10) keep their state
// too, and raise no "Techninė klaida".
TEST_F(Groups, AFreeHolderRowKeepsItsStateAcrossAChange) {
    switch_to(registration::kIgaliojimai);
    recipients_in_new_mode();
    // A bracketed free-holder row, with "-001" in sub item 1, ticked by hand.
    ui::ListItem& holder = rows().Add("[Petras Petraitis]");
    holder.SubItems(1, "-001");
    holder.Checked(true);
    // Code sets the group under the event block (no refill) and without the check.
    module_values().mBlokuoti_ivykius = true;
    entry_values(w).Grupiu_nustatymas_tf = true;
    w.b_Darbuotoju_grupe.ListIndex(1);
    module_values().mBlokuoti_ivykius = false;
    EXPECT_TRUE(user.boxes().empty());
    // Both groups' state maps hold the holder under -1 with the same state, 2. The row stays
    // ticked and ends the selection.
    EXPECT_EQ(entry_values(w).Grupiu_busenos[0].at(-1), 2);
    EXPECT_EQ(entry_values(w).Grupiu_busenos[1].at(-1), 2);
    EXPECT_TRUE(holder.Checked());
    EXPECT_EQ(entry_values(w).Pasirinkimas.back().Vardas, "[Petras Petraitis]");
}

TEST_F(Groups, TheEmployeeCombosOfKind40FollowTheSlot) {
    switch_to(registration::kNedarbingumo_isakymai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    user.click(w.b_Darbuotojas(1));
    // Clicking the second employee combo makes person slot 1 current and that combo the active
    // field. It also heads the side list for that slot and shows the group frame.
    EXPECT_EQ(entry_values(w).Asmens_vieta_l, 1);
    EXPECT_TRUE(refers_to(registration_values().mAktyvus_laukas, w.b_Darbuotojas(1)));
    EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "Pavaduojantis asmuo");
    EXPECT_TRUE(w.f_Grupe.Visible());
    // A row's sub item 3 holds the group mark of the employee whose id leads its sub item 1.
    EXPECT_EQ(
        rows()(1).SubItems(3),
        std::to_string(entry_values(w).Darbuotoju_grupiu_zymes().at(leading_number(rows()(1).SubItems(1)))));

    // A name typed into an incapacity field reaches it, as in filter mode.
    int key = 'a';
    w.b_Darbuotojas_KeyPress(0, key);
    EXPECT_EQ(key, 'a');
    registration_values().mFiltras = true;
    key = 'a';
    w.b_Darbuotojas_KeyPress(0, key);
    EXPECT_EQ(key, 'a');
    // The key passes in both modes; in filter mode the side list is left with no rows.
    EXPECT_EQ(rows().Count(), 0);
}

TEST_F(Groups, FreeHoldersGetTemporaryIDsOnce) {
    switch_to(registration::kIgaliojimai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    const auto add = [&](const std::string& name) {
        w.t_Gavejas_laisvai.Text(name);
        int key = 'x';
        w.t_Gavejas_laisvai_KeyPress(key);
        w.t_Gavejas_laisvai_LostFocus();
    };
    // A typed holder is trimmed, its first letter raised, then bracketed. A repeat is caught only
    // with the same letter case, so "Antanas" twice adds one holder and "AntanaS" adds another.
    add(" petras petraitis");
    EXPECT_EQ(w.t_Gavejas_laisvai.Text(), "Petras petraitis");
    add("Antanas");
    add("Antanas");  // the same letters and case: not again
    add("AntanaS");  // other letter case: a new holder
    ASSERT_EQ(entry_values(w).Asmenys_1.size(), 3u);
    EXPECT_EQ(entry_values(w).Asmenys_1[0].Vardas, "[Petras petraitis]");
    // The shown record's holders, read at the switch, had no free names: the
    // typed ones follow on from placeholder 0.
    EXPECT_EQ(entry_values(w).Asmenys_1[0].ID, "0");
    EXPECT_EQ(entry_values(w).Asmenys_1[1].ID, "-1");
    EXPECT_EQ(entry_values(w).Asmenys_1[2].Vardas, "[AntanaS]");
    // Temporary ids count down from 0, and Laikinas_ID_l keeps the last one given: -2 for the
    // third holder.
    EXPECT_EQ(entry_values(w).Laikinas_ID_l, -2);
    EXPECT_TRUE(registration_values().mLaisvas_gavejas_pridetas);

    // Enter and then leaving the box handle the text once.
    w.t_Gavejas_laisvai_LostFocus();
    // The later LostFocus adds nothing, so the counter stays at -2.
    EXPECT_EQ(entry_values(w).Laikinas_ID_l, -2);
}

}  // namespace
}  // namespace velmora
