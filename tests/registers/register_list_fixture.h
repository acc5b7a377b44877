#pragma once
// The register list on a demo store of 2024 (13 registers numbered 1..13, all
// electronic and linked to a case file), the clock fixed in the middle of that
// year, the user's values as the start-up leaves them, message boxes and file
// dialogs answered by the driver and the component's log collected.

#include <string>
#include <vector>

#include "registers/register_list_window.h"
#include "support/demo_windows.h"

namespace velmora {

struct RegisterList : DemoWindows {
    // The thread's window, as the dispatcher makes it.
    frm_reg_Registru_sarasas& window() {
        return window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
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
};

}  // namespace velmora
