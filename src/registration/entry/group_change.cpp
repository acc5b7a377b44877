// The employee-group change: the side list's choice is carried over to the
// list of the other group by person ID.

#include <string>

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

namespace velmora {

namespace {

constexpr int kPazymeta = 2, kPasirinkta = 1;
constexpr int kVardu_riba = 27;

}  // namespace

// Re-entrant: choosing "Visi" here, or the group reset inside the refill, runs
// the change again before this run goes on. The event block only stops the
// refill. The states are kept per person ID, so rows that are not employees
// (free holders) keep theirs too.
void frm_reg_Registras::b_Darbuotoju_grupe_Click() {
    auto& m = module_values();
    auto& r = registration_values();
    const std::int32_t kind = m.mRegistro_tipas;
    const std::int32_t slot = Asmens_vieta_l;
    const bool remembered = slot >= 0 && slot <= 50 && kind >= 0 && kind <= 100;
    const std::int32_t g0 = remembered ? Grupiu_atmintis[slot][kind] : 0;
    const std::int32_t g1 = b_Darbuotoju_grupe.ListIndex();
    if (g1 < 0 || g1 > 1 || g0 < 0 || g0 > 1) return;
    const bool cb = lv_Isklotine.Checkboxes();
    const bool check = g0 != g1 && !Grupiu_nustatymas_tf;
    auto& rows = lv_Isklotine.ListItems();
    const auto chosen = [&](const ui::ListItem& row) { return cb ? row.Checked() : row.Selected(); };
    const auto id_of = [&](const ui::ListItem& row) { return leading_number(row.SubItems(1)); };

    // 1. The rows of the group being left.
    Grupiu_busenos[g0].clear();
    for (int p = 1; p <= rows.Count(); ++p) {
        const ui::ListItem& row = rows(p);
        Grupiu_busenos[g0][id_of(row)] =
            (row.Checked() && cb ? kPazymeta : 0) + (row.Selected() ? kPasirinkta : 0);
        if (check && g1 == 1 && chosen(row) && leading_number(row.SubItems(3)) == 0) {
            ui::MsgBox(row.Text() + Pranesimas(kIs_kitos_grupes), ui::Buttons::Ok, ui::Icon::Exclamation);
            run_step("b_Darbuotoju_grupe_Click: Visi", [&] { b_Darbuotoju_grupe.ListIndex(0); });
            return;
        }
    }
    // 2.
    if (remembered) Grupiu_atmintis[slot][kind] = g1;

    // 3. The refill, unless code holds the event block.
    const bool typed_employee = registration::kind_row(kind).employee == registration::EmployeeField::Typed;
    std::string kept;
    if (!m.mBlokuoti_ivykius) {
        if (kind == registration::kSiunciami_dokumentai) {
            if (slot == 1 && v_Darbuotojas.Value() > 0) {
                kept = b_Imone(8).Text();
                Darbuotoju_sarasu_uzpildymas(8, true, r.mPogrupis);
                run_step("b_Darbuotoju_grupe_Click: b_Imone",
                         [&] { Parinkti_pagal_teksta(b_Imone(8), kept, true, false, false); });
            }
            lv_Isklotine.Checkboxes(cb);
        } else if (typed_employee) {
            if (b_Darbuotojas.exists(slot)) {
                kept = b_Darbuotojas(slot).Text();
                Darbuotoju_sarasu_uzpildymas(40, true, r.mPogrupis);
                run_step("b_Darbuotoju_grupe_Click: b_Darbuotojas",
                         [&] { Parinkti_pagal_teksta(b_Darbuotojas(slot), kept, true, false, false); });
            }
            lv_Isklotine.Checkboxes(cb);
        } else {
            m.mBlokuoti_ivykius = true;
            Darbuotoju_sarasu_uzpildymas(kind, true, r.mPogrupis);
            m.mBlokuoti_ivykius = false;
        }
    }

    // 4. The states carried over, and the working selection rebuilt from them,
    // only while the side list holds the people: a group change made while it
    // lists the registers (the listing's click after "Baigti") picks nobody.
    if (rows.Count() == 0 || r.mPogrupis != registration::kDarbuotojai) return;
    lv_Isklotine.Checkboxes(cb);
    for (int p = 1; p <= rows.Count(); ++p) {
        ui::ListItem& row = rows(p);
        const auto found = Grupiu_busenos[g0].find(id_of(row));
        if (found == Grupiu_busenos[g0].end()) continue;
        const std::int32_t s = found->second;
        row.Selected(s == kPasirinkta || s == kPasirinkta + kPazymeta);
        row.Checked(s == kPazymeta || s == kPasirinkta + kPazymeta);
        Grupiu_busenos[g1][found->first] = s;
    }
    lv_Isklotine.SetFocus();

    Pasirinkimas.assign(1, Asmuo{});
    Pasirinktu_virsus_l = 0;
    for (int p = 1; p <= rows.Count(); ++p) {
        const ui::ListItem& row = rows(p);
        if (!chosen(row)) continue;
        if (static_cast<std::int32_t>(Pasirinkimas.size()) <= Pasirinktu_virsus_l)
            Pasirinkimas.emplace_back();
        Pasirinkimas[Pasirinktu_virsus_l] = {row.Text(), std::to_string(id_of(row))};
        ++Pasirinktu_virsus_l;
    }
    if (Pasirinktu_virsus_l > 0) --Pasirinktu_virsus_l;

    const auto caption = [&](const char* key, int limit) {
        if (auto* button = dynamic_cast<ui::CommandButton*>(control_by_key(key)))
            button->Caption(Vardu_tekstas_ribotas(false, false, limit));
    };
    run_step("b_Darbuotoju_grupe_Click: caption", [&] {
        if (kind == registration::kSiunciami_dokumentai) {
            if (Budu_parinkimas_tf) return;
            if (slot == 0 && v_Darbuotojas.Value() > 0)
                caption("m_Darbuotojas(8)", kVardu_riba);
            else if (!kept.empty())
                Parinkti_pagal_teksta(b_Imone(8), kept, true, false, false);
        } else if (typed_employee) {
            if (!kept.empty() && b_Darbuotojas.exists(slot))
                Parinkti_pagal_teksta(b_Darbuotojas(slot), kept, true, false, false);
        } else if (const auto* c = registration::group_caption(kind)) {
            if (slot == 0)
                caption(c->slot0, c->slot0_limit);
            else
                caption(c->other, c->other_limit);
        }
    });
}

}  // namespace velmora
