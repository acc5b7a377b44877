// Employees switched off when they left (active = 0): the records that name
// them keep naming them, are listed with them and are saved with them, while
// no list offers them for a new choice. On both engines (pg.FormerEmployees).

#include <string>

#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/test_store.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using ::testing::HasSubstr;

// Fixture: a store seeded for kYear, shared by the window and the test's own queries, so that what
// the test changes with SQL is what the window reads.
struct FormerEmployees : RegistrationWindow {
    testing::TestStore engine{kYear};

    FormerEmployees() {
        // The window's connection points at the same store as engine.open(), so a change made
        // through leaves() is visible to any window opened afterwards.
        data_values().mJungtis = std::make_shared<ado::Connection>(engine.connection_string());
        data_values().mJungtis->open();
    }
    // Opens a fresh connection for each statement, so it never shares a transaction with the
    // window.
    Variant value(const std::string& statement, const std::vector<Variant>& values = {}) {
        return engine.open().scalar(statement, values);
    }
    // Returned as text because the lists it is compared with are texts, such as the recipients'
    // ids joined by ", ".
    std::string id_of(const char* first_name) {
        return std::to_string(
            value("SELECT id FROM employees WHERE first_name = $1", {first_name}).to_long());
    }
    // Switches the employee off behind the window's back; only a window opened afterwards reads
    // the change, which is why the tests call reopen after it.
    void leaves(const char* first_name) {
        engine.open().execute("UPDATE employees SET active = 0 WHERE first_name = $1", {first_name});
    }
    // The window opened afresh on a register of `kind` (the employees are read as it opens).
    frm_reg_Registras& reopen(std::int32_t kind) {
        // The old window is let go first, so its employee lists are not reused and the new one
        // reads the staff as it stands now.
        release_windows();
        frm_reg_Registras& w = open();
        w.b_Registras.ListIndex(row_of(kind));
        return w;
    }
    // The listed row of the record `id`; 0 when none.
    static int row_of_record(frm_reg_Registras& w, std::int32_t id) {
        // ListItems is 1-based, so 0 is free to mean "not listed".
        auto& items = w.lv_Sarasas.ListItems();
        for (int i = 1; i <= items.Count(); ++i)
            if (items(i).SubItems(w.Rakto_stulpelis_l - 1) == std::to_string(id)) return i;
        return 0;
    }
    static std::string row_text(frm_reg_Registras& w, int row) {
        std::string all;
        ui::ListItem& item = w.lv_Sarasas.ListItems()(row);
        all = item.Text();
        // Text() is the first column and SubItems 1 to Count-1 the rest; joining them all lets
        // HasSubstr find a name in any column.
        for (int c = 1; c < w.lv_Sarasas.ColumnHeaders().Count(); ++c) all += "|" + item.SubItems(c);
        return all;
    }
    // Looks rows up by their first-column text; a result of 0 is used both to fail a tick and to
    // prove a name is absent.
    static int side_row(frm_reg_Registras& w, const std::string& text) {
        auto& rows = w.lv_Isklotine.ListItems();
        for (int i = 1; i <= rows.Count(); ++i)
            if (rows(i).Text() == text) return i;
        return 0;
    }
    // "Redaguoti" on the record's row and "Išsaugoti" with nothing changed.
    void edit_and_save_unchanged(frm_reg_Registras& w, std::int32_t id) {
        const int row = row_of_record(w, id);
        ASSERT_GT(row, 0);
        // Counted before the clicks, so any box the save raises (a refusal or an error) fails the
        // check at the end and is printed through last_box.
        const std::size_t boxes = box_texts().size();
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row)) << user.refusal();
        ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
        ASSERT_TRUE(user.click(w.m_Issaugoti)) << user.refusal();
        EXPECT_EQ(box_texts().size(), boxes) << last_box();
        // Edit mode ends only when the save went through.
        EXPECT_FALSE(record_values(w).Redagavimas_tf) << "the save ended edit mode";
    }
};

