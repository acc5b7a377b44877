// The plain-SQL facility's guard against an UPDATE or DELETE of every row, on
// the run's engine: each statement is run through the facility on a table of
// three rows, and the rows are counted after it.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/data_fixture.h"
#include "data/module_values.h"
#include "data/plain_sql/exec_sql.h"
#include "data/plain_sql/plain_sql_values.h"
#include "store/provider/postgres_provider.h"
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
    std::int16_t run(const std::string& sql, bool guard = true) {
        std::int32_t no_timing = -1;
        ObjectRef connection = SQL_jungtis(0);
        return ExecSQL(sql, connection, true, 0, 5, guard, no_timing);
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
        // Not read to its end: either word anywhere counts.
        "UPDATE t SET a = 'x WHERE id = 1",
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

// Which engines a statement is written for.
enum class On { Both, Server, Embedded };

bool runs_here(On on, bool server) {
    return on == On::Both || (on == On::Server) == server;
}

// Run: the statement's own WHERE limits it, however it is written, and so do
// an upsert's DO UPDATE WHERE, a VALUES list or a MERGE that only inserts.
TEST_F(PlainSqlGuard, LimitedStatementsRun) {
    struct Case {
        On on;
        std::string sql;
        long changed;  // rows whose a is no longer 0 (or gone)
    };
    const Case cases[] = {
        {On::Both, "/* c */ UPDATE t SET a = 1 WHERE id = 1", 1},
        {On::Both, "UPDATE t SET a = (SELECT 1) WHERE id IN (SELECT 2)", 1},
        {On::Both, "WITH x AS (SELECT 3 AS v) DELETE FROM t WHERE id IN (SELECT v FROM x)", 1},
        {On::Both, "DELETE FROM t\nWHERE(id=1)", 1},
        {On::Both, "update t set a = 1 where id = 2 -- patikslinta", 1},
        {On::Both, "UPDATE t SET a = 1 WHERE 1 = 1", 3},
        {On::Both, "select * from t", 0},
        {On::Both, "UPDATE t SET a = 1 WHERE id = 1 RETURNING a AS x", 1},
        {On::Both,
         "INSERT INTO t (id, a) VALUES (1, 5) ON CONFLICT (id) DO UPDATE SET a = excluded.a WHERE t.id = 1",
         1},
        {On::Both, "INSERT INTO t (id, a) VALUES (1, 5) ON CONFLICT (id) DO NOTHING", 0},
        {On::Embedded, "REPLACE INTO t (id, a) VALUES (2, 7)", 1},
        {On::Embedded, "INSERT OR REPLACE INTO t SELECT id, 7 FROM t WHERE id = 3", 1},
        {On::Server, "SELECT id FROM t WHERE id = 1 FOR UPDATE", 0},
        {On::Server,
         "SELECT t.id FROM t, unnest(ARRAY[1]) WITH ORDINALITY AS u(v, o) WHERE t.id = u.v FOR UPDATE OF t",
         0},
        {On::Server, "WITH d AS (DELETE FROM t WHERE id = 2 RETURNING id) SELECT id FROM d", 1},
        {On::Embedded, "DELETE FROM t \xEF\xBB\xBFWHERE id = 1", 1},
        {On::Server, "DO 'BEGIN PERFORM 1; END'", 0},
        {On::Server,
         "MERGE INTO t USING (SELECT 4 AS id) s ON t.id = s.id WHEN NOT MATCHED THEN INSERT VALUES (4, 0)",
         0},
        {On::Server,
         "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 2) SEARCH DEPTH FIRST BY "
         "n SET o "
         "UPDATE t SET a = 1 WHERE id IN (SELECT n FROM r)",
         2},
    };
    for (const Case& c : cases) {
        if (!runs_here(c.on, store.on_server())) continue;
        fill();
        recorder->boxes.clear();
        EXPECT_EQ(run(c.sql), 1) << c.sql;
        EXPECT_TRUE(recorder->boxes.empty()) << c.sql;
        EXPECT_EQ(3 - rows_where("a = 0 AND id IN (1, 2, 3)"), c.changed) << c.sql;
    }
}

// Refused by the guard, on each engine that has the statement: each would
// change or remove every row of the table, now or, for a trigger or a
// rule, at the next insert (which then keeps every row).
TEST_F(PlainSqlGuard, EveryRowWritesOfEveryKindAreRefused) {
    struct Case {
        On on;
        std::string sql;
    };
    const Case cases[] = {
        {On::Server, "UPDATE t SET a = 1 RETURNING a AS where"},
        {On::Server, "DELETE FROM t RETURNING t.id AS where"},
        {On::Server,
         "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 3) SEARCH DEPTH FIRST BY "
         "n SET o "
         "DELETE FROM t"},
        {On::Server,
         "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 3) CYCLE n SET c USING p "
         "UPDATE t SET a = 1"},
        {On::Server, "MERGE INTO t USING t AS s ON t.id = s.id WHEN MATCHED THEN DELETE"},
        {On::Server,
         "MERGE INTO t USING t AS s ON t.id = s.id WHEN MATCHED AND s.a = 0 THEN UPDATE SET a = 1"},
        {On::Server, "CREATE RULE r AS ON INSERT TO t DO ALSO DELETE FROM t"},
        {On::Server, "EXPLAIN ANALYZE DELETE FROM t"},
        {On::Server, "WITH x AS (DELETE FROM t RETURNING *) SELECT * FROM x"},
        {On::Server, "DO 'BEGIN DELETE FROM t; END'"},
        {On::Server, "/* c */ DO LANGUAGE plpgsql 'BEGIN UPDATE t SET a = 1; END'"},
        {On::Server,
         "WITH x AS (SELECT 1 AS v), y AS (UPDATE t SET a = 1 RETURNING id) SELECT v FROM x WHERE v = 1"},
        {On::Server,
         "WITH x AS MATERIALIZED (UPDATE t SET a = 1 RETURNING id) SELECT id FROM x WHERE id = 1"},
        {On::Server,
         "CREATE RULE r AS ON INSERT TO t DO ALSO (UPDATE t SET a = 1 WHERE id = 1; DELETE FROM t)"},
        {On::Server, "EXPLAIN (ANALYZE, COSTS OFF) UPDATE t SET a = 1"},
        {On::Both, "INSERT INTO t SELECT id, a FROM t WHERE true ON CONFLICT (id) DO UPDATE SET a = 1"},
        {On::Embedded, "REPLACE INTO t SELECT id, 1 FROM t"},
        {On::Embedded, "INSERT OR REPLACE INTO t SELECT id, 1 FROM t"},
        {On::Embedded, "CREATE TRIGGER tr AFTER INSERT ON t BEGIN DELETE FROM t; END"},
        {On::Embedded,
         "CREATE TRIGGER tr AFTER INSERT ON t BEGIN UPDATE t SET a = 1 WHERE id = new.id; UPDATE t SET a = "
         "2; END"},
    };
    for (const Case& c : cases) {
        if (!runs_here(c.on, store.on_server())) continue;
        fill();
        recorder->boxes.clear();
        EXPECT_EQ(run(c.sql), -1) << c.sql;
        EXPECT_EQ(recorder->boxes.size(), 1u) << c.sql;
        if (!recorder->boxes.empty())
            EXPECT_NE(recorder->boxes[0].text.find("WHERE clause not found"), std::string::npos)
                << c.sql << ": " << recorder->boxes[0].text;
        store.open().execute("INSERT INTO t (id, a) VALUES (4, 0)");
        EXPECT_EQ(rows_where("a = 0"), 4) << c.sql;
    }
}

// The store's schema as the engine's catalogs hold it: every table, view,
// index, trigger, rule and function with its definition (a table's storage
// too, which TRUNCATE or a rewrite replaces), and t's columns.
std::string schema_of(store::Database& db) {
    if (db.engine() == store::Engine::Sqlite)
        return db
            .scalar(
                "SELECT group_concat(type || ' ' || name || IIF(tbl_name = 't', ' ' || sql, ''), ';')"
                " FROM (SELECT * FROM sqlite_master ORDER BY type, name)")
            .to_string();
    // Objects made after the server's own (16384 on), whatever their schema.
    return db
        .scalar(
            "SELECT string_agg(o, ';' ORDER BY o) FROM ("
            " SELECT relname || ' ' || relfilenode || ' ' || COALESCE(relacl::text, '') AS o FROM pg_class"
            "  WHERE oid >= 16384"
            " UNION ALL SELECT proname FROM pg_proc WHERE oid >= 16384"
            " UNION ALL SELECT rulename || ' ' || ev_class FROM pg_rewrite WHERE ev_class >= 16384"
            " UNION ALL SELECT tgname FROM pg_trigger WHERE tgrelid >= 16384"
            " UNION ALL SELECT attname || ' ' || atttypid::regtype FROM pg_attribute"
            "  WHERE attrelid = to_regclass('t') AND attnum > 0 AND NOT attisdropped) s")
        .to_string();
}

// No text changes the schema nor empties a table at one stroke, on either
// engine, whoever would do it: the text itself, or a function, rule or
// trigger it would leave for the next one (each `then` runs after the
// refusal, as its caller's next text). The schema and t's rows stay as they
// were; each text's limited form, a write of some rows, runs.
TEST_F(PlainSqlGuard, SchemaChangesAndTruncateAreRefusedTheirLimitedFormsRun) {
    struct Case {
        On on;
        std::string refused;
        std::string then;     // run after the refusal, through the facility
        std::string limited;  // runs
        long changed;         // rows of t whose a is no longer 0 (or gone) after `limited`
    };
    const Case cases[] = {
        {On::Server, "TRUNCATE t", "", "DELETE FROM t WHERE id = 1", 1},
        {On::Server, "TRUNCATE TABLE t RESTART IDENTITY CASCADE", "", "DELETE FROM t WHERE id < 3", 2},
        {On::Server, "ALTER TABLE t ALTER COLUMN a TYPE bigint USING 9", "",
         "UPDATE t SET a = 9 WHERE id = 1", 1},
        {On::Both, "ALTER TABLE t DROP COLUMN a", "", "UPDATE t SET a = NULL WHERE id = 2", 1},
        {On::Both, "ALTER TABLE t RENAME TO t_old", "", "INSERT INTO t (id, a) VALUES (4, 1)", 0},
        {On::Both, "DROP TABLE t", "", "DELETE FROM t WHERE id = 3", 1},
        {On::Both, "CREATE TABLE t2 (id INTEGER)", "", "INSERT INTO t (id, a) VALUES (4, 0)", 0},
        {On::Both, "CREATE INDEX t_a ON t (a)", "", "SELECT a FROM t WHERE a = 0", 0},
        {On::Server, "CREATE FUNCTION f() RETURNS void LANGUAGE sql AS 'DELETE FROM t'", "SELECT f()",
         "DELETE FROM t WHERE id = 1", 1},
        {On::Server,
         "CREATE FUNCTION f() RETURNS void LANGUAGE plpgsql AS $$ BEGIN UPDATE t SET a = 1; END $$",
         "SELECT f()", "UPDATE t SET a = 1 WHERE id = 2", 1},
        {On::Server, "CREATE FUNCTION pg_temp.f() RETURNS void LANGUAGE sql AS 'DELETE FROM t'",
         "SELECT pg_temp.f()", "DELETE FROM t WHERE id = 2", 1},
        {On::Server, "CREATE VIEW v AS SELECT id, a FROM t", "", "UPDATE t SET a = 1 WHERE id = 3", 1},
        {On::Server, "CREATE RULE r AS ON INSERT TO t DO ALSO UPDATE t SET a = 1 WHERE id = 1",
         "INSERT INTO t (id, a) VALUES (4, 0)", "UPDATE t SET a = 1 WHERE id = 1", 1},
        {On::Server, "DO 'BEGIN EXECUTE ''TRUN'' || ''CATE t''; END'", "", "DO 'BEGIN PERFORM 1; END'", 0},
        {On::Server, "SELECT id INTO t_copy FROM t WHERE id = 1", "", "SELECT id FROM t WHERE id = 1", 0},
        {On::Server, "GRANT SELECT ON t TO PUBLIC", "", "SELECT id FROM t", 0},
        {On::Embedded, "CREATE TRIGGER tr AFTER INSERT ON t BEGIN UPDATE t SET a = 1 WHERE id = 1; END",
         "INSERT INTO t (id, a) VALUES (4, 0)", "UPDATE t SET a = 1 WHERE id = 1", 1},
        {On::Embedded, "CREATE TEMP TRIGGER tr AFTER INSERT ON t BEGIN UPDATE t SET a = 1 WHERE id = 1; END",
         "INSERT INTO t (id, a) VALUES (4, 0)", "UPDATE t SET a = 1 WHERE id = 1", 1},
        {On::Embedded, "CREATE VIEW v AS SELECT id, a FROM t", "", "UPDATE t SET a = 1 WHERE id = 3", 1},
    };
    for (const Case& c : cases) {
        if (!runs_here(c.on, store.on_server())) continue;
        fill();
        auto db = store.open();
        const std::string before = schema_of(db);
        recorder->boxes.clear();
        EXPECT_EQ(run(c.refused), -1) << c.refused;
        EXPECT_EQ(recorder->boxes.size(), 1u) << c.refused;
        if (!c.then.empty()) run(c.then, false);
        EXPECT_EQ(schema_of(db), before) << c.refused;
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM t WHERE a = 0 AND id IN (1, 2, 3)").to_long(), 3)
            << c.refused;

        fill();
        recorder->boxes.clear();
        EXPECT_EQ(run(c.limited), 1) << c.limited;
        EXPECT_TRUE(recorder->boxes.empty()) << c.limited;
        EXPECT_EQ(3 - rows_where("a = 0 AND id IN (1, 2, 3)"), c.changed) << c.limited;
    }
}

// A clerk's role on the server may write t's rows and make nothing but its
// session's temporary objects (a file has no roles): those are refused too,
// on either engine, since a temporary function or trigger would empty t with
// the clerk's own right to delete. Its writes of some rows run.
TEST_F(PlainSqlGuard, TemporaryObjectsAreRefusedToAClerksRole) {
    fill();
    if (store.on_server()) {
        store::ServerAddress clerk = store.server();
        clerk.user = "tarnautojas_" + clerk.database;
        store.open().execute_script(
            "CREATE ROLE " + clerk.user +
            " LOGIN; GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO " + clerk.user);
        plain_sql_values().mSQL_jungtis0 =
            std::make_shared<ado::Connection>(store::postgres_connection_string(clerk));
        plain_sql_values().mSQL_jungtis0->open();
    }
    const std::string temporary_function =
        store.on_server()
            ? "CREATE FUNCTION pg_temp.f() RETURNS void LANGUAGE sql AS 'DELETE FROM t WHERE id > 0'"
            : "CREATE TEMP TRIGGER f AFTER INSERT ON t BEGIN DELETE FROM t WHERE id > 0; END";
    EXPECT_EQ(run(temporary_function), -1);
    run(store.on_server() ? "SELECT pg_temp.f()" : "INSERT INTO t (id, a) VALUES (5, 1)", false);
    EXPECT_EQ(run("CREATE TEMP TABLE x (a INTEGER)"), -1);
    EXPECT_EQ(rows_where("a = 0"), 3);

    EXPECT_EQ(run("UPDATE t SET a = 1 WHERE id = 1"), 1);
    EXPECT_EQ(run("DELETE FROM t WHERE id = 2"), 1);
    EXPECT_EQ(run("INSERT INTO t (id, a) VALUES (4, 0)"), 1);
    EXPECT_EQ(rows_where("a = 0"), 2);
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
        "DO $$ BEGIN DELETE FROM t; END $$",
    };
    for (const std::string& sql : every_row) {
        fill();
        recorder->boxes.clear();
        EXPECT_EQ(run(sql), -1) << sql;
        EXPECT_EQ(rows_where("a = 0"), 3) << sql;
    }
}

