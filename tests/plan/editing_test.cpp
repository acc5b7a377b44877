// New, edited and deleted groups and case files, with the index checks and
// the input rules.

#include "plan_fixture.h"
#include "support/pg_cluster.h"
#include "support/server_roles.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

struct Editing : PlanWindow {
    // The plan window is opened once per test, and every test works through this reference.
    frm_reg_bylos& w = open();

    // Only live rows count, since a deleted row keeps its data and has deleted_at set. Tests
    // compare this count before and after a save to prove that nothing was added.
    std::int32_t nodes() { return sql("SELECT COUNT(*) FROM plan_nodes WHERE deleted_at = ''").to_long(); }
    // Clears the box and then types through the user, so the box's key handling runs on the new
    // text.
    void set(ui::TextBox& box, const std::string& text) {
        box.Text("");
        user.type(box, text);
    }
    // Hiding and showing makes the window reload rows that tests inserted straight into the store.
    void reactivate() {
        w.Hide();
        w.Show();
    }
};

// Group 3 holds 3.1 and 3.2, so 3 is proposed. In new mode the record ID is -1, and closing is
// disabled until the entry ends.
TEST_F(Editing, ANewCaseFileTakesTheProposedIndexAndNewModeGoesOn) {
    user.choose(w.b_Grupe, 3);
    user.click(w.v_Nauja);
    EXPECT_EQ(w.z_Grupe.Caption(), "3.");
    EXPECT_EQ(w.t_Indeksas.Text(), "3");
    EXPECT_EQ(w.t_Antraste.Text(), "");
    EXPECT_TRUE(w.m_Issaugoti.Visible());
    EXPECT_FALSE(w.m_Uzdaryti.Enabled());
    EXPECT_EQ(registration_values().mBylos_ID, -1);

    user.choose(w.b_Terminas, "5 m.");
    // The leading spaces are trimmed and the first letter is raised. The confirmation box carries
    // the saved title.
    user.type(w.t_Antraste, "  nauja byla");
    user.click(w.m_Issaugoti);
    ASSERT_THAT(box_texts(), ElementsAre("Naujas įrašas užregistruotas"));
    EXPECT_EQ(user.boxes()[0].request.title, "Nauja byla");

    const std::int32_t id = node_id("3.3");
    ASSERT_GT(id, 0);
    EXPECT_EQ(sql("SELECT title FROM plan_nodes WHERE id = $1", {id}).to_string(), "Nauja byla");
    EXPECT_EQ(sql("SELECT term_item_id FROM plan_nodes WHERE id = $1", {id}).to_long(), item_id(22, "5 m."));
    EXPECT_EQ(sql("SELECT group_id FROM plan_nodes WHERE id = $1", {id}).to_long(), node_id("3"));
    EXPECT_TRUE(in_plan(id, kYear));
    EXPECT_THAT(listed(w), ElementsAre("3.1.", "3.2.", "3.3."));
    // New mode continues after a save, and the proposal moves on to 4.
    EXPECT_TRUE(w.Naujas_tf);
    EXPECT_EQ(w.t_Indeksas.Text(), "4");
    EXPECT_EQ(w.t_Antraste.Text(), "");
}

