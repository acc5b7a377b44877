// The employee combos, the recipient switch of the outgoing register and the
// free holder of a power of attorney.

#include <algorithm>
#include <string>

#include "common/combo_list_helpers.h"
#include "common/message_numbers.h"
#include "data/list_filler.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "registration/entry/entry_tables.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr int kPirmas_asmuo = 229;
constexpr std::int32_t kImoniu_gavejai = 26;
constexpr ui::Color kAktyvus = 0xC0FFFF;

}  // namespace

void frm_reg_Registras::b_Darbuotojas_Click(int Index) {
    auto& m = module_values();
    auto& r = registration_values();
    if (m.mBlokuoti_ivykius) return;
    const std::int32_t kind = m.mRegistro_tipas;
    ui::ComboBox& combo = b_Darbuotojas(Index);
    const registration::EmployeeField field = registration::kind_row(kind).employee;
    const bool contract = field == registration::EmployeeField::Contract;
    // In view mode the side list stays the registers' list, so that a row
    // picked there switches the register (the field takes the focus after
    // "Baigti" too).
    const bool entering = record_values.Naujas_irasas_tf || record_values.Redagavimas_tf || r.mFiltras;
    const bool works =
        (field == registration::EmployeeField::Typed || (contract && combo.ListIndex() >= 0)) &&
        !r.mRegistro_keitimas && entering;
    if (works) {
        entry_values.Asmenu_parinkimas_tf = false;
        r.mPogrupis = registration::kDarbuotojai;
        entry_values.Asmens_vieta_l = Index;
        r.mAktyvus_laukas = combo_ref(combo);
        const int heading = contract ? kDarbuotoju_antraste : kPirmas_asmuo + Index;
        Isklotines_uzpildymas(heading);
        // With nobody chosen the activation fills the list again: under the same heading.
        Isklotines_aktyvavimas(combo, false, std::to_string(heading));
        run_step("b_Darbuotojas_Click: group", [&] {
            if (entry_values.Grupiu_nustatymas_tf) {
                const bool remembered = Index >= 0 && Index <= 50 && kind >= 0 && kind <= 100;
                const std::int32_t group = remembered ? entry_values.Grupiu_atmintis[Index][kind] : 0;
                if (group >= 0 && group < b_Darbuotoju_grupe.ListCount()) b_Darbuotoju_grupe.ListIndex(group);
                b_Darbuotoju_grupe.Enabled(true);
                entry_values.Grupiu_nustatymas_tf = false;
            }
            lv_Isklotine.Checkboxes(false);
        });
    }
    run_step("b_Darbuotojas_Click: f_Grupe", [&] { f_Grupe.Visible(!contract); });
}

// Where the combo is an entry field of its own (filter mode, kinds 40 and 60)
// a typed name reaches it, empties the side list and is matched on the save;
// elsewhere it stands behind a picker and takes picks only.
void frm_reg_Registras::b_Darbuotojas_KeyPress(int, int& KeyAscii) {
    const std::int32_t kind = module_values().mRegistro_tipas;
    if (registration_values().mFiltras ||
        registration::kind_row(kind).employee != registration::EmployeeField::Picker)
        lv_Isklotine.ListItems().Clear();
    else
        KeyAscii = 0;
}

