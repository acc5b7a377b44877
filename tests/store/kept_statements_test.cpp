// How long a connection keeps a statement parsed. On a file, for the
// connection's life. On a server, for the rest of a transaction that runs it
// a second time (an import's rows run the same texts again and again), and
// never past that transaction's end, committed or rolled back: through a
// pooler the next transaction may run on another server connection.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

#include "entry_procedure_store.h"
#include "store/procedures/registry.h"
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

// A connection asked to ready the procedures of a new record ahead (as the
// registration window does once it lists its year) holds their statements
// prepared: the clerk's first number, reservation and save prepare none.
class ReadiedProcedures : public EntryProcedureStore {
  protected:
    ado::Rowset call(Database& db, const std::string& name, const std::vector<Variant>& values) {
        return system_procedures().call(db, name, typed(values), now).value_or(ado::Rowset{});
    }
    // A new record dated `date`: its number asked, reserved, shown, checked
    // against its holders and written, a reservation released, and the
    // record's last writer asked, as its edit's save asks.
    void new_record(Database& db, const std::string& date) {
        const int orders = register_of(1);
        const std::string number =
            call(db, "prdok_Registro_numerio_max", {orders, date, kDemoCompanyId, "-", 0, 0})
                .rows[0][0]
                .to_string();
        const int id = call(db, "prdok_Registro_rezervacija", {0, orders, number, 3, kDemoCompanyId, 0, date})
                           .rows[0][0]
                           .to_long();
        ASSERT_GT(id, 0);
        call(db, "prdok_Registro_rezervacijos_numeris", {id});
        call(db, "prdok_Registro_numerio_irasai", {orders, date, number, 0, 0});
        const std::vector<Variant> values =
            entry_write_values(id, orders, date, number, {{20, std::string("Dėl bandymo")}});
        EXPECT_EQ(call(db, "prdok_Registro_irasymas_su_ID", values).rows[0][0].to_long(), id);
        call(db, "prdok_Registro_rezervacijos_panaikinimas", {id + 1000});
        EXPECT_EQ(call(db, "prdok_Registro_keitimas", {id}).rows.size(), 1U);
    }
    const std::vector<std::string> names{"prdok_Registro_numerio_max",
                                         "prdok_Registro_rezervacija",
                                         "prdok_Registro_rezervacijos_numeris",
                                         "prdok_Registro_numerio_irasai",
                                         "prdok_Registro_irasymas_su_ID",
                                         "prdok_Registro_rezervacijos_panaikinimas",
                                         "prdok_Registro_keitimas"};
};

TEST_F(ReadiedProcedures, ANewRecordsFirstCallsFindTheirStatementsPrepared) {
    // Unreadied, the first calls prepare their statements as they go: between
    // the demo's 5 and 9 January (a sub-number), and after its last record.
    {
        Database db = open_store();
        const std::size_t before = db.kept_prepared();
        new_record(db, day(1, 7));
        EXPECT_GT(db.kept_prepared(), before + 10);
    }
    Database db = open_store();
    system_procedures().prepare(db, names);
    const std::size_t readied = db.kept_prepared();
    system_procedures().prepare(db, names);
    EXPECT_EQ(db.kept_prepared(), readied) << "prepared once";
    for (const std::string& date : {day(1, 7), day(2, 1)}) {
        SCOPED_TRACE(date);
        new_record(db, date);
        EXPECT_EQ(db.kept_prepared(), readied);
    }
}

}  // namespace
}  // namespace velmora::store::testing
