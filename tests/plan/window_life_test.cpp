// The plan window's opening, control rules, closing with the hand-back,
// group mode and the list fields.

#include "plan_fixture.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

TEST_F(PlanWindow, OpensOnTheCurrentYearWithAllGroupsListed) {
    frm_reg_bylos& w = open();
    EXPECT_EQ(w.Caption(), "DOKUMENTACIJOS PLANAS [UAB \"Norq\"] Modulio versija: 1.0.0 (2024-01-12)");
    EXPECT_THAT(rows(w.b_Metai), ElementsAre("2024"));
    // Row 0 lists the case files of every group and is the one chosen on opening; group rows
    // follow.
    EXPECT_THAT(rows(w.b_Grupe), ElementsAre("Visos", "1.    Veiklos organizavimas",
                                             "2.    Personalo valdymas", "3.    Ūkio reikalai"));
    EXPECT_EQ(w.b_Grupe.ListIndex(), 0);
    EXPECT_THAT(listed(w), ElementsAre("1.1.", "1.2.", "1.3.", "1.4.", "1.5.", "1.6.", "2.1.", "2.2.", "2.3.",
                                       "2.4.", "2.5.", "3.1.", "3.2."));
    const auto& columns = w.lv_Bylu_sarasas.ColumnHeaders();
    ASSERT_EQ(columns.Count(), 10);
    EXPECT_EQ(columns(1).Text(), "Bylos indeksas");
    // Column 6 has width 0, so it takes no room in the list.
    EXPECT_EQ(columns(6).Width(), 0);

    // The first case file is shown.
    EXPECT_EQ(w.z_Grupe.Caption(), "1.");
    EXPECT_EQ(w.t_Indeksas.Text(), "1");
    EXPECT_EQ(w.t_Antraste.Text(), "Įsakymai veiklos klausimais");
    EXPECT_EQ(w.b_Terminas.Text(), "Nuolat");
    // Showing the first case file also sets mBylos_ID and puts the term's item id into slot 22 of
    // mPagalbines_ID.
    EXPECT_EQ(registration_values().mBylos_ID, node_id("1.1"));
    EXPECT_EQ(registration_values().mPagalbines_ID[22], item_id(22, "Nuolat"));
    // Event blocking is off again once opening has finished.
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);
}

TEST_F(PlanWindow, ViewModeRules) {
    frm_reg_bylos& w = open();
    EXPECT_TRUE(w.v_Nauja.Enabled());
    EXPECT_TRUE(w.m_Redaguoti.Enabled());
    EXPECT_TRUE(w.v_Darbas_su_metais.Enabled());
    EXPECT_TRUE(w.m_Spausdinti.Enabled());
    EXPECT_TRUE(w.m_Uzdaryti.Enabled());
    EXPECT_FALSE(w.m_Issaugoti.Visible());
    EXPECT_FALSE(w.m_Atsaukti.Visible());
    EXPECT_FALSE(w.m_Trinti.Visible()) << "deleting needs the debug switch";
    EXPECT_FALSE(w.t_Antraste.Enabled());
    EXPECT_FALSE(w.b_Terminas.Enabled());
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The close box on a case file being entered asks first: Atšaukti keeps the
// window, Ne drops the entry and hides the window (never unloaded).
TEST_F(PlanWindow, TheCloseBoxAsksAboutAnEntryAndHidesTheWindow) {
    frm_reg_bylos& w = open();
    user.click(w.v_Nauja);
    // Naujas_tf stays true while a new case file is being entered.
    ASSERT_TRUE(w.Naujas_tf);
    user.type(w.t_Antraste, "Ūkio aktai");
    user.answer(ui::Answer::Cancel);
    EXPECT_TRUE(user.close(w) || w.Visible());
    ASSERT_FALSE(user.boxes().empty());
    EXPECT_EQ(user.boxes().back().request.text, "Išsaugoti pakeitimus?");
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.Naujas_tf);
    // Ne drops the entry: Naujas_tf turns false, and the window is hidden but stays loaded.
    user.answer(ui::Answer::No);
    EXPECT_TRUE(user.close(w) || !w.Visible());
    EXPECT_TRUE(w.Loaded());
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(w.Naujas_tf);
    w.Show();
    EXPECT_TRUE(w.Visible());
    // Showing the window again reloads the list, back to the demo's 13 case files.
    EXPECT_EQ(w.lv_Bylu_sarasas.ListItems().Count(), 13) << "activation reloads the lists";
}

