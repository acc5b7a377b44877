// The registration window's load, activation, size, close, year combo and
// small handlers, on the demo store.

#include <sstream>

#include "common/window_setup.h"
#include "data/auxiliary_lists.h"
#include "data/register_entries.h"
#include "platform/ui/scenario.h"
#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct DateFormat {
    const char* format;
    bool opens;
    const char* separator;
};

struct DateFormats : RegistrationWindow, ::testing::WithParamInterface<DateFormat> {};

TEST_P(DateFormats, OnlyYearMonthDayOpensTheWindow) {
    // The format is set before open() because the check runs while the window loads.
    settings::set_short_date_format(GetParam().format);
    frm_reg_Registras& w = open();
    // The separator is checked in every case; both refused formats are expected to leave a single
    // space in mDatos_skirtukas.
    EXPECT_EQ(module_values().mDatos_skirtukas, GetParam().separator);
    EXPECT_EQ(w.Loaded(), GetParam().opens);
    EXPECT_EQ(w.Visible(), GetParam().opens);
    EXPECT_EQ(module_values().mForma_atidaryta, GetParam().opens);
    // An accepted format must raise no box at all, so the checks below apply only to refused
    // formats.
    if (GetParam().opens) {
        EXPECT_TRUE(user.boxes().empty());
        return;
    }
    // The error box, and the window closed from inside its own load.
    ASSERT_EQ(user.boxes().size(), 1u);
    EXPECT_EQ(user.boxes()[0].request.text,
              "Kompiuterio datos formatas neatitinka formato YYYY-MM-DD arba YYYY.MM.DD reikalavimų !!!");
    EXPECT_EQ(user.boxes()[0].request.title, "KLAIDA");
    EXPECT_EQ(user.boxes()[0].request.icon, ui::Icon::Critical);
    // The window's slot in mAtidarytos_formos is left cleared after a refused load, as is
    // mForma_atidaryta above.
    EXPECT_FALSE(module_values().mAtidarytos_formos[1]);
    EXPECT_TRUE(not_built().empty()) << "nothing after the check runs";
}

// Each case runs in a fresh fixture. Upper and lower case letters are accepted with either a dash
// or a dot, while a day-first order and a slash separator are both refused.
INSTANTIATE_TEST_SUITE_P(
    ShortDate, DateFormats,
    ::testing::Values(DateFormat{"yyyy-MM-dd", true, "-"}, DateFormat{"YYYY.MM.DD", true, "."},
                      DateFormat{"YYYY-MM-DD", true, "-"}, DateFormat{"yyyy.MM.dd", true, "."},
                      DateFormat{"dd.MM.yyyy", false, " "}, DateFormat{"yyyy/MM/dd", false, " "}));

TEST_F(RegistrationWindow, LoadPreparesTheWindowAndOpensTheFirstRegister) {
    // open() returns the loaded window; each check below reads it, or the module and registration
    // values, straight after load without any user action.
    frm_reg_Registras& w = open();
    const auto& m = module_values();
    const auto& r = registration_values();

    EXPECT_EQ(w.Caption(), "Dokumentų registravimas [UAB \"Norq\"] Modulio versija: 1.0.0 (2024-01-12)");
    EXPECT_EQ(w.WindowState(), ui::vbMaximized);
    // The first register is chosen by default, so mRegistro_tipas is 1 and mSaraso_ID is the id of
    // kVeiklos_isakymai.
    EXPECT_EQ(m.mRegistro_tipas, 1);
    EXPECT_EQ(r.mSaraso_ID, register_id(registration::kVeiklos_isakymai));
    EXPECT_TRUE(m.mForma_atidaryta);
    // After load, events are not blocked, the side list is working, and neither a register switch
    // nor the filter is in progress.
    EXPECT_FALSE(m.mBlokuoti_ivykius);
    EXPECT_TRUE(r.mIsklotine_veikia);
    EXPECT_FALSE(r.mRegistro_keitimas);
    EXPECT_FALSE(r.mFiltras);
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(w.z_Registro_pavadinimas.Caption(), "01. Įsakymai veiklos klausimais");
    EXPECT_TRUE(w.z_Registro_pavadinimas.Visible());
    // These label positions are fixed values that load is expected to set.
    EXPECT_EQ(w.z_Registro_pavadinimas.Left(), 100);
    EXPECT_EQ(w.z_Registro_pavadinimas.Top(), 380);
    EXPECT_EQ(w.z_Registro_pavadinimas.Height(), 465);
    EXPECT_EQ(w.I.Caption(), "R3 1");
    EXPECT_FALSE(w.f_Grupe.Visible());

    // Registers are listed in the side pick list, with b_Registras its active field.
    EXPECT_TRUE(refers_to(r.mAktyvus_laukas, w.b_Registras));
    // The active field carries the 0xC0FFFF back colour; the hand-back tests below expect 0xFFFFFF
    // on b_Registras once another field becomes active.
    EXPECT_EQ(w.b_Registras.BackColor(), 0xC0FFFF);

    // The order of the steps, as far as it reaches routines of later work.
    EXPECT_THAT(not_built(), IsEmpty());
}

