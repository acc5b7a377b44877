/*
 * Tests the register list window through the RegisterList fixture. Each test opens the thread's
 * window on the demo year and drives it through the ui::Driver with clicks, keys, typed text and
 * answers queued before the action that raises a box. It then checks the list's columns, the
 * fields that mirror the highlighted row, which commands are on, and what reaches the store or the
 * shared registration values. A local Registration form stands in for the registration window, so
 * the register handed back on closing can be observed.
 */
#include "register_list_fixture.h"

namespace velmora {
namespace {

using W = frm_reg_Registru_sarasas;

// The registration window as far as the register list needs it: it reads the
// handed-back register when it becomes active.
struct Registration : ui::Form {
    // Refers to an int owned by the test. Form_Activate copies mGrazintas_ID into it, so the test
    // sees the value that was there when the form last became active.
    int& handed_back;
    explicit Registration(int& seen) : Form("frm_reg_Registras"), handed_back(seen) {}
    void Form_Activate() override { handed_back = registration_values().mGrazintas_ID; }
};

TEST_F(RegisterList, OpensOnTheYearsListWithRowOneShown) {
    // A stale hand-back of 5 is planted here. Opening must clear it to 0, which the last check of
    // this block asserts.
    registration_values().mGrazintas_ID = 5;
    W& w = open();
    EXPECT_EQ(w.Metai_t, "2024");
    EXPECT_EQ(w.b_Metai.Text(), "2024");
    EXPECT_EQ(w.lv_Sarasas.ColumnHeaders().Count(), 13);
    EXPECT_EQ(w.lv_Sarasas.ColumnHeaders()(1).Text(), "Eil.Nr.");
    // A width of 0 keeps the ninth header's column out of the user's sight while its values stay
    // readable through SubItems.
    EXPECT_EQ(w.lv_Sarasas.ColumnHeaders()(9).Width(), 0);
    EXPECT_EQ(column(0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                                   "12", "13"}));
    // The sort column pads the number to three digits: row 10 gives "010". A text sort on it then
    // matches numeric order ("009" before "010").
    EXPECT_EQ(column(W::kNumeris_rusiavimui)[9], "010");
    EXPECT_EQ(column(W::kPopuliarumas)[0].size(), 4u);
    EXPECT_EQ(column(W::kElektroninis)[0], "+");
    EXPECT_FALSE(column(W::kPriristas_BI)[0].empty()) << "the linked case file's index";
    EXPECT_EQ(w.Didziausias_numeris_l, 13);

    // Row 1 is selected and shown in the fields; it is the current register.
    EXPECT_EQ(w.Pasirinkta_eilute_l, 1);
    EXPECT_EQ(w.t_Eilutes_numeris.Text(), "1");
    EXPECT_EQ(w.t_Pavadinimas.Text(), "Įsakymai veiklos klausimais");
    EXPECT_EQ(w.t_Identifikatorius.Text(), "1");
    EXPECT_EQ(w.b_Laikotarpis.Text(), "Kalendoriniai metai");
    EXPECT_EQ(w.v_Elektroninis.Value(), ui::vbChecked);
    EXPECT_TRUE(w.f_Bylos_numeris.Visible());
    // column(...)[0] is list row 1, because column() walks the 1-based items from the top.
    EXPECT_EQ(window().Saraso_ID_l, std::stoi(column(W::kID)[0]));
    EXPECT_EQ(registration_values().mGrazintas_ID, 0);

    // Browse mode: the commands that need rows are on, the entry fields off.
    EXPECT_TRUE(w.m_Redaguoti.Enabled());
    EXPECT_TRUE(w.m_Spausdinti.Enabled());
    EXPECT_TRUE(w.m_Uzdaryti.Visible());
    EXPECT_FALSE(w.m_Issaugoti.Visible());
    EXPECT_FALSE(w.t_Pavadinimas.Enabled());
    EXPECT_FALSE(w.m_Trinti.Visible()) << "only with the debug switch";

