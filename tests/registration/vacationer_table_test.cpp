// The vacationer table of vacation orders: lines written and read back, the
// per-line "entered by hand" sign, freed lines, the row lookup and the checks
// before a save.

#include "data/vacationers.h"
#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The fixture holds the id of the vacation order in the vacationers table and three employee ids.
// order_on_view opens kind kAtostogu_isakymai and reads order and ona from that table with
// unfiltered queries, so it leans on the table holding that order's line. jonas and petras are the
// smallest and largest other employee ids. b_Darbuotojas(0) is then refilled with exactly these
// three names, each carrying its id.
struct VacationerTable : RegistrationWindow {
    std::int32_t order = 0, ona = 0, jonas = 0, petras = 0;

    frm_reg_Registras& order_on_view() {
        frm_reg_Registras& w = open();
        switch_to(registration::kAtostogu_isakymai);
        order = sql("SELECT order_entry_id FROM vacationers").to_long();
        ona = sql("SELECT employee_id FROM vacationers").to_long();
        jonas = sql("SELECT MIN(id) FROM employees WHERE id <> $1", {ona}).to_long();
        petras = sql("SELECT MAX(id) FROM employees WHERE id <> $1", {ona}).to_long();
        auto& employees = w.b_Darbuotojas(0);
        employees.Clear();
        for (auto [name, id] :
             {std::pair{"Ona Onaitė", ona}, {"Jonas Jonaitis", jonas}, {"Petras Petraitis", petras}}) {
            employees.AddItem(name);
            // NewIndex is the index of the item just added, so each id is stored on its own name.
            employees.ItemData(employees.NewIndex(), id);
        }
        return w;
    }
    // The order's vacationers as the name lookup leaves them: one empty row each.
    void vacationers(frm_reg_Registras& w, const std::vector<std::pair<std::string, std::int32_t>>& people) {
        entry_values(w).Asmenys_1.clear();
        for (const auto& [name, id] : people) entry_values(w).Asmenys_1.push_back({name, std::to_string(id)});
        // Every person gets the same position, which the caption later shows before the name, as
        // "Vadybininkė Jonas Jonaitis".
        entry_values(w).Atostogaujanciu_pareigos.assign(people.size(), Asmuo{"Vadybininkė", "1"});
        entry_values(w).Atostogaujantys.assign(people.size(), {});
        // The top index is the last row index: two people give 1, and an empty list gives -1.
        entry_values(w).Atostogaujanciu_virsus_l = static_cast<std::int32_t>(people.size()) - 1;
    }
    // row() fills the eight columns of row r. Column 0 is the stored line id (0 for a new line), 1
    // the employee id, 2 the request date, 3 and 4 the first and last day, 5 calendar days, 6
    // working days and 7 the by-hand sign. The request date is set to the first day here;
    // DateCheck overwrites it.
    void row(frm_reg_Registras& w, int r, std::int32_t line, std::int32_t employee, const char* from,
             const char* to, int days, int working, bool by_hand) {
        auto& v = entry_values(w).Atostogaujantys[r];
        v[0] = line;
        v[1] = employee;
        v[2] = std::string(from);
        v[3] = std::string(from);
        v[4] = std::string(to);
        v[5] = days;
        v[6] = working;
        v[7] = by_hand;
    }
    std::int32_t lines() {
        return sql("SELECT COUNT(*) FROM vacationers WHERE order_entry_id = $1", {order}).to_long();
    }
};