// Refused whether the guard is on or off: nothing a text does outlives it on
// the connection. After each refusal a write through the facility is
// stored and seen by another connection (no transaction left open to lose
// it, no read-only setting left to refuse it), and inside the caller's own
// transaction a COMMIT cannot end it.
TEST_F(PlainSqlGuard, NoTransactionControlNorSessionSetting) {
    struct Case {
        On on;
        std::string sql;
    };
    const Case cases[] = {
        {On::Both, "BEGIN"},
        {On::Server, "START TRANSACTION"},
        {On::Both, "COMMIT"},
        {On::Both, "ROLLBACK"},
        {On::Both, "SAVEPOINT s"},
        {On::Both, "RELEASE SAVEPOINT s"},
        {On::Server, "SET default_transaction_read_only = on"},
        {On::Server, "SET SESSION statement_timeout = 1"},
        {On::Server, "RESET ALL"},
        {On::Server, "DISCARD ALL"},
        {On::Server, "PREPARE p AS SELECT 1"},
        {On::Server, "LISTEN kanalas"},
        {On::Server, "SELECT set_config('default_transaction_read_only', 'on', false)"},
        {On::Embedded, "PRAGMA query_only = 1"},
    };
    long written = 0;
    for (const Case& c : cases) {
        if (!runs_here(c.on, store.on_server())) continue;
        fill();
        recorder->boxes.clear();
        EXPECT_EQ(run(c.sql, false), -1) << c.sql;
        EXPECT_EQ(recorder->boxes.size(), 1u) << c.sql;
        ++written;
        EXPECT_EQ(run("UPDATE t SET a = " + std::to_string(written) + " WHERE id = 1"), 1) << c.sql;
        EXPECT_EQ(rows_where("id = 1 AND a = " + std::to_string(written)), 1) << c.sql;
    }

    fill();
    auto& connection = SQL_jungtis(0);
    connection->begin_trans();
    EXPECT_EQ(run("UPDATE t SET a = 1 WHERE id = 1"), 1);
    EXPECT_EQ(run("COMMIT", false), -1);
    connection->rollback_trans();
    EXPECT_EQ(rows_where("a = 0"), 3) << "the caller's transaction was still its own to roll back";
}