    // The caption stays the same however often the window is activated.
    const std::string caption = w.Caption();
    EXPECT_EQ(caption, "REGISTRŲ  SARAŠAS [UAB \"Norq\"] Modulio versija: 1.0.0 (2024-01-12)");
    // Hide then Show activates the window again. The caption must not grow a second company or
    // version part each time.
    w.Hide();
    w.Show();
    EXPECT_EQ(w.Caption(), caption);
}

TEST_F(RegisterList, AnEmptyListOfThisYearStartsAnEntryAnotherYearStaysInBrowseMode) {
    // Removing every register_years row leaves this year's list empty. Opening it starts an entry
    // numbered 1 with no current register (-1).
    execute("DELETE FROM register_years");
    W& w = open();
    EXPECT_TRUE(w.Naujas_tf);
    EXPECT_EQ(w.v_Nauja.Value(), ui::vbChecked);
    EXPECT_EQ(w.t_Eilutes_numeris.Text(), "1");
    EXPECT_EQ(window().Saraso_ID_l, -1);
    EXPECT_TRUE(w.m_Issaugoti.Visible());

    // The entry is cancelled before the year is switched. 2023 is not the clock's year, so its
    // empty list stays in browse mode with the row commands off.
    user.click(w.m_Atsaukti);
    w.Metai_t = "2023";
    w.Saraso_inicializacija();
    EXPECT_FALSE(w.Naujas_tf);
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 0);
    EXPECT_FALSE(w.m_Redaguoti.Enabled());
    EXPECT_FALSE(w.m_Spausdinti.Enabled());
    EXPECT_FALSE(w.v_Darbas_su_metais.Enabled());
}

TEST_F(RegisterList, BrowsingByClickSpinnerAndNumberBox) {
    W& w = open();
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 3));
    EXPECT_EQ(w.t_Eilutes_numeris.Text(), "3");
    EXPECT_EQ(w.Pasirinkta_eilute_l, 3);
    EXPECT_EQ(window().Saraso_ID_l, std::stoi(column(W::kID)[2]));
    // Browsing sets only the window's own Saraso_ID_l. The shared mSaraso_ID keeps its reset value
    // of 0.
    EXPECT_EQ(registration_values().mSaraso_ID, 0) << "the registration window's register is not touched";

    // DownClick moves from row 3 to 4. Two UpClicks from 4 end on 2.
    w.k_Eilutes_numeris_DownClick();
    EXPECT_EQ(w.t_Eilutes_numeris.Text(), "4");
    w.k_Eilutes_numeris_UpClick();
    w.k_Eilutes_numeris_UpClick();
    EXPECT_EQ(w.t_Eilutes_numeris.Text(), "2");

    // Typed numbers: above the largest, below the first, and one in between.
    struct Case {
        const char* typed;
        const char* shown;
        int row;
    };
    // 99 is clamped to the largest number, 13. 0 is raised to the first row. 7 is kept as typed.
    for (const Case& c : {Case{"99", "13", 13}, Case{"0", "1", 1}, Case{"7", "7", 7}}) {
        w.t_Eilutes_numeris.Text(c.typed);
        // KeyDown takes the key code by reference, so it needs a named int.
        int enter = ui::vbKeyReturn;
        w.t_Eilutes_numeris_KeyDown(enter, 0);
        EXPECT_EQ(w.t_Eilutes_numeris.Text(), c.shown) << c.typed;
        EXPECT_EQ(w.Pasirinkta_eilute_l, c.row) << c.typed;
    }
    // Only digits and Backspace reach the box.
    for (int key : {int('a'), int('.'), int('-')}) {
        // KeyPress takes the key by reference and sets it to 0 to drop a key the box refuses.
        int k = key;
        w.t_Eilutes_numeris_KeyPress(k);
        EXPECT_EQ(k, 0);
    }
}