// Unlinking 3.2 from its register makes its index merely asked about rather than refused.
TEST_F(Editing, AListedIndexAsksBeforeItIsOverwritten) {
    // Case file 3.2 unused: no register files into it any more.
    execute("UPDATE registers SET linked_case_file_id = 0 WHERE linked_case_file_id = $1", {node_id("3.2")});
    user.choose(w.b_Grupe, 3);
    user.click(w.v_Nauja);
    set(w.t_Indeksas, "2");
    user.type(w.t_Antraste, "Automobiliai");
    const std::int32_t before = nodes();

    // Answering No leaves 3.2 untouched. The question uses the critical icon with its second
    // button as the default.
    user.answer(ui::Answer::No);
    user.click(w.m_Issaugoti);
    ASSERT_THAT(box_texts(), ElementsAre("Byla su tokiu indeksu jau egzistuoja. PERRAŠYTI?"));
    EXPECT_EQ(user.boxes()[0].request.icon, ui::Icon::Critical);
    EXPECT_EQ(user.boxes()[0].request.default_button, 2);
    EXPECT_EQ(sql("SELECT title FROM plan_nodes WHERE id = $1", {node_id("3.2")}).to_string(),
              "Automobilių naudojimo dokumentai");

    // Yes overwrites 3.2 in place, so the live row count stays the same. The proposal stays at 3,
    // because overwriting used no new number.
    user.answer(ui::Answer::Yes);
    user.click(w.m_Issaugoti);
    EXPECT_EQ(sql("SELECT title FROM plan_nodes WHERE id = $1", {node_id("3.2")}).to_string(),
              "Automobiliai");
    EXPECT_EQ(nodes(), before);
    EXPECT_EQ(w.t_Indeksas.Text(), "3") << "a repeated index does not advance the proposal";
}

TEST_F(Editing, ACaseFileNeedsATitleAndAFileNumber) {
    struct Case {
        const char* index;
        const char* title;
        const char* message;
    };
    // The texts are set directly rather than typed. An empty title is checked with an index
    // present, and an empty index with a title present. Each refusal adds exactly one box and no
    // row, and the entry stays open until Atšaukti.
    for (const Case& c : {Case{"5", "", "Tuščias antraštės laukelis !!!"},
                          Case{"", "Byla", "Tuščias indekso laukelis !!!"}}) {
        user.choose(w.b_Grupe, 3);
        user.click(w.v_Nauja);
        w.t_Indeksas.Text(c.index);
        w.t_Antraste.Text(c.title);
        const std::int32_t before = nodes();
        const std::size_t shown = user.boxes().size();
        user.click(w.m_Issaugoti);
        ASSERT_EQ(user.boxes().size(), shown + 1) << c.message;
        EXPECT_EQ(user.boxes().back().request.text, c.message);
        EXPECT_EQ(nodes(), before) << c.message;
        EXPECT_TRUE(w.Naujas_tf);
        user.click(w.m_Atsaukti);
        EXPECT_FALSE(w.Naujas_tf);
    }
}

TEST_F(Editing, EditingTheTitleWritesTheSameCaseFileAndUpdatesItsRow) {
    user.choose(w.b_Grupe, 1);
    user.choose_row(w.lv_Bylu_sarasas, "1.3.");
    const std::int32_t id = node_id("1.3");
    user.click(w.m_Redaguoti);
    EXPECT_TRUE(w.Redagavimas_tf);
    w.t_Antraste.Text("Siunčiami laiškai");
    // Change type 1 means only the title changed, so the same row is rewritten under its own ID
    // with no box shown.
    EXPECT_EQ(w.Pakeitimu_tipas(), 1);
    user.click(w.m_Issaugoti);
    EXPECT_TRUE(user.boxes().empty());
    EXPECT_EQ(sql("SELECT title FROM plan_nodes WHERE id = $1", {id}).to_string(), "Siunčiami laiškai");
    EXPECT_EQ(node_id("1.3"), id);
    // ListItems is 1-based, so item 3 is case file 1.3.
    EXPECT_EQ(w.lv_Bylu_sarasas.ListItems()(3).SubItems(1), "Siunčiami laiškai");
    EXPECT_FALSE(w.Redagavimas_tf);
}

TEST_F(Editing, ChangingTheIndexOfACaseFileInUseAsksBeforeWritingANewOne) {
    user.choose(w.b_Grupe, 1);
    user.choose_row(w.lv_Bylu_sarasas, "1.1.");
    user.click(w.m_Redaguoti);
    set(w.t_Indeksas, "9");
    // Change type 2 means the index changed. Because 1.1 is linked to a register, a warning is
    // shown first and then a question.
    EXPECT_EQ(w.Pakeitimu_tipas(), 2);

    // No creates nothing and keeps edit mode open. Yes adds 1.9 as a new row and keeps 1.1.
    user.answer(ui::Answer::No);
    user.click(w.m_Issaugoti);
    EXPECT_THAT(box_texts(), ElementsAre("Indekso keisti negalima, nes šis įrašas figuruoja registruose !!!",
                                         "Kurti naują įrašą neištrynus seno?"));
    EXPECT_EQ(node_id("1.9"), 0);
    EXPECT_TRUE(w.Redagavimas_tf);

    user.answer(ui::Answer::Yes);
    user.click(w.m_Issaugoti);
    EXPECT_GT(node_id("1.9"), 0);
    EXPECT_GT(node_id("1.1"), 0) << "the old case file stays";
    EXPECT_FALSE(w.Redagavimas_tf);
    EXPECT_THAT(listed(w), ::testing::Contains("1.9."));
}

