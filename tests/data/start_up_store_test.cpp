// The start-up procedures through the executors on a real store of the
// run's engine.

#include <gtest/gtest.h>

#include "data/data_values.h"
#include "data/start_up.h"
#include "data_fixture.h"
#include "support/test_providers.h"
#include "support/test_store.h"

namespace velmora {
namespace {

struct StoreStartUp : ::testing::Test {
    testing::TestStore store{2026};
    std::shared_ptr<test_support::FaultyProvider> faults =
        std::make_shared<test_support::FaultyProvider>(store.provider());
    std::unique_ptr<test_support::RegisteredProvider> registered;
    std::shared_ptr<BoxRecorder> recorder = std::make_shared<BoxRecorder>();
    std::shared_ptr<ui::MessageBoxService> previous;

    StoreStartUp() {
        registered = std::make_unique<test_support::RegisteredProvider>(faults, store.settings());
        reset_data_values();
        previous = ui::set_message_box_service(recorder);
        data_values().mJungtis = std::make_shared<ado::Connection>(registered->connection_string());
        data_values().mJungtis->open();
    }
    ~StoreStartUp() override {
        reset_data_values();
        ui::set_message_box_service(previous);
    }
};

TEST_F(StoreStartUp, ListsTheDemoCompanysThirteenRegisters) {
    ASSERT_TRUE(Elektroninio_saraso_skaitymas(1));
    auto& rs = *data_values().mRinkinys;
    EXPECT_EQ(rs.record_count(), 13);
    std::vector<int> kinds;
    for (rs.move_first(); !rs.eof(); rs.move_next()) {
        EXPECT_FALSE(rs.field(0).to_string().empty());
        EXPECT_GT(rs.field(2).to_long(), 0);
        kinds.push_back(rs.field(5).to_long());
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 7, 8, 10, 32, 38, 39, 40, 44, 60}));
    EXPECT_FALSE(Elektroninio_saraso_skaitymas(2));
    EXPECT_TRUE(recorder->boxes.empty());
}

TEST_F(StoreStartUp, ADroppedConnectionIsHealedByTheRetry) {
    faults->drop_connections();
    EXPECT_TRUE(Elektroninio_saraso_skaitymas(1));
    EXPECT_TRUE(recorder->boxes.empty());
    faults->drop_connections();
    Importo_populiarinimas(21, 1);
    ASSERT_EQ(recorder->boxes.size(), 1u);
    EXPECT_EQ(recorder->boxes[0].title.value_or(""), "ERROR");
}

}  // namespace
}  // namespace velmora
