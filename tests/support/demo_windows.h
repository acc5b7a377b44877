#pragma once
// The component's windows on a demo store of 2024 (one company, a register of
// every kind numbered 1..13 in the order of the kinds, the plan of case files,
// employees and list items), the clock fixed in the middle of that year, the
// user's values as the start-up leaves them, message boxes and file dialogs
// answered by the driver and the component's log collected. Every subsystem's
// module values start afresh and the windows are released after each test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_catalogue.h"
#include "common/window_registry.h"
#include "data/contract_values.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "plan/plan_values.h"
#include "platform/ado/connection.h"
#include "platform/log/log.h"
#include "platform/settings/clock.h"
#include "platform/settings/regional.h"
#include "platform/ui/driver.h"
#include "platform/ui/toolkit.h"
#include "registers/list_editor_values.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/temp_dir.h"

namespace velmora {

struct DemoWindows : ::testing::Test {
    static constexpr int kYear = 2024;

    testing::TempDir dir;
    std::string path = dir.file("demo.db");
    ui::Driver user;
    std::vector<std::string> log;
    std::mutex log_mutex;
    log::Sink previous_sink;

    DemoWindows() {
        reset_values();
        ui::reset_toolkit();
        settings::set_fixed_clock(DateTime{kYear, 6, 15, 10, 0, 0});
        settings::set_short_date_format("yyyy-MM-dd");
        // Windows on other threads (the two-user tests) log too.
        previous_sink = log::set_sink([this](log::Level, std::string_view m) {
            std::lock_guard lock(log_mutex);
            log.emplace_back(m);
        });
        store::register_sqlite_provider();
        store::create_demo_database(path, kYear);
        data_values().mJungtis = std::make_shared<ado::Connection>(store::sqlite_connection_string(path));
        data_values().mJungtis->open();
        Pranesimu_inicializacija();
        auto& m = module_values();
        m.mImones_ID = store::kDemoCompanyId;
        m.mVartotojo_imone = store::kDemoCompanyName;
        m.mModulio_data = "2024-01-12";
        m.mModifikatorius = 1;
    }
    ~DemoWindows() override {
        release_windows();
        reset_values();
        ui::reset_toolkit();
        settings::set_short_date_format(std::nullopt);
        settings::use_system_clock();
        log::set_sink(previous_sink);
    }

    static void reset_values() {
        reset_module_values();
        reset_data_values();
        reset_registration_values();
        reset_plan_values();
        reset_list_editor_values();
        reset_contract_values();
    }

    // This thread's window of that name, as the dispatcher makes it.
    template <class Window>
    static Window& window_named(std::string_view name) {
        auto* w = dynamic_cast<Window*>(window_instance(name));
        if (!w) throw std::logic_error(std::string(name) + " is not registered");
        return *w;
    }

    // The texts of the message boxes shown so far, and the last one.
    std::vector<std::string> box_texts() const {
        std::vector<std::string> out;
        for (const auto& b : user.boxes()) out.push_back(b.request.text);
        return out;
    }
    std::string last_box() const { return user.boxes().empty() ? "" : user.boxes().back().request.text; }

    // A statement on the store file, as an administrator would run it.
    Variant sql(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database db = store::open_database(path);
        return db.scalar(statement, values);
    }
    void execute(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database db = store::open_database(path);
        db.execute(statement, values);
    }
};

}  // namespace velmora