// Case file 1.1 is the one register 01 files its orders into: no other case
// file may take its index; an unused index is asked about, in an edit as for
// a new case file.
TEST_F(Editing, AnIndexInUseIsNeverTakenAndAnUnusedOneIsAskedAbout) {
    // Case files inserted directly only appear in the window after reactivate().
    add_case_file("1.7", 1, "Kita byla");
    add_case_file("1.8", 1, "Nenaudojama byla");
    reactivate();
    const std::int32_t file_1_1 = node_id("1.1"), file_1_7 = node_id("1.7"), file_1_8 = node_id("1.8");
    const auto title = [&](std::int32_t id) {
        return sql("SELECT title FROM plan_nodes WHERE id = $1 AND deleted_at = ''", {id}).to_string();
    };
    // The refusal names the linked counts, here one register and no documents. It comes before any
    // overwrite question.
    const std::string refused =
        "Bylos „1.1“ perrašyti negalima: ji figuruoja registruose (pririštų registrų: 1, dokumentų: 0)";

    user.choose(w.b_Grupe, 1);
    ASSERT_TRUE(user.choose_row(w.lv_Bylu_sarasas, "1.7."));
    user.click(w.m_Redaguoti);
    set(w.t_Indeksas, "1");
    user.click(w.m_Issaugoti);
    EXPECT_THAT(box_texts(), ElementsAre(refused)) << "refused before any question";
    EXPECT_EQ(user.boxes()[0].request.title, "KLAIDA");
    EXPECT_EQ(title(file_1_1), "Įsakymai veiklos klausimais");
    EXPECT_EQ(title(file_1_7), "Kita byla");
    EXPECT_EQ(node_id("1.1"), file_1_1);
    // A refused save keeps edit mode open, so the index can be corrected.
    EXPECT_TRUE(w.Redagavimas_tf) << "the index can be corrected";

    // An unused index: question 156 under the edit's title; No changes nothing.
    set(w.t_Indeksas, "8");
    user.answer(ui::Answer::No);
    user.click(w.m_Issaugoti);
    ASSERT_EQ(user.boxes().size(), 2U);
    EXPECT_EQ(user.boxes()[1].request.text, "Byla su tokiu indeksu jau egzistuoja. PERRAŠYTI?");
    EXPECT_EQ(user.boxes()[1].request.title, "REDAGAVIMAS");
    EXPECT_EQ(title(file_1_8), "Nenaudojama byla");
    EXPECT_EQ(title(file_1_7), "Kita byla");
    user.click(w.m_Atsaukti);

    // A new case file under a used index is refused the same way.
    user.click(w.v_Nauja);
    set(w.t_Indeksas, "1");
    user.type(w.t_Antraste, "Perrašanti byla");
    user.click(w.m_Issaugoti);
    EXPECT_EQ(user.boxes().back().request.text, refused);
    EXPECT_EQ(title(file_1_1), "Įsakymai veiklos klausimais");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM plan_nodes WHERE title = 'Perrašanti byla'").to_long(), 0);
}