TEST_F(VacationerTable, LinesAreWrittenAndReadBackAtTheirVacationersPlacesWithTheirOwnManualSign) {
    frm_reg_Registras& w = order_on_view();
    const std::int32_t stored = sql("SELECT id FROM vacationers").to_long();
    vacationers(w, {{"Ona Onaitė", ona}, {"Jonas Jonaitis", jonas}});
    row(w, 0, stored, ona, "2024-02-01", "2024-02-05", 5, 3, true);
    row(w, 1, 0, jonas, "2024-03-01", "2024-03-10", 10, 6, false);
    // The first write pairs the stored line, marked by hand, with a new line for jonas that
    // carries no sign.
    ASSERT_TRUE(w.Atostogaujanciu_irasymas(order));
    EXPECT_EQ(lines(), 2);
    // A by-hand line stores its calendar days negated, so 5 becomes -5, while jonas's unmarked 10
    // stays positive.
    EXPECT_EQ(sql("SELECT calendar_days FROM vacationers WHERE id = $1", {stored}).to_long(), -5);
    EXPECT_EQ(sql("SELECT calendar_days FROM vacationers WHERE employee_id = $1", {jonas}).to_long(), 10);

    // Read back into an order whose vacationers are listed the other way round.
    vacationers(w, {{"Jonas Jonaitis", jonas}, {"Ona Onaitė", ona}});
    // The lines are read back into a list given in the other order. The result is the count of
    // lines as text, "2". Each line lands on its employee's row: jonas in row 0, and the stored
    // line in row 1 with its days unsigned. Row 0 is put on view, as its dates and caption show.
    EXPECT_EQ(w.Atostogu_duomenu_ikelimas(order, true), "2");
    EXPECT_EQ(entry_values(w).Atostogaujantys[0][1].to_long(), jonas);
    EXPECT_EQ(entry_values(w).Atostogaujantys[1][0].to_long(), stored);
    EXPECT_EQ(entry_values(w).Atostogaujantys[1][5].to_long(), 5) << "kept without its sign";
    EXPECT_EQ(entry_values(w).Atostogaujancio_indeksas_l, 0);
    EXPECT_EQ(w.t_Data_nuo(4).Text(), "2024-03-01");
    EXPECT_EQ(w.t_Data_iki(4).Text(), "2024-03-10");
    EXPECT_EQ(w.z_Atostogaujantis.Caption(), "Vadybininkė Jonas Jonaitis");
    EXPECT_EQ(w.v_Rankines_dienos.Value(), ui::vbUnchecked) << "the sign of the row on view";
    // Showing row 1 sets the manual box from row 1's column 7.
    w.Atostogu_duomenu_rodymas(1, true);
    EXPECT_EQ(w.v_Rankines_dienos.Value(), ui::vbChecked);

    // Saving again keeps each line's sign, whatever row the box shows.
    ASSERT_TRUE(w.Atostogaujanciu_irasymas(order));
    EXPECT_EQ(lines(), 2);
    EXPECT_EQ(sql("SELECT calendar_days FROM vacationers WHERE id = $1", {stored}).to_long(), -5);
    EXPECT_EQ(sql("SELECT calendar_days FROM vacationers WHERE employee_id = $1", {jonas}).to_long(), 10);
}

// The result of Atostogu_duomenu_rodymas is kept as the row on view, and ticking the box writes
// only that row's column 7. Row 1 becomes true and row 0 stays false.
TEST_F(VacationerTable, TheManualBoxChangesTheSignOfTheRowOnViewOnly) {
    frm_reg_Registras& w = order_on_view();
    vacationers(w, {{"Ona Onaitė", ona}, {"Jonas Jonaitis", jonas}});
    row(w, 0, 0, ona, "2024-02-01", "2024-02-05", 5, 3, false);
    row(w, 1, 0, jonas, "2024-03-01", "2024-03-10", 10, 6, false);
    entry_values(w).Atostogaujancio_eilute_l = w.Atostogu_duomenu_rodymas(1, true);
    w.v_Rankines_dienos.Value(ui::vbChecked);  // as the user's tick
    EXPECT_TRUE(entry_values(w).Atostogaujantys[1][7].to_bool());
    EXPECT_FALSE(entry_values(w).Atostogaujantys[0][7].to_bool());
}