TEST_F(RegistrationWindow, LoadSetsUpTheListsAndThePeriodPresets) {
    frm_reg_Registras& w = open();

    const auto& side = w.lv_Isklotine.ColumnHeaders();
    ASSERT_EQ(side.Count(), 4);
    EXPECT_EQ(side(1).Text(), "Registrai");  // text 93 "Tekstas" until the registers are listed
    EXPECT_EQ(side(1).Width(), 5250);
    EXPECT_EQ(side(2).Text(), "Indeksas");
    EXPECT_EQ(side(3).Text(), "Populiarumas");
    EXPECT_EQ(side(4).Text(), "Administracija");
    // Columns 2 to 4 exist but have zero width, so only the first column takes room.
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(side(i).Width(), 0);
    EXPECT_EQ(w.lv_Isklotine.ToolTipText(), "2X naujas irasas ar redagavimas");
    EXPECT_FALSE(w.lv_Isklotine.HideSelection());

    const auto& sorting = w.lv_Sarasas_rusiavimui.ColumnHeaders();
    ASSERT_EQ(sorting.Count(), 2);
    EXPECT_EQ(sorting(1).Text(), "ID");
    EXPECT_EQ(sorting(2).Text(), "Rusis");

    // Ten period presets are expected, with the empty item at position 0.
    const std::vector<std::string> presets = {"",
                                              "Šiandien",
                                              "Vakar ir šiandien",
                                              "Vakar",
                                              "Ši savaitė",
                                              "Šis mėnuo",
                                              "Prėjusi savaitė",
                                              "Praėjęs mėnuo",
                                              "Praėjusi ir ši savaitė",
                                              "Praėjęs ir šis mėnuo"};
    ASSERT_EQ(w.b_Registro_periodas.ListCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w.b_Registro_periodas.List(i), presets[i]);
        // ItemData mirrors the position, running 0 to 9.
        EXPECT_EQ(w.b_Registro_periodas.ItemData(i), i);
    }
    // Item 1 applied "Šiandien" and ticked "Iki", whose Click set the combo back to the empty item.
    EXPECT_EQ(w.b_Registro_periodas.ListIndex(), 0);
    EXPECT_EQ(w.v_Iki.Value(), ui::vbChecked);
}

TEST_F(RegistrationWindow, ReopeningStartsAgainFromTheDesign) {
    frm_reg_Registras& w = open();
    // The close command unloads the window, which the next line asserts, so Show below runs a
    // whole new load.
    w.m_Uzdaryti_Click();
    ASSERT_FALSE(w.Loaded());
    w.Show();
    // Neither the caption nor the frames moved at load add up over loads.
    EXPECT_EQ(w.Caption(), "Dokumentų registravimas [UAB \"Norq\"] Modulio versija: 1.0.0 (2024-01-12)");
    // These are the same tops a first load leaves; a load that moved frames from their current
    // places would give larger values on the second load.
    EXPECT_EQ(w.f_Indeksas.Top(), 1865);
    EXPECT_EQ(w.f_Data_nuo_iki(0).Top(), 785);
    // The header count stays at 4, so the column headers are not added a second time.
    EXPECT_EQ(w.lv_Isklotine.ColumnHeaders().Count(), 4);
}

TEST_F(RegistrationWindow, AHandedBackRegisterIsOpened) {
    // mGrazintas_ID is set before open(), so the load opens that register instead of the first
    // one, giving mRegistro_tipas 2.
    registration_values().mGrazintas_ID = register_id(registration::kAtsakingu_asmenu_isakymai);
    open();
    EXPECT_EQ(module_values().mRegistro_tipas, 2);

    // The windows are released so that the next open() loads from scratch and reads mGrazintas_ID
    // again.
    release_windows();
    registration_values().mGrazintas_ID = 99999;  // not listed: the first register
    open();
    EXPECT_EQ(module_values().mRegistro_tipas, 1);
}

