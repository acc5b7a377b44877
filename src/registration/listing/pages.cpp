// The pages of the listing: 40 positions of the display order at a time
// written into the list, and the pager below the side pick list set for them
// (its buttons' moves are page_moves.cpp).

#include <algorithm>
#include <string>
#include <utility>

#include "data/registration_values.h"
#include "platform/ui/toolkit.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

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

void frm_reg_Registras::enable_page_buttons() {
    const auto& r = registration_values();
    m_Pirmas.Enabled(r.mPuslapis > 1);
    m_Atgal.Enabled(r.mPuslapis > 1);
    m_Pirmyn.Enabled(r.mPuslapis < r.mPuslapiu_kiekis);
    m_Paskutinis.Enabled(r.mPuslapis < r.mPuslapiu_kiekis);
    t_Lapo_numeris.Text(std::to_string(r.mPuslapis));
}

bool frm_reg_Registras::pager_has_focus() const {
    const ui::Control* at = ActiveControl();
    return at == &m_Pirmas || at == &m_Atgal || at == &t_Lapo_numeris || at == &m_Pirmyn ||
           at == &m_Paskutinis;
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
        enable_page_buttons();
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
    // A picker at work on the record keeps its ticks: the page is the list's, not the record's.
    if (!Parinkiklis_atviras())
        run_step("Saraso_puslapio_rodymas: lv_Isklotine", [&] { lv_Isklotine.Checkboxes(false); });
}

}  // namespace velmora
