// Filling the entry combos from the auxiliary lists.

#include <cstdlib>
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

// What a combo showed before a refill: its item, or the text typed into it.
struct Shown {
    std::int32_t item = 0;
    std::string text;
};

Shown shown_in(const ui::ComboBox& combo) {
    const int at = combo.ListIndex();
    return {at >= 0 ? combo.ItemData(at) : 0, combo.Text()};
}

int row_of_item(const ui::ComboBox& combo, std::int32_t item) {
    return combo.IndexOfData(item);
}

// After the list editor's close the refilled combo shows again what it showed
// before: its item (renamed, perhaps), the text typed into it, or nothing. An
// item deleted meanwhile leaves the field empty. Returns the item shown, -1 none.
std::int32_t show_again(ui::ComboBox& combo, const Shown& shown) {
    const int row = shown.item > 0 ? row_of_item(combo, shown.item) : -1;
    combo.ListIndex(row);
    if (row >= 0) return shown.item;
    if (shown.item == 0 && !shown.text.empty() && combo.Style() != ui::vbComboDropdownList)
        combo.Text(shown.text);
    return -1;
}

void keep_shown(ui::ComboBox& combo, std::int32_t list, const Shown& shown) {
    auto& r = registration_values();
    const std::int32_t item = show_again(combo, shown);
    const auto at = static_cast<std::size_t>(std::abs(list));
    if (at >= RegistrationValues::kLists) return;
    r.mPagalbines_ID[at] = item;
    r.mPradinis_pagalbines_ID[at] = item;
}

}  // namespace

// The event block is a plain flag, cleared (not restored) at the end, as the
// combo filler and the employee fill clear it too.
void frm_reg_Registras::Meniu_uzpildymas(std::int32_t Uzpildo_identifikatorius_l,
                                         std::int32_t Uzpildo_saraso_ID_l, std::int32_t Aktyvus_pogrupis_l) {
    fill_entry_combos(Uzpildo_identifikatorius_l, Uzpildo_saraso_ID_l, Aktyvus_pogrupis_l, true);
}

// The clerk works in another field meanwhile (his key opened the editor on
// another list): that field stays the side list's, and the list it shows.
void frm_reg_Registras::Sarasas_papildytas(std::int32_t Pogrupis_l) {
    auto& r = registration_values();
    const std::int32_t shown = r.mPogrupis;
    r.mSarasas_uzdarytas = true;
    fill_entry_combos(module_values().mRegistro_tipas, Saraso_ID_l, Pogrupis_l, false);
    r.mSarasas_uzdarytas = false;
    r.mPogrupis = shown;
}

void frm_reg_Registras::fill_entry_combos(std::int32_t kind, std::int32_t Uzpildo_saraso_ID_l,
                                          std::int32_t Aktyvus_pogrupis_l, bool activate) {
    using registration::FillStep;
    auto& m = module_values();
    auto& r = registration_values();
    if (m.mBlokuoti_ivykius) return;
    m.mBlokuoti_ivykius = true;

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
                const Shown shown = shown_in(*combo);
                const std::int32_t list = step.list_for(kind);
                Pagalbiniu_saraso_uzpildymas(*combo, list, owner, step.capital, false);
                if (r.mSarasas_uzdarytas) keep_shown(*combo, list, shown);
            });
            if (step.years)
                run_step("Meniu_uzpildymas: b_Pagaminta",
                         [&] { fill_years(b_Pagaminta, Aktyvus_pogrupis_l != 0); });
        }
        if (!triggered || step.end == FillStep::End::GoOn) continue;
        const ui::ComboBox* active = combo_of(r.mAktyvus_laukas);
        if (step.end == FillStep::End::Activate && combo &&
            (activate || (active && active->same_field(*combo)))) {
            // Directly: the previous field keeps its colour, as a refill leaves it.
            r.mAktyvus_laukas = combo_ref(*combo);
            if (!activate) r.mPogrupis = Aktyvus_pogrupis_l;  // its rows are that list's
            Isklotines_uzpildymas(step.heading);
        }
        m.mBlokuoti_ivykius = false;
        return;
    }
    m.mBlokuoti_ivykius = false;
}

void frm_reg_Registras::Saraso_parinkimas_pagal_ID(const std::string& ID_t, ui::ComboBox& Laukelis_ob) {
    const std::int32_t id = leading_number(ID_t);
    const int i = Laukelis_ob.IndexOfData(id);
    if (i >= 0) run_step("Saraso_parinkimas_pagal_ID", [&] { Laukelis_ob.ListIndex(i); });
}

}  // namespace velmora
