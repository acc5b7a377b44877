#pragma once
// The data layer on an in-memory database behind a fault-injecting provider,
// mJungtis open on it, and the message boxes recorded.

#include <gtest/gtest.h>

#include "data/data_values.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/settings/clock.h"
#include "platform/ui/message_box.h"
#include "support/test_providers.h"

namespace velmora {

struct BoxRecorder : ui::MessageBoxService {
    std::vector<ui::MessageBoxRequest> boxes;
    ui::Answer show(const ui::MessageBoxRequest& request) override {
        boxes.push_back(request);
        return ui::Answer::Ok;
    }
    void beep() override {}
};

// Fixes the clock when constructed: a fixture's first member, so that the demo
// store made after it is written at the fixed moment.
struct FixedClock {
    explicit FixedClock(const DateTime& moment) { settings::set_fixed_clock(moment); }
};

struct DataTest : ::testing::Test {
    std::shared_ptr<test_support::MemoryProvider> memory = std::make_shared<test_support::MemoryProvider>();
    std::shared_ptr<test_support::FaultyProvider> faults =
        std::make_shared<test_support::FaultyProvider>(memory);
    test_support::RegisteredProvider registered{faults};
    std::shared_ptr<BoxRecorder> recorder = std::make_shared<BoxRecorder>();
    std::shared_ptr<ui::MessageBoxService> previous_service;

    DataTest() {
        reset_data_values();
        reset_registration_values();
        reset_module_values();
        previous_service = ui::set_message_box_service(recorder);
        data_values().mJungtis = std::make_shared<ado::Connection>(registered.connection_string());
        data_values().mJungtis->open();
    }
    ~DataTest() override {
        reset_data_values();
        reset_registration_values();
        reset_module_values();
        ui::set_message_box_service(previous_service);
    }

    const std::vector<ui::MessageBoxRequest>& boxes() const { return recorder->boxes; }
    const test_support::MemoryProvider::Call& last_call() const { return memory->calls().back(); }
    // A procedure that answers the given rows of one column.
    void define_rows(const std::string& name, std::vector<Variant> values) {
        memory->define(name, [values](const auto&) {
            ado::Rowset r{{"value"}, {}};
            for (const auto& v : values) r.rows.push_back({v});
            return r;
        });
    }
};

}  // namespace velmora
