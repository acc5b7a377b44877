#pragma once
// The demo windows of a fixture (support/demo_windows.h) on a demo store of
// the test run's engine (support/test_store.h; pg.<test> on the server): the
// windows' connection is the store's, and the fixture reads and changes the
// store's rows through `stored` and `store_execute`, as an administrator does.

#include <memory>
#include <string>
#include <vector>

#include "data/data_values.h"
#include "platform/ado/connection.h"
#include "store/sql/database.h"
#include "support/test_store.h"

namespace velmora {

template <class Windows>
struct WindowsOnStore : Windows {
    testing::TestStore engine{Windows::kYear};

    WindowsOnStore() {
        data_values().mJungtis = std::make_shared<ado::Connection>(engine.connection_string());
        data_values().mJungtis->open();
    }

    Variant stored(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database db = engine.open();
        return db.scalar(statement, values);
    }
    void store_execute(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database db = engine.open();
        db.execute(statement, values);
    }
};

}  // namespace velmora
