// Row versions on the demo store: an edit's write and a delete carry the mark
// their client read the entry under, and neither undoes a write or delete
// made since. The vacation order (kind 4) shows that a refused write leaves its
// vacationer lines too.

#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "entry_procedure_store.h"
#include "platform/ado/errors.h"

namespace velmora::store::testing {
namespace {

class RowVersions : public EntryProcedureStore {
  protected:
    void SetUp() override {
        EntryProcedureStore::SetUp();
        orders = register_of(1);
        order =
            scalar("SELECT id FROM entries WHERE register_id = $1 AND number_main = 2", {orders}).to_long();
    }

    int mark() { return first("prdok_Irasu_versiju_zyma", {}).to_long(); }

    // The write of entry `id` of register `register_id` as an edit read under
    // `seen` (none: a new record's write), its title `title`, by user `user`.
    ado::Rowset write(int id, int register_id, const std::string& title, std::optional<int> seen,
                      int user = 3, std::map<int, Variant> slots = {}) {
        return write_on(*session, id, register_id, title, seen, user, std::move(slots));
    }
    // The same on session `on`.
    ado::Rowset write_on(ado::Session& on, int id, int register_id, const std::string& title,
                         std::optional<int> seen, int user = 3, std::map<int, Variant> slots = {}) {
        slots.try_emplace(16, user);
        slots.try_emplace(20, title);
        std::vector<Variant> values = entry_write_values(
            id, register_id, day(1, 5),
            scalar("SELECT number_text FROM entries WHERE id = $1", {id}).to_string(), slots);
        if (seen) values.push_back(*seen);
        std::optional<ado::Rowset> rows = on.call_procedure("prdok_Registro_irasymas_su_ID", typed(values));
        return rows ? *rows : ado::Rowset{};
    }
    int version_of(int id) { return scalar("SELECT row_version FROM entries WHERE id = $1", {id}).to_long(); }
    static int id_of(const ado::Rowset& answer) { return answer.rows.at(0).at(0).to_long(); }
    std::string title_of(int id) {
        const Variant v = scalar("SELECT antraste FROM entries WHERE id = $1", {id});
        return v.is_empty() ? "(none)" : v.to_string();
    }