TEST_F(RegistrationWindow, ACompanyWithoutElectronicRegisters) {
    // With mImones_ID 0 the store lists no registers for the company.
    module_values().mImones_ID = 0;
    frm_reg_Registras& w = open();
    ASSERT_EQ(user.boxes().size(), 1u);
    EXPECT_EQ(user.boxes()[0].request.text, "Registrų sąraše nėra elektroninių registrų");
    EXPECT_EQ(user.boxes()[0].request.title, "REGISTRAS");
    EXPECT_EQ(user.boxes()[0].request.icon, ui::Icon::Information);
    // No register is chosen (mRegistro_tipas is -1) and the combo stays empty, yet the window
    // still loads and counts as open.
    EXPECT_EQ(module_values().mRegistro_tipas, -1);
    EXPECT_EQ(w.b_Registras.ListCount(), 0);
    EXPECT_TRUE(w.Loaded());
    EXPECT_TRUE(module_values().mForma_atidaryta);
}

TEST_F(RegistrationWindow, TheYearComboListsTheRegistersYearsUpToThisOne) {
    // Entries are inserted for 2019, 2021 and 2031. The combo is expected to leave out 2031, which
    // lies past the year it ends with, and to list 2024 last even though none of these entries is
    // dated in it.
    for (int year : {2019, 2021, 2031})
        execute(
            "INSERT INTO entries (company_id, register_id, state, registration_date, number_text, "
            "number_year,"
            " number_main) VALUES (1, $1, 1, $2, '001', $3, 1)",
            {register_id(registration::kVeiklos_isakymai), std::to_string(year) + "-03-01", year});
    frm_reg_Registras& w = open();
    ASSERT_EQ(w.b_Metai.ListCount(), 3);
    EXPECT_EQ(w.b_Metai.List(0), "2019");
    EXPECT_EQ(w.b_Metai.List(1), "2021");
    EXPECT_EQ(w.b_Metai.List(2), "2024");
    // The last year is chosen after load, and Pasirinkti_metai_t holds its text.
    EXPECT_EQ(w.b_Metai.ListIndex(), 2);
    EXPECT_EQ(w.Pasirinkti_metai_t, "2024");
    // The first choice is listed by the register switch, not by the combo.
    EXPECT_EQ(listing_values(w).Eiluciu_kiekis_l, 3);

    // Choosing 2019 lists only the one entry inserted for that year, whose first column shows its
    // registration date.
    ASSERT_TRUE(user.choose(w.b_Metai, 0));
    EXPECT_EQ(w.Pasirinkti_metai_t, "2019");
    EXPECT_EQ(listing_values(w).Eiluciu_kiekis_l, 1);
    ASSERT_EQ(w.lv_Sarasas.ListItems().Count(), 1);
    EXPECT_EQ(w.lv_Sarasas.ListItems()(1).Text(), "2019-03-01");
    // The rows are cleared so that any relisting shows up as a non-zero count in relisted().
    w.lv_Sarasas.ListItems().Clear();
    const auto relisted = [&] { return w.lv_Sarasas.ListItems().Count() > 0; };
    ASSERT_TRUE(user.choose(w.b_Metai, 0));  // the same year again
    // Choosing the year already chosen does not list the rows again.
    EXPECT_FALSE(relisted());

    registration_values().mFiltras = true;  // filter mode chooses a year without listing it
    ASSERT_TRUE(user.choose(w.b_Metai, 1));
    EXPECT_EQ(w.Pasirinkti_metai_t, "2021");
    EXPECT_FALSE(relisted());
    // The row count keeps the value from the 2019 listing, since filter mode does not list.
    EXPECT_EQ(listing_values(w).Eiluciu_kiekis_l, 1);
}

TEST_F(RegistrationWindow, YearsAndBuildYearsAreNotTyped) {
    frm_reg_Registras& w = open();
    // Typing into the year combo is ignored, so its text stays on the chosen year.
    user.type(w.b_Metai, "1999");
    EXPECT_EQ(w.b_Metai.Text(), "2024");

    switch_to(registration::kAutomobiliu_naudojimas);
    ASSERT_TRUE(user.click(w.v_Nauja));  // view mode disables the kind's fields
    // Non-digits are dropped and the digits keep their order: "19a8" becomes "198".
    user.type(w.b_Pagaminta, "19a8");
    EXPECT_EQ(w.b_Pagaminta.Text(), "198");
}

