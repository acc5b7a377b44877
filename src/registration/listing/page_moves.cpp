// The pager's buttons and its page box: the page moved to is shown in the
// order last built, which a sort keeps for the page changes after it.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/combo_list_helpers.h"
#include "data/registration_values.h"
#include "platform/ui/toolkit.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr int kEnter = 13, kTab = 9;

}  // namespace

void frm_reg_Registras::Puslapiavimo_busena(bool Be_progreso_tf) {
    run_step("Puslapiavimo_busena", [&] { enable_page_buttons(); });
    // A remembered column the kind has no key for falls back to the default
    // order, and without any order the page is shown in the order loaded:
    // the pager never moves on while the list stays on the old page.
    if (Rusiavimo_tvarka(listing_values.Rusiuotas_stulpelis_l, Be_progreso_tf)) return;
    if (listing_values.Rusiuotas_stulpelis_l != 0 && Rusiavimo_tvarka(0, Be_progreso_tf)) return;
    Saraso_puslapio_rodymas(Be_progreso_tf);
}

void frm_reg_Registras::m_Pirmas_Click() {
    registration_values().mPuslapis = 1;
    Puslapiavimo_busena(false);
}

void frm_reg_Registras::m_Atgal_Click() {
    auto& r = registration_values();
    r.mPuslapis = std::max(1, r.mPuslapis - 1);
    Puslapiavimo_busena(false);
}

void frm_reg_Registras::m_Pirmyn_Click() {
    auto& r = registration_values();
    r.mPuslapis = std::min(std::max(r.mPuslapiu_kiekis, 1), r.mPuslapis + 1);
    Puslapiavimo_busena(false);
}

void frm_reg_Registras::m_Paskutinis_Click() {
    auto& r = registration_values();
    r.mPuslapis = std::max(r.mPuslapiu_kiekis, 1);
    Puslapiavimo_busena(false);
}

// A typed page is rounded half to even and kept within 1 and the page count;
// the box shows the page taken.
void frm_reg_Registras::t_Lapo_numeris_KeyDown(int& KeyCode, int) {
    if (KeyCode != kEnter && KeyCode != kTab) return;
    auto& r = registration_values();
    const double typed = leading_number(std::string_view(t_Lapo_numeris.Text()));
    const double rounded = std::nearbyint(std::clamp(typed, -1e9, 1e9));
    auto wanted = static_cast<std::int32_t>(rounded);
    if (wanted == r.mPuslapis) return;
    wanted = std::clamp(wanted, 1, std::max(r.mPuslapiu_kiekis, 1));
    r.mPuslapis = wanted;
    run_step("t_Lapo_numeris", [&] { t_Lapo_numeris.Text(std::to_string(wanted)); });
    Puslapiavimo_busena(false);
}

void frm_reg_Registras::t_Lapo_numeris_KeyPress(int& KeyAscii) {
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    if (!digit && KeyAscii != '.' && KeyAscii != ui::vbKeyBack) KeyAscii = 0;
}

// A record's row found by its ID, on the page on view or, turned to, on its
// own page, and selected (after a save, the row a clerk clicked or the record
// saved).
bool frm_reg_Registras::Paspaustos_eilutes_rodymas(const std::string& id) {
    const int key = Rakto_stulpelis_l - 1;
    if (id.empty() || key < 0) return false;
    const auto on_page = [&] {
        const auto& items = lv_Sarasas.ListItems();
        for (int i = 1; i <= items.Count(); ++i)
            if (items.Item(i).SubItems(key) == id) return i;
        return 0;
    };
    if (const int row = on_page()) {
        run_step("Paspaustos_eilutes_rodymas: row", [&] { Eilutes_parinkimas(lv_Sarasas, row); });
        return true;
    }
    const std::int32_t buffered = listing_values.Buferio_eilute(leading_number(id));
    return buffered > 0 && show_saved_in_order(buffered) && on_page() > 0;
}

}  // namespace velmora
