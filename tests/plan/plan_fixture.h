#pragma once
// The documentation plan on a demo store of 2024 (groups 1..3, case files
// 1.1-1.6, 2.1-2.5, 3.1-3.2, all in the plan of 2024), the clock fixed in the
// middle of that year, message boxes recorded by the driver.

#include <string>
#include <vector>

#include "plan/plan_values.h"
#include "plan/plan_window.h"
#include "support/demo_windows.h"

namespace velmora {

struct PlanWindow : DemoWindows {
    // The thread's window, as the dispatcher makes it.
    frm_reg_bylos& window() { return window_named<frm_reg_bylos>("frm_reg_bylos"); }
    frm_reg_bylos& open() {
        frm_reg_bylos& w = window();
        w.Show();
        return w;
    }

    // The item texts of the case-file list, top down.
    std::vector<std::string> listed(const frm_reg_bylos& w) const {
        std::vector<std::string> out;
        const auto& items = w.lv_Bylu_sarasas.ListItems();
        for (int i = 1; i <= items.Count(); ++i) out.push_back(items(i).Text());
        return out;
    }
    std::vector<std::string> rows(const ui::ComboBox& c) const {
        std::vector<std::string> out;
        for (int i = 0; i < c.ListCount(); ++i) out.push_back(c.List(i));
        return out;
    }

    std::int32_t node_id(const std::string& index) {
        return sql("SELECT id FROM plan_nodes WHERE index_text = $1 AND deleted_at = ''", {index}).to_long();
    }
    // A case file saved straight into the store, in the plan of 2024.
    void add_case_file(const std::string& index, int group_number, const std::string& title = "Byla") {
        execute(
            "INSERT INTO plan_nodes (company_id, node_kind, group_id, index_text, title, sort_key, "
            "created_at)"
            " VALUES (1, $1, $2, $3, $4, $5, '')",
            {index.find('.') == std::string::npos ? -1 : 0, node_id(std::to_string(group_number)), index,
             title, index});
        execute("INSERT INTO plan_years (node_id, year, active) VALUES ($1, 2024, 1)",
                {sql("SELECT MAX(id) FROM plan_nodes").to_long()});
    }
    void add_group(int number, const std::string& title) {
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
        return sql("SELECT COUNT(*) FROM plan_years WHERE node_id = $1 AND year = $2 AND active = 1",
                   {id, year})
                   .to_long() > 0;
    }
};

}  // namespace velmora