TEST_F(RegistrationWindow, ResizeKeepsTheMinimumAndStretchesTheLists) {
    frm_reg_Registras& w = open();
    w.WindowState(ui::vbNormal);
    // 10000 by 5000 is below the minimum size, so the window grows to 14000 by 6600 instead.
    w.Move(0, 0, 10000, 5000);
    EXPECT_EQ(w.Width(), 14000);
    EXPECT_EQ(w.Height(), 6600);

    w.Move(0, 0, 20000, 12000);
    // Both lists keep a 200 margin on the right, and the document list keeps an 800 margin at the
    // bottom.
    EXPECT_EQ(w.lv_Sarasas.Width(), 20000 - w.lv_Sarasas.Left() - 200);
    EXPECT_EQ(w.lv_Sarasas.Height(), 12000 - w.lv_Sarasas.Top() - 800);
    EXPECT_EQ(w.lv_Isklotine.Width(), 20000 - w.lv_Isklotine.Left() - 200);

    // Narrower than designed (larger text on a laptop): the side pick list
    // takes a quarter of the document list's place within the entry frames'
    // width, its one column no wider than its inside (no horizontal scroll
    // bar), and comes back to its place and column when the window is wide
    // again.
    const int frames_right = w.f_Antraste.Left() + w.f_Antraste.Width();
    const double designed_column = w.lv_Isklotine.ColumnHeaders()(1).Width();
    for (const int width : {14000, 15000}) {
        SCOPED_TRACE(width);
        w.Move(0, 0, width, 7300);
        // Integer quarter of the span from the document list's left edge to frames_right; for
        // instance a span of 13000 gives a side list 3250 wide.
        EXPECT_EQ(w.lv_Isklotine.Width(), (frames_right - w.lv_Sarasas.Left()) / 4);
        EXPECT_LT(w.lv_Isklotine.ColumnHeaders()(1).Width(), w.lv_Isklotine.Width());
        EXPECT_LE(w.lv_Isklotine.Left() + w.lv_Isklotine.Width(), frames_right);
        EXPECT_EQ(w.lv_Isklotine.Top(), w.lv_Sarasas.Top());
        EXPECT_EQ(w.lv_Isklotine.Height(), w.lv_Sarasas.Height());
        // When narrow, the document list ends before the side list starts, so the two sit side by
        // side with the same top and height.
        EXPECT_LT(w.lv_Sarasas.Left() + w.lv_Sarasas.Width(), w.lv_Isklotine.Left());
    }
    w.Move(0, 0, 20000, 12000);
    EXPECT_EQ(w.lv_Isklotine.Width(), 20000 - w.lv_Isklotine.Left() - 200);
    // Back at full width the first column returns exactly to the width read before the narrow
    // passes.
    EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Width(), designed_column);
    // When wide, the side list sits above the document list instead of beside it.
    EXPECT_LT(w.lv_Isklotine.Top() + w.lv_Isklotine.Height(), w.lv_Sarasas.Top());

    w.WindowState(ui::vbMinimized);  // a minimised window keeps its small size
    EXPECT_LE(w.Width(), 3000);
    EXPECT_LE(w.Height(), 500);
}

struct HandBack : RegistrationWindow {
    // The window is opened in the member initializer, so it is loaded before any HandBack test
    // body runs.
    frm_reg_Registras& w = open();

    // The documentation plan closing with a chosen case file, while `list` is active.
    void plan_closes(std::int32_t list) {
        // plan_closes sets the values a returning plan leaves: handed-back id 7, the refill flag,
        // and the list number in mPogrupis.
        auto& r = registration_values();
        r.mGrazintas_ID = 7;
        r.mAtnaujinti_sarasus = true;
        r.mPogrupis = list;
        // The log is cleared so the checks that follow see only what this hide and show does.
        log.clear();
        // Hiding and showing again makes the window run its activation with the values set above.
        w.Hide();
        w.Show();
    }
};

