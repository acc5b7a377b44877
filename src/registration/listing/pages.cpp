// The pages of the listing: 40 positions of the display order at a time, and
// the pager below the side pick list.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "data/registration_values.h"
#include "platform/ui/toolkit.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr int kEnter = 13, kTab = 9;

}  // namespace

void frm_reg_Registras::Puslapiavimo_paruosimas(bool Matomas_tf) {
    auto& r = registration_values();
    run_step("Puslapiavimo_paruosimas", [&] {
        const bool ends = Matomas_tf && r.mPuslapiu_kiekis >= 3;
        m_Pirmas.Visible(ends);
        m_Pirmas.Enabled(false);
        m_Atgal.Visible(Matomas_tf);
        m_Atgal.Enabled(false);
        r.mPuslapis = 1;
        t_Lapo_numeris.Visible(Matomas_tf);
        t_Lapo_numeris.Enabled(Matomas_tf);
        t_Lapo_numeris.Text("1");
        m_Pirmyn.Visible(Matomas_tf);
        m_Pirmyn.Enabled(true);
        m_Paskutinis.Visible(ends);
        m_Paskutinis.Enabled(true);
        z_Lapu_skaicius.Visible(Matomas_tf);
        z_Lapu_skaicius.Caption("/ " + std::to_string(r.mPuslapiu_kiekis));
    });
}

namespace {

void enable_page_buttons(frm_reg_Registras& w) {
    const auto& r = registration_values();
    w.m_Pirmas.Enabled(r.mPuslapis > 1);
    w.m_Atgal.Enabled(r.mPuslapis > 1);
    w.m_Pirmyn.Enabled(r.mPuslapis < r.mPuslapiu_kiekis);
    w.m_Paskutinis.Enabled(r.mPuslapis < r.mPuslapiu_kiekis);
    w.t_Lapo_numeris.Text(std::to_string(r.mPuslapis));
}

}  // namespace

void frm_reg_Registras::Puslapiavimo_busena(bool Be_progreso_tf) {
    run_step("Puslapiavimo_busena", [&] { enable_page_buttons(*this); });
    // A remembered column the kind has no key for falls back to the default
    // order, and without any order the page is shown in the order loaded:
    // the pager never moves on while the list stays on the old page.
    if (Rusiavimo_tvarka(listing_values.Rusiuotas_stulpelis_l, Be_progreso_tf)) return;
    if (listing_values.Rusiuotas_stulpelis_l != 0 && Rusiavimo_tvarka(0, Be_progreso_tf)) return;
    Saraso_puslapio_rodymas(Be_progreso_tf);
}

// Records saved in a sitting join the buffer: the pages follow its rows, so
// that a sort or a page change reaches every one of them.
void frm_reg_Registras::Puslapiu_skaiciaus_atnaujinimas() {
    auto& r = registration_values();
    r.mPuslapiu_kiekis = listing_values.Puslapiu_skaicius(listing_values.Eiluciu_kiekis_l);
    r.mPuslapis = std::clamp(r.mPuslapis, 1, std::max(r.mPuslapiu_kiekis, 1));
    const bool shown = r.mPuslapiu_kiekis > 1;
    const bool ends = r.mPuslapiu_kiekis >= 3;
    run_step("Puslapiu_skaiciaus_atnaujinimas", [&] {
        m_Pirmas.Visible(ends);
        m_Atgal.Visible(shown);
        t_Lapo_numeris.Visible(shown);
        t_Lapo_numeris.Enabled(shown);
        m_Pirmyn.Visible(shown);
        m_Paskutinis.Visible(ends);
        z_Lapu_skaicius.Visible(shown);
        z_Lapu_skaicius.Caption("/ " + std::to_string(r.mPuslapiu_kiekis));
        enable_page_buttons(*this);
    });
}

void frm_reg_Registras::Saraso_puslapio_rodymas(bool Be_progreso_tf) {
    auto& r = registration_values();
    // A record being typed, new or edited, stays on view over the pages.
    const bool editing = record_values.Redagavimas_tf && !record_values.Naujas_irasas_tf;
    if (!editing) r.mRegistro_ID = -1;
    if (listing_values.Eiluciu_kiekis_l > 0) {
        const std::int32_t start = (std::max(r.mPuslapis, 1) - 1) * listing_values.kPuslapio_dydis + 1;
        const int progress_max = r.mPuslapis == r.mPuslapiu_kiekis
                                     ? std::max(1, 1 + listing_values.Eiluciu_kiekis_l - start)
                                     : listing_values.kPuslapio_dydis + 1;
        if (!Be_progreso_tf)
            run_step("Saraso_puslapio_rodymas: pr_Progress", [&] {
                pr_Progress.Min(0);
                pr_Progress.Value(0);
                pr_Progress.Max(progress_max);
                pr_Progress.Visible(true);
            });
        run_step("Saraso_puslapio_rodymas: lv_Sarasas", [&] { lv_Sarasas.ListItems().Clear(); });
        const auto positions = static_cast<std::int32_t>(listing_values.Eiliu_tvarka.size()) - 1;
        const std::int32_t last = std::min(
            {listing_values.Eiluciu_kiekis_l, start + listing_values.kPuslapio_dydis - 1, positions});
        // The page's items in the order's sequence while a new record is typed
        // too: in new mode the row writer would put each at the top.
        {
            const registration::Rows_in_sequence in_sequence(record_values);
            for (std::int32_t p = start; p <= last; ++p) {
                const std::int32_t row = listing_values.Buferio_eilute(listing_values.Eiliu_tvarka[p]);
                if (row > 0) Eilutes_irasymas(row, false);
                if (!Be_progreso_tf)
                    run_step("Saraso_puslapio_rodymas: progress",
                             [&] { pr_Progress.Value(std::min(p - start + 1, progress_max)); });
            }
        }
        ui::DoEvents();
        if (!Be_progreso_tf)
            run_step("Saraso_puslapio_rodymas: pr_Progress", [&] { pr_Progress.Visible(false); });
        // A new record being typed is copied over by a click on a row alone,
        // and an edited one is never shown over, by a page turned or a column
        // sorted.
        if (!record_values.Naujas_irasas_tf && !editing) Iraso_rodymas(false);
    }
    run_step("Saraso_puslapio_rodymas: lv_Isklotine", [&] { lv_Isklotine.Checkboxes(false); });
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

}  // namespace velmora
