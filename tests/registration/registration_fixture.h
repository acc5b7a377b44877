#pragma once
// The registration window on a demo store of 2024 (one company, a register of
// every kind numbered 1..13 in the order of the kinds), the clock fixed in the
// middle of that year, the user's values as the start-up leaves them, message
// boxes recorded by the driver and the component's log collected.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "registration/registration_window.h"
#include "support/demo_windows.h"

namespace velmora {

struct RegistrationWindow : DemoWindows {
    RegistrationWindow() { module_values().mRezervuoti_tik_naujus = true; }

    // The thread's window, as the dispatcher makes it.
    frm_reg_Registras& window() { return window_named<frm_reg_Registras>("frm_reg_Registras"); }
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
    // The window on a register of `kind`, in new mode on its next number.
    frm_reg_Registras& new_record(std::int32_t kind) {
        frm_reg_Registras& w = open();
        switch_to(kind);
        user.click(w.v_Nauja);
        return w;
    }
    // The register of `kind` picked in the side list, as a clerk switches
    // registers while no record is written.
    bool pick_register(std::int32_t kind) { return user.choose_row(window().lv_Isklotine, row_of(kind) + 1); }
    // "Išsaugoti", as the user presses it.
    void save(frm_reg_Registras& w) { user.click(w.m_Issaugoti); }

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

    std::int32_t register_id(std::int32_t kind) {
        return sql("SELECT id FROM registers WHERE kind = $1", {kind}).to_long();
    }
    // An item of a company-wide list, or of the register of `kind`.
    std::int32_t item(std::int32_t list, const std::string& text, std::int32_t kind = 0) {
        return sql("SELECT id FROM aux_items WHERE list_no = $1 AND text = $2 AND register_id = $3",
                   {list, text, kind ? register_id(kind) : 0})
            .to_long();
    }
    std::int32_t employee(const std::string& first_name) {
        return sql("SELECT id FROM employees WHERE first_name = $1", {first_name}).to_long();
    }
};

}  // namespace velmora