TEST_F(PlanWindow, ResizeKeepsAMinimumSize) {
    frm_reg_bylos& w = open();
    struct Case {
        int width, height, want_width, want_height;
    };
    for (const Case& c :
         {Case{3000, 500, 3000, 500}, Case{14000, 4000, 14000, 4400}, Case{9000, 8000, 12525, 8000}}) {
        w.Move(0, 0, c.width, c.height);
        EXPECT_EQ(w.Width(), c.want_width) << c.width << "x" << c.height;
        EXPECT_EQ(w.Height(), c.want_height) << c.width << "x" << c.height;
    }
    w.Move(0, 0, 14000, 9000);
    // The list stretches down to 500 units above the window's bottom edge.
    EXPECT_EQ(w.lv_Bylu_sarasas.Height(), 9000 - w.lv_Bylu_sarasas.Top() - 500);
}

TEST_F(PlanWindow, APlanWithoutGroupsOffersOnlyTheFirstGroup) {
    // With no plan_years rows and every node marked deleted, the year combo still lists the fixed
    // year, but b_Grupe is empty and disabled.
    execute("DELETE FROM plan_years");
    execute("UPDATE plan_nodes SET deleted_at = '2024-01-01 00:00:00'");
    frm_reg_bylos& w = open();
    EXPECT_THAT(rows(w.b_Metai), ElementsAre("2024"));
    EXPECT_EQ(w.b_Grupe.ListCount(), 0);
    EXPECT_FALSE(w.b_Grupe.Enabled());
    EXPECT_FALSE(w.v_Darbas_su_metais.Enabled());
    EXPECT_FALSE(w.v_Nauja.Enabled());
    EXPECT_FALSE(w.m_Spausdinti.Enabled());

    user.click(w.v_Darbas_su_grupem);
    EXPECT_TRUE(w.f_Grupe.Visible());
    // Group mode on an empty plan starts a new group at once, with index 1 open for entry.
    EXPECT_EQ(w.v_Nauja.Value(), ui::vbChecked) << "ready for the first group";
    EXPECT_TRUE(w.t_Grupes_indeksas.Enabled());
    EXPECT_EQ(w.t_Grupes_indeksas.Text(), "1");
}

TEST_F(PlanWindow, GroupModeShowsTheGroupTitlesAndTheFirstGroupsNumber) {
    frm_reg_bylos& w = open();
    user.click(w.v_Darbas_su_grupem);
    EXPECT_EQ(w.Caption(), "BYLŲ GRUPĖS [UAB \"Norq\"]");
    EXPECT_TRUE(w.f_Grupe.Visible());
    EXPECT_EQ(w.f_Grupe.Left(), 45);
    EXPECT_THAT(rows(w.b_Grupes_antraste),
                ElementsAre("Veiklos organizavimas", "Personalo valdymas", "Ūkio reikalai"));
    EXPECT_EQ(w.t_Grupes_indeksas.Text(), "1");
    // On an existing group, the index is read-only, and the case-file list, b_Grupe and
    // v_Darbas_su_metais are disabled or hidden.
    EXPECT_FALSE(w.t_Grupes_indeksas.Enabled());
    EXPECT_FALSE(w.lv_Bylu_sarasas.Enabled());
    EXPECT_FALSE(w.b_Grupe.Visible());
    EXPECT_FALSE(w.v_Darbas_su_metais.Enabled());
    EXPECT_EQ(plan_values().mGrupes_ID, node_id("1"));

    user.choose(w.b_Grupes_antraste, 2);
    // Title row 2 is the third group, so its index is 3 and its case files are listed.
    EXPECT_EQ(w.t_Grupes_indeksas.Text(), "3");
    EXPECT_THAT(listed(w), ElementsAre("3.1.", "3.2."));

    user.click(w.v_Darbas_su_grupem);
    EXPECT_EQ(w.Caption(), "Dokumentacijos planas [UAB \"Norq\"]");
    EXPECT_FALSE(w.f_Grupe.Visible());
    // Leaving group mode returns b_Grupe to row 1 and group 1's six case files, although group 3
    // was chosen in group mode.
    EXPECT_EQ(w.b_Grupe.ListIndex(), 1);
    EXPECT_EQ(listed(w).size(), 6u) << "group 1's case files";
}