TEST_F(VacationerTable, AFreedLineIsReusedByANewRowAndDeletedWhenNoneTakesIt) {
    frm_reg_Registras& w = order_on_view();
    const std::int32_t stored = sql("SELECT id FROM vacationers").to_long();
    vacationers(w, {{"Ona Onaitė", ona}, {"Jonas Jonaitis", jonas}});
    row(w, 0, stored, -1, "", "", 0, 0, false);  // Ona taken off the order
    row(w, 1, 0, jonas, "2024-03-01", "2024-03-10", 10, 6, false);
    ASSERT_TRUE(w.Atostogaujanciu_irasymas(order));
    EXPECT_EQ(lines(), 1);
    EXPECT_EQ(sql("SELECT employee_id FROM vacationers WHERE id = $1", {stored}).to_long(), jonas);

    row(w, 1, stored, -1, "", "", 0, 0, false);  // Jonas taken off too, nobody new
    ASSERT_TRUE(w.Atostogaujanciu_irasymas(order));
    EXPECT_EQ(lines(), 0);
    // After the delete, the row's line id is reset to 0.
    EXPECT_EQ(entry_values(w).Atostogaujantys[1][0].to_long(), 0);
}

// With no lines stored, the second argument decides what is shown. false returns "" and leaves the
// date fields as they were. true returns "0", clears them and sets the row on view to -1.
TEST_F(VacationerTable, AnOrderWithoutLinesCountsEmptyAndShowsNothing) {
    frm_reg_Registras& w = order_on_view();
    execute("DELETE FROM vacationers");
    vacationers(w, {{"Ona Onaitė", ona}});
    w.t_Data_nuo(4).Text("2024-01-01");
    EXPECT_EQ(w.Atostogu_duomenu_ikelimas(order, false), "");
    EXPECT_EQ(w.t_Data_nuo(4).Text(), "2024-01-01");
    EXPECT_EQ(w.Atostogu_duomenu_ikelimas(order, true), "0");
    EXPECT_EQ(w.t_Data_nuo(4).Text(), "");
    EXPECT_EQ(entry_values(w).Atostogaujancio_indeksas_l, -1);
}

// Dates stored with '.' or '/' between their parts are shown with '-'.
TEST_F(VacationerTable, DatesStoredWithAnotherSeparatorAreShownWithTheSystemOne) {
    frm_reg_Registras& w = order_on_view();
    execute(
        "UPDATE vacationers SET request_date = '2024.01.05', date_from = '2024/02/02', date_to = "
        "'2024.02.15'");
    vacationers(w, {{"Ona Onaitė", ona}});
    EXPECT_EQ(w.Atostogu_duomenu_ikelimas(order, true), "1");
    EXPECT_EQ(w.t_Data(4).Text(), "2024-01-05");
    EXPECT_EQ(w.t_Data_nuo(4).Text(), "2024-02-02");
    EXPECT_EQ(w.t_Data_iki(4).Text(), "2024-02-15");
}

// The lookup searches column 1, which here holds 0, -1, 7 and 9. 9 is found in row 3, and an
// absent 5 gives -1. With the second flag, an absent 5 falls back to row 2, the first row holding
// an employee (7), skipping rows 0 and 1. The third flag asks for the first row holding -1, which
// is row 1; once that row holds 3, none is left and the result is -1.
TEST_F(VacationerTable, RowLookup) {
    frm_reg_Registras& w = order_on_view();
    vacationers(w, {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}});
    entry_values(w).Atostogaujantys[0][1] = 0;
    entry_values(w).Atostogaujantys[1][1] = -1;
    entry_values(w).Atostogaujantys[2][1] = 7;
    entry_values(w).Atostogaujantys[3][1] = 9;
    EXPECT_EQ(entry_values(w).Numeris_masyve(9), 3);
    EXPECT_EQ(entry_values(w).Numeris_masyve(5), -1);
    EXPECT_EQ(entry_values(w).Numeris_masyve(5, true), 2) << "the first vacationer";
    EXPECT_EQ(entry_values(w).Numeris_masyve(-1, false, true), 1) << "the first free row";
    entry_values(w).Atostogaujantys[1][1] = 3;
    EXPECT_EQ(entry_values(w).Numeris_masyve(-1, false, true), -1);
}

