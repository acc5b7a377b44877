// How long a connection keeps a statement parsed. On a file, for the
// connection's life. On a server, for the rest of a transaction that runs it
// a second time (an import's rows run the same texts again and again), and
// never past that transaction's end, committed or rolled back: through a
// pooler the next transaction may run on another server connection.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "store/sql/database.h"
#include "store_fixture.h"

namespace velmora::store::testing {
namespace {

class KeptStatements : public DemoStore {
  protected:
    // How many statements the connection holds parsed with the text `sql`.
    int parsed(Database& db, const std::string& sql) {
        if (on_server)
            return db.scalar("SELECT COUNT(*) FROM pg_prepared_statements WHERE statement = $1", {sql})
                .to_long();
        int n = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(db.native_handle(), nullptr); s;
             s = sqlite3_next_stmt(db.native_handle(), s))
            n += sql == sqlite3_sql(s);
        return n;
    }

    const std::string count = "SELECT COUNT(*) FROM companies WHERE id > $1";
    const std::string insert = "INSERT INTO companies (name) VALUES ($1)";
};

TEST_F(KeptStatements, AStatementRunAgainInATransactionIsParsedOnceAndLetGoAtItsEnd) {
    Database db = open_store();
    const int companies = db.scalar(count, {0}).to_long();
    const int after_end = on_server ? 0 : 1;
    for (const auto kind : {Transaction::Kind::Import, Transaction::Kind::Write, Transaction::Kind::Read}) {
        Transaction tx(db, kind);
        for (int i = 0; i < 3; ++i) ASSERT_EQ(db.scalar(count, {0}), Variant(companies));
        EXPECT_EQ(parsed(db, count), 1) << "parsed once for the transaction";
        tx.commit();
        EXPECT_EQ(parsed(db, count), after_end) << "committed";
        EXPECT_EQ(db.scalar(count, {0}), Variant(companies)) << "and it still runs after it";
    }

    // Rolled back after a statement failed: the names go with it, and the
    // rows written through a named statement are not stored.
    {
        Transaction tx(db, Transaction::Kind::Write);
        db.execute(insert, {"pirmas"});
        db.execute(insert, {"antras"});
        EXPECT_EQ(parsed(db, insert), 1);
        EXPECT_EQ(db.scalar(count, {0}), Variant(companies + 2));
        EXPECT_THROW(db.execute("INSERT INTO companies (id, name) VALUES (1, 'trečias')"), SqlError);
    }
    EXPECT_EQ(parsed(db, insert), after_end) << "rolled back";
    EXPECT_EQ(db.scalar(count, {0}), Variant(companies));

    // A later transaction parses its own again, and stores what it wrote.
    Transaction tx(db, Transaction::Kind::Write);
    for (const char* name : {"ketvirtas", "penktas", "šeštas"}) db.execute(insert, {name});
    EXPECT_EQ(parsed(db, insert), 1);
    tx.commit();
    EXPECT_EQ(db.scalar(count, {0}), Variant(companies + 3));
    EXPECT_EQ(parsed(db, insert), after_end);
}

}  // namespace
}  // namespace velmora::store::testing
