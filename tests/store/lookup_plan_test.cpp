// The lookups of a new record walk an index and stop at their first row,
// whatever the size of the year: no statement sorts or scans a table. Read
// off SQLite's counters of each statement the procedure ran, on a store file
// of its own.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "platform/ado/provider.h"
#include "store/demo/demo_database.h"
#include "store/procedures/number_lookups.h"
#include "store/procedures/registry.h"
#include "store/schema/migrations.h"
#include "store/values.h"
#include "support/temp_dir.h"

namespace velmora::store {
namespace {

struct StatementWork {
    std::string sql;
    int sorts = 0;
    int scan_steps = 0;
    int reprepares = 0;  // since the statement was first prepared
    int vm_steps = 0;    // the engine's operations: grows with the rows walked
};

// Called as each statement finishes: its counters since its last run.
int record_work(unsigned type, void* context, void* statement, void*) {
    if (type != SQLITE_TRACE_PROFILE) return 0;
    auto* s = static_cast<sqlite3_stmt*>(statement);
    static_cast<std::vector<StatementWork>*>(context)->push_back(
        {sqlite3_sql(s), sqlite3_stmt_status(s, SQLITE_STMTSTATUS_SORT, 1),
         sqlite3_stmt_status(s, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1),
         sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0),
         sqlite3_stmt_status(s, SQLITE_STMTSTATUS_VM_STEP, 1)});
    return 0;
}

ado::Parameter value(Variant v) {
    return ado::Parameter{"@v", ado::DataType::VarChar, 0, std::move(v)};
}

class LookupPlan : public ::testing::Test {
  protected:
    static constexpr int kYear = 2024;
    static constexpr int kPerDay = 200;

    void SetUp() override {
        create_demo_database(path, kYear);
        db.emplace(open_database(path));
        register_id = db->scalar("SELECT id FROM registers WHERE kind = 1").to_long();
        // Days of many documents each, numbered on from the demo's 001-003.
        Transaction tx(*db, Transaction::Kind::Write);
        for (int i = 0; i < 3 * kPerDay; ++i)
            db->execute(
                "INSERT INTO entries (company_id, register_id, registration_date, number_text, number_year,"
                " number_main) VALUES ($1, $2, $3, $4, $5, $6)",
                {kDemoCompanyId, register_id, date_text(DateTime{kYear, 3, 1 + i / kPerDay}),
                 std::to_string(i + 4), kYear, i + 4});
        tx.commit();
        sqlite3_trace_v2(db->native_handle(), SQLITE_TRACE_PROFILE, record_work, &work);
    }

    ado::Rowset call(const std::string& name, std::vector<Variant> values) {
        std::vector<ado::Parameter> parameters;
        for (Variant& v : values) parameters.push_back(value(std::move(v)));
        work.clear();
        return *system_procedures().call(*db, name, parameters, DateTime{kYear, 6, 15, 10, 0, 0});
    }

