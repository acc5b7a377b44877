// The typed entry fields: key filters, Tab and Enter, and what leaving a
// field does.

#include <string>
#include <vector>

#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// box finds a text field by its control key, a bracketed index picking the array member, and its
// dynamic_cast on a reference throws std::bad_cast for any other control. press sends a key code
// through the window's key-press handler and returns the code as the handler left it. A result of
// 0 means the key was swallowed; the same code means it was kept.
struct TypedFields : RegistrationWindow {
    frm_reg_Registras& w = open();
    ui::TextBox& box(const std::string& key) { return dynamic_cast<ui::TextBox&>(*w.control_by_key(key)); }
    int press(const std::string& key, int code) {
        w.Teksto_lauko_KeyPress(box(key), code);
        return code;
    }
};

// A vacationer is chosen so that the kind-4 fields in the table are judged by their own filters,
// not refused for want of a vacationer.
TEST_F(TypedFields, KeyFilters) {
    w.v_Atostogaujantis.Caption("Ona Onaitė");  // a vacationer is chosen
    struct Case {
        const char* field;
        int key;
        int kept;
    };
    // Each case gives the field, the key and the code expected back, with 0 for a refused key. As
    // tabled, date fields keep digits, '-', '/', '.' and code 8, and refuse letters, space and
    // ','. Duration fields keep digits only, "t_AK_GD" keeps digits and space, and
    // "t_Iraso_numeris" keeps digits and '/'.
    const std::vector<Case> cases = {
        {"t_Data_nuo(0)", '5', '5'}, {"t_Data_nuo(0)", '-', '-'},   {"t_Data_nuo(0)", '/', '/'},
        {"t_Data_nuo(0)", '.', '.'}, {"t_Data_nuo(0)", 'a', 0},     {"t_Data_nuo(0)", ' ', 0},
        {"t_Data_nuo(0)", 8, 8},     {"t_Data(7)", ',', 0},         {"t_Data_iki(10)", '9', '9'},
        {"t_Data_iki(10)", 'x', 0},  {"t_Trukme(40)", '7', '7'},    {"t_Trukme(40)", '-', 0},
        {"t_Trukme(0)", '.', 0},     {"t_AK_GD", ' ', ' '},         {"t_AK_GD", '3', '3'},
        {"t_AK_GD", 'k', 0},         {"t_Iraso_numeris", '/', '/'}, {"t_Iraso_numeris", 'b', 0},
        {"t_Data_nuo(4)", '1', '1'}, {"t_Trukme(4)", 'z', 0},
    };
    for (const Case& c : cases) EXPECT_EQ(press(c.field, c.key), c.kept) << c.field << " " << c.key;
}

// In the supply-contract kind the validity field follows v_Data. Unticked, it is free text and
// keeps 'x'; ticked, it filters as a date field and swallows the same key.
TEST_F(TypedFields, TheSupplyValidityTakesAnyKeyWhileItIsAFreeText) {
    switch_to(registration::kTiekimo_sutartys);
    w.v_Data.Value(ui::vbUnchecked);
    EXPECT_EQ(press("t_Data_iki(32)", 'x'), 'x');
    w.v_Data.Value(ui::vbChecked);
    EXPECT_EQ(press("t_Data_iki(32)", 'x'), 0);
}

// While v_Atostogaujantis has an empty caption, a key in a kind-4 vacation field is swallowed and
// one message box is shown. "t_Data_nuo(0)" is outside that rule, and setting mFiltras lifts it.
TEST_F(TypedFields, VacationFieldsNeedAChosenVacationer) {
    switch_to(registration::kAtostogu_isakymai);
    w.v_Atostogaujantis.Caption("");
    EXPECT_EQ(press("t_Data_nuo(4)", '1'), 0);
    ASSERT_EQ(user.boxes().size(), 1u);
    EXPECT_THAT(user.boxes().back().request.text, ::testing::HasSubstr("Nenurodyta kas atostogaus"));
    EXPECT_EQ(press("t_Trukme(0)", '1'), 0);
    EXPECT_EQ(press("t_Data_nuo(0)", '1'), '1');  // the registration date is no vacation field
    registration_values().mFiltras = true;
    EXPECT_EQ(press("t_Data_nuo(4)", '1'), '1');
}

