#pragma once
// The data layer on a real demo store of the run's engine
// (support/test_store.h): mJungtis open through its provider behind a
// fault-injecting one, the message boxes
// recorded, the module values of every layer reset, the clock fixed at noon on
// 1 June of the demo's year, and the short date written yyyy-mm-dd.

#include <gtest/gtest.h>

#include <functional>

#include "data/data_values.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "data_fixture.h"
#include "platform/settings/clock.h"
#include "platform/settings/regional.h"
#include "store/demo/demo_database.h"
#include "store/values.h"
#include "support/test_providers.h"
#include "support/test_store.h"

namespace velmora {

struct EntryStoreTest : ::testing::Test {
    int year = store::local_now().year;
    FixedClock clock{DateTime{year, 6, 1, 12, 0, 0}};
    testing::TestStore store{year};
    std::shared_ptr<test_support::FaultyProvider> faults =
        std::make_shared<test_support::FaultyProvider>(store.provider());
    std::unique_ptr<test_support::RegisteredProvider> registered;
    // The store's provider alone, for users on threads of their own (the
    // fault-injecting one serves one thread).
    std::unique_ptr<test_support::RegisteredProvider> plain;
    std::shared_ptr<BoxRecorder> recorder = std::make_shared<BoxRecorder>();
    std::shared_ptr<ui::MessageBoxService> previous;

    EntryStoreTest() {
        settings::set_short_date_format("yyyy-MM-dd");
        registered = std::make_unique<test_support::RegisteredProvider>(faults, store.settings());
        plain = std::make_unique<test_support::RegisteredProvider>(store.provider(), store.settings());
        reset_all();
        previous = ui::set_message_box_service(recorder);
        module_values().mDatos_skirtukas = "-";
        module_values().mImones_ID = store::kDemoCompanyId;
        module_values().mRezervuoti_tik_naujus = true;
        connect();
    }
    ~EntryStoreTest() override {
        reset_all();
        ui::set_message_box_service(previous);
        settings::set_short_date_format(std::nullopt);
        settings::use_system_clock();
    }

    static void reset_all() {
        reset_data_values();
        reset_registration_values();
        reset_module_values();
    }
    // Opens mJungtis of this thread on the demo store.
    void connect() {
        data_values().mJungtis = std::make_shared<ado::Connection>(registered->connection_string());
        data_values().mJungtis->open();
    }

    // Runs `work` as another user: on this thread with module values of its
    // own, connected to the store; answers the message boxes it showed.
    std::size_t as_user(const std::function<void()>& work) {
        reset_all();
        auto boxes = std::make_shared<BoxRecorder>();
        auto before = ui::set_message_box_service(boxes);
        module_values().mDatos_skirtukas = "-";
        module_values().mImones_ID = store::kDemoCompanyId;
        module_values().mRezervuoti_tik_naujus = true;
        data_values().mJungtis = std::make_shared<ado::Connection>(plain->connection_string());
        data_values().mJungtis->open();
        work();
        reset_all();
        ui::set_message_box_service(before);
        return boxes->boxes.size();
    }

    Variant scalar(const std::string& sql, const std::vector<Variant>& values = {}) {
        return store.open().scalar(sql, values);
    }
    int register_of(int kind) { return scalar("SELECT id FROM registers WHERE kind = $1", {kind}).to_long(); }
    int item(int list, const std::string& text) {
        return scalar("SELECT id FROM aux_items WHERE list_no = $1 AND text = $2", {list, text}).to_long();
    }
    int employee(const std::string& first_name) {
        return scalar("SELECT id FROM employees WHERE first_name = $1", {first_name}).to_long();
    }
    std::string day(int month, int d) const { return store::date_text(DateTime{year, month, d}); }

    const std::vector<ui::MessageBoxRequest>& boxes() const { return recorder->boxes; }
};

}  // namespace velmora
