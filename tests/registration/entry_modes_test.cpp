// New and edit mode on the demo store: ticking "Naujas" clears the kind's
// fields and shows the next number, held by a reservation in the store;
// "Baigti" gives it back; two windows never get the same number; the command
// states per mode.

#include <latch>
#include <sstream>
#include <thread>

#include "data/register_entries.h"
#include "platform/ui/scenario.h"
#include "registration/kind_numbers.h"
#include "registration/register_kinds.h"
#include "registration/values/number_text.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// The fixture opens the registration window while it is being constructed, so every test in this
// suite starts with `w` already on screen and bound to the window that open() returned.
struct NewMode : RegistrationWindow {
    frm_reg_Registras& w = open();

    // The number the demo store gives next in a register: its highest + 1.
    int next_in(std::int32_t kind) {
        // COALESCE turns an empty register into 0, so the first number there is 1. The query
        // counts rows in every state, including state-0 placeholders, so a reservation that is
        // still held raises the result. For example, stored numbers 1 to 3 give 4.
        return sql("SELECT COALESCE(MAX(number_main), 0) FROM entries WHERE register_id = $1",
                   {register_id(kind)})
                   .to_long() +
               1;
    }
    Variant entry(std::int32_t id, const char* column) {
        // The column name is pasted into the SQL text, so it must be a literal column of entries;
        // the id is bound as a parameter. When no row exists, the tests read the result as
        // is_empty().
        return sql(std::string("SELECT ") + column + " FROM entries WHERE id = $1", {id});
    }
};

// One table row pairs a kind with the key of an edit box that belongs to that kind's layout.
struct KindClearing {
    std::int32_t kind;
    const char* control;  // typed into before "Naujas", empty after
};

TEST_F(NewMode, EveryKindClearsItsFieldsAndShowsTheReservedNextNumber) {
    // Keys with a parenthesised index name one element of a control array, resolved by
    // control_by_key.
    const KindClearing table[] = {
        {registration::kVeiklos_isakymai, "t_Antraste"},
        {registration::kAtsakingu_asmenu_isakymai, "t_Antraste"},
        {registration::kKomandiruociu_isakymai, "t_Antraste"},
        {registration::kAtostogu_isakymai, "t_Data_nuo(4)"},
        {registration::kGaunami_dokumentai, "t_Numeris(7)"},
        {registration::kSiunciami_dokumentai, "t_Antraste"},
        {registration::kIgaliojimai, "t_Data_iki(10)"},
        {registration::kTiekimo_sutartys, "t_Numeris(32)"},
        {registration::kAkcininku_protokolai, "t_Antraste"},
        {registration::kAutomobiliu_naudojimas, "t_Savininkas"},
        {registration::kNedarbingumo_isakymai, "t_Numeris(40)"},
        {registration::kKadru_isakymai, "t_Antraste"},
        {registration::kDarbo_sutartys, "t_Sodra"},
    };
    // This is a reference, so after each click it shows the reservation state the window has just
    // left behind.
    auto& r = registration_values();
    for (const KindClearing& k : table) {
        SCOPED_TRACE(k.kind);
        switch_to(k.kind);
        // dynamic_cast yields null when the key names a control that is not an EditBox. The ASSERT
        // then returns from the whole test body and skips the remaining kinds.
        auto* typed = dynamic_cast<ui::EditBox*>(w.control_by_key(k.control));
        ASSERT_NE(typed, nullptr);
        typed->Text("typed before");
        // This is read before the click because the click inserts the placeholder row, which would
        // raise MAX by one.
        const int next = next_in(k.kind);

        ASSERT_TRUE(user.click(w.v_Nauja));
        EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
        EXPECT_EQ(typed->Text(), "");
        EXPECT_EQ(w.t_Data_nuo(0).Text(), "2024-06-15");
        // Supply contracts show the number in the free-index box, followed by a dot and without
        // the register prefix. Every other kind shows the number in its three_digits form in
        // t_Iraso_numeris.
        if (k.kind == registration::kTiekimo_sutartys) {
            EXPECT_EQ(w.t_Laisvas_indeksas.Text(), std::to_string(next) + ".");
            EXPECT_EQ(w.Numerio_formavimas(true), std::to_string(next) + ".") << "no prefix";
        } else {
            EXPECT_EQ(w.t_Iraso_numeris.Text(), registration::three_digits(next));
            EXPECT_FALSE(record_values(w).Laisvas_numeris_tf);
            const std::string case_index = w.b_Bylos_numeris.Text();
            EXPECT_FALSE(case_index.empty()) << "the kind's default case file";
            // The full number is the register's own number, the three-digit record number and the
            // case index, joined by dashes. For example, register number 3, next 12 and case "A"
            // give "3-" + three_digits(12) + "-A".
            EXPECT_EQ(w.Numerio_formavimas(true), std::to_string(w.Registru_numeriai_l[k.kind]) + "-" +
                                                      registration::three_digits(next) + "-" + case_index);
        }
        // The store holds the number under the reserved ID.
        ASSERT_TRUE(r.mRezervacija_galioja);
        ASSERT_GT(r.mRezervuotas_ID, 0);
        // State 0 marks the placeholder. Its number_text matches Numerio_formavimas(false), not
        // the true form the screen uses.
        EXPECT_EQ(entry(r.mRezervuotas_ID, "state").to_long(), 0);
        EXPECT_EQ(entry(r.mRezervuotas_ID, "number_main").to_long(), next);
        EXPECT_EQ(entry(r.mRezervuotas_ID, "number_text").to_string(), w.Numerio_formavimas(false));

        // "Baigti" gives it back.
        const std::int32_t held = r.mRezervuotas_ID;
        ASSERT_TRUE(user.click(w.m_Atsaukti));
        EXPECT_FALSE(record_values(w).Naujas_irasas_tf);
        EXPECT_EQ(w.v_Nauja.Value(), ui::vbUnchecked);
        EXPECT_FALSE(r.mRezervacija_galioja);
        EXPECT_TRUE(entry(held, "id").is_empty()) << "the placeholder is gone";
    }
}