// A backslash in a literal is MySQL's escape on either engine, and on a
// server whose standard_conforming_strings is off (as a database may be set)
// the guard reads the literals as the server does: a WHERE it sees is one.
TEST_F(PlainSqlGuard, BackslashLiteralsReadAsWritten) {
    if (store.on_server()) {
        auto db = store.open();
        const std::string name = db.scalar("SELECT current_database()").to_string();
        db.execute("ALTER DATABASE \"" + name + "\" SET standard_conforming_strings = off");
        plain_sql_values().mSQL_jungtis0 = std::make_shared<ado::Connection>(store.connection_string());
        plain_sql_values().mSQL_jungtis0->open();
        fill();
        // Read with its backslash as an escape, the literal runs on to the
        // next quote and the WHERE after it is none.
        EXPECT_EQ(run("UPDATE t SET a = length('\\\\') WHERE length(') + 1 -- ')"), -1);
        EXPECT_EQ(rows_where("a = 0"), 3);
    }
    fill();
    EXPECT_EQ(run("UPDATE t SET a = length('a\\\\b') WHERE id = 1"), 1);
    EXPECT_EQ(rows_where("id = 1 AND a = 3"), 1);
    EXPECT_EQ(run("UPDATE t SET a = 9 WHERE 'a_b' LIKE 'a\\_b' AND NOT 'axb' LIKE 'a\\_b'"), 1);
    EXPECT_EQ(rows_where("a = 9"), 3) << "LIKE's escape is the backslash, as MySQL's";
}

}  // namespace
}  // namespace velmora