TEST_F(HandBack, ACaseFileRefillsTheCaseIndexAndMakesItActive) {
    // The case index is emptied first, so a positive count afterwards shows the refill really ran.
    w.b_Bylos_numeris.Clear();
    plan_closes(20);
    // b_Registras loses the active colour, and b_Ini becomes the active field.
    EXPECT_EQ(w.b_Registras.BackColor(), 0xFFFFFF);
    EXPECT_TRUE(refers_to(registration_values().mAktyvus_laukas, w.b_Ini));
    EXPECT_GT(w.b_Bylos_numeris.ListCount(), 0) << "the case index is refilled";
    EXPECT_TRUE(not_built().empty());
    // The activation clears the refill flag once it has been handled.
    EXPECT_FALSE(registration_values().mAtnaujinti_sarasus);
}

TEST_F(HandBack, AnotherListIsRefilledAndActivatedWhenItHasACombo) {
    plan_closes(26);
    // Only kind 8 has the recipient combo: kind 1 refills nothing and activates nothing.
    EXPECT_EQ(w.b_Imone(8).ListCount(), 0);
    EXPECT_TRUE(refers_to(registration_values().mAktyvus_laukas, w.b_Ini));
    // List 4 is handed back as well; with no combo of its own it changes nothing either.
    plan_closes(4);  // no combo of its own
    EXPECT_TRUE(not_built().empty());
}

TEST_F(HandBack, NothingIsRefilledDuringARegisterSwitch) {
    // While a register switch is in progress, list 20 is handed back without any refill or change
    // of active field, yet the refill flag is still cleared.
    registration_values().mRegistro_keitimas = true;
    plan_closes(20);
    EXPECT_TRUE(not_built().empty());
    EXPECT_TRUE(refers_to(registration_values().mAktyvus_laukas, w.b_Ini));
    EXPECT_FALSE(registration_values().mAtnaujinti_sarasus);
}

TEST_F(HandBack, TheRegisterListHandsBackWithoutRefilling) {
    auto& r = registration_values();
    // Handing back the current register's own list id keeps b_Registras as the active field and
    // refills nothing.
    r.mGrazintas_ID = r.mSaraso_ID;
    r.mPogrupis = 20;
    log.clear();
    w.Hide();
    w.Show();
    EXPECT_TRUE(not_built().empty());
    EXPECT_TRUE(refers_to(r.mAktyvus_laukas, w.b_Registras));
}

// A list handed back while a record is entered: the window refills the list
// and makes its combo the side pick list's field, under the list's heading.
struct HandedBackList {
    // list is the number placed in mPogrupis by plan_closes and used as list_no for the items.
    std::int32_t list;
    std::int32_t kind;  // a register whose entry form shows the combo
    // combo is the key given to control_by_key; the number in parentheses picks one member of a
    // control array.
    const char* combo;
    // heading is the text the side list's first column is expected to show when the handed-back
    // list is empty.
    const char* heading;
    // PrintTo gives gtest a short name for each case in failure output.
    friend void PrintTo(const HandedBackList& c, std::ostream* out) {
        *out << "list " << c.list << " " << c.combo;
    }
};

struct HandBackInto : HandBack, ::testing::WithParamInterface<HandedBackList> {
    ui::ComboBox* combo = nullptr;

    void SetUp() override {
        // The kind's register is opened and a new record started so that its entry form, and the
        // combo, are in use.
        switch_to(GetParam().kind);
        ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
        // dynamic_cast yields null when the key names no combo, and the next assertion stops the
        // test in that case.
        combo = dynamic_cast<ui::ComboBox*>(w.control_by_key(GetParam().combo));
        ASSERT_NE(combo, nullptr) << GetParam().combo;
    }
    std::string heading() { return w.lv_Isklotine.ColumnHeaders()(1).Text(); }
};

TEST_P(HandBackInto, TheListsComboTakesTheNewItemAndBecomesTheActiveField) {
    const HandedBackList& c = GetParam();
    auto& r = registration_values();
    // An item added to the list while the window waited.
    ASSERT_GT(Pagalbines_registracija_VB("Naujas punktas", r.mSaraso_ID, c.list, module_values().mImones_ID,
                                         0, false),
              0);

    plan_closes(c.list);
    EXPECT_TRUE(refers_to(r.mAktyvus_laukas, *combo));
    EXPECT_EQ(combo->BackColor(), 0xC0FFFF);
    bool listed = false;
    // The combo is searched item by item for the newly added text.
    for (int i = 0; i < combo->ListCount(); ++i) listed = listed || combo->List(i) == "Naujas punktas";
    EXPECT_TRUE(listed) << "the list is refilled";
    // The side list mirrors the refilled combo, holding the same number of items.
    EXPECT_EQ(w.lv_Isklotine.ListItems().Count(), combo->ListCount());
    EXPECT_FALSE(r.mAtnaujinti_sarasus);
}

