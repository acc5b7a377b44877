#pragma once
// A demo store of the test run's engine (pg_cluster.h's testing_on_server()):
// a store file in a folder of its own, or a database of its own on the test
// server. Fixtures reach it through its provider, as a client does, and read
// or change its rows through the store's own SQL interface, as an
// administrator does.

#include <memory>
#include <string>

#include "platform/ado/provider.h"
#include "store/sql/database.h"
#include "store/sql/postgres_driver.h"
#include "support/temp_dir.h"

namespace velmora::testing {

class TestStore {
  public:
    explicit TestStore(int year);

    bool on_server() const { return on_server_; }
    // A new provider of the store's engine.
    std::shared_ptr<ado::Provider> provider() const;
    // The whole connection string, its provider the engine's registered one.
    std::string connection_string() const;
    // The connection string's settings after the provider's name.
    std::string settings() const;
    // A connection of the store's own SQL interface.
    store::Database open() const;
    // The server's database (on a server only), as its owner reaches it.
    const store::ServerAddress& server() const { return server_; }

  private:
    TempDir folder_;
    bool on_server_;
    std::string path_;
    store::ServerAddress server_;
};

// Takes a store of the newest version back to version 8, as the program of
// that version left it: the row versions of the rows beside the entries, the
// numbers retired from entries, the number's year in the date index and the
// notes of running imports are not there yet.
void make_store_older(store::Database& db);

}  // namespace velmora::testing
