#pragma once
// The registration window on a demo store of 2024 (one company, a register of
// every kind numbered 1..13 in the order of the kinds), the clock fixed in the
// middle of that year, the user's values as the start-up leaves them, message
// boxes recorded by the driver and the component's log collected.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/message_catalogue.h"
#include "common/module_values.h"
#include "common/window_registry.h"
#include "data/data_values.h"
#include "data/registration_values.h"
#include "platform/ado/connection.h"
#include "platform/log/log.h"
#include "platform/settings/clock.h"
#include "platform/settings/regional.h"
#include "platform/ui/driver.h"
#include "platform/ui/toolkit.h"
#include "registration/registration_window.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/temp_dir.h"

namespace velmora {

struct RegistrationWindow : ::testing::Test {
    static constexpr int kYear = 2024;

    testing::TempDir dir;
    std::string path = dir.file("demo.db");
    ui::Driver user;
    std::vector<std::string> log;
    std::mutex log_mutex;
    log::Sink previous_sink;

    RegistrationWindow() {
        reset_module_values();
        reset_data_values();
        reset_registration_values();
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
        m.mVartotojo_imone = "UAB „Pavyzdys“";
        m.mModulio_data = "2024-01-12";
        m.mModifikatorius = 1;
        m.mRezervuoti_tik_naujus = true;
    }
    ~RegistrationWindow() override {
        release_windows();
        reset_registration_values();
        reset_data_values();
        reset_module_values();
        ui::reset_toolkit();
        settings::set_short_date_format(std::nullopt);
        settings::use_system_clock();
        log::set_sink(previous_sink);
    }

    // The thread's registration window, as the dispatcher makes it.
    frm_reg_Registras& window() {
        auto* w = dynamic_cast<frm_reg_Registras*>(window_instance("frm_reg_Registras"));
        if (!w) throw std::logic_error("the registration window is not registered");
        return *w;
    }
    frm_reg_Registras& open() {
        frm_reg_Registras& w = window();
        w.Show();
        return w;
    }
    // The row of the register combo that holds `kind`.
    int row_of(std::int32_t kind) {
        const auto& kinds = store::kRegisterKinds;
        return static_cast<int>(std::find(std::begin(kinds), std::end(kinds), kind) - std::begin(kinds));
    }
    // The register switch, as the side pick list makes it: the row chosen from code.
    void switch_to(std::int32_t kind) { window().b_Registras.ListIndex(row_of(kind)); }

    // The routines not built yet that were called, in order.
    std::vector<std::string> not_built() const {
        std::vector<std::string> out;
        const std::string marker = "not built yet: ";
        for (const auto& line : log)
            if (line.rfind(marker, 0) == 0) out.push_back(line.substr(marker.size()));
        return out;
    }
    bool called(const std::string& routine) const {
        const auto calls = not_built();
        return std::find(calls.begin(), calls.end(), routine) != calls.end();
    }

    // A statement on the store file, as an administrator would run it.
    Variant sql(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database db = store::open_database(path);
        return db.scalar(statement, values);
    }
    void execute(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database db = store::open_database(path);
        db.execute(statement, values);
    }
    std::int32_t register_id(std::int32_t kind) {
        return sql("SELECT id FROM registers WHERE kind = $1", {kind}).to_long();
    }
};

}  // namespace velmora