// With nothing left in the list no item is chosen, and the side pick list
// takes the heading of the handed-back list.
TEST_P(HandBackInto, AnEmptiedListShowsItsHeading) {
    const HandedBackList& c = GetParam();
    // Every item of the list is removed, so the refill leaves both the combo and the side list
    // empty.
    execute("DELETE FROM aux_items WHERE list_no = $1", {c.list});

    plan_closes(c.list);
    EXPECT_TRUE(refers_to(registration_values().mAktyvus_laukas, *combo));
    EXPECT_EQ(combo->ListCount(), 0) << "the list is refilled";
    EXPECT_EQ(heading(), c.heading);
    EXPECT_EQ(w.lv_Isklotine.ListItems().Count(), 0);
}

// Each case pairs a list with a register kind whose form shows the combo. Lists 25, 26 and 27 map
// to three members of the b_Imone array, while b_Pastabos serves list 5 under kind 1 and list 31
// under kind 60, with different headings. The name generator gives names like List26.
INSTANTIATE_TEST_SUITE_P(Lists, HandBackInto,
                         ::testing::Values(HandedBackList{1, 10, "b_Antraste", "Antraštės"},
                                           HandedBackList{2, 2, "b_Priedas(2)", "Priedai"},
                                           HandedBackList{5, 1, "b_Pastabos", "Pastabos"},
                                           HandedBackList{7, 7, "b_Rezoliucija", "Rezoliucijos"},
                                           HandedBackList{8, 8, "b_Issiuntimo_budas", "Išsiuntimo būdai"},
                                           HandedBackList{10, 39, "b_Marke", "Automobilių markės"},
                                           HandedBackList{18, 4, "b_Atostogu_rusis", "Atosotgų rūšys"},
                                           HandedBackList{25, 7, "b_Imone(7)", "Įmonės"},
                                           HandedBackList{26, 8, "b_Imone(8)", "Įmonės"},
                                           HandedBackList{27, 32, "b_Imone(32)", "Įmonės"},
                                           HandedBackList{31, 60, "b_Pastabos", "DS tipas"},
                                           HandedBackList{33, 60, "b_Pagrindas", "DS nutraukimo pagrindai"}),
                         [](const auto& info) { return "List" + std::to_string(info.param.list); });

TEST_F(RegistrationWindow, ClosingGivesBackTheNumberHeldForANewRecord) {
    frm_reg_Registras& w = open();
    auto& r = registration_values();
    // A row with number "004" is reserved in entries for the current register, and its id is kept
    // in mRezervuotas_ID.
    r.mRezervuotas_ID = Registro_rezervacija(0, r.mSaraso_ID, 1, module_values().mImones_ID, "004", false);
    ASSERT_GT(r.mRezervuotas_ID, 0);
    ASSERT_EQ(sql("SELECT COUNT(*) FROM entries WHERE id = $1", {r.mRezervuotas_ID}).to_long(), 1);
    // Marking a new record makes the close ask its question first.
    record_values(w).Naujas_irasas_tf = true;

    user.answer(ui::Answer::No);  // the close asks first: the record is dropped
    ASSERT_TRUE(user.close(w));
    EXPECT_FALSE(w.Loaded());
    // Answering No deletes the reserved row, clears mRezervacija_galioja and marks the window
    // closed.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE id = $1", {r.mRezervuotas_ID}).to_long(), 0);
    EXPECT_FALSE(r.mRezervacija_galioja);
    EXPECT_FALSE(module_values().mForma_atidaryta);
    EXPECT_FALSE(module_values().mAtidarytos_formos[1]);
}