// A '-' in the record number is kept and sends the focus to b_Bylos_numeris. The focus starts in
// the number field, so has_focus proves the move.
TEST_F(TypedFields, AMinusInTheNumberMovesToTheCaseIndex) {
    ASSERT_TRUE(user.click(w.v_Nauja));  // view mode disables the number frame
    // The box is made visible and enabled first so that it can take that focus.
    w.b_Bylos_numeris.Visible(true);
    w.b_Bylos_numeris.Enabled(true);  // as for a register without a fixed case file
    w.t_Iraso_numeris.SetFocus();
    EXPECT_EQ(press("t_Iraso_numeris", '-'), '-');
    EXPECT_TRUE(w.b_Bylos_numeris.has_focus());
}

// Leaving a field: kind, field, typed text, the text it is left with.
TEST_F(TypedFields, LeavingAFieldCompletesIt) {
    struct Case {
        std::int32_t kind;
        const char* field;
        const char* typed;
        const char* left;
    };
    // A bare year completes to the last day in a term's end ("2025" to "2025-12-31") and to the
    // first day in the supply registration date ("2023" to "2023-01-01"). Months and days are
    // padded and '.' becomes '-' ("2024.2.3" to "2024-02-03"). An empty registration or request
    // date becomes "2024-06-15"; other empty fields stay empty. "7" becomes "007". The car number
    // and "t_Sodra" are upper-cased, and titles lose their outer spaces and gain a capital.
    const std::vector<Case> cases = {
        {registration::kIgaliojimai, "t_Data_iki(10)", "2025", "2025-12-31"},
        {registration::kIgaliojimai, "t_Data_iki(10)", "", ""},  // a term nobody typed is not made up
        {39, "t_Data_nuo(39)", "", ""},
        {registration::kNedarbingumo_isakymai, "t_Data_nuo(40)", "", ""},
        {registration::kIgaliojimai, "t_Data_iki(10)", "2025-3-4", "2025-03-04"},
        {registration::kTiekimo_sutartys, "t_Data_nuo(0)", "2023", "2023-01-01"},
        {registration::kVeiklos_isakymai, "t_Data_nuo(0)", "", "2024-06-15"},
        {registration::kDarbo_sutartys, "t_Data_nuo(60)", "", ""},
        {registration::kDarbo_sutartys, "t_Data_iki(60)", "2024.2.3", "2024-02-03"},
        {registration::kAtostogu_isakymai, "t_Data(4)", "", "2024-06-15"},
        {registration::kGaunami_dokumentai, "t_Data(7)", "", ""},
        {registration::kDarbo_sutartys, "t_Data(1)", "2024-1-2", "2024-01-02"},
        {registration::kVeiklos_isakymai, "t_Iraso_numeris", "7", "007"},
        {registration::kVeiklos_isakymai, "t_Iraso_numeris", "1234", "1234"},
        {registration::kVeiklos_isakymai, "t_Iraso_numeris", "12/3", "12/3"},
        {registration::kAutomobiliu_naudojimas, "t_Registracijos_numeris", "abc 123", "ABC 123"},
        {registration::kDarbo_sutartys, "t_Sodra", "ab12", "AB12"},
        {registration::kGaunami_dokumentai, "t_Antraste", "  dėl sutarties ", "Dėl sutarties"},
        {registration::kAutomobiliu_naudojimas, "t_Savininkas", " ūkio skyrius", "Ūkio skyrius"},
        {registration::kDarbo_sutartys, "t_AK_GD", "1988-7-20", "1988-07-20"},
        {registration::kDarbo_sutartys, "t_AK_GD", "", ""},
    };
    // The kind is switched before each case because the same field key completes differently per
    // kind. Text followed by LostFocus stands for typing and then leaving, with no keys sent.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
        switch_to(c.kind);
        ui::TextBox& b = box(c.field);
        b.Text(c.typed);
        b.LostFocus();
        EXPECT_EQ(b.Text(), c.left);
    }
}

