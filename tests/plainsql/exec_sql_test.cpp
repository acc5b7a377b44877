/*
 * Tests exercise ExecSQL and its helpers against the PlainSqlTest store, whose table t holds three
 * rows. They cover trace blocks switched by LOG_WR_SQL, refusal of unguarded update/delete and of
 * store-damaging statements, and retries after a lost connection. They also cover message-box
 * error reports, elapsed-time measurement and the rewriting of FIND_IN_SET conditions into bound
 * parameters. ExecSQL answers 1 on success, 0 for empty text and -1 when it refuses or fails. The
 * fixture always passes true and 0 as the third and fifth arguments.
 */
#include "data/plain_sql/exec_sql.h"

#include "data/module_values.h"
#include "data/plain_sql/connection_loss_window.h"
#include "data/plain_sql/marked_text.h"
#include "plain_sql_fixture.h"
#include "platform/ui/toolkit.h"

namespace velmora {
namespace {

struct ExecSql : PlainSqlTest {
    // Passing -1 as the timing target asks for no timing, and the target stays -1 after the call.
    std::int32_t no_timing = -1;

    // Passing a recordset as the object makes ExecSQL fill it with rows. Passing a bare connection
    // only runs the text, so the trace then shows Records: 0.
    std::shared_ptr<ado::Recordset> recordset_on(std::uint8_t n) {
        auto rs = std::make_shared<ado::Recordset>();
        Recordset_nustatymai(*rs, SQL_jungtis(n));
        return rs;
    }
    // guard switches on the refusal of update/delete without a where clause; n picks the
    // connection; values are bound parameters.
    std::int16_t run(const std::string& sql, ObjectRef object, bool guard = false, std::uint8_t n = 0,
                     const std::vector<Variant>& values = {}) {
        return ExecSQL(sql, object, true, n, 0, guard, no_timing, values);
    }
    std::int16_t execute(const std::string& sql, bool guard = false) {
        return run(sql, SQL_jungtis(0), guard);
    }
    int count(const std::string& where) const {
        return query("select count(*) from t where " + where).rows[0][0].to_long();
    }
};

// A trace block holds a timestamp line and a header with the call counter. It then lists the
// connection, each attempt with its iteration and the text encoded by Teksto_kodavimas, and the
// record count, followed by a closing rule and a blank line, with every line ending in CRLF.
TEST_F(ExecSql, TraceBlockOfASuccessfulCall) {
    set("LOG_WR_SQL", "1");
    const std::string sql = "select id from t order by id";
    EXPECT_EQ(run(sql, recordset_on(0)), 1);
    EXPECT_EQ(trace(),
              "[2024-03-05 14:07:09] \r\n"
              "----- ExecSQL (1) -----\r\n"
              "SQL_Begin [Connection: 0]\r\n"
              "SQL_Do [Iter: 1] {coded}" +
                  Teksto_kodavimas(0, sql) +
                  "{/coded}\r\n"
                  "SQL_End (Records: 3)\r\n"
                  "-------------------------\r\n"
                  "\r\n");
}

// Only the value "1" turns tracing on; "yes" does not. The counter mExecSQL_skaitiklis still
// counts every call, so the third call's header reads 3.
TEST_F(ExecSql, NoTraceUnlessSwitchedOn) {
    EXPECT_EQ(execute("update t set a = 1 where id = 1"), 1);
    set("LOG_WR_SQL", "yes");
    EXPECT_EQ(execute("update t set a = 2 where id = 1"), 1);
    EXPECT_EQ(trace(), "");
    EXPECT_EQ(plain_sql_values().mExecSQL_skaitiklis, 2);
    // Without an application name the switch is read under NORQSUITE.
    module_values().mREG_AppName.clear();
    // With mREG_AppName empty, the switch is read from the PARAMETRAI section under NORQSUITE.
    settings::save_setting("NORQSUITE", "PARAMETRAI", "LOG_WR_SQL", "1");
    EXPECT_EQ(execute("update t set a = 3 where id = 1"), 1);
    EXPECT_NE(trace().find("----- ExecSQL (3) -----\r\nSQL_Begin [Connection: 0]\r\nSQL_Do [Iter: 1]"),
              std::string::npos);
}

TEST_F(ExecSql, ConnectionRunsTheTextAndTheRecordsStayZero) {
    set("LOG_WR_SQL", "1");
    EXPECT_EQ(execute("update t set a = 5"), 1);
    EXPECT_EQ(count("a = 5"), 3);
    EXPECT_NE(trace().find("SQL_End (Records: 0)"), std::string::npos);
}

// Empty text returns 0 without counting or tracing. An unsuitable or null object returns -1 and
// still counts and traces the call, with NeteisingasObjektas after the connection.
TEST_F(ExecSql, EmptyTextAndWrongObjects) {
    set("LOG_WR_SQL", "1");
    EXPECT_EQ(execute(""), 0);
    EXPECT_EQ(plain_sql_values().mExecSQL_skaitiklis, 0);
    EXPECT_EQ(trace(), "");

    EXPECT_EQ(run("select 1", std::make_shared<Object>()), -1);
    EXPECT_EQ(run("select 1", nullptr), -1);
    EXPECT_NE(
        trace().find("----- ExecSQL (1) -----\r\nSQL_Begin [Connection: 0]; NeteisingasObjektas;\r\n-----"),
        std::string::npos);
}

// Connection number 7 is traced and run as connection 0.
TEST_F(ExecSql, ConnectionNumberOutsideTheThreeCountsAsZero) {
    set("LOG_WR_SQL", "1");
    EXPECT_EQ(run("select 1", SQL_jungtis(0), false, 7), 1);
    EXPECT_NE(trace().find("SQL_Begin [Connection: 0]"), std::string::npos);
}

// With guard on, a leading update or delete is found after blanks and line breaks, in any case. A
// where counts only as a whole word outside quotes, backquotes and all three comment styles. It
// may be followed by "(" or sit on the next line. Select passes the check, and with guard off an
// update without where runs.
TEST_F(ExecSql, UpdateAndDeleteWithoutWhereAreRefused) {
    struct Case {
        std::string sql;
        bool guard;
        std::int16_t result;
    };
    const Case cases[] = {
        {"DELETE FROM t", true, -1},
        {"   Update t set a=1", true, -1},
        {"\r\n\tdelete from t", true, -1},
        {"update t set name='somewhere' ", true, -1},
        {"update t set name='kur (where)' -- where", true, -1},
        {"delete from t # where id=1", true, -1},
        {"delete from t /* where id=1 */", true, -1},
        {"update t set `where`=1", true, -1},
        {"update t set nowhere=1", true, -1},
        {"delete from t where id=99", true, 1},
        {"DELETE FROM t\nWHERE(id=98)", true, 1},
        {"update t set name='a' where id=97 -- patikslinta", true, 1},
        {"select * from t", true, 1},
        {"update t set a=7", false, 1},
    };
    for (const auto& c : cases) {
        recorder->boxes.clear();
        EXPECT_EQ(execute(c.sql, c.guard), c.result) << c.sql;
        // Each refusal shows exactly one box carrying the where message, and every accepted
        // statement shows none.
        EXPECT_EQ(boxes().size(), c.result == -1 ? 1u : 0u) << c.sql;
        if (c.result == -1 && !boxes().empty()) {
            EXPECT_NE(boxes()[0].text.find("WHERE clause not found in update/delete SQL query"),
                      std::string::npos);
        }
    }
    // All three rows survive because the deletes that ran matched no id. The refused update set no
    // name, and the unguarded update reached every row.
    EXPECT_EQ(count("1=1"), 3);
    EXPECT_EQ(count("name = 'somewhere'"), 0) << "a word in a value limits no update";
    EXPECT_EQ(count("a = 7"), 3);
    // The refusal leaves the SQL error block, not a trace block.
    EXPECT_NE(trace().find("----- SQL Error -----\r\nquery: DELETE FROM t\r\n"
                           "description: WHERE clause not found in update/delete SQL query\r\n"
                           "code: 0; [Connection: 0]\r\n\r\n"),
              std::string::npos);
}

// Connection 1 gets connection 0's object but is marked lost. With manual restore required, the
// call returns -1 before any provider call, so the fault counter is unchanged. With the setting
// back at 0, the same call runs and clears the mark.
TEST_F(ExecSql, LostConnectionRefusedWhileManualRestoreIsRequired) {
    set("LOG_WR_SQL", "1");
    plain_sql_values().mJungties_busena[1] = "NERA";
    plain_sql_values().mSQL_jungtis1 = plain_sql_values().mSQL_jungtis0;
    set("SQL_DbRysysButinasAtstatymasRankinis", "1");
    const int calls = faults->calls();
    EXPECT_EQ(run("select 1", SQL_jungtis(1), false, 1), -1);
    EXPECT_EQ(faults->calls(), calls);
    EXPECT_NE(trace().find("SQL_Begin [Connection: 1]; NevykdytiNesantRysio;"), std::string::npos);

    set("SQL_DbRysysButinasAtstatymasRankinis", "0");
    EXPECT_EQ(run("select 1", SQL_jungtis(1), false, 1), 1);
    EXPECT_EQ(plain_sql_values().mJungties_busena[1], "");
}

// A provider whose statements take 250 ms of the fixed clock.
struct SlowProvider : ado::Provider {
    std::shared_ptr<ado::Provider> inner;
    explicit SlowProvider(std::shared_ptr<ado::Provider> p) : inner(std::move(p)) {}
    // Only execute_text advances the fixed clock by 250 ms, so elapsed time shows how many text
    // executions the timing spanned.
    struct Session : ado::Session {
        std::unique_ptr<ado::Session> inner;
        std::optional<ado::Rowset> call_procedure(const std::string& n,
                                                  const std::vector<ado::Parameter>& p) override {
            return inner->call_procedure(n, p);
        }
        std::optional<ado::Rowset> execute_text(const std::string& sql,
                                                const std::vector<ado::Parameter>& p) override {
            settings::advance_fixed_clock(std::chrono::milliseconds(250));
            return inner->execute_text(sql, p);
        }
    };
    std::unique_ptr<ado::Session> open(const ado::ConnectionString& settings) override {
        auto s = std::make_unique<Session>();
        s->inner = inner->open(settings);
        return s;
    }
};

TEST_F(ExecSql, TimingFromBeforeTheFirstAttemptToAfterTheSuccessfulOne) {
    // The slow provider wraps the fault-injecting provider, and connection 0 is replaced by one
    // opened through it on the same store file.
    test_support::RegisteredProvider slow(std::make_shared<SlowProvider>(faults), "Data Source=" + db_path);
    auto& c = SQL_jungtis(0);
    c = std::make_shared<ado::Connection>(slow.connection_string());
    c->open();
    std::int32_t elapsed = 0;
    ObjectRef object = c;
    EXPECT_EQ(ExecSQL("select 1", object, true, 0, 0, false, elapsed), 1);
    EXPECT_EQ(elapsed, 250);

    // A lost connection: the failed attempt and the repeated one both count.
    faults->drop_connections();
    elapsed = 0;
    object = c;
    EXPECT_EQ(ExecSQL("select 1", object, true, 0, 0, false, elapsed), 1);
    // One failed attempt plus the repeated one gives 2 × 250 = 500 ms.
    EXPECT_EQ(elapsed, 500);

    EXPECT_EQ(ExecSQL("select 1", object, true, 0, 0, false, no_timing), 1);
    EXPECT_EQ(no_timing, -1);
}

// After connections drop, ExecSQL reopens connection 0 and repeats the step (Iter: 2) without
// showing a box. It hands back through object a new client-cursor recordset bound to
// mSQL_jungtis0.
TEST_F(ExecSql, LostConnectionIsReopenedAndTheStepRepeated) {
    set("LOG_WR_SQL", "1");
    auto rs = recordset_on(0);
    ObjectRef object = rs;
    faults->drop_connections();
    EXPECT_EQ(ExecSQL("select id from t", object, true, 0, 0, false, no_timing), 1);
    // The object handed back is a new result set on the reopened connection.
    auto reopened = std::dynamic_pointer_cast<ado::Recordset>(object);
    ASSERT_TRUE(reopened);
    EXPECT_NE(reopened, rs);
    EXPECT_EQ(reopened->record_count(), 3);
    EXPECT_EQ(reopened->active_connection(), plain_sql_values().mSQL_jungtis0);
    EXPECT_EQ(reopened->cursor_location(), ado::CursorLocation::Client);
    EXPECT_NE(trace().find("SQL_Do [Iter: 2]"), std::string::npos);
    EXPECT_TRUE(boxes().empty());
}

// When every call fails, the attempt counter mSQL_bandymas ends at 4, and a single exclamation box
// shows the error number.
TEST_F(ExecSql, ThirdFailureIsReported) {
    faults->fail_all_calls(true);
    EXPECT_EQ(execute("select 1"), -1);
    EXPECT_EQ(plain_sql_values().mSQL_bandymas, 4);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_NE(boxes()[0].text.find("Klaidos numeris: -2147467259"), std::string::npos);
}

// A syntax error leaves the counter at 2, not 4, so no retry follows. The box and the error block
// both appear at once.
TEST_F(ExecSql, SyntaxErrorIsReportedAtOnce) {
    EXPECT_EQ(execute("selec * from t"), -1);
    EXPECT_EQ(plain_sql_values().mSQL_bandymas, 2);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find("Klaidos numeris: -2147217900"), std::string::npos);
    EXPECT_NE(trace().find("query: selec * from t\r\n"), std::string::npos);
}

// An error of another kind is still reported in a box, written to the error block and passed to
// the warning log.
TEST_F(ExecSql, AnyOtherErrorIsStillReportedAndLogged) {
    // A duplicate key is neither a syntax error nor a lost connection.
    EXPECT_EQ(execute("insert into t (id, name) values (1, 'again')"), -1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find("UNIQUE constraint failed"), std::string::npos);
    EXPECT_NE(trace().find("----- SQL Error -----\r\nquery: insert into t"), std::string::npos);
    EXPECT_TRUE(warned("UNIQUE constraint failed"));
}

// What could leave the store unreadable, write it elsewhere or end a
// transaction past the connection is refused, each statement alone; reading
// pragmas still answer.
TEST_F(ExecSql, StatementsThatDamageOrCopyTheStoreAreRefused) {
    const std::string copy = dir.file("copy.db");
    const std::string other = dir.file("other.db");
    const std::string refused[] = {
        "PRAGMA writable_schema = 1",
        "UPDATE sqlite_master SET sql = 'CREATE TABLE t (x)' WHERE name = 't'",
        "VACUUM INTO '" + copy + "'",
        "VACUUM",
        "ATTACH DATABASE '" + other + "' AS o",
        "PRAGMA journal_mode = DELETE",
        "PRAGMA schema_version = 1",
        "BEGIN",
        "SELECT load_extension('x')",
    };
    // Each statement runs alone and must produce -1 and exactly one box.
    for (const std::string& sql : refused) {
        recorder->boxes.clear();
        EXPECT_EQ(execute(sql), -1) << sql;
        EXPECT_EQ(boxes().size(), 1u) << sql;
    }
    // Neither the copy nor the attached file may be created by a refused statement.
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_EQ(count("1=1"), 3) << "the store reads as before";
    auto rs = recordset_on(0);
    ObjectRef object = rs;
    EXPECT_EQ(run("PRAGMA table_info(t)", object), 1);
    EXPECT_EQ(Irasu_skaicius(rs), 3);
    EXPECT_EQ(run("PRAGMA foreign_key_check", object), 1);
    EXPECT_EQ(execute("insert into t (id, name) values (4, 'Po')"), 1) << "the connection works on";
}

// Past the facility too, no statement edits the schema table directly.
TEST_F(ExecSql, TheStoreRefusesAWritableSchemaOnEveryConnection) {
    // Even on a connection opened directly on the store, setting writable_schema does not permit
    // editing sqlite_master, and the update throws SqlError.
    auto db = store::open_database(db_path);
    db.execute_script("PRAGMA writable_schema = 1");
    EXPECT_THROW(db.execute("UPDATE sqlite_master SET sql = 'CREATE TABLE t (x)' WHERE name = 't'"),
                 store::SqlError);
    EXPECT_EQ(count("1=1"), 3);
}

// The store file deleted under an open connection: an insert is a lost
// connection (reopening finds no file), never a success.
TEST_F(ExecSql, AStoreFileRemovedUnderTheClientIsALostConnection) {
    ASSERT_EQ(execute("insert into t (id, name) values (10, 'Prieš')"), 1);
    // The store file is removed together with its -wal and -shm companions, so nothing of the
    // store remains for a reopen to find.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db_path + suffix);
    EXPECT_EQ(execute("insert into t (id, name) values (11, 'Po')"), -1);
    EXPECT_TRUE(connection_lost(0));
    EXPECT_TRUE(RysysOff_langas().Visible()) << "the connection-loss window tells the user";
    EXPECT_FALSE(std::filesystem::exists(db_path)) << "no empty store is made in its place";
}

// Each FIND_IN_SET(col,'a,b') becomes col IN($n,...), and the list items are appended to values.
// Numbering continues after values already present, so with "first" held, mode 2 writes (id=$2 OR
// id=$3 OR id=$4). Mode 3 leaves the text as it is, and an unknown mode such as 9 falls back to
// IN.
TEST_F(ExecSql, FindInSetRewrittenWithBoundValues) {
    std::vector<Variant> values;
    const std::string sql = "SELECT * FROM t WHERE FIND_IN_SET(id,'1,2,3') AND x=1";
    EXPECT_EQ(FIND_IN_SET_keitimas(sql, values), "SELECT * FROM t WHERE id IN($1,$2,$3) AND x=1");
    EXPECT_EQ(values, (std::vector<Variant>{"1", "2", "3"}));

    set("mySQL_UzklOrSalyguTipas", "2");
    values = {"first"};
    EXPECT_EQ(FIND_IN_SET_keitimas(sql, values), "SELECT * FROM t WHERE (id=$2 OR id=$3 OR id=$4) AND x=1");
    EXPECT_EQ(values.size(), 4u);

    set("mySQL_UzklOrSalyguTipas", "3");
    EXPECT_EQ(FIND_IN_SET_keitimas(sql, values), sql);
    set("mySQL_UzklOrSalyguTipas", "9");
    values.clear();
    EXPECT_EQ(FIND_IN_SET_keitimas(sql, values), "SELECT * FROM t WHERE id IN($1,$2,$3) AND x=1");

    // Left as they stand: a blank between comma and quote, no condition, an empty list.
    for (const std::string unchanged : {"select * from t where find_in_set(id, '1,2')", "select 1",
                                        "select * from t where find_in_set(id,'')"}) {
        values.clear();
        EXPECT_EQ(FIND_IN_SET_keitimas(unchanged, values), unchanged);
        EXPECT_TRUE(values.empty());
    }
}

// An event posted before the call runs during the rewriting. Numbering continues across both
// conditions, so the names become $4 and $5. The trace shows the rewritten text followed by a
// comment listing each bound value.
TEST_F(ExecSql, EveryFindInSetConditionIsRewrittenAndRuns) {
    set("LOG_WR_SQL", "1");
    auto rs = recordset_on(0);
    // Window events waiting meanwhile run during the rewriting.
    bool event_ran = false;
    ui::post([&] { event_ran = true; });
    EXPECT_EQ(run("select id from t where find_in_set(id,'1,2,3') and FIND_IN_SET(name,'Jonas,Ąžuolas') "
                  "order by id",
                  rs),
              1);
    EXPECT_TRUE(event_ran);
    auto result = std::dynamic_pointer_cast<ado::Recordset>(rs);
    ASSERT_EQ(result->record_count(), 2);
    result->move_first();
    EXPECT_EQ(result->field(0).to_long(), 1);
    // The trace shows the statement that ran and its values.
    EXPECT_NE(
        trace().find(Teksto_kodavimas(0,
                                      "select id from t where id IN($1,$2,$3) and name IN($4,$5) order by id "
                                      "/* $1=1, $2=2, $3=3, $4=Jonas, $5=Ąžuolas */")),
        std::string::npos);

    // Mode 3 leaves the condition to the store.
    set("mySQL_UzklOrSalyguTipas", "3");
    EXPECT_EQ(run("select id from t where find_in_set(name,'jonas,o''brien')", rs), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<ado::Recordset>(rs)->record_count(), 2);
}

// In modes 1 and 2 the list ends only at a quote that is not doubled, so "x') or 1=1 --" stays
// part of a value and only one row matches. A backslash-escaped quote is also read as a quote, so
// the delete removes exactly the O'Brien row.
TEST_F(ExecSql, QuotesInAListReachTheDatabaseAsValues) {
    for (const std::string mode : {"1", "2"}) {
        set("mySQL_UzklOrSalyguTipas", mode);
        ObjectRef object = recordset_on(0);
        // Neither the doubled quote nor the "')" inside the list ends it.
        EXPECT_EQ(run("select id from t where FIND_IN_SET(name,'O''Brien,x'') or 1=1 --') ", object), 1)
            << mode;
        EXPECT_EQ(std::dynamic_pointer_cast<ado::Recordset>(object)->record_count(), 1) << mode;
    }
    // A backslash escape, as MySQL reads it.
    EXPECT_EQ(run("delete from t where FIND_IN_SET(name,'O\\'Brien')", SQL_jungtis(0), true), 1);
    EXPECT_EQ(count("1=1"), 2);
    EXPECT_EQ(count("name = 'O''Brien'"), 0);
}

// Overlapping matches count, so "aaa" holds "aa" twice. The third argument makes the match
// case-sensitive. Case folding covers Lithuanian letters, as in "ĄąĄ" matching "ą" three times. An
// empty text or an empty pattern gives 0.
TEST_F(ExecSql, CountsOfOccurrences) {
    EXPECT_EQ(Pasikartojimu_skaicius("aaa", "aa", true), 2);
    EXPECT_EQ(Pasikartojimu_skaicius("Find_In_Set( FIND_IN_SET(", "FIND_IN_SET(", false), 2);
    EXPECT_EQ(Pasikartojimu_skaicius("Find_In_Set(", "FIND_IN_SET(", true), 0);
    EXPECT_EQ(Pasikartojimu_skaicius("ĄąĄ", "ą", false), 3);
    EXPECT_EQ(Pasikartojimu_skaicius("", "a", false), 0);
    EXPECT_EQ(Pasikartojimu_skaicius("a", "", false), 0);
}

TEST_F(ExecSql, QuotingRule) {
    // Both single quotes and backslashes are doubled.
    EXPECT_EQ(SQL_kabutes("O'Brien \\ x"), "O''Brien \\\\ x");
}

}  // namespace
}  // namespace velmora