// Toggling Be_indekso hides the index box and gives the proposed number back, taking 3 down to 2.
// Toggling it again takes the number back.
TEST_F(Editing, BeIndeksoGivesTheProposedNumberBackAndTakesItAgain) {
    user.choose(w.b_Grupe, 3);
    user.click(w.v_Nauja);
    EXPECT_EQ(w.Didziausi_numeriai[3], 3);
    user.click(w.v_Be_indekso);
    EXPECT_EQ(w.Didziausi_numeriai[3], 2);
    EXPECT_FALSE(w.t_Indeksas.Visible());
    user.click(w.v_Be_indekso);
    EXPECT_EQ(w.Didziausi_numeriai[3], 3);
    EXPECT_EQ(w.t_Indeksas.Text(), "3");

    // A case file saved without an index stores its group's index, "3", with node_kind -1. It is
    // listed as "3.".
    user.click(w.v_Be_indekso);
    user.type(w.t_Antraste, "Įvairūs");
    user.click(w.m_Issaugoti);
    const std::int32_t id = sql("SELECT id FROM plan_nodes WHERE title = 'Įvairūs'").to_long();
    EXPECT_EQ(sql("SELECT index_text FROM plan_nodes WHERE id = $1", {id}).to_string(), "3");
    EXPECT_EQ(sql("SELECT node_kind FROM plan_nodes WHERE id = $1", {id}).to_long(), -1);
    EXPECT_THAT(listed(w), ::testing::Contains("3."));
}

// Leaving new mode through Nauja also returns the proposed number.
TEST_F(Editing, UntickingNaujaGivesTheProposedNumberBack) {
    user.choose(w.b_Grupe, 3);
    user.click(w.v_Nauja);
    EXPECT_EQ(w.Didziausi_numeriai[3], 3);
    user.click(w.v_Nauja);
    EXPECT_EQ(w.Didziausi_numeriai[3], 2);
    EXPECT_FALSE(w.Naujas_tf);
    EXPECT_FALSE(w.m_Issaugoti.Visible());
}

// With three groups stored, 4 is proposed. The title "  archyvas " is stored trimmed and
// upper-cased, and the next proposal becomes 5 while new mode continues.
TEST_F(Editing, ANewGroupIsSavedInCapitalsAndTheNextNumberIsProposed) {
    user.click(w.v_Darbas_su_grupem);
    user.click(w.v_Nauja);
    EXPECT_EQ(w.t_Grupes_indeksas.Text(), "4");
    EXPECT_EQ(w.b_Grupes_antraste.Text(), "");
    user.type(w.b_Grupes_antraste, "  archyvas ");
    user.click(w.m_Issaugoti);
    ASSERT_THAT(box_texts(), ElementsAre("Naujas įrašas užregistruotas"));
    EXPECT_EQ(user.boxes()[0].request.title, "Nauja grupė");
    EXPECT_EQ(sql("SELECT title FROM plan_nodes WHERE index_text = '4' AND node_kind = 1").to_string(),
              "ARCHYVAS");
    EXPECT_EQ(w.b_Grupes_antraste.ListCount(), 4);
    EXPECT_EQ(w.t_Grupes_indeksas.Text(), "5");
    EXPECT_TRUE(w.Naujas_tf);
}

// In new mode the spinner cannot go below the next free number, 4. Outside new mode it selects
// group rows and stops at the ends. From row 0, Down stays at 0, and four Ups stop at row 2, the
// third and last group, which shows index 3.
TEST_F(Editing, TheSpinnerStaysBetweenTheNextFreeNumberAnd99) {
    user.click(w.v_Darbas_su_grupem);
    user.click(w.v_Nauja);
    user.spin(w.k_Grupes_indeksas, false);
    EXPECT_EQ(w.t_Grupes_indeksas.Text(), "4");
    user.spin(w.k_Grupes_indeksas, true);
    EXPECT_EQ(w.t_Grupes_indeksas.Text(), "5");
    user.click(w.m_Atsaukti);
    // Outside new mode it walks the group rows.
    EXPECT_EQ(w.b_Grupes_antraste.ListIndex(), 0);
    user.spin(w.k_Grupes_indeksas, false);
    EXPECT_EQ(w.b_Grupes_antraste.ListIndex(), 0);
    for (int i = 0; i < 4; ++i) user.spin(w.k_Grupes_indeksas, true);
    EXPECT_EQ(w.b_Grupes_antraste.ListIndex(), 2);
    EXPECT_EQ(w.t_Grupes_indeksas.Text(), "3");
}

