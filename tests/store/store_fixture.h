#pragma once
// A demo store of its own, reached as a client reaches it: through its
// provider, by procedure name and positional values. The engine is the test
// run's (support/pg_cluster.h): a SQLite file in a folder of its own, or a
// database of its own on the test server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ado/provider.h"
#include "store/demo/demo_database.h"
#include "store/provider/postgres_provider.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/values.h"
#include "support/pg_cluster.h"
#include "support/temp_dir.h"

namespace velmora::store::testing {

inline ado::Parameter param(const std::string& name, Variant value,
                            ado::DataType type = ado::DataType::Integer, int size = 0) {
    return ado::Parameter{name, type, size, std::move(value)};
}

class DemoStore : public ::testing::Test {
  protected:
    void SetUp() override {
        register_sqlite_provider();
        register_postgres_provider();
        if (on_server) {
            server = velmora::testing::PgCluster::shared().create_demo_database(year);
            connection = postgres_connection_string(server);
        } else {
            create_demo_database(path, year);
            connection = sqlite_connection_string(path);
        }
    }

    std::unique_ptr<ado::Session> open() {
        const auto settings = ado::ConnectionString::parse(connection);
        return ado::find_provider(settings.provider())->open(settings);
    }

    // A provider of the test's engine over `registry` (which must outlive it).
    std::unique_ptr<ado::Provider> provider_of(const Registry& registry) const {
        if (on_server) return std::make_unique<PostgresProvider>(registry);
        return std::make_unique<SqliteProvider>(registry);
    }

    // A connection of the store's own SQL interface to the same database.
    Database open_store() { return on_server ? open_server_database(server) : open_database(path); }

    velmora::testing::TempDir folder;
    std::string path = folder.file("demo.db");
    int year = local_now().year;
    const bool on_server = velmora::testing::testing_on_server();
    ServerAddress server;
    std::string connection;
};

}  // namespace velmora::store::testing
