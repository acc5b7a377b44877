// The plain-SQL facility's guard against an UPDATE or DELETE of every row, on
// the run's engine: each statement is run through the facility on a table of
// three rows, and the rows are counted after it.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/data_fixture.h"
#include "data/module_values.h"
#include "data/plain_sql/exec_sql.h"
#include "data/plain_sql/plain_sql_values.h"
#include "support/temp_dir.h"
#include "support/test_store.h"

namespace velmora {
namespace {

struct PlainSqlGuard : ::testing::Test {
    testing::ScopedConfigFolder config;
    testing::TempDir base;
    testing::TestStore store{2024};
    std::shared_ptr<BoxRecorder> recorder = std::make_shared<BoxRecorder>();
    std::shared_ptr<ui::MessageBoxService> previous = ui::set_message_box_service(recorder);

    PlainSqlGuard() {
        reset_plain_sql_values();
        reset_module_values();
        module_values().mREG_AppName = "VelmoraPlainSqlGuardTest";
        module_values().mAppPath_Dir = base.path().string();
        std::filesystem::create_directories(base.path() / "Ataskaitos/_WorkingFiles/Debug");
        plain_sql_values().mSQL_jungtis0 = std::make_shared<ado::Connection>(store.connection_string());
        plain_sql_values().mSQL_jungtis0->open();
    }
    ~PlainSqlGuard() override {
        reset_plain_sql_values();
        reset_module_values();
        ui::set_message_box_service(previous);
    }

    // Three rows, each with a = 0.
    void fill() {
        auto db = store.open();
        db.execute("DROP TABLE IF EXISTS t");
        db.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, a INTEGER)");
        db.execute("INSERT INTO t (id, a) VALUES (1, 0), (2, 0), (3, 0)");
    }
    long rows_where(const std::string& condition) {
        return store.open().scalar("SELECT COUNT(*) FROM t WHERE " + condition).to_long();
    }
    std::int16_t run(const std::string& sql) {
        std::int32_t no_timing = -1;
        ObjectRef connection = SQL_jungtis(0);
        return ExecSQL(sql, connection, true, 0, 5, true, no_timing);
    }
};

// Refused: the text's own statement changes every row, whatever stands
// around its verb or inside its parentheses.
TEST_F(PlainSqlGuard, EveryRowStatementsAreRefusedHoweverWritten) {
    const std::string every_row[] = {
        "DELETE FROM t",
        "/* c */ DELETE FROM t",
        "-- c\nDELETE FROM t",
        "# c\nDELETE FROM t",
        "--c\nUPDATE t SET a = 1",
        "WITH x AS (SELECT 1 AS v) DELETE FROM t",
        "WITH x AS (SELECT 1 AS v WHERE 1 = 1) UPDATE t SET a = (SELECT v FROM x)",
        "UPDATE t SET a = (SELECT 1 WHERE 1 = 1)",
        "DELETE FROM t WHERE\xEF\xBB\xBF",
        "update t set a = 1 -- where id = 1",
        "update t set a = 'where'",
        "update t set a = 1 /* where */",
        "UPDATE t SET a = (1)",
        "delete from t;",
    };
    for (const std::string& sql : every_row) {
        fill();
        recorder->boxes.clear();
        EXPECT_EQ(run(sql), -1) << sql;
        ASSERT_EQ(recorder->boxes.size(), 1u) << sql;
        EXPECT_NE(recorder->boxes[0].text.find("WHERE clause not found"), std::string::npos) << sql;
        EXPECT_EQ(rows_where("a = 0"), 3) << sql;
    }
}

// Run: the statement's own WHERE limits it, however it is written.
TEST_F(PlainSqlGuard, LimitedStatementsRun) {
    struct Case {
        std::string sql;
        long changed;  // rows whose a is no longer 0 (or gone)
    };
    const Case cases[] = {
        {"/* c */ UPDATE t SET a = 1 WHERE id = 1", 1},
        {"UPDATE t SET a = (SELECT 1) WHERE id IN (SELECT 2)", 1},
        {"WITH x AS (SELECT 3 AS v) DELETE FROM t WHERE id IN (SELECT v FROM x)", 1},
        {"DELETE FROM t\nWHERE(id=1)", 1},
        {"update t set a = 1 where id = 2 -- patikslinta", 1},
        {"UPDATE t SET a = 1 WHERE 1 = 1", 3},
        {"select * from t", 0},
    };
    for (const Case& c : cases) {
        fill();
        recorder->boxes.clear();
        EXPECT_EQ(run(c.sql), 1) << c.sql;
        EXPECT_TRUE(recorder->boxes.empty()) << c.sql;
        EXPECT_EQ(3 - rows_where("a = 0"), c.changed) << c.sql;
    }
}

// Texts the engines read apart: the server's backslash-escaped literal or
// dollar quote holds a WHERE that limits nothing, its data-changing WITH is a
// statement too, its comments nest; SQLite reads a byte order mark as a
// blank. Each engine refuses each text, by the guard or as an error of its
// own, and no row changes.
TEST_F(PlainSqlGuard, WhatEachEngineReadsItsOwnWayChangesNoRow) {
    const std::string every_row[] = {
        "/* a /* b */ UPDATE t SET a = 1",
        "\xEF\xBB\xBF"
        "DELETE FROM t",
        "UPDATE t SET a = length(E'\\\\' WHERE 1 = 0 -- ')",
        "UPDATE t SET a = length($$ WHERE 1 = 0 $$)",
        "UPDATE t SET a = length($q$ WHERE $q$)",
        "WITH d AS (DELETE FROM t RETURNING id) SELECT id FROM d WHERE id = 1",
        "DELETE FROM t \xEF\xBB\xBFWHERE",
        "DELETE FROM t AS [where]",
    };
    for (const std::string& sql : every_row) {
        fill();
        recorder->boxes.clear();
        EXPECT_EQ(run(sql), -1) << sql;
        EXPECT_EQ(rows_where("a = 0"), 3) << sql;
    }
}

}  // namespace
}  // namespace velmora