// However the highlight moves, the fields show its row and Redaguoti edits
// that register; while an entry is edited the keys leave the highlight on it.
TEST_F(RegisterList, TheFieldsFollowTheHighlightWhicheverKeyMovedIt) {
    W& w = open();
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    // Returns an AssertionResult so that a failure names the highlighted row and the text the
    // fields show.
    const auto shows_highlighted = [&] {
        const ui::ListItem* item = w.lv_Sarasas.SelectedItem();
        if (!item) return ::testing::AssertionFailure() << "no row highlighted";
        if (w.t_Eilutes_numeris.Text() != item->Text() ||
            w.t_Pavadinimas.Text() != item->SubItems(W::kPavadinimas) ||
            w.Saraso_ID_l != std::stoi(item->SubItems(W::kID)))
            return ::testing::AssertionFailure()
                   << "row " << item->Index() << " highlighted, fields show " << w.t_Eilutes_numeris.Text()
                   << " " << w.t_Pavadinimas.Text();
        return ::testing::AssertionSuccess();
    };
    const struct {
        const char* key;
        // PageDown's target depends on how many rows fit on a page, so 0 skips the index check
        // there.
        int row;  // 0: wherever the page key takes it
    } steps[] = {{"Down", 2}, {"Down", 3},     {"Up", 2},    {"End", 13},
                 {"Home", 1}, {"PageDown", 0}, {"PageUp", 1}};
    for (const auto& step : steps) {
        int code = 0, shift = 0;
        ASSERT_TRUE(ui::parse_key(step.key, code, shift)) << step.key;
        ASSERT_TRUE(user.key(w.lv_Sarasas, code, shift)) << step.key;
        if (step.row > 0) EXPECT_EQ(w.lv_Sarasas.SelectedItem()->Index(), step.row) << step.key;
        EXPECT_TRUE(shows_highlighted()) << step.key;
    }

    // After PageUp the highlight is on row 1, so Down lands on the register numbered 2.
    user.key(w.lv_Sarasas, ui::vbKeyDown);
    const int second = sql("SELECT id FROM registers WHERE number = 2").to_long();
    ASSERT_EQ(w.Saraso_ID_l, second);
    // The box count is taken here. Saving with the number unchanged must add no box.
    const auto boxes = user.boxes().size();
    user.click(w.m_Redaguoti);
    user.key(w.lv_Sarasas, ui::vbKeyDown);
    EXPECT_EQ(w.lv_Sarasas.SelectedItem()->Index(), 2) << "the edited row stays highlighted";
    user.type(w.t_Pastabos, "Antro registro pastaba");
    user.click(w.m_Issaugoti);
    EXPECT_EQ(user.boxes().size(), boxes) << "no overwrite question";
    EXPECT_EQ(sql("SELECT notes FROM registers WHERE id = $1", {second}).to_string(),
              "Antro registro pastaba");
    EXPECT_EQ(sql("SELECT number FROM registers WHERE id = $1", {second}).to_long(), 2);
    // Exactly one register has notes, so the save wrote no row other than the edited one.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM registers WHERE notes <> ''").to_long(), 1);
}

TEST_F(RegisterList, HeaderClicksCycleDescendingThirdStateAscending) {
    W& w = open();
    user.choose_row(w.lv_Sarasas, 2);
    // The first header click sorts descending, putting 13 on top. The row chosen before stays
    // selected.
    ASSERT_TRUE(user.click_column(w.lv_Sarasas, 1));
    EXPECT_EQ(column(0).front(), "13");
    EXPECT_EQ(w.lv_Sarasas.SelectedItem()->Text(), "2") << "the number box's row stays selected";
    // The second click is the third state: mRusiavimas becomes 0 and the list sorts on the
    // popularity column.
    user.click_column(w.lv_Sarasas, 1);
    EXPECT_EQ(registration_values().mRusiavimas, 0);
    EXPECT_EQ(w.lv_Sarasas.SortKey(), W::kPopuliarumas) << "the most used first";
    user.click_column(w.lv_Sarasas, 1);
    EXPECT_EQ(column(0).front(), "1");
    // Hidden columns do not sort.
    w.Stulpelio_rusiavimas(W::kID, true);
    EXPECT_EQ(registration_values().mRusiavimas, 1);
}