// The prepared table has one row per name in b_Darbuotojas(0), which order_on_view filled with
// three, plus an empty row 0. Rows follow that list's order, so row 3 holds petras, the third
// added, and no row is on view.
TEST_F(VacationerTable, TheEmptyTableHasARowPerEmployeeAfterRowZero) {
    frm_reg_Registras& w = order_on_view();
    w.Atostogu_lenteles_paruosimas();
    EXPECT_EQ(entry_values(w).Darbuotoju_kiekis_l, 3);
    ASSERT_EQ(entry_values(w).Atostogaujantys.size(), 4u);
    EXPECT_TRUE(entry_values(w).Atostogaujantys[0][1].is_empty());
    EXPECT_EQ(entry_values(w).Atostogaujantys[3][1].to_long(), petras);
    EXPECT_EQ(entry_values(w).Atostogaujancio_indeksas_l, -1);
}

// checked_order builds a one-vacationer order. The type list is refilled with three entries and
// one is chosen by index. The order date is 2024-01-10, and jonas's period runs 2024-02-01 to
// 2024-02-05. Only the request date and the day counts vary per test.
struct DateCheck : VacationerTable {
    frm_reg_Registras& checked_order(int type, const char* request, int days, int working,
                                     bool by_hand = false) {
        frm_reg_Registras& w = order_on_view();
        w.b_Atostogu_rusis.Clear();
        for (const char* t : {"Kasmetinės", "Nemokamos", "Mokymosi"}) w.b_Atostogu_rusis.AddItem(t);
        w.b_Atostogu_rusis.ListIndex(type);
        w.t_Data_nuo(0).Text("2024-01-10");
        vacationers(w, {{"Jonas Jonaitis", jonas}});
        row(w, 0, 0, jonas, "2024-02-01", "2024-02-05", days, working, by_hand);
        entry_values(w).Atostogaujantys[0][2] = std::string(request);
        return w;
    }
    // It returns "" when no box has been shown yet.
    std::string last_box() { return user.boxes().empty() ? "" : user.boxes().back().request.text; }
};

// A request on 2024-01-20 is later than the order's 2024-01-10, so the check fails. Its message
// names the vacationer, with the double space as written.
TEST_F(DateCheck, ARequestAfterTheOrderStopsTheSaveWithTheVacationersName) {
    frm_reg_Registras& w = checked_order(2, "2024-01-20", 5, 3);
    EXPECT_FALSE(w.Atostogu_datu_patikra());
    EXPECT_THAT(last_box(), HasSubstr("Atostogauja darbuotojas  Jonas Jonaitis\n\n"));
    EXPECT_THAT(last_box(), HasSubstr("Įsakymo data mažesnė už prašymo datą"));
}

// A fresh order is built for each of the three type indexes, and none of them skips the check.
TEST_F(DateCheck, EveryVacationTypeIsChecked) {
    for (const int type : {0, 1, 2}) {
        frm_reg_Registras& w = checked_order(type, "2024-01-20", 5, 3);
        EXPECT_FALSE(w.Atostogu_datu_patikra()) << type;
        EXPECT_THAT(last_box(), HasSubstr("Įsakymo data mažesnė už prašymo datą"));
    }
}

// "2024-02-30" is no real date and is reported as an empty or wrong date field.
TEST_F(DateCheck, AnInvalidDateIsReported) {
    frm_reg_Registras& w = checked_order(2, "2024-02-30", 5, 3);
    EXPECT_FALSE(w.Atostogu_datu_patikra());
    EXPECT_THAT(last_box(), HasSubstr("Tuščias arba klaidingas datos laukelis"));
}