// Only kind 7 is checked here, right after "Naujas" is ticked and with nothing typed.
TEST_F(NewMode, KindSevenStartsWithBothNoneBoxesTickedAndTheDocumentDated) {
    switch_to(registration::kGaunami_dokumentai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    EXPECT_EQ(w.v_Nera(7).Value(), ui::vbChecked);
    EXPECT_EQ(w.v_Nera(0).Value(), ui::vbChecked);
    // The document date starts equal to the record date.
    EXPECT_EQ(w.t_Data(7).Text(), w.t_Data_nuo(0).Text());
}

TEST_F(NewMode, UntickingNaujasIsBaigtiAndTheWorkingRowFollowsTheListing) {
    auto& r = registration_values();
    // The row count is set by hand, so the expected working row is known: 3 listed rows put the
    // new record on row 4.
    listing_values(w).Eiluciu_kiekis_l = 3;
    ASSERT_TRUE(user.click(w.v_Nauja));
    EXPECT_EQ(listing_values(w).Darbine_eilute_l, 4);
    // There must be at least 5 entries so that index 4 exists.
    EXPECT_GE(listing_values(w).Saraso_eilutes.size(), 5u);
    EXPECT_EQ(listing_values(w).Eiluciu_kiekis_l, 3) << "grows only at the save";
    const std::int32_t held = r.mRezervuotas_ID;
    // A second click on the ticked box leaves new mode the same way "Baigti" does.
    ASSERT_TRUE(user.click(w.v_Nauja));
    EXPECT_FALSE(record_values(w).Naujas_irasas_tf);
    // The listed record selected is shown again.
    const std::int32_t row = w.Pasirinkto_iraso_eilute();
    // Row 0 would mean no listed record is selected. Column 1 of the row holds the record ID as
    // text.
    ASSERT_GT(row, 0);
    EXPECT_EQ(std::to_string(r.mRegistro_ID), listing_values(w).Saraso_eilutes[row][1].to_string());
    EXPECT_TRUE(entry(held, "id").is_empty());
}

// The placeholder reserved by the click must be deleted once the date fails to parse.
TEST_F(NewMode, AnUnreadableDateProposesNoNumberAndHoldsNone) {
    auto& r = registration_values();
    ASSERT_TRUE(user.click(w.v_Nauja));
    const std::int32_t held = r.mRezervuotas_ID;
    // 31 February does not exist, so the date cannot be read. The refresh is called directly,
    // without a key event.
    w.t_Data_nuo(0).Text("2024-02-31");
    w.Numerio_rezervacijos_atnaujinimas(0);
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "");
    EXPECT_EQ(record_values(w).Iraso_numeris_l, 0);
    EXPECT_FALSE(r.mRezervacija_galioja);
    EXPECT_TRUE(entry(held, "id").is_empty());
    ASSERT_FALSE(user.boxes().empty());
    // The message box is the last one shown, and its text is compared character for character.
    EXPECT_EQ(user.boxes().back().request.text, "Tuščias arba klaidingas datos laukelis !!!");
}