TEST_F(RegisterList, ClosingHidesAndHandsTheRegisterBack) {
    W& w = open();
    // The flag at index 2 is set so the test can check that closing clears it.
    module_values().mAtidarytos_formos[2] = true;
    user.choose_row(w.lv_Sarasas, 4);
    const int id = window().Saraso_ID_l;

    // The close box on an entry being typed asks first: Atšaukti keeps the
    // entry and the window, Ne drops the entry and closes the window.
    user.click(w.v_Nauja);
    ASSERT_TRUE(w.Naujas_tf);
    user.type(w.t_Pavadinimas, "Ūkio aktai");
    // The answer is queued before the close that asks the question.
    user.answer(ui::Answer::Cancel);
    user.close(w);
    EXPECT_EQ(user.boxes().back().request.text, "Išsaugoti pakeitimus?");
    EXPECT_TRUE(w.Naujas_tf);
    EXPECT_TRUE(w.Visible());
    user.answer(ui::Answer::No);
    user.close(w);
    EXPECT_FALSE(w.Naujas_tf);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.Didziausias_numeris_l, 13) << "the proposed number is taken back";
    // A request to close from code (the dispatcher's) cancels the entry and keeps the window.
    w.Show();
    user.click(w.v_Nauja);
    const std::size_t boxes = user.boxes().size();
    // A close requested from code is refused (false). It cancels the entry without a box.
    EXPECT_FALSE(w.Unload());
    EXPECT_EQ(user.boxes().size(), boxes);
    EXPECT_FALSE(w.Naujas_tf);
    EXPECT_TRUE(w.Visible());
    // The flag is set again so that the user's close below is what clears it.
    module_values().mAtidarytos_formos[2] = true;

    user.close(w);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(w.Loaded()) << "never unloaded";
    EXPECT_FALSE(module_values().mAtidarytos_formos[2]);
    EXPECT_EQ(registration_values().mGrazintas_ID, 0) << "no registration window to hand back to";

    // The registration window, opened before, takes the register shown last.
    const WindowFactory own = registered_factory("frm_reg_Registras");
    int handed_back = 0;
    register_window("frm_reg_Registras", [&] { return std::make_unique<Registration>(handed_back); });
    ui::Form* registration = window_instance("frm_reg_Registras");
    // The registration window is shown, then disabled and hidden, as it is while the list is open
    // over it. The two flags below mark that state for the close.
    registration->Show();
    registration->Enabled(false);
    registration->Hide();
    module_values().mForma_atidaryta = true;
    registration_values().mRegistro_keitimas = true;
    w.Show();
    user.choose_row(w.lv_Sarasas, 4);
    user.click(w.m_Uzdaryti);
    EXPECT_EQ(handed_back, id);
    EXPECT_FALSE(registration_values().mRegistro_keitimas);
    EXPECT_TRUE(registration->Visible());
    EXPECT_TRUE(registration->Enabled());

    // An empty list hands back -1.
    w.Show();
    // The demo store has no rows for 2020, so there is no current register and the hand-back is
    // -1.
    w.Metai_t = "2020";
    w.Saraso_inicializacija();
    user.click(w.m_Uzdaryti);
    EXPECT_EQ(handed_back, -1);
    release_windows();
    register_window("frm_reg_Registras", own);
}

// The list editor, closing, ticks the hidden box: the combo of its list is
// filled again and the entry being typed stays.
TEST_F(RegisterList, ReturnFromTheListEditorRefillsItsCombo) {
    W& w = open();
    user.click(w.v_Nauja);
    user.type(w.t_Pavadinimas, "Naujas registras");
    // mPogrupis 13 matches the list_no of the item inserted next, so the refill picks it up.
    registration_values().mPogrupis = 13;
    execute(
        "INSERT INTO aux_items (company_id, list_no, text, text_key) VALUES (1, 13, 'Jonas Jonaitis', 'jonas "
        "jonaitis')");
    // Ticking starts the refill, and the box unticks itself so that the next tick works again.
    w.v_Is_pagalbiniu.Value(ui::vbChecked);
    EXPECT_EQ(w.v_Is_pagalbiniu.Value(), ui::vbUnchecked);
    bool found = false;
    for (int i = 0; i < w.b_Atsakingas.ListCount(); ++i)
        found = found || w.b_Atsakingas.List(i) == "Jonas Jonaitis";
    EXPECT_TRUE(found);
    EXPECT_TRUE(w.Naujas_tf);
    EXPECT_EQ(w.t_Pavadinimas.Text(), "Naujas registras");
}

TEST_F(RegisterList, ResizeKeepsTheSmallestSize) {
    W& w = open();
    // The request for 9000 by 2000 is overridden. The window keeps its smallest size of 15240 by
    // 3650.
    w.Move(0, 0, 9000, 2000);
    EXPECT_EQ(w.Width(), 15240);
    EXPECT_EQ(w.Height(), 3650);
    w.Height(9000);
    // The list takes the window's height less margins of 2280 and 500: 6220 for a height of 9000.
    EXPECT_EQ(w.lv_Sarasas.Height(), 9000 - 2280 - 500);
}

}  // namespace
}  // namespace velmora