TEST_F(FormerEmployees, ARecordKeepsItsFormerRecipientWhomNoPickerOffers) {
    std::int32_t id = 0;
    {
        frm_reg_Registras& w = reopen(registration::kVeiklos_isakymai);
        ASSERT_TRUE(user.click(w.v_Nauja));
        // The reserved id is the one the saved entry keeps, which lets the test find the entry
        // later.
        id = registration_values().mRezervuotas_ID;
        ASSERT_TRUE(user.click(w.m_Gavejas)) << user.refusal();
        for (const char* who : {"Jonas Jonaitis", "Ona Onaitė"})
            ASSERT_TRUE(user.tick_row(w.lv_Isklotine, side_row(w, who))) << who;
        ASSERT_TRUE(user.type(w.t_Antraste, "Su išėjusiu gavėju"));
        save(w);
        ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    }
    // Recipients are stored as ids joined by ", " in the order they were ticked; for ids 3 and 5
    // this gives "3, 5".
    const std::string both = id_of("Jonas") + ", " + id_of("Ona");
    ASSERT_EQ(value("SELECT laisvas_irasas FROM entries WHERE id = $1", {id}).to_string(), both);
    // He leaves after the record names him, so the record now refers to an inactive employee.
    leaves("Jonas");

    frm_reg_Registras& w = reopen(registration::kVeiklos_isakymai);
    const int row = row_of_record(w, id);
    ASSERT_GT(row, 0);
    EXPECT_THAT(row_text(w, row), HasSubstr("Jonas Jonaitis")) << "listed with him";
    // An unchanged save must write the list back whole, with the former employee still in it.
    edit_and_save_unchanged(w, id);
    EXPECT_EQ(value("SELECT laisvas_irasas FROM entries WHERE id = $1", {id}).to_string(), both);

    // Editing the recipients: he is listed ticked, and stays unless taken off.
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row_of_record(w, id)));
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    ASSERT_TRUE(user.click(w.m_Gavejas)) << user.refusal();
    ASSERT_GT(side_row(w, "Jonas Jonaitis"), 0);
    // Opened for editing, the side list still carries him, and ticked, because the record names
    // him.
    EXPECT_TRUE(w.lv_Isklotine.ListItems()(side_row(w, "Jonas Jonaitis")).Checked());
    // tick_row toggles, so ticking a ticked row takes Ona off.
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, side_row(w, "Ona Onaitė")));  // Ona off
    ASSERT_TRUE(user.click(w.m_Issaugoti));
    // He can remain the only recipient even though no new choice may offer him.
    EXPECT_EQ(value("SELECT laisvas_irasas FROM entries WHERE id = $1", {id}).to_string(), id_of("Jonas"));

    // A new record is not offered him.
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.click(w.m_Gavejas)) << user.refusal();
    // Ona is still offered, which shows the list was filled and that his absence is not just an
    // empty list.
    EXPECT_GT(side_row(w, "Ona Onaitė"), 0);
    EXPECT_EQ(side_row(w, "Jonas Jonaitis"), 0);
}

TEST_F(FormerEmployees, AVacationOrderOfAFormerEmployeeIsSavedWithHerDates) {
    // Takes the order of the seeded vacationers line.
    const std::int32_t order = value("SELECT order_entry_id FROM vacationers").to_long();
    leaves("Ona");
    frm_reg_Registras& w = reopen(registration::kAtostogu_isakymai);
    ASSERT_GT(row_of_record(w, order), 0);
    EXPECT_THAT(row_text(w, row_of_record(w, order)), HasSubstr("Ona Onaitė"));
    edit_and_save_unchanged(w, order);
    store::Database db = engine.open();
    const auto lines =
        db.query("SELECT employee_id, date_from, date_to FROM vacationers WHERE order_entry_id = $1", {order})
            .rows;
    // Exactly one line: the save neither duplicated nor dropped her vacation line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][0].to_string(), id_of("Ona"));
    EXPECT_EQ(lines[0][1].to_string(), std::to_string(kYear) + "-02-02");
    EXPECT_EQ(lines[0][2].to_string(), std::to_string(kYear) + "-02-15");
}