TEST_F(TypedFields, TheRegistrationDateRenewsTheReservationExceptForSupplyContracts) {
    auto& r = registration_values();
    const auto leave_with = [&](const std::string& text) {
        w.t_Data_nuo(0).Text(text);
        w.t_Data_nuo(0).LostFocus();
    };
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    std::int32_t held = r.mRezervuotas_ID;
    ASSERT_GT(held, 0);
    // A date on which the held number still fits keeps it (giving it back
    // could leave a hole); a date that files in earlier takes a sub-number.
    leave_with("2024-6-1");
    EXPECT_EQ(r.mRezervuotas_ID, held) << "the number still fits";
    // "2024-1-6" files in before the held number, so a new id is reserved and the record-number
    // field is disabled.
    leave_with("2024-1-6");
    EXPECT_NE(r.mRezervuotas_ID, held) << "the number is reserved anew";
    EXPECT_GT(r.mRezervuotas_ID, 0);
    EXPECT_FALSE(w.t_Iraso_numeris.Enabled());

    // An invalid date stops before the renewal.
    held = r.mRezervuotas_ID;
    // Month 13 is refused with a box before any renewal, so the id is unchanged.
    leave_with("2024-13-01");
    EXPECT_EQ(r.mRezervuotas_ID, held);
    EXPECT_FALSE(user.boxes().empty());
    ASSERT_TRUE(user.click(w.v_Nauja));

    switch_to(registration::kTiekimo_sutartys);
    ASSERT_TRUE(user.click(w.v_Nauja));
    held = r.mRezervuotas_ID;
    // In the supply-contract kind a date left in the registration field reserves nothing anew,
    // even though "2024" is completed.
    leave_with("2024");
    EXPECT_EQ(r.mRezervuotas_ID, held);
}

// The registration date is left twice. The first time, the later document date is pulled back to
// "2024-06-10". The second time, with the registration text unchanged, an earlier document date
// stays. So the check runs on every leave, not only on a change.
TEST_F(TypedFields, TheDocumentDateIsNeverAfterTheRegistrationDate) {
    switch_to(registration::kGaunami_dokumentai);
    w.t_Data(7).Text("2024-06-20");
    w.t_Data_nuo(0).Text("2024-06-10");
    w.t_Data_nuo(0).LostFocus();
    EXPECT_EQ(w.t_Data(7).Text(), "2024-06-10");
    w.t_Data(7).Text("2024-06-01");
    w.t_Data_nuo(0).LostFocus();
    EXPECT_EQ(w.t_Data(7).Text(), "2024-06-01");
}

TEST_F(TypedFields, PeriodsKeepTheirDaysInOrder) {
    switch_to(registration::kNedarbingumo_isakymai);
    w.t_Data_nuo(40).Text("2024-06-10");
    w.t_Data_iki(40).Text("2024-06-05");
    w.t_Data_iki(40).LostFocus();  // a last day before the first stays, and the clerk is told
    EXPECT_EQ(w.t_Data_iki(40).Text(), "2024-06-05");
    EXPECT_EQ(last_box(), "Nedarbingumo pabaigos data ankstesnė už pradžios datą");
    w.t_Data_iki(40).Text("2024-06-15");
    w.t_Data_nuo(40).Text("2024-06-20");
    w.t_Data_nuo(40).LostFocus();  // so does a first day after the last
    EXPECT_EQ(w.t_Data_nuo(40).Text(), "2024-06-20");
    EXPECT_EQ(w.t_Data_iki(40).Text(), "2024-06-15");

    switch_to(registration::kAtostogu_isakymai);
    // Row 0 of the vacationer table is made the row on view, so the moved first day is written
    // into that row.
    entry_values(w).Atostogaujancio_indeksas_l = 0;
    w.t_Data_nuo(4).Text("2024-07-14");
    w.t_Data_iki(4).Text("2024-07-01");
    w.t_Data_iki(4).LostFocus();  // the first day moves back to the last
    EXPECT_EQ(w.t_Data_nuo(4).Text(), "2024-07-01");
    // Column 4 of the row holds the last day, the same "2024-07-01" the first day moved to.
    EXPECT_EQ(entry_values(w).Atostogaujantys[0][4].to_string(), "2024-07-01");
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);
}

// Tab and Enter sent through user.key each complete a year in the term field to 31 December. In
// the title, KeyDown with Tab leaves the text as typed, while Enter trims it and capitalises its
// first letter.
TEST_F(TypedFields, TabOrEnterFinishADateAndEnterTheTitle) {
    switch_to(registration::kIgaliojimai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.type(w.t_Data_iki(10), "2026"));
    ASSERT_TRUE(user.key(w.t_Data_iki(10), ui::vbKeyTab));
    EXPECT_EQ(w.t_Data_iki(10).Text(), "2026-12-31");
    ASSERT_TRUE(user.type(w.t_Data_iki(10), "2027"));
    ASSERT_TRUE(user.key(w.t_Data_iki(10), ui::vbKeyReturn));
    EXPECT_EQ(w.t_Data_iki(10).Text(), "2027-12-31");
    ASSERT_TRUE(user.click(w.m_Atsaukti));

    switch_to(registration::kGaunami_dokumentai);
    w.t_Antraste.Text(" laiškas");
    // key is a named int because Teksto_lauko_KeyDown takes the key code as an lvalue.
    int key = ui::vbKeyTab;
    w.Teksto_lauko_KeyDown(w.t_Antraste, key);  // Tab leaves the title alone
    EXPECT_EQ(w.t_Antraste.Text(), " laiškas");
    key = ui::vbKeyReturn;
    w.Teksto_lauko_KeyDown(w.t_Antraste, key);
    EXPECT_EQ(w.t_Antraste.Text(), "Laiškas");
}