TEST_F(NewMode, ABackDatedRecordGetsASubNumberAndTheNumberFollowsTheDate) {
    auto& r = registration_values();
    ASSERT_TRUE(user.click(w.v_Nauja));
    // Kind 1's demo orders are dated 2 to 9 January: one of 6 January files in as 2/1.
    w.t_Data_nuo(0).Text("2024-01-06");
    w.Numerio_rezervacijos_atnaujinimas(0);
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "002");
    EXPECT_TRUE(w.Yra_indeksiukas_tf);
    EXPECT_EQ(record_values(w).Indeksiukas_l, 1);
    // The sub-number stored on the placeholder row matches the one the window keeps in
    // Indeksiukas_l.
    EXPECT_EQ(entry(r.mRezervuotas_ID, "number_sub").to_long(), 1);
}

// A record dated before the register's first of the year goes to the end of
// the numbering; the records after it, dated today, take the next main
// numbers, never sub-numbers under it.
TEST_F(NewMode, ARecordDatedBeforeTheYearsFirstLeavesTheNextRecordsTheirOwnNumbers) {
    // Read before the click, for the same reason as in the first test: the click adds a
    // placeholder.
    const int next = next_in(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    user.type(w.t_Data_nuo(0), "2024-01-01");
    // Tab runs the same date handling a person triggers. refusal() explains why the key was not
    // accepted.
    ASSERT_TRUE(user.key(w.t_Data_nuo(0), ui::vbKeyTab)) << user.refusal();
    user.type(w.t_Antraste, "Sausio pirmosios");
    // After a save the window stays in new mode, so the loop below saves two more records without
    // ticking "Naujas" again.
    ASSERT_TRUE(user.click(w.m_Issaugoti)) << user.refusal();
    for (const char* title : {"Šiandienos", "Dar viena šiandienos"}) {
        SCOPED_TRACE(title);
        user.type(w.t_Antraste, title);
        ASSERT_TRUE(user.click(w.m_Issaugoti)) << user.refusal();
    }
    // Only saved rows (state 1) are read, formatted as "main/sub". For example, the first save
    // yields next + "/0".
    const auto number = [&](const char* title) {
        return sql("SELECT number_main || '/' || number_sub FROM entries WHERE antraste = $1 AND state = 1",
                   {std::string(title)})
            .to_string();
    };
    EXPECT_EQ(number("Sausio pirmosios"), std::to_string(next) + "/0");
    EXPECT_EQ(number("Šiandienos"), std::to_string(next + 1) + "/0");
    EXPECT_EQ(number("Dar viena šiandienos"), std::to_string(next + 2) + "/0");
    // After the third save the window has already moved on to the fourth number.
    EXPECT_EQ(w.t_Iraso_numeris.Text(), registration::three_digits(next + 3));
    EXPECT_NE(w.v_Indeksiukas.Value(), ui::vbChecked);
}

TEST_F(NewMode, EditingAnUnnumberedRecordRenumbersItUnderItsOwnID) {
    auto& r = registration_values();
    // MIN(id) takes the earliest row of the register, so the test does not depend on any
    // particular ID.
    const std::int32_t id = sql("SELECT MIN(id) FROM entries WHERE register_id = $1",
                                {register_id(registration::kVeiklos_isakymai)})
                                .to_long();
    // The selection is set by hand: the record ID, a date, an empty number and one listed item.
    // Without a listed item "Redaguoti" stays disabled, as the view-empty row of the command-state
    // table shows.
    r.mRegistro_ID = id;
    w.t_Data_nuo(0).Text("2024-06-15");
    w.t_Iraso_numeris.Text("");
    w.lv_Sarasas.ListItems().Add("1");
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    EXPECT_TRUE(record_values(w).Redagavimas_tf);
    EXPECT_EQ(record_values(w).Redaguojamo_ID_l, id);
    EXPECT_EQ(r.mRegistro_ID, id) << "the edit is written into the record itself";
    // next_in runs after the click. Since editing adds no placeholder, the store's highest number
    // + 1 is the number proposed.
    EXPECT_EQ(w.t_Iraso_numeris.Text(), registration::three_digits(next_in(registration::kVeiklos_isakymai)));
    EXPECT_FALSE(r.mRezervacija_galioja) << "no new record ID is taken";
}

// A window of its own on its own thread and connection, as a second user has.
struct SecondUser {
    // The number text shown in t_Iraso_numeris once "Naujas" is ticked.
    std::string number;
    // The reserved record ID, or 0 if the thread never filled it in.
    std::int32_t held = 0;
    std::string held_text;  // as the store holds it
};

// Both windows stay in new mode until both have entered it.
void enter_new_mode(const std::string& path, std::latch& together, std::latch& both_in, SecondUser& out) {
    // Shared module, data, registration and toolkit values are cleared both before and after, so
    // each thread starts blank and leaves nothing behind for the next round.
    reset_module_values();
    reset_data_values();
    reset_registration_values();
    ui::reset_toolkit();
    {
        ui::Driver user;
        // Each thread opens its own connection on the same store file.
        data_values().mJungtis = std::make_shared<ado::Connection>(store::sqlite_connection_string(path));
        data_values().mJungtis->open();
        Pranesimu_inicializacija();
        auto& m = module_values();
        m.mImones_ID = store::kDemoCompanyId;
        m.mModifikatorius = 1;
        m.mRezervuoti_tik_naujus = true;
        auto* w = dynamic_cast<frm_reg_Registras*>(window_instance("frm_reg_Registras"));
        w->Show();
        // Both windows are shown before either one ticks "Naujas", so the two reservations race
        // against each other.
        together.arrive_and_wait();
        user.click(w->v_Nauja);
        out.number = w->t_Iraso_numeris.Text();
        out.held = registration_values().mRezervuotas_ID;
        // This reads the text the store holds for the reservation, independently of what the
        // window displays.
        out.held_text = Registro_rezervacijos_numeris(out.held);
        // The window is released only after both threads have read their numbers; releasing one
        // earlier could free its number for the other window to take legitimately.
        both_in.arrive_and_wait();
        release_windows();
    }
    reset_registration_values();
    reset_data_values();
    reset_module_values();
    ui::reset_toolkit();
}

TEST_F(NewMode, TwoWindowsOnTwoConnectionsNeverShowTheSameNumber) {
    // The fixture's window is released first, so only the two thread windows are open during each
    // round.
    release_windows();
    // Five rounds repeat the race, so an interleaving that happens only occasionally has more
    // chances to show up.
    for (int round = 0; round < 5; ++round) {
        std::latch together(2), both_in(2);
        SecondUser a, b;
        // std::thread copies its arguments. Without std::ref and std::cref the latches, which
        // cannot be copied, and the output structs would not be shared with the test.
        std::thread ta(enter_new_mode, std::cref(path), std::ref(together), std::ref(both_in), std::ref(a));
        std::thread tb(enter_new_mode, std::cref(path), std::ref(together), std::ref(both_in), std::ref(b));
        // Both threads are joined before a and b are read, so their writes are complete.
        ta.join();
        tb.join();
        SCOPED_TRACE(round);
        EXPECT_FALSE(a.number.empty());
        EXPECT_FALSE(b.number.empty());
        EXPECT_NE(a.number, b.number);
        EXPECT_NE(a.held, b.held);
        // Each shows the number its reservation holds.
        EXPECT_EQ(a.held_text.substr(0, 3), a.number);
        EXPECT_EQ(b.held_text.substr(0, 3), b.number);
    }
}

// The command states per mode, with the document list empty or not.
struct States {
    const char* mode;
    bool listed;
    bool list, naujas, redaguoti, issaugoti, baigti, trinti, uzdaryti, sablonas, filtras, metai, numeris,
        isklotine, registras;
};

TEST_F(NewMode, CommandStatesPerMode) {
    const States table[] = {
        // mode   R      list   Nauj   Redag  Issaug Baigti Trinti Uzdar  Sabl   Filtr  Metai  Numer  Iskl
        // Regis
        {"view", true, true, true, true, false, false, false, true, true, true, true, false, true, true},
        {"view", false, false, true, false, false, false, false, true, false, true, true, false, true, true},
        {"new", true, true, true, true, true, true, false, false, false, false, false, false, false, false},
        {"edit", true, false, false, false, true, true, true, false, false, false, false, true, false, false},
        {"filter", true, true, false, false, false, false, false, false, true, true, false, true, true,
         false},
    };
    for (const States& s : table) {
        SCOPED_TRACE(std::string(s.mode) + (s.listed ? " listed" : " empty"));
        // The list is cleared and then optionally given one item, so "listed" is exactly 0 or 1
        // item.
        w.lv_Sarasas.ListItems().Clear();
        if (s.listed) w.lv_Sarasas.ListItems().Add("1");
        // At most one of the three mode flags is set on each row; "view" sets none of them.
        record_values(w).Naujas_irasas_tf = std::string(s.mode) == "new";
        record_values(w).Redagavimas_tf = std::string(s.mode) == "edit";
        registration_values().mFiltras = std::string(s.mode) == "filter";
        // Komandu_busenos recomputes every enabled and visible state from these flags and the list
        // contents.
        w.Komandu_busenos();
        EXPECT_EQ(w.lv_Sarasas.Enabled(), s.list);
        EXPECT_EQ(w.v_Nauja.Enabled(), s.naujas);
        EXPECT_EQ(w.m_Redaguoti.Enabled(), s.redaguoti);
        EXPECT_EQ(w.m_Issaugoti.Visible(), s.issaugoti);
        EXPECT_EQ(w.m_Atsaukti.Visible(), s.baigti);
        EXPECT_EQ(w.m_Trinti.Visible(), s.trinti);
        EXPECT_EQ(w.m_Uzdaryti.Visible(), s.uzdaryti);
        EXPECT_EQ(w.m_Sablonas.Enabled(), s.sablonas);
        EXPECT_EQ(w.v_Filtras.Enabled(), s.filtras);
        EXPECT_EQ(w.f_Metai.Enabled(), s.metai);
        EXPECT_EQ(w.t_Iraso_numeris.Enabled(), s.numeris);
        EXPECT_EQ(w.lv_Isklotine.Enabled(), s.isklotine);
        EXPECT_EQ(w.b_Registras.Enabled(), s.registras);
        // Import is hidden only in filter mode, whatever the list holds.
        EXPECT_EQ(w.m_Importas_is_xls.Visible(), std::string(s.mode) != "filter") << "the year is listed";
        EXPECT_EQ(w.f_Grupe.Visible(), record_values(w).Naujas_irasas_tf || record_values(w).Redagavimas_tf)
            << "kind 1";
        EXPECT_EQ(w.f_Antraste.Enabled(), std::string(s.mode) != "view");
    }
}

// All four kinds are put in new mode with one listed item. Only the vacation and incapacity kinds
// then disable the list, and only incapacity shows the employee group.
TEST_F(NewMode, VacationAndIncapacityRegistersLockTheListInNewMode) {
    for (std::int32_t kind : {registration::kAtostogu_isakymai, registration::kNedarbingumo_isakymai,
                              registration::kGaunami_dokumentai, registration::kAkcininku_protokolai}) {
        switch_to(kind);
        w.lv_Sarasas.ListItems().Add("1");
        record_values(w).Naujas_irasas_tf = true;
        w.Komandu_busenos();
        EXPECT_EQ(w.lv_Sarasas.Enabled(),
                  kind != registration::kAtostogu_isakymai && kind != registration::kNedarbingumo_isakymai)
            << kind;
        EXPECT_EQ(w.f_Grupe.Visible(), kind == registration::kNedarbingumo_isakymai)
            << "no employee group for kinds 4, 7, 38: " << kind;
        // The flag is reset so the next kind starts in view mode.
        record_values(w).Naujas_irasas_tf = false;
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(RegistrationWindow, ScenarioANewIncomingDocumentShowsTheNextNumber) {
    std::ostringstream transcript;
    ui::Scenario scenario(user, transcript);
    // "start" takes a kind number, opens the window and switches to that kind; at() throws if the
    // argument is missing.
    scenario.define("start", [&](const std::vector<std::string>& args) {
        open();
        switch_to(std::stoi(args.at(0)));
    });
    // run returns 0 when every step passes. The transcript is printed on failure.
    ASSERT_EQ(scenario.run("start 7\n"
                           "tick frm_reg_Registras.v_Nauja\n"
                           "show frm_reg_Registras t_Iraso_numeris\n"
                           "show frm_reg_Registras t_Data_nuo(0)\n"),
              0)
        << transcript.str();
    // The placeholder has state 0, so filtering on state = 1 leaves it out and gives the highest
    // saved number + 1.
    const int next = sql("SELECT MAX(number_main) FROM entries WHERE register_id = $1 AND state = 1",
                         {register_id(registration::kGaunami_dokumentai)})
                         .to_long() +
                     1;
    // The transcript prints a text box as its name, ": text ", and the quoted value.
    const std::string shown = "t_Iraso_numeris: text \"" + registration::three_digits(next) + "\"";
    EXPECT_NE(transcript.str().find(shown), std::string::npos) << transcript.str();
    EXPECT_NE(transcript.str().find("\"2024-06-15\""), std::string::npos) << transcript.str();
}

// Kinds 2, 3 and 44: after a save, "Baigti" and a click on the row, the
// preparer button names the preparer, and in edit mode its picker offers
// the people, never the registers.
TEST_F(NewMode, ThePreparerIsShownByNameAfterASaveAndBaigti) {
    for (const std::int32_t kind : {registration::kAtsakingu_asmenu_isakymai,
                                    registration::kKomandiruociu_isakymai, registration::kKadru_isakymai}) {
        SCOPED_TRACE(kind);
        switch_to(kind);
        ASSERT_TRUE(user.click(w.v_Nauja));
        // The reserved ID is kept so the saved row can be found in the listing afterwards.
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        ASSERT_TRUE(user.type(w.t_Antraste, "Dėl posėdžio"));
        // The preparer button opens a picker with checkboxes in the side list.
        ASSERT_TRUE(user.click(w.m_Rengejas(2))) << user.refusal();
        ASSERT_TRUE(w.lv_Isklotine.Checkboxes());
        int jonas = 0;
        // List items are 1-based, and the loop stops at the first match.
        for (int i = 1; i <= w.lv_Isklotine.ListItems().Count() && !jonas; ++i)
            if (w.lv_Isklotine.ListItems()(i).Text() == "Jonas Jonaitis") jonas = i;
        ASSERT_GT(jonas, 0);
        ASSERT_TRUE(user.tick_row(w.lv_Isklotine, jonas));
        // The click's own result is not checked; the message that follows shows whether the save
        // happened.
        user.click(w.m_Issaugoti);
        ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
        ASSERT_TRUE(user.click(w.m_Atsaukti));

        int row = 0;
        auto& items = w.lv_Sarasas.ListItems();
        for (int i = 1; i <= items.Count() && !row; ++i)
            if (leading_number(items(i).SubItems(w.Rakto_stulpelis_l - 1)) == reserved) row = i;
        ASSERT_GT(row, 0);
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row));
        EXPECT_EQ(w.m_Rengejas(2).Caption(), "Jonas Jonaitis");

        ASSERT_TRUE(user.click(w.m_Redaguoti));
        ASSERT_TRUE(user.click(w.m_Rengejas(2))) << user.refusal();
        ASSERT_GT(w.lv_Isklotine.ListItems().Count(), 0);
        EXPECT_TRUE(w.lv_Isklotine.Checkboxes());
        // In edit mode the picker shows people under this heading, with the saved preparer ticked.
        EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "Įsakymo rengėjai");
        bool ticked_jonas = false;
        for (int i = 1; i <= w.lv_Isklotine.ListItems().Count(); ++i)
            if (w.lv_Isklotine.ListItems()(i).Text() == "Jonas Jonaitis")
                ticked_jonas = w.lv_Isklotine.ListItems()(i).Checked();
        EXPECT_TRUE(ticked_jonas);
        ASSERT_TRUE(user.click(w.m_Atsaukti));
        // Leaving edit mode keeps the preparer's name on the button.
        EXPECT_EQ(w.m_Rengejas(2).Caption(), "Jonas Jonaitis");
    }
}