TEST_F(RegistrationWindow, CloseEndsTheVacationerViewOfKind4) {
    frm_reg_Registras& w = open();
    // The slot is set by hand so the test can see the close clear it.
    module_values().mAtidarytos_formos[1] = true;
    switch_to(registration::kAtostogu_isakymai);
    // Two persons and a first row are set up so that ticking v_Atostogaujantis starts the
    // vacationer view, which is asserted next.
    entry_values(w).Asmenys_1 = {{"Ona", "1"}, {"Jonas", "2"}};
    entry_values(w).Pasirinktu_virsus_l = 1;
    w.v_Atostogaujantis.Value(ui::vbChecked);
    ASSERT_TRUE(registration_values().mAtostogaujanciu_perziura);
    // The close command itself is expected to end the vacationer view and unload the window.
    w.m_Uzdaryti_Click();
    EXPECT_FALSE(registration_values().mAtostogaujanciu_perziura);
    EXPECT_FALSE(w.Loaded());
    EXPECT_FALSE(module_values().mAtidarytos_formos[1]);
    EXPECT_FALSE(module_values().mForma_atidaryta);
}

// Whatever mode the window was closed in, the next opening starts in view
// mode with the year listed and the commands of the view enabled.
TEST_F(RegistrationWindow, ClosingInFilterModeLeavesTheNextOpeningInViewMode) {
    frm_reg_Registras& w = open();
    const int year_rows = w.lv_Sarasas.ListItems().Count();
    ASSERT_GT(year_rows, 0);
    // The first pass closes over an empty filter mask; the second runs a search, then turns the
    // filter off and on again, so it too closes in filter mode.
    for (const bool searched : {false, true}) {
        SCOPED_TRACE(searched ? "closed over a search result" : "closed over an empty mask");
        ASSERT_TRUE(user.click(w.v_Filtras));
        if (searched) {
            ASSERT_TRUE(user.click(w.m_Paieska));
            ASSERT_TRUE(user.click(w.v_Filtras));
            ASSERT_TRUE(user.click(w.v_Filtras));
        }
        ASSERT_TRUE(user.close(w));
        ASSERT_FALSE(w.Loaded());
        // The box count is taken before reopening, so reopening must raise no new box.
        const std::size_t boxes = user.boxes().size();

        open();
        EXPECT_EQ(user.boxes().size(), boxes) << last_box();
        EXPECT_FALSE(registration_values().mFiltras);
        EXPECT_EQ(w.v_Filtras.Value(), ui::vbUnchecked);
        EXPECT_FALSE(w.m_Paieska.Visible());
        EXPECT_FALSE(w.v_Viskas(0).Visible());
        EXPECT_FALSE(w.m_Visi_irasai.Visible());
        // The reopened window lists the same rows as the very first opening.
        EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), year_rows);
        EXPECT_TRUE(w.v_Nauja.Enabled());
        EXPECT_TRUE(w.m_Redaguoti.Enabled());
        EXPECT_TRUE(w.f_Metai.Enabled());
        EXPECT_TRUE(w.v_Filtras.Enabled());
        EXPECT_FALSE(search_values(w).Paieskos_rezultatas_tf);
        // And the window works on: a new record can be started.
        ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
        EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
        ASSERT_TRUE(user.click(w.m_Atsaukti)) << user.refusal();
    }
}

// The same for the close box pressed in new and in edit mode.
TEST_F(RegistrationWindow, ClosingWhileEnteringLeavesTheNextOpeningInViewMode) {
    frm_reg_Registras& w = open();
    const int year_rows = w.lv_Sarasas.ListItems().Count();
    for (const bool editing : {false, true}) {
        SCOPED_TRACE(editing ? "edit mode" : "new mode");
        // The cast gives the conditional operator one common type, since the two controls differ
        // in type.
        ASSERT_TRUE(user.click(editing ? static_cast<ui::Control&>(w.m_Redaguoti) : w.v_Nauja));
        ASSERT_TRUE(record_values(w).Naujas_irasas_tf || record_values(w).Redagavimas_tf);
        // No is queued for the close question, so the record is dropped.
        user.answer(ui::Answer::No);
        ASSERT_TRUE(user.close(w));
        ASSERT_FALSE(w.Loaded());

        open();
        EXPECT_FALSE(record_values(w).Naujas_irasas_tf);
        EXPECT_FALSE(record_values(w).Redagavimas_tf);
        EXPECT_EQ(w.v_Nauja.Value(), ui::vbUnchecked);
        EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), year_rows);
        EXPECT_TRUE(w.v_Nauja.Enabled());
        EXPECT_TRUE(w.m_Redaguoti.Enabled());
        EXPECT_TRUE(w.m_Uzdaryti.Visible());
        EXPECT_FALSE(w.m_Issaugoti.Visible());
        EXPECT_TRUE(w.f_Metai.Enabled());
        // Events must not stay blocked after a close made while a record was being entered.
        EXPECT_FALSE(module_values().mBlokuoti_ivykius);
    }
}

