#pragma once
// A demo store in a folder of its own, reached as a client reaches it: through
// the "VelmoraSQLite" provider, by procedure name and positional values.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ado/provider.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/values.h"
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
        create_demo_database(path, year);
    }

    std::unique_ptr<ado::Session> open() {
        return ado::find_provider(kSqliteProviderName)
            ->open(ado::ConnectionString::parse(sqlite_connection_string(path)));
    }

    velmora::testing::TempDir folder;
    std::string path = folder.file("demo.db");
    int year = local_now().year;
};

}  // namespace velmora::store::testing