// The request on 2024-01-05 passes, but 1 to 5 February is 5 calendar days, not 10. The No answer
// is queued before the check, which shows the error and then a titleless Yes/No question.
// Answering No makes the check return false after exactly these two boxes.
TEST_F(DateCheck, WrongCalendarDaysAskToBeMendedAndNoStopsTheSave) {
    frm_reg_Registras& w = checked_order(2, "2024-01-05", 10, 3);
    // This is a precondition: the helper gives a non-empty text for 10.
    ASSERT_FALSE(entry_values(w).Teigiamas_skaicius_tekstu(10).empty()) << "the day count in words";
    user.answer(ui::Answer::No);
    EXPECT_FALSE(w.Atostogu_datu_patikra());
    ASSERT_EQ(user.boxes().size(), 2u) << last_box();
    EXPECT_THAT(user.boxes()[0].request.text, HasSubstr("Klaidinga kalendorinė trukmė"));
    EXPECT_EQ(user.boxes()[1].request.text, "Pataisyti?");
    EXPECT_EQ(user.boxes()[1].request.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(user.boxes()[1].request.title, "");
}

// The same wrong counts (10 calendar, 0 working) fail without the sign. With the sign set, both
// duration checks are skipped, the check passes and no new box appears.
TEST_F(DateCheck, DaysEnteredByHandSkipTheDurationChecks) {
    EXPECT_FALSE(checked_order(2, "2024-01-05", 10, 0).Atostogu_datu_patikra()) << "the same days typed";
    const std::size_t shown = user.boxes().size();
    frm_reg_Registras& w = checked_order(2, "2024-01-05", 10, 0, true);
    EXPECT_TRUE(w.Atostogu_datu_patikra());
    EXPECT_EQ(user.boxes().size(), shown) << last_box();
}

// 5 calendar days is right for 1 to 5 February, but 0 working days still fails.
TEST_F(DateCheck, NoWorkingDaysStopTheSave) {
    frm_reg_Registras& w = checked_order(2, "2024-01-05", 5, 0);
    EXPECT_FALSE(w.Atostogu_datu_patikra());
    EXPECT_THAT(last_box(), HasSubstr("Trukmė darbo dienom didedsnė už kalendorinę arba neužpildyta"));
}

// A new vacation order begun as a clerk begins one: the register chosen,
// "Naujas", the list's first person ticked, study leave chosen. `reserved`:
// the number held for it.
void begin_study_leave(RegistrationWindow& t, frm_reg_Registras& w, std::int32_t& reserved) {
    // ASSERTs inside a void helper end only the helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(t.pick_register(registration::kAtostogu_isakymai));
    ASSERT_TRUE(t.user.click(w.v_Nauja));
    reserved = registration_values().mRezervuotas_ID;
    ASSERT_TRUE(t.user.tick_row(w.lv_Isklotine, 1)) << t.user.refusal();
    ASSERT_TRUE(t.user.choose(w.b_Atostogu_rusis, "Mokymosi atostogos")) << t.user.refusal();
}

// The demo's vacation order names a second vacationer beside its first, on a
// line copied from the first's.
void add_second_vacationer(RegistrationWindow& t, std::int32_t order, std::int32_t first,
                           std::int32_t second) {
    // The entry's nedarbingumo_numeris is set to the two ids joined by ", ".
    t.execute("UPDATE entries SET nedarbingumo_numeris = $1 WHERE id = $2",
              {std::to_string(first) + ", " + std::to_string(second), order});
    // The INSERT ... SELECT copies every line of the order under the second employee, so an order
    // with one stored line ends with two.
    t.execute(
        "INSERT INTO vacationers (order_entry_id, company_id, employee_id, request_date, date_from, date_to,"
        " calendar_days, working_days, created_by, created_at)"
        " SELECT order_entry_id, company_id, $1, request_date, date_from, date_to, calendar_days,"
        " working_days, created_by, created_at FROM vacationers WHERE order_entry_id = $2",
        {second, order});
}

// A new order holds exactly the people the clerk ticks, whatever order was
// shown before it; the third vacation type's checks see no one else.
TEST_F(RegistrationWindow, ANewOrderHoldsExactlyTheTickedPeopleAfterAnOrderOfTwo) {
    // The demo's order gets a second vacationer.
    const std::int32_t order = sql("SELECT order_entry_id FROM vacationers").to_long();
    const auto employee = [&](const char* first) {
        return sql("SELECT id FROM employees WHERE first_name = $1", {std::string(first)}).to_long();
    };
    const std::int32_t ona = employee("Ona"), jonas = employee("Jonas"), ruta = employee("Rūta");
    add_second_vacationer(*this, order, ona, jonas);

    frm_reg_Registras& w = open();
    switch_to(registration::kAtostogu_isakymai);
    // Showing the two-person order first fills the table with two rows, which a new order must not
    // inherit.
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    ASSERT_EQ(entry_values(w).Atostogaujanciu_virsus_l, 1) << "the order of two is shown";

    ASSERT_TRUE(user.click(w.v_Nauja));
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    ASSERT_TRUE(w.lv_Isklotine.Checkboxes()) << "the vacationer picker";
    int row = 0;
    // The picker is scanned from row 1 for the row whose sub-item 1 starts with ruta's id. The
    // loop stops at the first match.
    for (int i = 1; i <= w.lv_Isklotine.ListItems().Count() && !row; ++i)
        if (leading_number(w.lv_Isklotine.ListItems()(i).SubItems(1)) == ruta) row = i;
    ASSERT_GT(row, 0);
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, row));
    ASSERT_TRUE(user.choose(w.b_Atostogu_rusis, "Mokymosi atostogos"));
    for (auto [box, date] : {std::pair{&w.t_Data(4), "2024-06-10"},
                             {&w.t_Data_nuo(4), "2024-07-01"},
                             {&w.t_Data_iki(4), "2024-07-05"}}) {
        ASSERT_TRUE(user.type(*box, date)) << user.refusal();
        // Tab leaves each date box so that it is checked and completed before the next is typed.
        ASSERT_TRUE(user.key(*box, ui::vbKeyTab));
    }
    // 1 to 5 July inclusive gives 5 calendar days.
    ASSERT_EQ(w.t_Trukme(4).Text(), "5");
    user.click(w.m_Issaugoti);
    EXPECT_EQ(last_box(), "Naujas įrašas užregistruotas");

    // A separate connection reads what the save committed.
    store::Database db = store::open_database(path);
    const auto lines = db.query(
                             "SELECT employee_id, date_from, date_to FROM vacationers"
                             " WHERE order_entry_id = $1 ORDER BY id",
                             {reserved})
                           .rows;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][0].to_long(), ruta);
    EXPECT_EQ(lines[0][1].to_string(), "2024-07-01");
    EXPECT_EQ(lines[0][2].to_string(), "2024-07-05");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM vacationers WHERE order_entry_id = $1", {order}).to_long(), 2)
        << "the order shown before keeps its own";
}

