// Groups and the case-file list: group rows, the choice of a group, the
// display of a case file, the sort cycle and the table of highest numbers.

#include "plan_fixture.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

struct GroupList : PlanWindow {
    frm_reg_bylos& w = open();

    void reactivate() {
        w.Hide();
        w.Show();
    }
};

TEST_F(GroupList, GroupRowsAlignTheirTitles) {
    add_group(7, "SEPTINTA");
    add_group(12, "DVYLIKTA");
    reactivate();
    EXPECT_EQ(w.b_Grupe.List(4), "7.    SEPTINTA");
    EXPECT_EQ(w.b_Grupe.List(5), "12. DVYLIKTA");
}

// The group combo is chosen from its list, never typed into: a clerk on the
// keyboard chooses with the arrows what a pick with the mouse chooses, and
// Tab moves on.
TEST_F(GroupList, ArrowsChooseAGroupAsAPickDoesAndTabMovesOn) {
    ASSERT_TRUE(user.key(w.b_Grupe, ui::vbKeyDown));
    ASSERT_TRUE(user.key(w.b_Grupe, ui::vbKeyDown));
    EXPECT_EQ(w.b_Grupe.ListIndex(), 2);
    EXPECT_THAT(listed(w), ElementsAre("2.1.", "2.2.", "2.3.", "2.4.", "2.5."));
    EXPECT_EQ(plan_values().mGrupes_ID, node_id("2"));
    EXPECT_EQ(w.z_Grupe.Caption(), "2.");

    // Typed keys, and Alt+Down (which opens the list) with Escape, choose nothing.
    const std::string shown = w.b_Grupe.Text();
    for (const int key : {int{'3'}, int{'A'}, ui::vbKeyBack, ui::vbKeyDelete, ui::vbKeyHome, ui::vbKeyEnd})
        ASSERT_TRUE(user.key(w.b_Grupe, key)) << user.refusal();
    ASSERT_TRUE(user.key(w.b_Grupe, ui::vbKeyDown, ui::vbAltMask)) << user.refusal();
    ASSERT_TRUE(user.key(w.b_Grupe, ui::vbKeyEscape)) << user.refusal();
    EXPECT_EQ(w.b_Grupe.ListIndex(), 2);
    EXPECT_EQ(w.b_Grupe.Text(), shown);

    ASSERT_TRUE(user.key(w.b_Grupe, ui::vbKeyUp));
    EXPECT_EQ(w.z_Grupe.Caption(), "1.");
    EXPECT_EQ(plan_values().mGrupes_ID, node_id("1"));
    ASSERT_TRUE(user.key(w.b_Grupe, ui::vbKeyTab)) << user.refusal();
    EXPECT_NE(w.ActiveControl(), &w.b_Grupe);
    EXPECT_EQ(w.b_Grupe.ListIndex(), 1);
}

// A key typed goes where the focus is, as on the keyboard: a group chosen by
// an arrow leaves the focus in the combo, so the next arrows go on choosing
// groups (never moving the case-file list's highlight), and a case file
// added then goes into the group last chosen.
TEST_F(GroupList, ArrowsTypedOnGoOnChoosingGroups) {
    const auto at_focus = [&](int key, int shift = 0) {
        ASSERT_NE(w.ActiveControl(), nullptr);
        ASSERT_TRUE(user.key(*w.ActiveControl(), key, shift)) << user.refusal();
    };
    ASSERT_TRUE(user.focus(w.b_Grupe)) << user.refusal();
    for (int row = 1; row <= 3; ++row) {
        at_focus(ui::vbKeyDown);
        EXPECT_EQ(w.b_Grupe.ListIndex(), row);
        EXPECT_EQ(w.ActiveControl(), &w.b_Grupe);
        ASSERT_NE(w.lv_Bylu_sarasas.SelectedItem(), nullptr);
        EXPECT_EQ(w.lv_Bylu_sarasas.SelectedItem()->Index(), 1);
    }
    EXPECT_THAT(listed(w), ElementsAre("3.1.", "3.2."));
    EXPECT_EQ(w.z_Grupe.Caption(), "3.");

    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.type(w.t_Antraste, "Trečios grupės byla"));
    ASSERT_TRUE(user.click(w.m_Issaugoti));
    const std::int32_t id = node_id("3.3");
    EXPECT_GT(id, 0);
    EXPECT_EQ(sql("SELECT group_id FROM plan_nodes WHERE id = $1", {id}).to_long(), node_id("3"));
}

