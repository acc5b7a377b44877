// Who holds a number is found through a key of the number, on both engines:
// the plans of the store's own statements, as the engine makes them with the
// number given as a bound value, name the key and not the date index (which
// reads the whole register). A plan that names no index fails the same way.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "store/procedures/number_lookups.h"
#include "store_fixture.h"
#include "support/test_store.h"

namespace velmora::store::testing {
namespace {

class NumberKeyPlan : public DemoStore {
  protected:
    // The plan's lines: SQLite's EXPLAIN QUERY PLAN details, the server's EXPLAIN.
    std::string plan(Database& db, const std::string& sql, const std::vector<Variant>& values) {
        const bool lite = db.engine() == Engine::Sqlite;
        const ado::Rowset rows = db.query((lite ? "EXPLAIN QUERY PLAN " : "EXPLAIN ") + sql, values);
        std::string out;
        for (const auto& row : rows.rows) out += row.at(lite ? 3 : 0).to_string() + "\n";
        return out;
    }
    // The kind-1 register of a year of `records` written entries, numbered in
    // date order, its statistics taken as the store takes them; its ID.
    int year_of_records(Database& db, int records) {
        const int register_id = db.scalar("SELECT id FROM registers WHERE kind = 1").to_long();
        Transaction tx(db, Transaction::Kind::Write);
        Statement insert = db.prepare(
            "INSERT INTO entries (company_id, register_id, state, registration_date, number_text, "
            "number_year,"
            " number_main) VALUES ($1, $2, 1, $3, $4, 2024, $5)");
        for (int i = 0; i < records; ++i) {
            const int day = i * 360 / records;  // the days follow the numbers through the year
            char date[16];
            std::snprintf(date, sizeof date, "2024-%02d-%02d", 1 + day / 30, 1 + day % 28);
            insert.bind_all({kDemoCompanyId, register_id, std::string(date), std::to_string(i + 10), i + 10});
            insert.step();
            insert.reset();
        }
        tx.commit();
        // Sampled, as the store makes them after it grew.
        if (db.engine() == Engine::Sqlite) db.execute("PRAGMA analysis_limit = 400");
        db.execute("ANALYZE entries");
        return register_id;
    }
};

TEST_F(NumberKeyPlan, EveryNumberLookupIsServedByItsKey) {
    Database db = open_store();
    // The server would read a demo's few rows straight from the table
    // whatever keys it has: with that way barred, the plan shows which key
    // the statement can use.
    if (db.engine() == Engine::Postgres) db.execute("SET enable_seqscan = off");
    const std::string live = "2024-06-15 09:00:00";
    const struct {
        const char* what;
        std::string sql;
        std::vector<Variant> values;
        const char* key;
    } cases[] = {
        {"the holder the write checks", kNumberHolderSql, {1, 2024, 7, 0, 0}, "entries_number"},
        {"the holders of a number",
         number_holders_sql(NumberForm::Numbered),
         {1, 2024, live, 7, 0},
         "entries_number"},
        {"the holders of a running number",
         number_holders_sql(NumberForm::Running),
         {1, 0, live, 7},
         "entries_number"},
        {"the holders of a number kept as text",
         number_holders_sql(NumberForm::Text),
         {1, 2024, live, "A-7"},
         "entries_text_number"},
    };
    for (const auto& c : cases) {
        const std::string p = plan(db, c.sql, c.values);
        // The key by its whole name: entries_number is not entries_number_x.
        const std::regex uses(std::string("\\b") + c.key + "\\b(?!_)");
        EXPECT_TRUE(std::regex_search(p, uses)) << c.what << ":\n" << p;
        EXPECT_EQ(p.find("entries_register_date"), std::string::npos) << c.what << ":\n" << p;
    }
}

// Whether a record is dated after a new one's date is asked at every save. A
// register is written in date order, so the records after a date in its last
// weeks stand at the table's end: a plan that scans the table for the first
// of them (the planner counting on meeting one early) reads nearly the whole
// year at every save. The plan walks the register-date index from the date.
TEST_F(NumberKeyPlan, TheLaterRecordIsLookedForThroughTheDateIndex) {
    Database db = open_store();
    const int register_id = year_of_records(db, 20000);
    const std::string p = plan(db, kLaterEntrySql, {register_id, "2024-12-01", "2024-12-31", 2024, 0, 0});
    EXPECT_EQ(p.find("Seq Scan"), std::string::npos) << p;
    EXPECT_EQ(p.find("TEMP B-TREE"), std::string::npos) << p;
    EXPECT_NE(p.find("entries_register_date"), std::string::npos) << p;
}

// Whether the number a new record holds still fits its date is asked at every
// save and "Naujas": the written entries numbered just before and after it are
// found by walking the number key from the number, not by reading the
// register's written entries through the date index and sorting them.
TEST_F(NumberKeyPlan, TheNeighboursOfANumberAreFoundThroughItsKey) {
    Database db = open_store();
    const int register_id = year_of_records(db, 20000);
    for (const char* sql : {kNumberBeforeSql, kNumberAfterSql}) {
        const std::string p = plan(db, sql, {register_id, 2024, 20010, 0, 0});
        EXPECT_EQ(p.find("TEMP B-TREE"), std::string::npos) << sql << "\n" << p;
        EXPECT_EQ(p.find("Sort"), std::string::npos) << sql << "\n" << p;
        EXPECT_EQ(p.find("entries_register_date"), std::string::npos) << sql << "\n" << p;
        EXPECT_NE(p.find("entries_number"), std::string::npos) << sql << "\n" << p;
    }
}

// A record dated before others asks at every save whether any is dated after
// it, the lowest number dated after it and the number dated just before it:
// the register-date index decides the date, the year and the number of every
// entry it walks, on a new store and on one upgraded from a version whose
// index held neither the number's year nor the ID. SQLite then answers from
// the index alone; the server still visits the rows the index keeps for
// whether they are visible, until its vacuum has marked the table's pages,
// but reads none only to drop it. (Without the year the lowest number was
// taken from the number key, the year's numbers read up from its first one.)
TEST_F(NumberKeyPlan, TheNumbersAroundADateAreReadFromTheDateIndexAlone) {
    int register_id = 0;
    {
        Database db = open_store();
        register_id = year_of_records(db, 20000);
    }
    const auto from_the_index_alone = [&](const char* store) {
        SCOPED_TRACE(store);
        Database db = open_store();
        ASSERT_EQ(schema_version(db), latest_schema_version());
        const bool lite = db.engine() == Engine::Sqlite;
        const std::vector<Variant> after{register_id, "2024-12-01", "2024-12-31", 2024, 0, 0};
        const std::vector<Variant> before{register_id, "2024-12-01", "2024-01-01", 2024, 0, 0};
        for (const auto& [sql, values] :
             {std::pair{kLaterEntrySql, after}, std::pair{kFirstLaterNumberSql, after},
              std::pair{kNumberDatedBeforeSql, before}}) {
            const std::string p = plan(db, sql, values);
            if (lite)
                EXPECT_TRUE(std::regex_search(p, std::regex("USING COVERING INDEX entries_register_date\\b")))
                    << sql << "\n"
                    << p;
            else
                EXPECT_TRUE(std::regex_search(p, std::regex("(using|on) entries_register_date\\b")))
                    << sql << "\n"
                    << p;
            EXPECT_FALSE(std::regex_search(p, std::regex("Filter:.*(number_year|registration_date)")))
                << sql << "\n"
                << p;
            EXPECT_EQ(p.find("Seq Scan"), std::string::npos) << sql << "\n" << p;
            EXPECT_EQ(p.find("TEMP B-TREE"), std::string::npos) << sql << "\n" << p;
            EXPECT_EQ(p.find("Sort"), std::string::npos) << sql << "\n" << p;
        }
    };
    from_the_index_alone("new");
    {
        Database db = open_store();
        velmora::testing::make_store_older(db);
    }
    from_the_index_alone("upgraded");
}

// The lowest number dated after a date is found day by day through the date
// index (each later day's lowest number that counts): it must be the lowest
// the plain walk over every later entry finds, also where a day's lowest
// entries are the ones left out (the re-dated record's number or the entry
// itself), a placeholder, a number of another year or a number kept as text.
TEST_F(NumberKeyPlan, TheLowestNumberDatedLaterIsThePlainWalksOverTheLaterDays) {
    Database db = open_store();
    const int register_id = year_of_records(db, 2000);
    const char* const plain =
        "SELECT MIN(number_main) FROM entries WHERE register_id = $1 AND state = 1 AND registration_date > $2"
        " AND registration_date <= $3 AND number_year = $4 AND number_main > 0 AND number_main <> $5"
        " AND id <> $6";
    const std::string date = "2024-06-10", last_day = "2024-12-31";
    // The first later day, its entries in number order.
    const std::string day =
        db.scalar(
              "SELECT MIN(registration_date) FROM entries WHERE register_id = $1 AND registration_date > $2",
              {register_id, date})
            .to_string();
    const ado::Rowset first = db.query(
        "SELECT id, number_main FROM entries WHERE register_id = $1 AND registration_date = $2 ORDER BY"
        " number_main LIMIT 2",
        {register_id, day});
    ASSERT_EQ(first.rows.size(), 2U);
    ASSERT_GT(whole(first.rows[0][1]), 5);
    const int first_id = whole(first.rows[0][0]), first_number = whole(first.rows[0][1]);
    // Below the day's numbers: a placeholder, a number of the year before, one
    // kept as text; and a low number typed on a day weeks later, the lowest
    // of the days after the first.
    const struct {
        int state, number_year, number_main;
        std::string date;
    } added[] = {{0, 2024, 5, day}, {1, 2024, 0, day}, {1, 2023, 3, day}, {1, 2024, 7, "2024-11-03"}};
    for (const auto& a : added)
        db.execute(
            "INSERT INTO entries (company_id, register_id, state, registration_date, number_text,"
            " number_year, number_main) VALUES ($1, $2, $3, $4, $5, $6, $7)",
            {kDemoCompanyId, register_id, a.state, a.date,
             a.number_main > 0 ? std::to_string(a.number_main) : "A-1", a.number_year, a.number_main});
    // The days up to `until` (the year's last day, or one before the low number's).
    const std::string before_low = "2024-11-02";
    const struct {
        const char* what;
        std::string date, until;
        int number, entry;
    } cases[] = {
        {"every later day", date, last_day, 0, 0},
        {"the later days before the low number", date, before_low, 0, 0},
        {"the day's first number left out", date, before_low, first_number, 0},
        {"the day's first entry left out", date, before_low, 0, first_id},
        {"the day's first entry and the next number left out", date, before_low, whole(first.rows[1][1]),
         first_id},
        {"the low number left out", date, last_day, 7, 0},
        {"from the year's first day", "2024-01-01", last_day, 0, 0},
        {"from the low number's day", "2024-11-03", last_day, 0, 0},
        {"after every entry", last_day, last_day, 0, 0},
        {"a later year", "2025-01-01", "2025-12-31", 0, 0},
    };
    for (const auto& c : cases) {
        const std::vector<Variant> values{register_id, c.date, c.until, 2024, c.number, c.entry};
        // None answers 0, as to the procedure.
        EXPECT_EQ(whole(db.scalar(kFirstLaterNumberSql, values)), whole(db.scalar(plain, values))) << c.what;
    }
}

}  // namespace
}  // namespace velmora::store::testing