// The window was opened on 31 December and left open: on 2 January the first
// new record is of the new year, which the year combo offers as a window
// opened that day does, and it is saved as the new year's first.
TEST_F(RegistrationWindow, AWindowLeftOpenOverNewYearRegistersInTheNewYear) {
    // The clock is fixed before the window opens, so the year combo starts on kYear.
    settings::set_fixed_clock(DateTime{kYear, 12, 31, 16, 0, 0});
    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_EQ(w.b_Metai.Text(), std::to_string(kYear));
    // The clock moves forward without reopening the window, as if it had been left open overnight.
    settings::set_fixed_clock(DateTime{kYear + 1, 1, 2, 8, 0, 0});
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    EXPECT_EQ(w.b_Metai.Text(), std::to_string(kYear + 1));
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl darbo laiko sausio mėnesį"));
    // The box count is taken before the save, so the save must show exactly one box.
    const std::size_t seen = user.boxes().size();
    save(w);
    ASSERT_EQ(user.boxes().size(), seen + 1);
    EXPECT_EQ(user.boxes().back().request.text, "Naujas įrašas užregistruotas");
    // The expected result is the new year's date and year, main number 1 and saved state 1.
    EXPECT_EQ(sql("SELECT registration_date || ' ' || number_year || ' ' || number_main || ' ' || state"
                  " FROM entries WHERE id = $1",
                  {reserved})
                  .to_string(),
              std::to_string(kYear + 1) + "-01-02 " + std::to_string(kYear + 1) + " 1 1");
}

