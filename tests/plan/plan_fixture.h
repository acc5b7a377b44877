/*
 * Sets up each plan-window test on a fresh demo database in a temporary folder. Every shared value
 * block and the toolkit are reset, the clock is fixed inside kYear and log messages go into `log`.
 * The constructor opens the window's connection in data_values before any window exists. The
 * destructor releases the windows first, then undoes each setting. Tests reach the window through
 * window() or open() and read its lists through listed() and rows(). They check or change the
 * store through sql() and execute(), which open their own database on the same file. add_group and
 * add_case_file write nodes straight into the store and enter them in the plan of the fixed year.
 */
#pragma once
// The documentation plan on a demo store of 2024 (groups 1..3, case files
// 1.1-1.6, 2.1-2.5, 3.1-3.2, all in the plan of 2024), the clock fixed in the
// middle of that year, message boxes recorded by the driver.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/message_catalogue.h"
#include "common/module_values.h"
#include "common/window_registry.h"
#include "data/data_values.h"
#include "data/registration_values.h"
#include "plan/plan_values.h"
#include "plan/plan_window.h"
#include "platform/ado/connection.h"
#include "platform/log/log.h"
#include "platform/settings/clock.h"
#include "platform/settings/regional.h"
#include "platform/ui/driver.h"
#include "platform/ui/toolkit.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/temp_dir.h"

namespace velmora {

struct PlanWindow : ::testing::Test {
    static constexpr int kYear = 2024;

    // dir must stay declared before path, because path is built from dir.file when the fixture's
    // members are initialised.
    testing::TempDir dir;
    std::string path = dir.file("demo.db");
    ui::Driver user;
    // Filled by the sink installed in the constructor, one entry per logged message.
    std::vector<std::string> log;
    log::Sink previous_sink;

    PlanWindow() {
        reset_module_values();
        reset_data_values();
        reset_registration_values();
        reset_plan_values();
        ui::reset_toolkit();
        settings::set_fixed_clock(DateTime{kYear, 6, 15, 10, 0, 0});
        settings::set_short_date_format("yyyy-MM-dd");
        // The sink captures this, so the destructor must put previous_sink back before the fixture
        // is destroyed.
        previous_sink = log::set_sink([this](log::Level, std::string_view m) { log.emplace_back(m); });
        store::register_sqlite_provider();
        store::create_demo_database(path, kYear);
        // The window's own connection; sql() and execute() open separate databases on the same
        // path.
        data_values().mJungtis = std::make_shared<ado::Connection>(store::sqlite_connection_string(path));
        data_values().mJungtis->open();
        Pranesimu_inicializacija();
        auto& m = module_values();
        m.mImones_ID = store::kDemoCompanyId;
        m.mVartotojo_imone = "UAB „Pavyzdys“";
        m.mModulio_data = "2024-01-12";
        m.mModifikatorius = 1;
    }
    ~PlanWindow() override {
        // Windows are released before the value blocks and settings they read are reset.
        release_windows();
        reset_plan_values();
        reset_registration_values();
        reset_data_values();
        reset_module_values();
        ui::reset_toolkit();
        settings::set_short_date_format(std::nullopt);
        settings::use_system_clock();
        log::set_sink(previous_sink);
    }

    // The thread's plan window, as the dispatcher makes it.
    frm_reg_bylos& window() {
        // The registry is asked for the window by name; a missing entry or one of another type is
        // a setup error and throws.
        auto* w = dynamic_cast<frm_reg_bylos*>(window_instance("frm_reg_bylos"));
        if (!w) throw std::logic_error("the plan window is not registered");
        return *w;
    }
    frm_reg_bylos& open() {
        frm_reg_bylos& w = window();
        w.Show();
        return w;
    }

    // The item texts of the case-file list, top down.
    std::vector<std::string> listed(const frm_reg_bylos& w) const {
        std::vector<std::string> out;
        const auto& items = w.lv_Bylu_sarasas.ListItems();
        // ListItems is 1-based, while rows() reads a combo from index 0.
        for (int i = 1; i <= items.Count(); ++i) out.push_back(items(i).Text());
        return out;
    }
    std::vector<std::string> rows(const ui::ComboBox& c) const {
        std::vector<std::string> out;
        for (int i = 0; i < c.ListCount(); ++i) out.push_back(c.List(i));
        return out;
    }
    // The texts of the message boxes shown so far.
    std::vector<std::string> box_texts() const {
        std::vector<std::string> out;
        for (const auto& b : user.boxes()) out.push_back(b.request.text);
        return out;
    }

    Variant sql(const std::string& statement, const std::vector<Variant>& values = {}) {
        // Each call opens its own database on path for the one statement and leaves the window's
        // connection alone.
        store::Database db = store::open_database(path);
        return db.scalar(statement, values);
    }
    void execute(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database db = store::open_database(path);
        db.execute(statement, values);
    }
    std::int32_t node_id(const std::string& index) {
        // Only nodes with an empty deleted_at count. For example, "2.3" finds case file 2.3 and
        // "2" finds group 2.
        return sql("SELECT id FROM plan_nodes WHERE index_text = $1 AND deleted_at = ''", {index}).to_long();
    }
    // A case file saved straight into the store, in the plan of 2024.
    void add_case_file(const std::string& index, int group_number, const std::string& title = "Byla") {
        // node_kind is -1 for an index with no point, such as "3", and 0 otherwise, such as
        // "3.12". The index also serves as sort_key, and the group is found by its number's index
        // text.
        execute(
            "INSERT INTO plan_nodes (company_id, node_kind, group_id, index_text, title, sort_key, "
            "created_at)"
            " VALUES (1, $1, $2, $3, $4, $5, '')",
            {index.find('.') == std::string::npos ? -1 : 0, node_id(std::to_string(group_number)), index,
             title, index});
        // The new node is taken to be the one with the highest id, so no insert may come between
        // these two statements.
        execute("INSERT INTO plan_years (node_id, year, active) VALUES ($1, 2024, 1)",
                {sql("SELECT MAX(id) FROM plan_nodes").to_long()});
    }
    void add_group(int number, const std::string& title) {
        // Groups are node_kind 1, with the number's text as both index_text and sort_key; number 7
        // gives "7".
        execute(
            "INSERT INTO plan_nodes (company_id, node_kind, number, index_text, title, sort_key, created_at)"
            " VALUES (1, 1, $1, $2, $3, $2, '')",
            {number, std::to_string(number), title});
        execute("INSERT INTO plan_years (node_id, year, active) VALUES ($1, 2024, 1)",
                {sql("SELECT MAX(id) FROM plan_nodes").to_long()});
    }
    std::int32_t item_id(int list, const std::string& text) {
        return sql("SELECT id FROM aux_items WHERE list_no = $1 AND text = $2", {list, text}).to_long();
    }
    // Whether the node is in the plan of the year.
    bool in_plan(std::int32_t id, int year) {
        // A node counts as planned only when it has an active row for that year.
        return sql("SELECT COUNT(*) FROM plan_years WHERE node_id = $1 AND year = $2 AND active = 1",
                   {id, year})
                   .to_long() > 0;
    }
};

}  // namespace velmora