// The close box's "Taip" saves as "Išsaugoti" clicked would: the date still
// being typed in a vacationer's line (its box never left) is the line's, and
// a year typed where the kind completes it is completed.
TEST_F(RegistrationWindow, ClosingWithTaipSavesTheDateStillBeingTyped) {
    frm_reg_Registras& w = open();
    std::int32_t reserved = 0;
    // ASSERT_NO_FATAL_FAILURE stops this test if any step of the helper failed.
    ASSERT_NO_FATAL_FAILURE(begin_study_leave(*this, w, reserved));
    ASSERT_TRUE(user.type(w.t_Data(4), "2024-06-10")) << user.refusal();
    ASSERT_TRUE(user.key(w.t_Data(4), ui::vbKeyTab));
    ASSERT_TRUE(user.type(w.t_Data_nuo(4), "2024-07-01")) << user.refusal();
    ASSERT_TRUE(user.key(w.t_Data_nuo(4), ui::vbKeyTab));
    // The last date is typed with no Tab, so its box is never left before the close.
    ASSERT_TRUE(user.type(w.t_Data_iki(4), "2024-07-05")) << user.refusal();
    // Both answers are queued before user.close, for the save question and then the registration
    // message.
    user.answer(ui::Answer::Yes);
    user.answer(ui::Answer::Ok);  // "registered"
    ASSERT_TRUE(user.close(w));
    // The window is unloaded, and the last box is printed if it is not.
    EXPECT_FALSE(w.Loaded()) << last_box();
    EXPECT_EQ(sql("SELECT date_to FROM vacationers WHERE order_entry_id = $1", {reserved}).to_string(),
              "2024-07-05");
}