// The close box on a record being typed asks "Išsaugoti pakeitimus?": Taip
// saves it and the window goes, Ne drops it, Atšaukti keeps the window as it
// was. An unload from code (the host ending) does not ask.
TEST_F(RegistrationWindow, ClosingATypedRecordAsksWhatBecomesOfIt) {
    struct Case {
        // Each case gives the queued answer, whether the typed record ends up stored, and whether
        // the window stays loaded.
        ui::Answer answer;
        bool stored, stays;
    };
    const std::vector<Case> cases = {
        {ui::Answer::Cancel, false, true}, {ui::Answer::Yes, true, false}, {ui::Answer::No, false, false}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        frm_reg_Registras& w = open();
        // After the Cancel case the same window is still in new mode, so v_Nauja is clicked only
        // when no new record is under way.
        if (!record_values(w).Naujas_irasas_tf) ASSERT_TRUE(user.click(w.v_Nauja));
        // A title unique to each pass keeps the count of stored rows separate per case.
        const std::string title = "Dėl uždarymo " + std::to_string(i);
        ASSERT_TRUE(user.type(w.t_Antraste, title));
        const std::size_t boxes = user.boxes().size();
        user.answer(c.answer);
        // After saving, a second box is shown, and Ok is queued for it.
        if (c.answer == ui::Answer::Yes) user.answer(ui::Answer::Ok);  // "registered"
        ASSERT_TRUE(user.close(w));
        ASSERT_GT(user.boxes().size(), boxes);
        EXPECT_EQ(user.boxes()[boxes].request.text, "Išsaugoti pakeitimus?");
        EXPECT_EQ(user.boxes()[boxes].request.buttons, ui::Buttons::YesNoCancel);
        EXPECT_EQ(w.Loaded(), c.stays);
        EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE antraste = $1 AND state = 1", {title}).to_long(),
                  c.stored ? 1 : 0);
        // A row in state 0 is a held number; only the Cancel case, where the window stays, still
        // keeps one.
        EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(), c.stays ? 1 : 0)
            << "a closed window holds no number";
        if (c.stays) EXPECT_EQ(w.t_Antraste.Text(), title);
    }

    frm_reg_Registras& w = open();
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl programos pabaigos"));
    const std::size_t boxes = user.boxes().size();
    // Unload from code raises no box, and the held row is removed as well.
    EXPECT_TRUE(w.Unload());
    EXPECT_EQ(user.boxes().size(), boxes) << "an unload from code asks nothing";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(), 0);
}

TEST_F(RegistrationWindow, AScenarioDrivesTheWindow) {
    std::ostringstream transcript;
    // The scenario drives the same user object and writes its output to the transcript.
    ui::Scenario scenario(user, transcript);
    // The script's "start" command is bound to open(); its argument is ignored.
    scenario.define("start", [&](const std::vector<std::string>&) { open(); });
    // run returns 0 when every line of the script succeeds, and the transcript is printed if it
    // does not.
    ASSERT_EQ(scenario.run("start 1\n"
                           "click frm_reg_Registras.v_Nauja\n"
                           "type frm_reg_Registras.t_Antraste \"Dėl atostogų\"\n"
                           "show frm_reg_Registras t_Antraste\n"
                           "show frm_reg_Registras lv_Sarasas\n"
                           "close frm_reg_Registras\n"),
              0)
        << transcript.str();
    // The show command writes each control's state, here the text typed into t_Antraste.
    EXPECT_NE(transcript.str().find("t_Antraste: text \"Dėl atostogų\""), std::string::npos)
        << transcript.str();
    // Showing lv_Sarasas writes its header row of column titles, the ones the first register's
    // list is expected to carry.
    EXPECT_NE(
        transcript.str().find("# Data | Indeksas | Įsakymo antraštė | Įsakymo priedas | Įsakymo rengėjas | "
                              "Įsakymo gavėjas | Pastabos | Įkelti failą"),
        std::string::npos)
        << transcript.str();
    // The script's close command left the window unloaded.
    EXPECT_FALSE(window().Loaded());
}

}  // namespace
}  // namespace velmora