// With group 98 stored, 99 is proposed and saved. The next proposal, 100, passes the limit, so new
// mode is switched off and the last group row is selected.
TEST_F(Editing, GroupNumbersEndAt99) {
    add_group(98, "DEVYNIASDEŠIMT AŠTUNTA");
    reactivate();
    user.click(w.v_Darbas_su_grupem);
    user.click(w.v_Nauja);
    EXPECT_EQ(w.t_Grupes_indeksas.Text(), "99");
    user.type(w.b_Grupes_antraste, "paskutinė");
    user.click(w.m_Issaugoti);
    EXPECT_THAT(box_texts(), ElementsAre("Naujas įrašas užregistruotas",
                                         "Naujas bylų grupės indeksas viršyja didžiausią galimą !!!"));
    EXPECT_EQ(w.v_Nauja.Value(), ui::vbUnchecked);
    EXPECT_FALSE(w.Naujas_tf);
    EXPECT_EQ(w.b_Grupes_antraste.ListIndex(), w.b_Grupes_antraste.ListCount() - 1);

    // Ticking Nauja again shows the same message at once, and the box stays unticked.
    user.click(w.v_Nauja);
    EXPECT_EQ(box_texts().back(), "Naujas bylų grupės indeksas viršyja didžiausią galimą !!!");
    EXPECT_EQ(w.v_Nauja.Value(), ui::vbUnchecked);
}

TEST_F(Editing, AnEmptyGroupTitleIsRefused) {
    user.click(w.v_Darbas_su_grupem);
    user.click(w.v_Nauja);
    // A title of spaces only counts as empty, so it is refused and no row is added.
    user.type(w.b_Grupes_antraste, "   ");
    const std::int32_t before = nodes();
    user.click(w.m_Issaugoti);
    EXPECT_THAT(box_texts(), ElementsAre("Tuščias antraštės laukelis !!!"));
    EXPECT_EQ(nodes(), before);
}

TEST_F(Editing, EnterInTheTitleAsksWhetherToSave) {
    user.choose(w.b_Grupe, 3);
    user.click(w.v_Nauja);
    user.type(w.t_Antraste, "Sutartys");
    // Enter in the title asks whether to save. No keeps the typed text and writes nothing, while
    // Yes saves 3.3.
    user.answer(ui::Answer::No);
    user.key(w.t_Antraste, ui::vbKeyReturn);
    EXPECT_THAT(box_texts(), ElementsAre("Išsaugoti pakeitimus?"));
    EXPECT_EQ(w.t_Antraste.Text(), "Sutartys");
    EXPECT_EQ(node_id("3.3"), 0);
    user.answer(ui::Answer::Yes);
    user.key(w.t_Antraste, ui::vbKeyReturn);
    EXPECT_GT(node_id("3.3"), 0);
}

// The index box keeps only digits, but a point typed into an empty box stays. A point after digits
// moves focus to t_Indeksas1 and is not kept. The second box filters the same way, and typing
// marks the data as changed.
TEST_F(Editing, TheFileNumberTakesDigitsAndAPointMovesOn) {
    user.choose(w.b_Grupe, 3);
    user.click(w.v_Nauja);
    w.t_Indeksas.Text("");
    user.type(w.t_Indeksas, ".");
    EXPECT_EQ(w.t_Indeksas.Text(), ".") << "a point typed first stays";
    w.t_Indeksas.Text("");
    user.type(w.t_Indeksas, "a1b2.");
    EXPECT_EQ(w.t_Indeksas.Text(), "12");
    EXPECT_TRUE(w.t_Indeksas1.has_focus());
    user.type(w.t_Indeksas1, "x4");
    EXPECT_EQ(w.t_Indeksas1.Text(), "4");
    EXPECT_TRUE(data_values().mPakeista);
}