// "rankinis būdas" unticked gives the days back to the dates: the days typed
// by hand are worked out again from the period, shown and stored as without
// the tick, in a new order and in a stored order whose line was typed by hand.
TEST_F(RegistrationWindow, UntickingDaysByHandWorksTheDaysOutAgain) {
    // by_hand ticks the box and types 9 calendar and 7 working days, leaving each box with Tab,
    // and the tick keeps both as typed.
    const auto by_hand = [&](frm_reg_Registras& w) {
        ASSERT_TRUE(user.click(w.v_Rankines_dienos)) << user.refusal();
        ASSERT_EQ(w.v_Rankines_dienos.Value(), ui::vbChecked);
        for (auto [box, days] : {std::pair{&w.t_Trukme(4), "9"}, {&w.t_Trukme(0), "7"}}) {
            ASSERT_TRUE(user.type(*box, days)) << user.refusal();
            ASSERT_TRUE(user.key(*box, ui::vbKeyTab));
        }
        ASSERT_EQ(w.t_Trukme(4).Text(), "9") << "the tick keeps what was typed";
        ASSERT_EQ(w.t_Trukme(0).Text(), "7");
    };
    // `box`: what the save says, nothing for an edit.
    const auto untick_and_save = [&](frm_reg_Registras& w, std::int32_t order, std::vector<std::string> box) {
        ASSERT_TRUE(user.click(w.v_Rankines_dienos)) << user.refusal();
        ASSERT_EQ(w.v_Rankines_dienos.Value(), ui::vbUnchecked);
        // Unticking works the days out again from 1 to 5 July.
        EXPECT_EQ(w.t_Trukme(4).Text(), "5") << "1 to 5 July";
        EXPECT_EQ(w.t_Trukme(0).Text(), "5") << "Monday to Friday";
        const std::size_t seen = user.boxes().size();
        save(w);
        std::vector<std::string> said;
        for (std::size_t i = seen; i < user.boxes().size(); ++i) said.push_back(user.boxes()[i].request.text);
        EXPECT_EQ(said, box);
        store::Database db = store::open_database(path);
        const auto lines =
            db.query("SELECT calendar_days, working_days FROM vacationers WHERE order_entry_id = $1", {order})
                .rows;
        ASSERT_EQ(lines.size(), 1u);
        // Both counts are stored as 5 and positive, so the line no longer carries the by-hand
        // sign.
        EXPECT_EQ(lines[0][0].to_long(), 5);
        EXPECT_EQ(lines[0][1].to_long(), 5);
    };

    frm_reg_Registras& w = open();
    std::int32_t reserved = 0;
    ASSERT_NO_FATAL_FAILURE(begin_study_leave(*this, w, reserved));
    for (auto [box, date] : {std::pair{&w.t_Data(4), "2024-06-10"},
                             {&w.t_Data_nuo(4), "2024-07-01"},
                             {&w.t_Data_iki(4), "2024-07-05"}}) {
        ASSERT_TRUE(user.type(*box, date)) << user.refusal();
        ASSERT_TRUE(user.key(*box, ui::vbKeyTab));
    }
    by_hand(w);
    {
        SCOPED_TRACE("new order");
        untick_and_save(w, reserved, {"Naujas įrašas užregistruotas"});
    }

    // The order stored with its days by hand, opened again and edited.
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    // The stored line is given the by-hand form directly: calendar days negated (-9) and 7 working
    // days.
    execute("UPDATE vacationers SET calendar_days = -9, working_days = 7 WHERE order_entry_id = $1",
            {reserved});
    // Picking another register and then this one again rebuilds the list, so it is read fresh from
    // the store.
    ASSERT_TRUE(pick_register(registration::kVeiklos_isakymai));
    ASSERT_TRUE(pick_register(registration::kAtostogu_isakymai));
    int listed = 0;
    // Rows are matched on the key column's sub-item against the reserved id; the last match wins.
    for (int i = 1; i <= w.lv_Sarasas.ListItems().Count(); ++i)
        if (w.lv_Sarasas.ListItems()(i).SubItems(w.Rakto_stulpelis_l - 1) == std::to_string(reserved))
            listed = i;
    ASSERT_GT(listed, 0);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed)) << user.refusal();
    // Loading a line with negative calendar days ticks the box and shows 9, the days without their
    // sign.
    ASSERT_EQ(w.v_Rankines_dienos.Value(), ui::vbChecked) << "stored by hand";
    ASSERT_EQ(w.t_Trukme(4).Text(), "9");
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    {
        SCOPED_TRACE("stored order");
        untick_and_save(w, reserved, {});
    }
}