    velmora::testing::TempDir folder;
    std::string path = folder.file("store.db");
    std::optional<Database> db;
    int register_id = 0;
    std::vector<StatementWork> work;
};

TEST_F(LookupPlan, TheNextNumberSortsAndScansNothing) {
    const struct {
        DateTime date;
        std::string answer;
    } cases[] = {
        {DateTime{kYear, 3, 2}, "-" + std::to_string(2 * kPerDay + 3)},  // back-dated: the 2nd's last
        {DateTime{kYear, 2, 1}, "-3"},                                   // before the busy days
        {DateTime{kYear, 6, 15}, std::to_string(3 * kPerDay + 3)},       // after every entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(date_text(c.date));
        const ado::Rowset answer =
            call("prdok_Registro_numerio_max", {register_id, c.date, kDemoCompanyId, "-", 0, 0});
        EXPECT_EQ(answer.rows.at(0).at(0), Variant(c.answer));
        ASSERT_FALSE(work.empty());
        for (const StatementWork& w : work) {
            EXPECT_EQ(w.sorts, 0) << w.sql;
            EXPECT_EQ(w.scan_steps, 0) << w.sql;
        }
    }
}

// A record re-dated past its neighbours asks for the numbers kept retired for
// it: they are found among the register's few placeholders, not by walking
// the year's numbers and reading each row for its state.
TEST_F(LookupPlan, ARedatedRecordsRetiredNumbersAreFoundWithoutWalkingTheYear) {
    const Variant first =
        db->scalar("SELECT id FROM entries WHERE register_id = $1 AND number_year = $2 AND number_main = 4",
                   {register_id, kYear});
    const ado::Rowset answer = call("prdok_Registro_numerio_max",
                                    {register_id, DateTime{kYear, 6, 15}, kDemoCompanyId, "-", 0, first});
    EXPECT_EQ(answer.rows.at(0).at(0), Variant(std::to_string(3 * kPerDay + 3)));
    ASSERT_FALSE(work.empty());
    for (const StatementWork& w : work) {
        EXPECT_EQ(w.scan_steps, 0) << w.sql;
        // Walking the year's 600 numbers takes thousands.
        EXPECT_LT(w.vm_steps, 200) << w.sql;
    }
}

// Who holds a number, its neighbours and the number retired for the entry are
// asked once for every number a save or an import row writes: each new number
// must not make SQLite prepare the lookup again (a plan tied to the value
// bound), nor walk the register.
TEST_F(LookupPlan, TheNumberLookupsStayPreparedFromNumberToNumber) {
    const std::string live = "2024-06-15 09:00:00";
    for (int number = 1; number <= 40; ++number) {
        db->scalar(kNumberHolderSql, {register_id, kYear, number, 0, 0});
        db->query(number_holders_sql(NumberForm::Numbered), {register_id, kYear, live, number, 0});
        db->query(number_holders_sql(NumberForm::Running), {register_id, 0, live, number});
        db->scalar(kNumberBeforeSql, {register_id, kYear, number, 0, 0});
        db->scalar(kNumberAfterSql, {register_id, kYear, number, 0, 0});
        reclaim_number(*db, register_id, 1, EntryNumber{kYear, number, 0});
    }
    // The lookups and the delete (the write's own checks of the data version aside).
    std::map<std::string, StatementWork> last;
    for (const StatementWork& w : work)
        if (w.sql.find("FROM entries") != std::string::npos) last[w.sql] = w;
    ASSERT_EQ(last.size(), 6U);
    for (const auto& [sql, w] : last) {
        EXPECT_EQ(w.reprepares, 0) << sql;
        EXPECT_EQ(w.scan_steps, 0) << sql;
    }
}

// A record holding its number asks at every save and "Naujas" whether the
// number still fits its date: the written entries numbered just before and
// after it are found by walking the number key from the number, not from the
// year's first number (the engine takes one of two lower bounds of a column
// and its plan reads the same either way).
TEST_F(LookupPlan, TheNeighboursOfTheLastNumberAreFoundWithoutWalkingTheYear) {
    const int last = 3 * kPerDay + 3;
    for (const int number : {last + 1, last, 4}) {
        SCOPED_TRACE(number);
        work.clear();
        db->scalar(kNumberBeforeSql, {register_id, kYear, number, 0, 0});
        db->scalar(kNumberAfterSql, {register_id, kYear, number, 0, 0});
        ASSERT_EQ(work.size(), 2U);
        for (const StatementWork& w : work) {
            EXPECT_EQ(w.sorts, 0) << w.sql;
            // Walking the year's 600 numbers takes thousands.
            EXPECT_LT(w.vm_steps, 200) << w.sql;
        }
    }
}

// A record dated before others asks at every save for the lowest number dated
// after it: the later days are skipped through in the date index, a seek or two
// a day, rather than every entry of them walked (600 here, tens of thousands
// in a large year's last weeks).
TEST_F(LookupPlan, TheLowestNumberDatedLaterIsFoundDayByDay) {
    work.clear();
    EXPECT_EQ(whole(db->scalar(kFirstLaterNumberSql,
                               {register_id, date_text(DateTime{kYear, 2, 1}), "2024-12-31", kYear, 0, 0})),
              4);
    ASSERT_EQ(work.size(), 1U);
    EXPECT_EQ(work[0].sorts, 0);
    EXPECT_EQ(work[0].scan_steps, 0);
    // About a hundred a day; walking the 600 entries takes thousands.
    EXPECT_LT(work[0].vm_steps, 1000);
}

// The register's years are asked after every import and register switch:
// one seek of the date index per year, not every entry of the register read.
TEST_F(LookupPlan, TheRegistersYearsAreFoundASeekAYear) {
    EXPECT_EQ(call("prdok_Dokumentu_metu_sarasas", {register_id}).rows.at(0).at(0).to_string(),
              std::to_string(kYear));
    int steps = 0;
    for (const StatementWork& w : work) {
        EXPECT_EQ(w.sorts, 0) << w.sql;
        EXPECT_EQ(w.scan_steps, 0) << w.sql;
        steps += w.vm_steps;
    }
    // Reading the 600 entries takes thousands.
    EXPECT_LT(steps, 300);
}

}  // namespace
}  // namespace velmora::store