// Every part of a typed date is checked for digits, each refusal names the
// wrong part, once, and a refused date is never saved.
TEST_F(TypedFields, AWrongDateIsRefusedOnceByItsWrongPart) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"2024-06-1x", "Klaidinga diena"}, {"2024-1a-05", "Klaidingas menuo"},
        {"20x4-06-05", "Klaidingi metai"}, {"2024-13-05", "Klaidingas menuo"},
        {"2024-02-30", "Klaidinga diena"}, {"2024-x-05", "Klaidingas menuo"},
        {"2024-06-x", "Klaidinga diena"},
    };
    // boxes_since copies the box texts from index from onward, so equality with a one-element
    // vector proves that exactly one box came from that step.
    const auto boxes_since = [&](std::size_t from) {
        const auto all = box_texts();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    };
    switch_to(registration::kIgaliojimai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    // The power's holder, picked as the clerk picks him.
    ASSERT_TRUE(user.click(w.m_Igaliotas)) << user.refusal();
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 1)) << user.refusal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::size_t before = user.boxes().size();
        w.t_Data_iki(10).Text(c.typed);
        // The field is focused first so that Tab leaves it and runs the date check. "2024-02-30"
        // fails on its day because February has no 30th.
        ASSERT_TRUE(user.focus(w.t_Data_iki(10)));
        ASSERT_TRUE(user.key(w.t_Data_iki(10), ui::vbKeyTab));
        EXPECT_EQ(boxes_since(before), std::vector<std::string>{std::string(c.message) + " !!!"});
    }

    // Left for "Išsaugoti", the box refuses the same way, once, and nothing
    // of the refused record is written.
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    w.b_Antraste.Text("Atstovauti teisme");
    w.t_Data_iki(10).Text("2024-12-3x");
    std::size_t before = user.boxes().size();
    save(w);
    EXPECT_EQ(boxes_since(before), std::vector<std::string>{"Klaidinga diena !!!"});
    EXPECT_EQ(sql("SELECT prasymo_data FROM entries WHERE id = $1", {reserved}).to_string(), "");
    EXPECT_TRUE(record_values(w).Naujas_irasas_tf) << "the clerk corrects the date";

    w.t_Data_iki(10).Text("2024-12-31");
    before = user.boxes().size();
    save(w);
    EXPECT_EQ(boxes_since(before), std::vector<std::string>{"Naujas įrašas užregistruotas"});
    EXPECT_EQ(sql("SELECT prasymo_data FROM entries WHERE id = $1", {reserved}).to_string(), "2024-12-31");
}

// v_Data is ticked and then unticked to reach free-text mode from a known state. Free text is
// capitalised on leaving and may run to 100 characters, while date mode caps the field at 10 and
// completes "2026". Toggling restores each mode's last text, so the field keeps one text per mode.
TEST_F(TypedFields, TheSupplyValiditySwitchesBetweenDateAndFreeText) {
    switch_to(registration::kTiekimo_sutartys);
    ui::TextBox& validity = w.t_Data_iki(32);
    w.v_Data.Value(ui::vbChecked);
    w.v_Data.Value(ui::vbUnchecked);
    validity.Text("iki darbų pabaigos");
    validity.LostFocus();
    EXPECT_EQ(validity.Text(), "Iki darbų pabaigos");
    EXPECT_EQ(validity.MaxLength(), 100);

    w.v_Data.Value(ui::vbChecked);
    EXPECT_EQ(validity.MaxLength(), 10);
    validity.Text("2026");
    validity.LostFocus();
    EXPECT_EQ(validity.Text(), "2026-12-31");

    w.v_Data.Value(ui::vbUnchecked);
    EXPECT_EQ(validity.Text(), "Iki darbų pabaigos");
    w.v_Data.Value(ui::vbChecked);
    EXPECT_EQ(validity.Text(), "2026-12-31");
}

}  // namespace
}  // namespace velmora