    int orders = 0;
    int order = 0;
};

TEST_F(RowVersions, EveryWriteTakesTheNextVersionAndAnEditUnderItsMarkIsWritten) {
    const int read = mark();
    const ado::Rowset first_save = write(order, orders, "Pirmas", read);
    ASSERT_EQ(id_of(first_save), order);
    const int version = first_save.rows[0].at(1).to_long();
    EXPECT_GT(version, read);
    EXPECT_EQ(scalar("SELECT row_version FROM entries WHERE id = $1", {order}).to_long(), version);
    EXPECT_EQ(mark(), version);
    // The writer edits again under the version its save answered.
    EXPECT_EQ(id_of(write(order, orders, "Antras", version)), order);
    EXPECT_EQ(title_of(order), "Antras");
    // A write without a mark (the import, an older client) checks nothing.
    EXPECT_EQ(id_of(write(order, orders, "Trečias", std::nullopt)), order);
}

// An import on a session of its own, open: on a server it holds its register
// alone, so another register's write goes through while it runs and a write
// of its register is refused at once, naming the importing user (on a file
// both would wait for the file's lock). Its rows take no number of their own
// (the counter stays free for the others): once it commits, a window that
// notes the mark and reads them edits them as any other row.
TEST_F(RowVersions, AnImportHoldsItsRegisterAloneAndItsRowsKeepTheCheck) {
    const auto importer = open();
    importer->begin_named_transaction(kImportWork);
    const int imported = id_of(write_on(*importer, 0, orders, "Importuotas", std::nullopt));
    ASSERT_GT(imported, 0);
    if (on_server) {
        EXPECT_GT(id_of(write(0, register_of(2), "Kito registro", std::nullopt)), 0);
        try {
            write(0, orders, "To paties registro", std::nullopt);
            ADD_FAILURE() << "a write of the importing register went through";
        } catch (const ado::StoreHeld& e) {
            EXPECT_TRUE(e.importing);
            EXPECT_EQ(e.holder, server.user);
        }
    }
    importer->commit_transaction();
    const int read = mark();
    EXPECT_LE(version_of(imported), read);
    EXPECT_EQ(id_of(write(imported, orders, "Pataisytas", read)), imported);
    EXPECT_EQ(title_of(imported), "Pataisytas");
    EXPECT_GT(version_of(imported), read);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM entries WHERE antraste = 'To paties registro'").to_long(), 0);
}

TEST_F(RowVersions, AnEditReadBeforeAnotherWriteOrDeleteWritesNothing) {
    const int read_by_a = mark();
    ASSERT_EQ(id_of(write(order, orders, "B pakeitė", mark(), 5)), order);
    const std::string after_b =
        scalar("SELECT modified_at || row_version FROM entries WHERE id = $1", {order}).to_string();

    EXPECT_EQ(id_of(write(order, orders, "A senas", read_by_a)), -1) << "changed by another";
    EXPECT_EQ(id_of(write(order, orders, "A be žymės", 0)), -1)
        << "no mark read: every row counts as changed";
    EXPECT_EQ(title_of(order), "B pakeitė");
    EXPECT_EQ(scalar("SELECT modified_at || row_version FROM entries WHERE id = $1", {order}).to_string(),
              after_b);
    const ado::Rowset who = run("prdok_Registro_keitimas", {order});
    ASSERT_EQ(who.rows.size(), 1u);
    EXPECT_EQ(who.rows[0][0].to_long(), 5);
    EXPECT_EQ(who.rows[0][1].to_string(),
              scalar("SELECT first_name || ' ' || surname FROM employees WHERE id = 5").to_string());
    EXPECT_EQ(who.rows[0][2].to_string(),
              scalar("SELECT modified_at FROM entries WHERE id = $1", {order}).to_string());
    EXPECT_FALSE(who.rows[0][2].to_string().empty());

    // B deletes it: A's write under its old mark brings nothing back.
    ASSERT_EQ(first("prdok_Registro_trinimas", {order, 5, mark()}).to_string(), "OK");
    const int entries = scalar("SELECT COUNT(*) FROM entries").to_long();
    EXPECT_EQ(id_of(write(order, orders, "A senas", read_by_a)), -2) << "deleted by another";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM entries").to_long(), entries);
    EXPECT_EQ(title_of(order), "(none)");
    EXPECT_TRUE(run("prdok_Registro_keitimas", {order}).rows.empty());
}

TEST_F(RowVersions, ADeleteReadBeforeAnotherWriteLeavesTheEntry) {
    const int read_by_a = mark();
    ASSERT_EQ(id_of(write(order, orders, "B pakeitė", mark(), 5)), order);
    EXPECT_EQ(first("prdok_Registro_trinimas", {order, 3, read_by_a}).to_string(), "PAKEISTA");
    EXPECT_EQ(title_of(order), "B pakeitė");
    // Read again, the delete goes through; without a mark it always did.
    EXPECT_EQ(first("prdok_Registro_trinimas", {order, 3, mark()}).to_string(), "OK");
    EXPECT_EQ(first("prdok_Registro_trinimas", {order, 3, mark()}).to_string(), "NERASTA");
}

TEST_F(RowVersions, ARefusedVacationOrderKeepsItsVacationerLines) {
    const int vacations = register_of(4);
    const int vacation_order = scalar("SELECT id FROM entries WHERE register_id = $1", {vacations}).to_long();
    const auto lines = [&] {
        std::string out;
        for (const auto& row :
             open_store()
                 .query("SELECT * FROM vacationers WHERE order_entry_id = $1 ORDER BY id", {vacation_order})
                 .rows)
            for (const Variant& v : row) out += v.to_string() + "|";
        return out;
    };
    const int read_by_a = mark();
    const std::string before = lines();
    ASSERT_FALSE(before.empty());
    // B saves the order with its one vacationer; A's write without any
    // vacationer (which would drop the line) is refused.
    const std::string vacationer =
        scalar("SELECT nedarbingumo_numeris FROM entries WHERE id = $1", {vacation_order}).to_string();
    ASSERT_EQ(id_of(write(vacation_order, vacations, "", mark(), 5, {{14, vacationer}})), vacation_order);
    EXPECT_EQ(id_of(write(vacation_order, vacations, "", read_by_a, 3, {{14, std::string()}})), -1);
    EXPECT_EQ(lines(), before);
}

// The other rows two clerks edit, by the procedures their windows call: an
// edit or delete read before another clerk's write is refused and writes
// nothing; the writer and moment come from the row.
TEST_F(RowVersions, ARenameOrDeleteOfAListItemReadBeforeAnotherIsRefused) {
    const int item =
        first("prdok_Pagalbines_registracija_VB", {std::string("Ketvirtis"), 0, 12, kDemoCompanyId, 0})
            .to_long();
    const int read_by_a = mark();
    ASSERT_EQ(first("prdok_Pagalbines_redagavimas", {item, std::string("Mėnuo"), mark(), 5}).to_string(),
              "OK");
    const std::string after_b =
        scalar("SELECT text || row_version FROM aux_items WHERE id = $1", {item}).to_string();
    EXPECT_EQ(
        first("prdok_Pagalbines_redagavimas", {item, std::string("Pusmetis"), read_by_a, 3}).to_string(),
        "PAKEISTA");
    EXPECT_EQ(first("prdok_Pagalbines_trinimas", {item, 12, read_by_a}).to_string(), "PAKEISTA");
    EXPECT_EQ(scalar("SELECT text || row_version FROM aux_items WHERE id = $1", {item}).to_string(), after_b);
    const ado::Rowset who = run("prdok_Eilutes_keitimas", {std::string("aux_items"), item});
    ASSERT_EQ(who.rows.size(), 1u);
    EXPECT_EQ(who.rows[0][0].to_long(), 5);
    EXPECT_FALSE(who.rows[0][1].to_string().empty());

    // B deletes it: A's rename brings nothing back, A's delete is told.
    ASSERT_EQ(first("prdok_Pagalbines_trinimas", {item, 12, mark()}).to_string(), "OK");
    EXPECT_EQ(
        first("prdok_Pagalbines_redagavimas", {item, std::string("Pusmetis"), read_by_a, 3}).to_string(),
        "NERASTA");
    EXPECT_EQ(first("prdok_Pagalbines_trinimas", {item, 12, read_by_a}).to_string(), "NERASTA");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM aux_items WHERE id = $1", {item}).to_long(), 0);
    EXPECT_TRUE(run("prdok_Eilutes_keitimas", {std::string("aux_items"), item}).rows.empty());
}

// Only the versioned tables answer: a client's table name is never composed
// into SQL otherwise.
TEST_F(RowVersions, WhoChangedARowAnswersForVersionedTablesOnly) {
    const int contract = scalar("SELECT MIN(id) FROM contracts").to_long();
    EXPECT_EQ(run("prdok_Eilutes_keitimas", {std::string("contracts"), contract}).rows.size(), 1u);
    for (const char* other : {"employees", "row_versions", "contracts c; DELETE FROM contracts", ""})
        EXPECT_TRUE(run("prdok_Eilutes_keitimas", {std::string(other), contract}).rows.empty()) << other;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM contracts WHERE id = $1", {contract}).to_long(), 1);
}

// A contract another clerk saved since it was read is neither deleted nor
// overwritten by the register's contract delete.
TEST_F(RowVersions, AContractDeleteReadBeforeAnotherSaveLeavesTheContract) {
    const ado::Rowset contract = open_store().query("SELECT id, entry_id FROM contracts");
    ASSERT_FALSE(contract.rows.empty());
    const int id = contract.rows[0][0].to_long(), entry = contract.rows[0][1].to_long();
    const int read_by_a = mark();
    open_store().execute("UPDATE contracts SET pay = 'B', row_version = $2 WHERE id = $1",
                         {id, read_by_a + 1});
    open_store().execute("UPDATE row_versions SET last_version = $1", {read_by_a + 1});
    EXPECT_EQ(first("prdok_DS_trinimas", {entry, 3, read_by_a}).to_string(), "PAKEISTA");
    EXPECT_EQ(scalar("SELECT pay FROM contracts WHERE id = $1", {id}).to_string(), "B");
    EXPECT_EQ(first("prdok_DS_trinimas", {entry, 3, mark()}).to_string(), "OK");
}

}  // namespace
}  // namespace velmora::store::testing