// An order of two vacationers, one whose days were typed by hand: saved as
// it stands, each line keeps its own sign, whichever of them the check shows
// last.
TEST_F(RegistrationWindow, EachVacationersDaysByHandStayTheirsThroughAnEdit) {
    const std::int32_t order = sql("SELECT order_entry_id FROM vacationers").to_long();
    const std::int32_t ona = sql("SELECT employee_id FROM vacationers").to_long();
    const std::int32_t jonas = employee("Jonas");
    add_second_vacationer(*this, order, ona, jonas);
    // days() reads each line's employee and calendar days, ordered by employee, so the two
    // snapshots compare row by row.
    const auto days = [&] {
        store::Database db = store::open_database(path);
        std::vector<std::pair<long, long>> out;
        for (const auto& r : db.query("SELECT employee_id, calendar_days FROM vacationers"
                                      " WHERE order_entry_id = $1 ORDER BY employee_id",
                                      {order})
                                 .rows)
            out.emplace_back(r[0].to_long(), r[1].to_long());
        return out;
    };
    for (const std::int32_t by_hand : {ona, jonas}) {
        SCOPED_TRACE(by_hand == ona ? "Ona by hand" : "Jonas by hand");
        // Only the given employee's line gets negative calendar days, marking it by hand, and the
        // other line is made positive.
        execute(
            "UPDATE vacationers SET calendar_days = CASE WHEN employee_id = $1 THEN -ABS(calendar_days)"
            " ELSE ABS(calendar_days) END WHERE order_entry_id = $2",
            {by_hand, order});
        const auto before = days();
        frm_reg_Registras& w = open();
        switch_to(registration::kAtostogu_isakymai);
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
        ASSERT_EQ(entry_values(w).Atostogaujanciu_virsus_l, 1) << "the order of two is shown";
        ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
        const std::size_t seen = user.boxes().size();
        save(w);
        // An unchanged edit saves without any box.
        EXPECT_EQ(user.boxes().size(), seen) << last_box();
        EXPECT_EQ(days(), before);
        // The windows are released so the next round opens a fresh window.
        release_windows();
    }
}

// Each vacationer's line is a period asked for, whatever the vacation type:
// an order whose vacationer has no request date, no period and no days is
// refused for every type the clerk chooses, and nothing is stored.
TEST_F(RegistrationWindow, AVacationersLineWithoutDatesIsRefusedForEveryType) {
    frm_reg_Registras& w = open();
    ASSERT_TRUE(pick_register(registration::kAtostogu_isakymai));
    // written counts entries with state 1, so an unchanged count proves that nothing was stored.
    const auto written = [&] { return sql("SELECT COUNT(*) FROM entries WHERE state = 1").to_long(); };
    const long before = written();
    for (const char* type :
         {"Kasmetinės atostogos", "Nemokamos atostogos", "Mokymosi atostogos", "Tėvystės atostogos"}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(user.click(w.v_Nauja));
        ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 1)) << user.refusal();
        ASSERT_TRUE(user.choose(w.b_Atostogu_rusis, type)) << user.refusal();
        save(w);
        EXPECT_THAT(last_box(), HasSubstr("Tuščias arba klaidingas datos laukelis"));
        EXPECT_THAT(last_box(), HasSubstr("Atostogauja darbuotojas"));
        EXPECT_EQ(written(), before);
        // The No is queued for the question m_Atsaukti raises, so the cancel goes through without
        // saving.
        user.answer(ui::Answer::No);  // "Išsaugoti pakeitimus?"
        ASSERT_TRUE(user.click(w.m_Atsaukti));
    }
}

}  // namespace
}  // namespace velmora
