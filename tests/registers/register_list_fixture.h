#pragma once
// The register list on a demo store of 2024 (13 registers numbered 1..13, all
// electronic and linked to a case file), the clock fixed in the middle of that
// year, the user's values as the start-up leaves them, message boxes and file
// dialogs answered by the driver and the component's log collected.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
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
#include "registers/register_list_window.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/temp_dir.h"

namespace velmora {

struct RegisterList : ::testing::Test {
    static constexpr int kYear = 2024;

    testing::TempDir dir;
    std::string path = dir.file("demo.db");
    ui::Driver user;
    std::vector<std::string> log;
    log::Sink previous_sink;

    RegisterList() {
        reset_module_values();
        reset_data_values();
        reset_registration_values();
        ui::reset_toolkit();
        settings::set_fixed_clock(DateTime{kYear, 6, 15, 10, 0, 0});
        settings::set_short_date_format("yyyy-MM-dd");
        previous_sink = log::set_sink([this](log::Level, std::string_view m) { log.emplace_back(m); });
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
    }
    ~RegisterList() override {
        release_windows();
        reset_registration_values();
        reset_data_values();
        reset_module_values();
        ui::reset_toolkit();
        settings::set_short_date_format(std::nullopt);
        settings::use_system_clock();
        log::set_sink(previous_sink);
    }

    // The thread's register list, as the dispatcher makes it.
    frm_reg_Registru_sarasas& window() {
        auto* w = dynamic_cast<frm_reg_Registru_sarasas*>(window_instance("frm_reg_Registru_sarasas"));
        if (!w) throw std::logic_error("the register list is not registered");
        return *w;
    }
    frm_reg_Registru_sarasas& open() {
        frm_reg_Registru_sarasas& w = window();
        w.Show();
        return w;
    }

    // The list's column of every row, top to bottom.
    std::vector<std::string> column(int c) {
        std::vector<std::string> out;
        const auto& items = window().lv_Sarasas.ListItems();
        for (int i = 1; i <= items.Count(); ++i)
            out.push_back(c == 0 ? items.Item(i).Text() : items.Item(i).SubItems(c));
        return out;
    }
    std::string last_box() const { return user.boxes().empty() ? "" : user.boxes().back().request.text; }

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