// January with the old year chosen: a register switched off only in the new
// year's register list is offered while the old year is chosen, and its
// December record is edited and saved.
TEST_F(RegistrationWindow, TheRegisterBoxFollowsTheRegisterListOfTheYearChosen) {
    settings::set_fixed_clock(DateTime{kYear + 1, 1, 10, 9, 0, 0});
    const std::int32_t letters = register_id(registration::kGaunami_dokumentai);
    // Every register's kYear row is copied into kYear + 1, with active set to 0 only for the
    // incoming-documents register.
    execute(
        "INSERT INTO register_years (register_id, year, active) SELECT register_id, $1,"
        " CASE WHEN register_id = $2 THEN 0 ELSE 1 END"
        " FROM register_years WHERE year = $3",
        {kYear + 1, letters, kYear});
    // This gives the new year one saved kind-1 record, numbered 1.
    execute(
        "INSERT INTO entries (company_id, register_id, state, registration_date, number_text, number_year,"
        " number_main, number_sub) VALUES ($1, $2, 1, $3, '001', $4, 1, 0)",
        {store::kDemoCompanyId, register_id(registration::kVeiklos_isakymai),
         std::to_string(kYear + 1) + "-01-05", kYear + 1});
    frm_reg_Registras& w = open();
    // Maps a kind to its combo row through ItemData, or to -1 when the kind is not listed.
    const auto row_of_kind = [&](std::int32_t kind) {
        for (int i = 0; i < w.b_Registras.ListCount(); ++i)
            if (w.b_Registras.ItemData(i) == kind) return i;
        return -1;
    };
    const auto row_of_year = [&](int year) {
        for (int i = 0; i < w.b_Metai.ListCount(); ++i)
            if (w.b_Metai.List(i) == std::to_string(year)) return i;
        return -1;
    };
    ASSERT_EQ(module_values().mRegistro_tipas, 1);
    ASSERT_EQ(w.b_Metai.Text(), std::to_string(kYear + 1));
    EXPECT_EQ(row_of_kind(registration::kGaunami_dokumentai), -1) << "switched off in the new year's list";

    // Choosing the old year brings back the register that is switched off only in the new year.
    ASSERT_TRUE(user.choose(w.b_Metai, row_of_year(kYear))) << user.refusal();
    ASSERT_GE(row_of_kind(registration::kGaunami_dokumentai), 0);
    EXPECT_EQ(module_values().mRegistro_tipas, 1) << "the register shown stays";
    EXPECT_EQ(w.b_Registras.ItemData(w.b_Registras.ListIndex()), 1);
    // The register picked in the side list, as a person picks it.
    const auto pick_register = [&](std::int32_t kind) {
        return user.choose_row(w.lv_Isklotine, w.b_Registras.List(row_of_kind(kind)));
    };
    ASSERT_TRUE(pick_register(registration::kGaunami_dokumentai)) << user.refusal();
    ASSERT_EQ(module_values().mRegistro_tipas, 7);
    EXPECT_GE(row_of_kind(registration::kGaunami_dokumentai), 0)
        << "the new year's list lacks it: the box stays";
    // If picking the register moved the year combo, the old year is chosen again before editing.
    if (w.b_Metai.Text() != std::to_string(kYear))
        ASSERT_TRUE(user.choose(w.b_Metai, row_of_year(kYear))) << user.refusal();
    EXPECT_EQ(module_values().mRegistro_tipas, 7);
    ASSERT_GT(w.lv_Sarasas.ListItems().Count(), 0);

    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
    const std::int32_t id = registration_values().mRegistro_ID;
    // The number, date and state are read before editing; only the title may change.
    const std::string before =
        sql("SELECT number_text || ' ' || registration_date || ' ' || state FROM entries WHERE id = $1", {id})
            .to_string();
    // The row count must stay the same, so the edit writes into the existing row instead of adding
    // one.
    const std::int32_t count = sql("SELECT COUNT(*) FROM entries", {}).to_long();
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, "Gruodžio raštas, pataisytas sausį")) << user.refusal();
    save(w);
    EXPECT_FALSE(record_values(w).Redagavimas_tf)
        << (user.boxes().empty() ? "" : user.boxes().back().request.text);
    EXPECT_EQ(sql("SELECT antraste FROM entries WHERE id = $1", {id}).to_string(),
              "Gruodžio raštas, pataisytas sausį");
    EXPECT_EQ(
        sql("SELECT number_text || ' ' || registration_date || ' ' || state FROM entries WHERE id = $1", {id})
            .to_string(),
        before);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries", {}).to_long(), count);

    // Back on the new year: its own list, without the register switched off.
    ASSERT_TRUE(pick_register(registration::kVeiklos_isakymai)) << user.refusal();
    ASSERT_TRUE(user.choose(w.b_Metai, row_of_year(kYear + 1))) << user.refusal();
    EXPECT_EQ(row_of_kind(registration::kGaunami_dokumentai), -1);
    EXPECT_EQ(w.b_Registras.ItemData(w.b_Registras.ListIndex()), 1);
}

}  // namespace
}  // namespace velmora
