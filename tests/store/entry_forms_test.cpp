// Rows another program writes into the shared store: a registration date in
// another form, or a number text that names another number than the entry's
// own, is refused by the store, by one rule on either engine; rows written
// before the rule are named in the log when the store takes it on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/log/log.h"
#include "store_fixture.h"

namespace velmora::store {
namespace {

using ::testing::HasSubstr;

struct EntryForms : testing::DemoStore {
    int reg = 0;
    void SetUp() override {
        DemoStore::SetUp();
        reg = open_store().scalar("SELECT id FROM registers WHERE kind = 1").to_long();
    }
    // An insert as another program writes it; false when the store refuses it.
    bool written(const std::string& date, const std::string& text, int main, int sub = 0, int state = 1) {
        try {
            open_store().execute(
                "INSERT INTO entries (company_id, register_id, state, registration_date, number_text,"
                " number_year, number_main, number_sub) VALUES (1, $1, $2, $3, $4, 2020, $5, $6)",
                {reg, state, date, text, main, sub});
            return true;
        } catch (const SqlError&) {
            return false;
        }
    }
};

TEST_F(EntryForms, ADateOrANumberInAnotherFormIsRefused) {
    const struct {
        const char* date;
        const char* text;
        int main, sub, state;
        bool kept;
    } cases[] = {
        {"2020.01.05", "005", 5, 0, 1, false},   // another separator
        {"09/01/2020", "006", 6, 0, 1, false},   // another order
        {"2020-1-5", "007", 7, 0, 1, false},     // no leading zeros
        {"2020-01-08", "007", 2, 0, 1, false},   // text of another number
        {"2020-01-08", "A-9", 9, 0, 1, false},   // no number in the text
        {"2020-01-08", "+10", 10, 0, 1, false},  // a sign before the number
        {"2020-01-08", " +10", 10, 0, 1, false},
        {"2020-01-08", "0000000011", 11, 0, 1, true},  // leading zeros, however many
        {"2020-01-08", "002", 2, 0, 1, true},          //
        {"2020-01-08", "002/1-01.02", 2, 1, 1, true},
        {"2020-01-08", "A-15", 0, 0, 1, true},  // free form: outside the numbering
        {"", "003", 3, 0, 0, true},             // a reservation holds no date yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(written(c.date, c.text, c.main, c.sub, c.state), c.kept) << c.date << " " << c.text;
    Database db = open_store();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM entries WHERE number_year = 2020").to_long(), 5);

    // Nor may an entry be changed into another form.
    const Variant id = db.scalar("SELECT id FROM entries WHERE number_year = 2020 AND number_text = '002'");
    EXPECT_THROW(db.execute("UPDATE entries SET registration_date = '2020.01.08' WHERE id = $1", {id}),
                 SqlError);
    EXPECT_THROW(db.execute("UPDATE entries SET number_text = '007' WHERE id = $1", {id}), SqlError);
    EXPECT_EQ(db.scalar("SELECT registration_date || ' ' || number_text FROM entries WHERE id = $1", {id})
                  .to_string(),
              "2020-01-08 002");
}

// A store that took rows in other forms before the rule: taking the rule on
// keeps them as they are and names each in the log, to be mended.
TEST_F(EntryForms, RowsWrittenBeforeTheRuleAreNamedInTheLog) {
    {
        // Another program's rows, written while the store had no rule yet.
        Database db = open_store();
        if (on_server) {
            db.execute("ALTER TABLE entries DROP CONSTRAINT entries_registration_date_form");
            db.execute("ALTER TABLE entries DROP CONSTRAINT entries_number_text_form");
        } else {
            db.execute("DROP TRIGGER entries_forms_insert");
            db.execute("DROP TRIGGER entries_forms_update");
        }
        for (const auto& [date, text, main] : {std::tuple{"09/01/2020", "005", 5},
                                               {"2020-01-08", "007", 2},
                                               {"2020-01-09", "003", 3},
                                               {"2020-01-10", "+4", 4}})
            db.execute(
                "INSERT INTO entries (company_id, register_id, state, registration_date, number_text,"
                " number_year, number_main) VALUES (1, $1, 1, $2, $3, 2020, $4)",
                {reg, std::string(date), std::string(text), main});
        // The versions after it go too: the store is opened as one of that time.
        for (const char* table : {"registers", "plan_nodes", "aux_items", "contracts"})
            db.execute("ALTER TABLE " + std::string(table) + " DROP COLUMN row_version");
        db.execute("ALTER TABLE entries DROP COLUMN retired_from");
        db.execute("DROP TABLE running_imports");
        db.execute("DELETE FROM store_migrations WHERE version >= 6");
    }
    std::vector<std::string> logged;
    std::mutex m;
    const log::Sink before = log::set_sink([&](log::Level, std::string_view line) {
        std::lock_guard lock(m);
        logged.emplace_back(line);
    });
    {
        Database db = open_store();  // takes the rule on
        EXPECT_EQ(db.scalar("SELECT MAX(version) FROM store_migrations").to_long(),
                  migrations().back().version);
    }
    log::set_sink(before);
    std::vector<std::string> named;
    for (const std::string& line : logged)
        if (line.find("breaks the forms") != std::string::npos) named.push_back(line);
    ASSERT_EQ(named.size(), 3u) << ::testing::PrintToString(logged);
    EXPECT_THAT(named[0], HasSubstr("registration date \"09/01/2020\""));
    EXPECT_THAT(named[1], HasSubstr("number text \"007\" on number 2"));
    EXPECT_THAT(named[2], HasSubstr("number text \"+4\" on number 4"));
    EXPECT_EQ(open_store().scalar("SELECT COUNT(*) FROM entries WHERE number_year = 2020").to_long(), 4)
        << "kept as they are";
    EXPECT_FALSE(written("2020.01.10", "010", 10)) << "the rule holds from now on";
}

}  // namespace
}  // namespace velmora::store
