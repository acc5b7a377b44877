// The employee-group change: the side list's choice is carried over to the
// list of the other group by person ID.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/combo_list_helpers.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/ui/message_box.h"
#include "registration/entry/entry_tables.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"
#include "registration/window_routines.h"

namespace velmora {

namespace {

constexpr int kPazymeta = 2, kPasirinkta = 1;
constexpr int kVardu_riba = 27;

// What the group change's steps may touch: the side list and the combos it
// refills, the states kept per group, and the working selection.
struct Group_change_view {
    const registration::Entry_controls& controls;  // the entry controls, as the window names them
    std::array<std::map<std::int32_t, std::int32_t>, 2>& Grupiu_busenos;
    Asmenu_lentele& Pasirinkimas;
    std::int32_t& Pasirinktu_virsus_l;
    bool& Budu_parinkimas_tf;
    std::function<void(std::int32_t, bool, std::int32_t)> Darbuotoju_sarasu_uzpildymas;
    std::function<std::string(bool, bool, std::int32_t)> Vardu_tekstas_ribotas;
};

Group_change_view group_change_view(frm_reg_Registras& w, const registration::Entry_controls& controls,
                                    registration::Entry_values& entry_values) {
    return {
        .controls = controls,
        .Grupiu_busenos = entry_values.Grupiu_busenos,
        .Pasirinkimas = entry_values.Pasirinkimas,
        .Pasirinktu_virsus_l = entry_values.Pasirinktu_virsus_l,
        .Budu_parinkimas_tf = entry_values.Budu_parinkimas_tf,
        .Darbuotoju_sarasu_uzpildymas =
            [&w](std::int32_t kind, bool side_list, std::int32_t group) {
                w.Darbuotoju_sarasu_uzpildymas(kind, side_list, group);
            },
        .Vardu_tekstas_ribotas =
            [&entry_values](bool short_form, bool no_limit, std::int32_t limit) {
                return entry_values.Vardu_tekstas_ribotas(short_form, no_limit, limit);
            },
    };
}

// A row counts as chosen by its tick in a check-box list, else by its selection.
bool chosen(const ui::ListItem& row, bool cb) {
    return cb ? row.Checked() : row.Selected();
}
std::int32_t id_of(const ui::ListItem& row) {
    return leading_number(row.SubItems(1));
}

// The states of the group being left, by person ID. A row chosen there that
// is not in the group entered refuses the change: "Visi" is chosen again and
// false returned.
bool keep_left_group(Group_change_view& w, std::int32_t g0, std::int32_t g1, bool cb, bool check) {
    auto& rows = w.controls.lv_Isklotine.ListItems();
    w.Grupiu_busenos[g0].clear();
    for (int p = 1; p <= rows.Count(); ++p) {
        const ui::ListItem& row = rows(p);
        w.Grupiu_busenos[g0][id_of(row)] =
            (row.Checked() && cb ? kPazymeta : 0) + (row.Selected() ? kPasirinkta : 0);
        if (check && g1 == 1 && chosen(row, cb) && leading_number(row.SubItems(3)) == 0) {
            ui::MsgBox(row.Text() + Pranesimas(kIs_kitos_grupes), ui::Buttons::Ok, ui::Icon::Exclamation);
            run_step("b_Darbuotoju_grupe_Click: Visi", [&] { w.controls.b_Darbuotoju_grupe.ListIndex(0); });
            return false;
        }
    }
    return true;
}

// The refill of the group's people, unless code holds the event block; the
// text of a combo refilled on the way is returned to be chosen again.
std::string refill_group(Group_change_view& w, std::int32_t kind, std::int32_t slot, bool cb) {
    auto& m = module_values();
    const std::int32_t list = registration_values().mPogrupis;
    std::string kept;
    if (m.mBlokuoti_ivykius) return kept;
    if (kind == registration::kSiunciami_dokumentai) {
        if (slot == 1 && w.controls.v_Darbuotojas.Value() > 0) {
            kept = w.controls.b_Imone(8).Text();
            w.Darbuotoju_sarasu_uzpildymas(8, true, list);
            run_step("b_Darbuotoju_grupe_Click: b_Imone",
                     [&] { Parinkti_pagal_teksta(w.controls.b_Imone(8), kept, true, false, false); });
        }
        w.controls.lv_Isklotine.Checkboxes(cb);
    } else if (registration::kind_row(kind).employee == registration::EmployeeField::Typed) {
        if (w.controls.b_Darbuotojas.exists(slot)) {
            kept = w.controls.b_Darbuotojas(slot).Text();
            w.Darbuotoju_sarasu_uzpildymas(40, true, list);
            run_step("b_Darbuotoju_grupe_Click: b_Darbuotojas", [&] {
                Parinkti_pagal_teksta(w.controls.b_Darbuotojas(slot), kept, true, false, false);
            });
        }
        w.controls.lv_Isklotine.Checkboxes(cb);
    } else {
        m.mBlokuoti_ivykius = true;
        w.Darbuotoju_sarasu_uzpildymas(kind, true, list);
        m.mBlokuoti_ivykius = false;
    }
    return kept;
}

// The states of the group left put on the rows of the group entered.
void carry_states(Group_change_view& w, std::int32_t g0, std::int32_t g1, bool cb) {
    auto& rows = w.controls.lv_Isklotine.ListItems();
    w.controls.lv_Isklotine.Checkboxes(cb);
    for (int p = 1; p <= rows.Count(); ++p) {
        ui::ListItem& row = rows(p);
        const auto found = w.Grupiu_busenos[g0].find(id_of(row));
        if (found == w.Grupiu_busenos[g0].end()) continue;
        const std::int32_t s = found->second;
        row.Selected(s == kPasirinkta || s == kPasirinkta + kPazymeta);
        row.Checked(s == kPazymeta || s == kPasirinkta + kPazymeta);
        w.Grupiu_busenos[g1][found->first] = s;
    }
    w.controls.lv_Isklotine.SetFocus();
}

// The working selection rebuilt from the chosen rows.
void rebuild_selection(Group_change_view& w, bool cb) {
    auto& rows = w.controls.lv_Isklotine.ListItems();
    w.Pasirinkimas.assign(1, Asmuo{});
    w.Pasirinktu_virsus_l = 0;
    for (int p = 1; p <= rows.Count(); ++p) {
        const ui::ListItem& row = rows(p);
        if (!chosen(row, cb)) continue;
        if (static_cast<std::int32_t>(w.Pasirinkimas.size()) <= w.Pasirinktu_virsus_l)
            w.Pasirinkimas.emplace_back();
        w.Pasirinkimas[static_cast<std::size_t>(w.Pasirinktu_virsus_l)] = {row.Text(),
                                                                           std::to_string(id_of(row))};
        ++w.Pasirinktu_virsus_l;
    }
    if (w.Pasirinktu_virsus_l > 0) --w.Pasirinktu_virsus_l;
}

// The picker's caption names the new choice; a refilled combo gets its text back.
void caption_after_change(Group_change_view& w, std::int32_t kind, std::int32_t slot,
                          const std::string& kept) {
    const auto caption = [&](registration::Entry_control which, int limit) {
        if (auto* button = registration::control_as<ui::CommandButton>(w.controls, which))
            button->Caption(w.Vardu_tekstas_ribotas(false, false, limit));
    };
    run_step("b_Darbuotoju_grupe_Click: caption", [&] {
        if (kind == registration::kSiunciami_dokumentai) {
            if (w.Budu_parinkimas_tf) return;
            if (slot == 0 && w.controls.v_Darbuotojas.Value() > 0)
                caption(registration::Entry_control::m_Darbuotojas_8, kVardu_riba);
            else if (!kept.empty())
                Parinkti_pagal_teksta(w.controls.b_Imone(8), kept, true, false, false);
        } else if (registration::kind_row(kind).employee == registration::EmployeeField::Typed) {
            if (!kept.empty() && w.controls.b_Darbuotojas.exists(slot))
                Parinkti_pagal_teksta(w.controls.b_Darbuotojas(slot), kept, true, false, false);
        } else if (const auto* c = registration::group_caption(kind)) {
            if (slot == 0)
                caption(c->slot0, c->slot0_limit);
            else
                caption(c->other, c->other_limit);
        }
    });
}

}  // namespace

// Re-entrant: choosing "Visi" here, or the group reset inside the refill, runs
// the change again before this run goes on. The event block only stops the
// refill. The states are kept per person ID, so rows that are not employees
// (free holders) keep theirs too.
void frm_reg_Registras::b_Darbuotoju_grupe_Click() {
    const std::int32_t kind = module_values().mRegistro_tipas;
    const std::int32_t slot = entry_values.Asmens_vieta_l;
    const bool remembered = slot >= 0 && slot <= 50 && kind >= 0 && kind <= 100;
    const std::int32_t g0 = remembered ? entry_values.Grupiu_atmintis[slot][kind] : 0;
    const std::int32_t g1 = b_Darbuotoju_grupe.ListIndex();
    if (g1 < 0 || g1 > 1 || g0 < 0 || g0 > 1) return;
    const bool cb = lv_Isklotine.Checkboxes();
    Group_change_view view = group_change_view(*this, entry_controls, entry_values);

    if (!keep_left_group(view, g0, g1, cb, g0 != g1 && !entry_values.Grupiu_nustatymas_tf)) return;
    if (remembered) entry_values.Grupiu_atmintis[slot][kind] = g1;
    const std::string kept = refill_group(view, kind, slot, cb);

    // The states carried over, and the working selection rebuilt from them,
    // only while the side list holds the people: a group change made while it
    // lists the registers (the listing's click after "Baigti") picks nobody.
    if (lv_Isklotine.ListItems().Count() == 0 ||
        registration_values().mPogrupis != registration::kDarbuotojai)
        return;
    carry_states(view, g0, g1, cb);
    rebuild_selection(view, cb);
    caption_after_change(view, kind, slot, kept);
}

}  // namespace velmora