TEST_F(Editing, DeletingNeedsTheDebugSwitchAndRefusesWhatIsInUse) {
    // The Trinti command is only shown with mDerinimas set.
    module_values().mDerinimas = 1;
    add_group(5, "TUŠČIA");
    reactivate();
    EXPECT_TRUE(w.m_Trinti.Visible());

    // A case file linked to a register.
    user.choose(w.b_Grupe, 1);
    // Confirming the delete still ends in a refusal, because the case file shown is linked to a
    // register.
    user.answer(ui::Answer::Yes);
    user.click(w.m_Trinti);
    EXPECT_THAT(box_texts(), ElementsAre("AR JŪS ĮSITIKINĘS?", "Ši byla figuruoja registruose !!!"));
    EXPECT_EQ(user.boxes()[0].request.title, "Bylos trynimas");

    user.click(w.v_Darbas_su_grupem);
    EXPECT_FALSE(w.m_Trinti.Enabled()) << "group 1 holds case files";
    // Row 3 is group 5, added after the three stored groups. It holds no case files, so it can be
    // deleted, and the list then shows its new last row, 2.
    user.choose(w.b_Grupes_antraste, 3);
    EXPECT_TRUE(w.m_Trinti.Enabled());
    user.answer(ui::Answer::Yes);
    user.click(w.m_Trinti);
    EXPECT_EQ(node_id("5"), 0);
    EXPECT_EQ(w.b_Grupes_antraste.ListCount(), 3);
    EXPECT_EQ(w.b_Grupes_antraste.ListIndex(), 2) << "the new last row";
}

// On the test server, a role that may write the documents and only read the
// plan: a new case file's and a new group's saves are refused, named once as
// the missing right, and never told as registered; what was typed stays.
struct PlanRolesOnServer : PlanWindow {
    // Each test gets a demo database on the shared server cluster, and admin is the address used
    // to reach it.
    store::ServerAddress admin = testing::PgCluster::shared().create_demo_database(kYear);
    // This count uses the admin connection and includes deleted rows. The clerk's limited rights
    // therefore cannot hide a stored change.
    std::int32_t stored_nodes() {
        return store::connect_server(admin).scalar("SELECT COUNT(*) FROM plan_nodes").to_long();
    }
};

TEST_F(PlanRolesOnServer, ARefusedSaveIsNeverToldAsDone) {
    // The clerk role may read every table but may write only to entries, so any write to
    // plan_nodes fails.
    testing::connect_windows_as(testing::login_role(
        admin, "clerk",
        {"GRANT SELECT ON ALL TABLES IN SCHEMA public", "GRANT INSERT, UPDATE, DELETE ON entries"}));
    const std::int32_t before = stored_nodes();
    frm_reg_bylos& w = open();
    // Opening only reads, so no box may appear.
    ASSERT_TRUE(user.boxes().empty()) << last_box();
    user.choose(w.b_Grupe, 3);
    ASSERT_TRUE(user.click(w.v_Nauja));
    user.type(w.t_Antraste, "Draudimo dokumentai");
    user.click(w.m_Issaugoti);
    ASSERT_EQ(user.boxes().size(), 1u) << ::testing::PrintToString(box_texts());
    // The single box names the missing right. The entry stays in new mode with the typed title
    // kept.
    EXPECT_NE(last_box().find("neleidžia jūsų naudotojui"), std::string::npos) << last_box();
    EXPECT_TRUE(w.Naujas_tf);
    EXPECT_EQ(w.t_Antraste.Text(), "Draudimo dokumentai");
    user.click(w.m_Atsaukti);

    user.click(w.v_Darbas_su_grupem);
    ASSERT_TRUE(user.click(w.v_Nauja));
    user.type(w.b_Grupes_antraste, "archyvas");
    user.click(w.m_Issaugoti);
    EXPECT_EQ(user.boxes().size(), 1u) << ::testing::PrintToString(box_texts());
    // The group title is shown upper-cased, yet the stored row count is unchanged.
    EXPECT_EQ(w.b_Grupes_antraste.Text(), "ARCHYVAS");
    EXPECT_EQ(stored_nodes(), before);
}

}  // namespace
}  // namespace velmora
