/*
 * Sets up a demo store on the run's engine and hands out the ways to reach it: a new provider, the
 * full connection string or just its settings, and a direct Database connection. make_store_older
 * rewrites a newest-version store's schema back to what version 8 had. The constructor registers
 * both engines' providers before creating anything, so either engine's connection string resolves
 * whichever engine the run uses.
 */
#include "support/test_store.h"

#include "store/demo/demo_database.h"
#include "store/provider/postgres_provider.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "support/pg_cluster.h"

namespace velmora::testing {

// path_ is built from folder_, so folder_ must stay declared before path_; on a server path_ is
// still computed but only the server address is used.
TestStore::TestStore(int year) : on_server_(testing_on_server()), path_(folder_.file("demo.db")) {
    store::register_sqlite_provider();
    store::register_postgres_provider();
    if (on_server_)
        server_ = PgCluster::shared().create_demo_database(year);
    else
        store::create_demo_database(path_, year);
}

std::shared_ptr<ado::Provider> TestStore::provider() const {
    if (on_server_) return std::make_shared<store::PostgresProvider>();
    return std::make_shared<store::SqliteProvider>();
}

std::string TestStore::connection_string() const {
    return on_server_ ? store::postgres_connection_string(server_) : store::sqlite_connection_string(path_);
}

std::string TestStore::settings() const {
    const std::string whole = connection_string();
    // Everything after the first ';', which drops the provider's name: "Provider=X;a=1;b=2" gives
    // "a=1;b=2". With no ';', npos + 1 wraps to 0 and the whole string comes back.
    return whole.substr(whole.find(';') + 1);
}

store::Database TestStore::open() const {
    return on_server_ ? store::open_server_database(server_) : store::open_database(path_);
}

void make_store_older(store::Database& db) {
    for (const char* table : {"registers", "plan_nodes", "aux_items", "contracts"})
        db.execute("ALTER TABLE " + std::string(table) + " DROP COLUMN row_version");
    db.execute("ALTER TABLE entries DROP COLUMN retired_from");
    // The date index as it was then, without the number's year and the ID,
    // with its statistics where the file's engine keeps them per index.
    db.execute("DROP INDEX entries_register_date");
    db.execute(
        "CREATE INDEX entries_register_date ON entries (register_id, state, registration_date, number_main,"
        " number_sub)");
    // ANALYZE with an index name runs only on SQLite; the server is not given this statement.
    if (db.engine() == store::Engine::Sqlite) db.execute("ANALYZE entries_register_date");
    db.execute("DROP TABLE running_imports");
    // Removes the migration records beyond version 8, matching the columns, index and table taken
    // away above.
    db.execute("DELETE FROM store_migrations WHERE version > 8");
}

}  // namespace velmora::testing
