// The store's SQL interface on a real SQLite file.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/ado/errors.h"
#include "store/sql/database.h"
#include "support/temp_dir.h"

namespace velmora::store {
namespace {

class Sql : public ::testing::Test {
  protected:
    velmora::testing::TempDir folder;
    Database db{folder.file("sql.db"), Database::Open::Create};
};

TEST_F(Sql, ParametersAreBoundByTheirNumberWhereverTheyStand) {
    EXPECT_EQ(db.scalar("SELECT $2 || '-' || $1 || '-' || $2", {"a", "b"}), Variant("b-a-b"));
}

TEST_F(Sql, ValuesComeBackAsTheyWereBound) {
    const struct {
        Variant in;
        Variant out;
    } cases[] = {
        {Variant(42), Variant(42)},
        {Variant(-7), Variant(-7)},
        {Variant(2.5), Variant(2.5)},
        {Variant("Ąžuolų g. 5, Šiauliai"), Variant("Ąžuolų g. 5, Šiauliai")},
        {Variant(true), Variant(1)},
        {Variant(false), Variant(0)},
        {Variant(), Variant::null()},
        {Variant::null(), Variant::null()},
        {Variant(DateTime{2024, 1, 12}), Variant("2024-01-12")},
        {Variant(DateTime{2024, 1, 12, 9, 5, 0}), Variant("2024-01-12 09:05:00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.is_null() || c.in.is_empty() ? "null" : c.in.to_string());
        EXPECT_EQ(db.scalar("SELECT $1", {c.in}), c.out);
    }
    EXPECT_EQ(db.scalar("SELECT 4000000000").type(), Variant::Type::Double) << "beyond 32 bits";
}

TEST_F(Sql, EveryValueMustMeetItsParameter) {
    EXPECT_THROW(db.scalar("SELECT $1, $2", {1}), SqlError);
    EXPECT_THROW(db.scalar("SELECT $1", {1, 2}), SqlError);
    EXPECT_THROW(db.scalar("SELECT ?", {1}), SqlError) << "only $n parameters";
    EXPECT_THROW(db.scalar("SELECT nera FROM niekur"), SqlError);
}

TEST_F(Sql, QueryAnswersEveryRowWithItsColumnNames) {
    db.execute_script("CREATE TABLE t (id INTEGER PRIMARY KEY, name VARCHAR(20));");
    for (const char* name : {"Ona", "Jonas", "Rūta"}) db.execute("INSERT INTO t (name) VALUES ($1)", {name});
    const ado::Rowset rows = db.query("SELECT id, name FROM t WHERE id >= $1 ORDER BY id", {2});
    EXPECT_EQ(rows.columns, (std::vector<std::string>{"id", "name"}));
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.rows[1], (std::vector<Variant>{3, "Rūta"}));
    EXPECT_EQ(db.execute("UPDATE t SET name = $1 WHERE id <= $2", {"X", 2}), 2);
}

// execute(), query() and scalar() keep their statements: each call must
// still behave as a statement of its own, whatever the one before it did.
TEST_F(Sql, KeptStatementsServeEveryCallAfresh) {
    db.execute_script("CREATE TABLE t (id INTEGER PRIMARY KEY, name VARCHAR(20) UNIQUE);");
    const std::string insert = "INSERT INTO t (name) VALUES ($1)";
    db.execute(insert, {"Ona"});
    EXPECT_THROW(db.execute(insert, {"Ona"}), SqlError) << "the key refuses a second Ona";
    EXPECT_THROW(db.execute(insert, {"Ona", "Jonas"}), SqlError) << "a value too many";
    EXPECT_EQ(db.execute(insert, {"Jonas"}), 1) << "the statement is not left failed or half bound";

    // A statement kept after its rows holds no snapshot: another
    // connection's row shows at the next call.
    const std::string count = "SELECT COUNT(*) FROM t";
    EXPECT_EQ(db.scalar(count), Variant(2));
    Database other{folder.file("sql.db"), Database::Open::Existing};
    other.execute(insert, {"Rūta"});
    EXPECT_EQ(db.scalar(count), Variant(3));
    EXPECT_EQ(db.scalar("SELECT name FROM t ORDER BY id"), Variant("Ona")) << "first of several rows";
    other.execute("DELETE FROM t WHERE name = $1", {"Ona"});
    EXPECT_EQ(db.scalar("SELECT name FROM t ORDER BY id"), Variant("Jonas"));

    // More texts than the connection keeps: every one still answers right,
    // the first ones again after they were dropped.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < Database::kKeptStatements + 10; ++i)
            ASSERT_EQ(db.scalar("SELECT $1 + " + std::to_string(i), {1}), Variant(static_cast<int>(i) + 1));
}

TEST_F(Sql, TheFileIsInWalModeWithForeignKeys) {
    EXPECT_EQ(db.scalar("PRAGMA journal_mode"), Variant("wal"));
    EXPECT_EQ(db.scalar("PRAGMA foreign_keys"), Variant(1));
}

TEST_F(Sql, ATransactionNotCommittedIsRolledBack) {
    db.execute_script("CREATE TABLE t (v INTEGER);");
    {
        Transaction tx(db, Transaction::Kind::Write);
        db.execute("INSERT INTO t (v) VALUES (1)");
        EXPECT_TRUE(db.in_transaction());
        EXPECT_THROW(Transaction(db, Transaction::Kind::Read), SqlError) << "no nesting";
    }
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM t"), Variant(0));
    {
        Transaction tx(db, Transaction::Kind::Write);
        db.execute("INSERT INTO t (v) VALUES (2)");
        tx.commit();
    }
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM t"), Variant(1));
}

TEST_F(Sql, AReadTransactionRefusesWrites) {
    db.execute_script("CREATE TABLE t (v INTEGER);");
    {
        Transaction tx(db, Transaction::Kind::Read);
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM t"), Variant(0));
        EXPECT_THROW(db.execute("INSERT INTO t (v) VALUES (1)"), SqlError);
        EXPECT_THROW(db.execute_script("SELECT 1; DELETE FROM t;"), SqlError);
        EXPECT_THROW(db.execute_script("CREATE TABLE u (v INTEGER)"), SqlError);
        tx.commit();
    }
    db.execute("INSERT INTO t (v) VALUES (1)");
    db.execute_script("INSERT INTO t (v) VALUES (2); INSERT INTO t (v) VALUES (3);");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM t"), Variant(3));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'u'"), Variant(0));
}

// A thousand rows written remake the planner's statistics as the write
// commits: for the tables the planner weighs, not for a full-text index's own
// tables, whose rows the statistics would count one by one (the whole index
// read by whichever save crossed the count).
TEST_F(Sql, StatisticsRemadeAfterAThousandRowsLeaveAFullTextIndexsOwnTablesAlone) {
    db.execute_script(
        "CREATE TABLE t (v INTEGER, w TEXT); CREATE INDEX t_v ON t (v);"
        " CREATE VIRTUAL TABLE words USING fts5(w);");
    {
        Transaction tx(db, Transaction::Kind::Write);
        for (int v = 0; v < 600; ++v) {
            db.execute("INSERT INTO t (v, w) VALUES ($1, $2)", {v % 7, "žodis " + std::to_string(v)});
            db.execute("INSERT INTO words (w) VALUES ($1)", {"žodis " + std::to_string(v)});
        }
        tx.commit();
    }
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = 't' AND idx = 't_v'"), Variant(1));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl LIKE 'words%'"), Variant(0));
}

