// Filling the entry combos from the auxiliary lists.

#include <string>

#include "data/list_filler.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/settings/clock.h"
#include "registration/entry/entry_tables.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// The years a car may have been made in: this year down to 1980. The full
// fill chooses this year; the refill after a new make keeps the year the
// record shows, even none, as the clerk left it.
void fill_years(ui::ComboBox& years, bool keep) {
    const std::string shown = years.Text();
    years.Clear();
    for (std::int32_t year = settings::today().year; year >= registration::kPirmi_metai; --year)
        years.AddItem(std::to_string(year));
    if (!keep && years.ListCount() > 0)
        years.ListIndex(0);
    else if (!shown.empty())
        years.Text(shown);
}

}  // namespace

// The event block is a plain flag, cleared (not restored) at the end, as the
// combo filler and the employee fill clear it too.
void frm_reg_Registras::Meniu_uzpildymas(std::int32_t Uzpildo_identifikatorius_l,
                                         std::int32_t Uzpildo_saraso_ID_l, std::int32_t Aktyvus_pogrupis_l) {
    using registration::FillStep;
    auto& m = module_values();
    auto& r = registration_values();
    if (m.mBlokuoti_ivykius) return;
    m.mBlokuoti_ivykius = true;
    const std::int32_t kind = Uzpildo_identifikatorius_l;

    for (const FillStep& step : registration::fill_steps()) {
        if (!step.kinds.holds(kind)) continue;
        const bool triggered = step.triggered_by(Aktyvus_pogrupis_l);
        if (Aktyvus_pogrupis_l != 0 && !triggered) continue;

        ui::ComboBox* combo = nullptr;
        if (!step.combo) {
            r.mDarbuotoju_grupe = "";
            Darbuotoju_sarasu_uzpildymas(kind, triggered, 0);
        } else {
            combo = dynamic_cast<ui::ComboBox*>(control_by_key(registration::combo_key(step.combo, kind)));
            if (!combo) continue;
            const std::int32_t owner = step.owner == FillStep::Owner::Given     ? Uzpildo_saraso_ID_l
                                       : step.owner == FillStep::Owner::Current ? Saraso_ID_l
                                                                                : 0;
            run_step("Meniu_uzpildymas", [&] {
                Pagalbiniu_saraso_uzpildymas(*combo, step.list_for(kind), owner, step.capital, false);
            });
            if (step.years)
                run_step("Meniu_uzpildymas: b_Pagaminta",
                         [&] { fill_years(b_Pagaminta, Aktyvus_pogrupis_l != 0); });
        }
        if (!triggered || step.end == FillStep::End::GoOn) continue;
        if (step.end == FillStep::End::Activate && combo) {
            // Directly: the previous field keeps its colour, as a refill leaves it.
            r.mAktyvus_laukas = combo_ref(*combo);
            Isklotines_uzpildymas(step.heading);
        }
        m.mBlokuoti_ivykius = false;
        return;
    }
    m.mBlokuoti_ivykius = false;
}

void frm_reg_Registras::Saraso_parinkimas_pagal_ID(const std::string& ID_t, ui::ComboBox& Laukelis_ob) {
    const std::int32_t id = leading_number(ID_t);
    for (int i = 0; i < Laukelis_ob.ListCount(); ++i) {
        if (Laukelis_ob.ItemData(i) == id) {
            run_step("Saraso_parinkimas_pagal_ID", [&] { Laukelis_ob.ListIndex(i); });
            return;
        }
    }
}

}  // namespace velmora