TEST_F(PlanWindow, ATypedTermJoinsItsListWhenTheBoxIsLeft) {
    frm_reg_bylos& w = open();
    // Also while the registration window waits for a hand-back.
    for (std::int32_t pending : {0, 5}) {
        const std::string term = std::to_string(70 + pending) + " m.";
        registration_values().mGrazintas_ID = pending;
        if (!w.Naujas_tf) user.click(w.v_Nauja);
        user.focus(w.b_Terminas);
        w.b_Terminas.Text("");
        user.type(w.b_Terminas, "  " + term);
        // Leaving the box trims the leading spaces and adds the term to list 22 in the store. It
        // also selects the term with its id as ItemData and puts that id in mPagalbines_ID[22].
        user.focus(w.t_Antraste);
        const std::int32_t id = item_id(22, term);
        ASSERT_GT(id, 0) << term;
        EXPECT_EQ(w.b_Terminas.Text(), term);
        EXPECT_EQ(w.b_Terminas.ItemData(w.b_Terminas.ListIndex()), id) << term;
        EXPECT_EQ(registration_values().mPagalbines_ID[22], id) << term;
    }
}

TEST_F(PlanWindow, TheListEditorsReloadSignalRefillsTheListOfItsNumber) {
    frm_reg_bylos& w = open();
    execute(
        "INSERT INTO aux_items (company_id, list_no, text, text_key) VALUES (1, 23, 'Jonas Jonaitis', 'jonas "
        "jonaitis')");
    registration_values().mPogrupis = 23;
    // Checking v_Is_pagalbiniu with mPogrupis 23 refills b_Atsakingas to 2 rows and unchecks the
    // box again, while b_Terminas keeps its 4 rows.
    w.v_Is_pagalbiniu.Value(ui::vbChecked);
    EXPECT_EQ(w.b_Atsakingas.ListCount(), 2);
    EXPECT_EQ(w.v_Is_pagalbiniu.Value(), ui::vbUnchecked);
    EXPECT_EQ(w.b_Terminas.ListCount(), 4) << "other lists stay";
}

TEST_F(PlanWindow, LinkLabelsOpenTheListEditorForTheirList) {
    frm_reg_bylos& w = open();
    // Each label sets mPogrupis to its own list number: 22, 9 and 23.
    for (auto [label, list] : {std::pair{&w.z_Terminas, 22}, {&w.z_Teises_aktas, 9}, {&w.z_Atsakingas, 23}}) {
        label->Click();
        EXPECT_EQ(registration_values().mPogrupis, list);
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(PlanWindow, TheListEditorDisablesThePlanAndItsCloseRefillsTheList) {
    frm_reg_bylos& w = open();
    user.click(w.v_Nauja);  // the link labels work in new and edit mode
    ASSERT_TRUE(user.click(w.z_Terminas)) << user.refusal();
    // The editor stays open over the disabled plan window.
    ui::Form* editor = existing_window("frm_reg_Pagalbines");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Visible());
    EXPECT_FALSE(w.Enabled());
    // An item added to list 22 while the editor is open shows up after closing: b_Terminas goes
    // from 4 rows to 5.
    execute("INSERT INTO aux_items (company_id, list_no, text, text_key) VALUES (1, 22, '1 m.', '1 m.')");
    user.click(user.get<ui::CommandButton>("frm_reg_Pagalbines.m_Uzdaryti"));
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(w.b_Terminas.ListCount(), 5);
    EXPECT_EQ(w.v_Is_pagalbiniu.Value(), ui::vbUnchecked);
}

}  // namespace
}  // namespace velmora