// No guard: it also runs when code sets the box while a record is shown.
void frm_reg_Registras::v_Darbuotojas_Click() {
    auto& r = registration_values();
    r.mAktyvus_laukas = combo_ref(b_Ini);
    const bool buvo_darbuotojas = entry_values.Gavejas_yra_darbuotojas_tf;
    entry_values.Gavejas_yra_darbuotojas_tf = v_Darbuotojas.Value() > 0;
    // Only a record being typed or edited keeps what the switch hid.
    const bool entering = record_values.Naujas_irasas_tf || record_values.Redagavimas_tf;
    if (entering && buvo_darbuotojas != entry_values.Gavejas_yra_darbuotojas_tf)
        entry_values.Gavejo_tekstai[buvo_darbuotojas ? 1 : 0] = b_Imone(8).Text();
    run_step("v_Darbuotojas_Click", [&] {
        if (entry_values.Gavejas_yra_darbuotojas_tf)
            Pagalbiniu_saraso_uzpildymas(b_Imone(8), registration::kDarbuotojai, 0, true, false);
        else
            Pagalbiniu_saraso_uzpildymas(b_Imone(8), kImoniu_gavejai, Saraso_ID_l, true, false);
        b_Darbuotoju_grupe.Enabled(entry_values.Gavejas_yra_darbuotojas_tf);
    });
    Pagalbinio_lauko_Click(b_Imone(8));
    Isklotines_antrastes_nustatymas(entry_values.Gavejas_yra_darbuotojas_tf ? kDarbuotoju_antraste
                                                                            : kImoniu_antraste);
    // The filler falls back on the first item; a switched list has nobody chosen yet.
    run_step("v_Darbuotojas_Click: nobody", [&] {
        const auto list =
            entry_values.Gavejas_yra_darbuotojas_tf ? registration::kDarbuotojai : kImoniu_gavejai;
        r.mPagalbines_ID[static_cast<std::size_t>(list)] = 0;
        const bool blocked = module_values().mBlokuoti_ivykius;
        module_values().mBlokuoti_ivykius = true;
        b_Imone(8).ListIndex(-1);
        b_Imone(8).Text("");
        module_values().mBlokuoti_ivykius = blocked;
    });
    // Switched back, the list shows again the recipient it showed when left.
    const std::string paliktas = entry_values.Gavejo_tekstai[entry_values.Gavejas_yra_darbuotojas_tf ? 1 : 0];
    if (entering && !paliktas.empty())
        run_step("v_Darbuotojas_Click: left",
                 [&] { Parinkti_pagal_teksta(b_Imone(8), paliktas, false, false, true); });
}

void frm_reg_Registras::t_Gavejas_laisvai_KeyPress(int&) {
    registration_values().mLaisvas_gavejas_pridetas = false;
}

// A holder who is no employee joins the holders under a temporary negative ID.
void frm_reg_Registras::t_Gavejas_laisvai_LostFocus() {
    auto& m = module_values();
    auto& r = registration_values();
    run_step("t_Gavejas_laisvai_LostFocus: text", [&] { Laukelio_pirma_didzioji(t_Gavejas_laisvai); });
    const std::string text = t_Gavejas_laisvai.Text();
    if (text.empty() || m.mBlokuoti_ivykius || r.mFiltras || r.mLaisvas_gavejas_pridetas) return;
    const std::string name = "[" + text + "]";
    entry_values.Asmenu_parinkimas_tf = true;
    r.mPogrupis = registration::kDarbuotojai;

    ui::ComboBox& holders = b_Darbuotojas(0);
    bool known = false;
    for (int i = 0; i < holders.ListCount() && !known; ++i) known = holders.List(i) == name;  // case counts
    if (!known) {
        // The shown record's free holders stay items after "Naujas" with the
        // placeholders of that record: a new one takes an ID none of them
        // has, or a tick would stand for them and the record name them.
        --entry_values.Laikinas_ID_l;
        for (int i = 0; i < holders.ListCount(); ++i)
            if (holders.ItemData(i) < 1)
                entry_values.Laikinas_ID_l = std::min(entry_values.Laikinas_ID_l, holders.ItemData(i) - 1);
        holders.AddItem(name);
        holders.ItemData(holders.NewIndex(), entry_values.Laikinas_ID_l);

        entry_values.Pasirinkimas = entry_values.Asmenys_1;
        if (entry_values.Pasirinkimas.empty()) entry_values.Pasirinkimas.emplace_back();
        if (!entry_values.Pasirinkimas.front().Vardas.empty()) entry_values.Pasirinkimas.emplace_back();
        entry_values.Pasirinktu_virsus_l = static_cast<std::int32_t>(entry_values.Pasirinkimas.size()) - 1;
        entry_values.Pasirinkimas.back() = {name, std::to_string(entry_values.Laikinas_ID_l)};
        entry_values.Asmenys_1 = entry_values.Pasirinkimas;
        Isklotines_aktyvavimas(holders, true, std::to_string(kDarbuotoju_antraste));
        Isklotines_pazymejimas();
    }
    run_step("t_Gavejas_laisvai_LostFocus: caption", [&] {
        m_Igaliotas.Caption(entry_values.Vardu_tekstas(false, false));
        if (!r.mRegistro_keitimas) m_Igaliotas.BackColor(kAktyvus);
    });
    entry_values.Asmenu_parinkimas_tf = false;
    r.mLaisvas_gavejas_pridetas = true;
}

}  // namespace velmora