// Times any statement of the connection was prepared again since it was first
// prepared (a statement expired by the connection is prepared again at its
// next use).
int times_prepared_again(const Database& db) {
    int times = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db.native_handle(), nullptr); s;
         s = sqlite3_next_stmt(db.native_handle(), s))
        times += sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
    return times;
}

TEST_F(Sql, KeptStatementsStayPreparedAcrossTransactionsOfBothKinds) {
    db.execute_script("CREATE TABLE t (v INTEGER);");
    for (int v = 0; v < 3; ++v) {
        {
            Transaction tx(db, Transaction::Kind::Write);
            db.execute("INSERT INTO t (v) VALUES ($1)", {v});
            tx.commit();
        }
        Transaction tx(db, Transaction::Kind::Read);
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM t WHERE v <= $1", {v}), Variant(v + 1));
        tx.commit();
    }
    EXPECT_EQ(times_prepared_again(db), 0);
}

TEST_F(Sql, AMissingFileIsNotCreatedWhenAnExistingOneIsAsked) {
    const std::string missing = folder.file("nera.db");
    EXPECT_THROW(Database(missing, Database::Open::Existing), SqlError);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// A write the store may not make (a connection that only reads, as one on a
// file the user may not write) is a write refused, never a lock another
// client holds: the person is told of the right, not asked to wait.
TEST_F(Sql, AWriteRefusedIsNoLockWait) {
    db.execute("CREATE TABLE t (x)");
    Database reading(folder.file("sql.db"), Database::Open::ReadOnly);
    try {
        reading.execute("INSERT INTO t VALUES (1)");
        ADD_FAILURE() << "the write went through";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.number, ado::kStoreReadOnly) << e.what();
        EXPECT_FALSE(e.lock_wait());
        EXPECT_FALSE(e.busy());
    }
}

}  // namespace
}  // namespace velmora::store