TEST_F(FormerEmployees, AnEmploymentContractOfAFormerEmployeeIsSavedWithHim) {
    const std::int32_t entry = value("SELECT entry_id FROM contracts").to_long();
    const std::string employee = value("SELECT employee_id FROM contracts").to_string();
    // Switched off by id, since the contract's employee is read from the store rather than named.
    engine.open().execute("UPDATE employees SET active = 0 WHERE id = $1", {std::stoi(employee)});
    frm_reg_Registras& w = reopen(registration::kDarbo_sutartys);
    edit_and_save_unchanged(w, entry);
    EXPECT_EQ(value("SELECT employee_id FROM contracts WHERE entry_id = $1", {entry}).to_string(), employee);

    ASSERT_TRUE(user.click(w.v_Nauja));
    bool offered = false;
    // ItemData holds each entry's employee id; a single match anywhere in the list counts as
    // "offered".
    for (int i = 0; i < w.b_Darbuotojas(2).ListCount(); ++i)
        offered = offered || std::to_string(w.b_Darbuotojas(2).ItemData(i)) == employee;
    EXPECT_FALSE(offered) << "not offered for a new contract";
}

// An incapacity whose person and substitute have since left is edited and
// saved with them; a new incapacity offers neither.
TEST_F(FormerEmployees, AnIncapacityOfFormerEmployeesIsEditedWithThem) {
    frm_reg_Registras& w = reopen(registration::kNedarbingumo_isakymai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    user.type(w.t_Numeris(40), "NP 123");
    user.choose(w.b_Darbuotojas(0), "Tomas Žukauskas");
    user.type(w.t_Data_nuo(40), std::to_string(kYear) + "-03-04");
    user.type(w.t_Data_iki(40), std::to_string(kYear) + "-03-08");
    user.choose(w.b_Darbuotojas(1), "Ona Onaitė");
    save(w);
    // The new entry's id is read back as the newest saved entry (state 1).
    const std::int32_t id = value("SELECT MAX(id) FROM entries WHERE state = 1").to_long();
    ASSERT_EQ(value("SELECT antrastes_id FROM entries WHERE id = $1", {id}).to_string(), id_of("Tomas"))
        << last_box();
    leaves("Tomas");
    leaves("Ona");

    frm_reg_Registras& v = reopen(registration::kNedarbingumo_isakymai);
    const int row = row_of_record(v, id);
    ASSERT_GT(row, 0);
    ASSERT_TRUE(user.choose_row(v.lv_Sarasas, row));
    // Shown by name when the row is chosen, although he is inactive.
    EXPECT_EQ(v.b_Darbuotojas(0).Text(), "Tomas Žukauskas");
    ASSERT_TRUE(user.click(v.m_Redaguoti));
    // A real change, so the save has to write the whole record with both former employees in it.
    user.type(v.t_Data_iki(40), std::to_string(kYear) + "-03-11");
    user.click(v.m_Issaugoti);
    EXPECT_FALSE(record_values(v).Redagavimas_tf) << last_box();
    EXPECT_EQ(value("SELECT antrastes_id FROM entries WHERE id = $1", {id}).to_string(), id_of("Tomas"));
    EXPECT_EQ(value("SELECT priedo_id FROM entries WHERE id = $1", {id}).to_string(), id_of("Ona"));
    EXPECT_EQ(value("SELECT data_iki FROM entries WHERE id = $1", {id}).to_string(),
              std::to_string(kYear) + "-03-11");

    ASSERT_TRUE(user.click(v.v_Nauja));
    // Both combos are checked against both former ids, so neither may be offered in either role.
    for (int combo : {0, 1})
        for (int i = 0; i < v.b_Darbuotojas(combo).ListCount(); ++i)
            for (const char* former : {"Tomas", "Ona"})
                EXPECT_NE(std::to_string(v.b_Darbuotojas(combo).ItemData(i)), id_of(former))
                    << "offered for a new incapacity: " << v.b_Darbuotojas(combo).List(i);
}

}  // namespace
}  // namespace velmora