// The keys of the combo's open list (opened by F4 or Alt with an arrow) move
// its highlight only; Enter, F4 or Alt with an arrow chooses the highlighted
// group, Escape and Tab choose nothing.
TEST_F(GroupList, TheOpenListChoosesOnlyWhenClosedByAChoosingKey) {
    constexpr int alt = ui::vbAltMask;
    const struct {
        const char* road;
        std::vector<std::pair<int, int>> keys;  // key, shift; after the opening key
        int chosen;
    } cases[] = {
        {"F4, Down, Down, Escape", {{ui::vbKeyDown, 0}, {ui::vbKeyDown, 0}, {ui::vbKeyEscape, 0}}, 1},
        {"Alt+Down, Down, Down, Enter", {{ui::vbKeyDown, 0}, {ui::vbKeyDown, 0}, {ui::vbKeyReturn, 0}}, 3},
        {"F4, Down, F4", {{ui::vbKeyDown, 0}, {ui::vbKeyF4, 0}}, 2},
        {"Alt+Down, Up, Alt+Up", {{ui::vbKeyUp, 0}, {ui::vbKeyUp, alt}}, 0},
        {"F4, Up, Up, Enter (stops at the top)",
         {{ui::vbKeyUp, 0}, {ui::vbKeyUp, 0}, {ui::vbKeyReturn, 0}},
         0},
        {"F4, Down, Tab", {{ui::vbKeyDown, 0}, {ui::vbKeyTab, 0}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        ASSERT_TRUE(user.choose(w.b_Grupe, 1));
        const bool f4 = std::string(c.road).rfind("F4", 0) == 0;
        ASSERT_TRUE(user.key(w.b_Grupe, f4 ? ui::vbKeyF4 : ui::vbKeyDown, f4 ? 0 : alt));
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            if (i + 1 < c.keys.size()) {
                EXPECT_EQ(w.b_Grupe.ListIndex(), 1) << "a highlight moved in the open list chooses nothing";
                EXPECT_EQ(w.z_Grupe.Caption(), "1.");
            }
            ASSERT_TRUE(user.key(w.b_Grupe, c.keys[i].first, c.keys[i].second)) << user.refusal();
        }
        EXPECT_EQ(w.b_Grupe.ListIndex(), c.chosen);
        EXPECT_EQ(plan_values().mGrupes_ID, c.chosen == 0 ? node_id("3") : node_id(std::to_string(c.chosen)));
        // Closed: the arrows choose again.
        if (w.ActiveControl() == &w.b_Grupe) {
            ASSERT_TRUE(user.key(w.b_Grupe, c.chosen > 0 ? ui::vbKeyUp : ui::vbKeyDown));
            EXPECT_EQ(w.b_Grupe.ListIndex(), c.chosen > 0 ? c.chosen - 1 : 1);
        }
    }
}

TEST_F(GroupList, ChoosingAGroupListsItsCaseFilesAndShowsTheFirst) {
    user.choose(w.b_Grupe, 2);
    EXPECT_THAT(listed(w), ElementsAre("2.1.", "2.2.", "2.3.", "2.4.", "2.5."));
    EXPECT_EQ(plan_values().mGrupes_ID, node_id("2"));
    EXPECT_EQ(w.z_Grupe.Caption(), "2.");
    EXPECT_EQ(w.Grupes_numeris_l, 2);
    user.choose_row(w.lv_Bylu_sarasas, 4);
    EXPECT_EQ(w.t_Indeksas.Text(), "4");
    EXPECT_EQ(w.t_Antraste.Text(), "Darbo sutartys");
    EXPECT_EQ(w.b_Terminas.Text(), "50 m.");
    EXPECT_EQ(registration_values().mPagalbines_ID[22], item_id(22, "50 m."));
    EXPECT_EQ(registration_values().mBylos_ID, node_id("2.4"));
    EXPECT_EQ(w.Pasirinkta_eilute_l, 4);
    EXPECT_TRUE(w.Indeksas_sarase("2.4."));
    EXPECT_FALSE(w.Indeksas_sarase("2.4"));
}

TEST_F(GroupList, IndexesAreListedWithAFinalPointAndEmptyOnesAreLeftOut) {
    add_case_file("3.12", 3);
    add_case_file("3.13.", 3);
    add_case_file("3.14.2", 3);
    add_case_file("3", 3, "Be numerio");
    add_case_file("", 3, "Be indekso");
    user.choose(w.b_Grupe, 3);
    EXPECT_THAT(listed(w),
                ::testing::UnorderedElementsAre("3.1.", "3.2.", "3.12.", "3.13.", "3.14.2.", "3."));
    EXPECT_EQ(w.Indeksu_sarasas.size(), 6u);

    user.choose_row(w.lv_Bylu_sarasas, "3.");
    EXPECT_EQ(w.v_Be_indekso.Value(), ui::vbChecked);
    EXPECT_EQ(w.t_Indeksas.Text(), "");
    EXPECT_FALSE(w.t_Indeksas.Visible());

    user.choose_row(w.lv_Bylu_sarasas, "3.14.2.");
    EXPECT_EQ(w.v_Be_indekso.Value(), ui::vbUnchecked);
    EXPECT_EQ(w.t_Indeksas.Text(), "14");
    EXPECT_EQ(w.t_Indeksas1.Text(), "2");
    EXPECT_TRUE(w.t_Indeksas1.Visible());
}

TEST_F(GroupList, AnEmptyGroupClearsTheFieldsAndShowsItsNumber) {
    add_group(5, "TUŠČIA");
    reactivate();
    user.choose(w.b_Grupe, 4);
    EXPECT_EQ(w.lv_Bylu_sarasas.ListItems().Count(), 0);
    EXPECT_EQ(w.z_Grupe.Caption(), "5.");
    EXPECT_EQ(w.v_Be_indekso.Value(), ui::vbChecked);
    EXPECT_EQ(w.t_Antraste.Text(), "");
    EXPECT_GE(w.Didziausi_numeriai.size(), 6u);
    EXPECT_FALSE(w.m_Redaguoti.Enabled());
    EXPECT_EQ(registration_values().mBylos_ID, -1);
}

TEST_F(GroupList, TheIndexTableHoldsTheHighestFileNumberPerGroup) {
    execute("UPDATE plan_nodes SET deleted_at = 'x'");
    add_group(3, "A");
    add_group(5, "B");
    add_case_file("3.4", 3);
    add_case_file("3.17.2", 3);
    add_case_file("5", 5);
    w.Indeksu_nuskaitymas();
    EXPECT_EQ(w.Pirmas_grupes_numeris_l, 3);
    EXPECT_EQ(w.Didziausias_grupes_numeris_l, 5);
    EXPECT_THAT(w.Didziausi_numeriai, ElementsAre(0, 0, 0, 17, 0, 0));
}

TEST_F(GroupList, HeaderClicksCycleBetweenIndexOrderAndTheColumnDescending) {
    user.choose(w.b_Grupe, 1);
    const std::vector<std::string> index_order = listed(w);
    // Titles in the Lithuanian alphabet's order: "Į" comes right after "I".
    const std::vector<std::string> by_title_descending{"1.6.", "1.3.", "1.5.", "1.1.", "1.4.", "1.2."};
    std::vector<std::vector<std::string>> seen;
    for (int i = 0; i < 5; ++i) {
        user.click_column(w.lv_Bylu_sarasas, 2);
        seen.push_back(listed(w));
    }
    EXPECT_THAT(seen,
                ElementsAre(index_order, by_title_descending, index_order, index_order, by_title_descending));
}

TEST_F(GroupList, ADoubleClickCopiesTheTitle) {
    user.click(w.v_Nauja);
    user.double_click_row(w.lv_Bylu_sarasas, 3);
    EXPECT_EQ(w.t_Antraste.Text(), "Siunčiami dokumentai");
}

}  // namespace
}  // namespace velmora
