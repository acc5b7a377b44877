// The person pickers: a click on a person button turns the side pick list
// into a check-box list of the employees (or the sending methods) with the
// record's people ticked; ticks then change the record's list. In filter mode
// the same button picks the one person to search for. The vacationer box of
// vacation orders is the picker in new and edit mode and a view of the
// order's vacationers otherwise.

#include <string>

#include "common/message_numbers.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr ui::Color kGeltona = 0xC0FFFF, kBalta = 0xFFFFFF;
constexpr std::int32_t kDarbuotojai = 17, kIssiuntimo_budai = 8;
constexpr int kRengejai = 221, kGavejai = 224;

enum class NameText { Limited27, Full, Short };

struct Picker {
    Asmenu_lentele registration::Entry_values::*list;
    ui::ComboBox& combo;
    bool forced;
    NameText caption;
    std::int32_t slot;
    int heading;  // 0: the list keeps its heading
};

}  // namespace

void frm_reg_Registras::connect_picker_events() {
    m_Rengejas.on(&ui::CommandButton::Click, this, &frm_reg_Registras::m_Rengejas_Click);
    m_Darbuotojas.on(&ui::CommandButton::Click, this, &frm_reg_Registras::m_Darbuotojas_Click);
    m_Gavejas.Click = [this] { m_Gavejas_Click(); };
    m_Pastabos.Click = [this] { m_Pastabos_Click(); };
    m_Igaliotas.Click = [this] { m_Igaliotas_Click(); };
    m_Atostogaujantis.Click = [this] { m_Atostogaujantis_Click(); };
    m_Issiuntimo_budas.Click = [this] { m_Issiuntimo_budas_Click(); };
    v_Atostogaujantis.Click = [this] { v_Atostogaujantis_Click(); };
    m_Igaliotas.LostFocus = [this] { m_Igaliotas_LostFocus(); };
    m_Issiuntimo_budas.LostFocus = [this] { m_Issiuntimo_budas_LostFocus(); };
    m_Pastabos.LostFocus = [this] { m_Pastabos_LostFocus(); };
    m_Atostogaujantis.LostFocus = [this] { m_Atostogaujantis_LostFocus(); };
    v_Atostogaujantis.LostFocus = [this] { v_Atostogaujantis_LostFocus(); };
    v_Rankines_dienos.Click = [this] { v_Rankines_dienos_Click(); };
}

namespace {

// The group remembered for a person slot and register kind, chosen with the
// group check held off; out-of-range slots and kinds keep "Visi".
void preset_group(frm_reg_Registras& w, registration::Entry_values& entry_values) {
    const std::int32_t slot = entry_values.Asmens_vieta_l, kind = module_values().mRegistro_tipas;
    const bool known = slot >= 0 && slot < static_cast<std::int32_t>(entry_values.Grupiu_atmintis.size()) &&
                       kind >= 0 && kind < static_cast<std::int32_t>(entry_values.Grupiu_atmintis[0].size());
    const std::int32_t group = known ? entry_values.Grupiu_atmintis[slot][kind] : 0;
    entry_values.Grupiu_nustatymas_tf = true;
    run_step("picker: group", [&] {
        if (group < w.b_Darbuotoju_grupe.ListCount()) w.b_Darbuotoju_grupe.ListIndex(group);
    });
    entry_values.Grupiu_nustatymas_tf = false;
    w.b_Darbuotoju_grupe.Enabled(true);
}

std::string caption_of(registration::Entry_values& entry_values, NameText text) {
    switch (text) {
        case NameText::Full:
            return entry_values.Vardu_tekstas(false, false);
        case NameText::Short:
            return entry_values.Vardu_tekstas_trumpas(false, false);
        case NameText::Limited27:
            break;
    }
    return entry_values.Vardu_tekstas_ribotas(false, false, 27);
}

// A picker the person pressed (it holds the focus) hands the focus to the
// list it filled: the ticks are there, reached by keys (arrows, Space) as by
// the mouse, and Tab moves on from the list. Tabbing there instead would pass
// through fields that fill the list with their own items.
void focus_ticks(frm_reg_Registras& w, const ui::CommandButton& button) {
    if (w.ActiveControl() != &button || !w.lv_Isklotine.Visible() || !w.lv_Isklotine.Enabled()) return;
    run_step("picker: focus", [&] { w.lv_Isklotine.SetFocus(); });
}

// Steps 2 to 11 of a person picker; the guards are the caller's.
void run_picker(frm_reg_Registras& w, registration::Entry_values& entry_values, const Picker& p,
                ui::CommandButton& button) {
    auto& r = registration_values();
    entry_values.Asmenu_parinkimas_tf = true;
    r.mPogrupis = kDarbuotojai;
    entry_values.Pasirinkimas = r.mFiltras ? entry_values.Filtro_asmenys : entry_values.*p.list;
    entry_values.Pasirinktu_virsus_l = static_cast<std::int32_t>(entry_values.Pasirinkimas.size()) - 1;
    w.Isklotines_aktyvavimas(p.combo, p.forced, std::to_string(kDarbuotoju_antraste));
    // In filter mode the person searched for is the selected row, and nobody
    // is selected until one is picked.
    if (!r.mFiltras)
        w.Isklotines_pazymejimas();
    else if (!entry_values.Pasirinkimas.empty() && leading_number(entry_values.Pasirinkimas[0].ID) != 0)
        w.Isklotines_eilutes_parinkimas(leading_number(entry_values.Pasirinkimas[0].ID));
    button.Caption(caption_of(entry_values, p.caption));
    button.BackColor(kGeltona);
    entry_values.Asmens_vieta_l = p.slot;
    preset_group(w, entry_values);
    w.lv_Isklotine.Checkboxes(!r.mFiltras);
    if (p.heading > 0) w.Isklotines_antrastes_nustatymas(p.heading);
    focus_ticks(w, button);
}

bool switching() {
    return registration_values().mRegistro_keitimas;
}

}  // namespace

void frm_reg_Registras::m_Rengejas_Click(int Index) {
    if (switching()) return;
    run_picker(
        *this, entry_values,
        {&registration::Entry_values::Asmenys_1, b_Darbuotojas(0), false, NameText::Limited27, 0, kRengejai},
        m_Rengejas(Index));
}

void frm_reg_Registras::m_Darbuotojas_Click(int Index) {
    if (switching()) return;
    if (module_values().mRegistro_tipas == registration::kSiunciami_dokumentai)
        entry_values.Budu_parinkimas_tf = false;
    run_picker(*this, entry_values,
               {&registration::Entry_values::Asmenys_1, b_Darbuotojas(0), false, NameText::Limited27, 0, 0},
               m_Darbuotojas(Index));
}

// Forced: the side list is filled from b_Darbuotojas(1) even when that array
// is the active field already.
void frm_reg_Registras::m_Gavejas_Click() {
    if (switching()) return;
    run_picker(
        *this, entry_values,
        {&registration::Entry_values::Asmenys_2, b_Darbuotojas(1), true, NameText::Limited27, 1, kGavejai},
        m_Gavejas);
}

void frm_reg_Registras::m_Igaliotas_Click() {
    if (module_values().mBlokuoti_ivykius || switching()) return;
    run_picker(*this, entry_values,
               {&registration::Entry_values::Asmenys_1, b_Darbuotojas(0), false, NameText::Full, 0, 0},
               m_Igaliotas);
}

// Activates its combo first, as the other pickers do: an activation that
// refills the side list after the ticks would drop them, and the next tick
// would then lose the people chosen before. Under the guards only the
// activation runs.
void frm_reg_Registras::m_Pastabos_Click() {
    if (module_values().mBlokuoti_ivykius || switching()) {
        Isklotines_aktyvavimas(b_Darbuotojas(1), false, std::to_string(kDarbuotoju_antraste));
        return;
    }
    run_picker(*this, entry_values,
               {&registration::Entry_values::Asmenys_2, b_Darbuotojas(1), false, NameText::Short, 1, 0},
               m_Pastabos);
}

void frm_reg_Registras::m_Atostogaujantis_Click() {
    if (switching()) return;
    // Filtro_asmenys in every mode.
    const Picker p{
        &registration::Entry_values::Filtro_asmenys, b_Darbuotojas(0), false, NameText::Limited27, 0, 0};
    run_picker(*this, entry_values, p, m_Atostogaujantis);
}

void frm_reg_Registras::m_Issiuntimo_budas_Click() {
    auto& r = registration_values();
    entry_values.Asmenu_parinkimas_tf = true;
    r.mPogrupis = kIssiuntimo_budai;
    entry_values.Pasirinkimas = r.mFiltras ? entry_values.Filtro_asmenys : entry_values.Issiuntimo_budai;
    entry_values.Pasirinktu_virsus_l = static_cast<std::int32_t>(entry_values.Pasirinkimas.size()) - 1;
    Isklotines_aktyvavimas(b_Issiuntimo_budas, false, std::to_string(kBudu_antraste));
    if (!r.mFiltras && !r.mRegistro_keitimas) Isklotines_pazymejimas();
    const std::string first =
        entry_values.Issiuntimo_budai.empty() ? "" : entry_values.Issiuntimo_budai[0].Vardas;
    m_Issiuntimo_budas.Caption(entry_values.Pasirinktu_virsus_l > 0 ? first + " ..." : first);
    if (!r.mRegistro_keitimas) m_Issiuntimo_budas.BackColor(kGeltona);
    entry_values.Budu_parinkimas_tf = true;
    b_Darbuotoju_grupe.Enabled(false);
    lv_Isklotine.Checkboxes(!r.mFiltras);
    focus_ticks(*this, m_Issiuntimo_budas);
}

// In view mode the list of an order with more than one vacationer is shown
// in the side list; the document list and the new-record box wait meanwhile.
void frm_reg_Registras::v_Atostogaujantis_Click() {
    auto& m = module_values();
    auto& r = registration_values();
    if (m.mBlokuoti_ivykius) return;
    const auto untick = [&] {
        m.mBlokuoti_ivykius = true;
        run_step("v_Atostogaujantis_Click: untick", [&] { v_Atostogaujantis.Value(ui::vbUnchecked); });
        m.mBlokuoti_ivykius = false;
    };

    if (record_values.Naujas_irasas_tf || record_values.Redagavimas_tf) {
        r.mAtostogaujanciu_perziura = false;
        entry_values.Asmenu_parinkimas_tf = true;
        r.mPogrupis = kDarbuotojai;
        Isklotines_aktyvavimas(b_Darbuotojas(0), false, std::to_string(kDarbuotoju_antraste));
        entry_values.Pasirinkimas = entry_values.Asmenys_1;
        entry_values.Pasirinktu_virsus_l = static_cast<std::int32_t>(entry_values.Pasirinkimas.size()) - 1;
        Isklotines_pazymejimas();
        v_Atostogaujantis.Caption(entry_values.Atostogaujanciu_tekstas(false, false));
        untick();
        entry_values.Asmens_vieta_l = 0;
        preset_group(*this, entry_values);
        return;
    }

    // Enabled whenever the view is not entered: with no vacationer at all
    // the box unticks itself and the list must not stay disabled.
    lv_Sarasas.Enabled(entry_values.Pasirinktu_virsus_l <= 0);
    if (entry_values.Pasirinktu_virsus_l <= 0) {
        untick();
        return;
    }
    const bool ticked = v_Atostogaujantis.Value() == ui::vbChecked;
    v_Nauja.Enabled(!ticked);
    if (ticked) {
        r.mAtostogaujanciu_perziura = true;
        entry_values.Asmenu_parinkimas_tf = true;
        r.mPogrupis = kDarbuotojai;
        entry_values.Pasirinkimas = entry_values.Asmenys_1;
        entry_values.Pasirinktu_virsus_l = static_cast<std::int32_t>(entry_values.Pasirinkimas.size()) - 1;
        Isklotines_aktyvavimas(b_Darbuotojas(0), false, std::to_string(kDarbuotoju_antraste));
        return;
    }
    entry_values.Asmenu_parinkimas_tf = false;
    run_step("v_Atostogaujantis_Click: side list", [&] { lv_Isklotine.ListItems().Clear(); });
    if (ui::ComboBox* active = combo_of(r.mAktyvus_laukas)) active->BackColor(kBalta);
    r.mAktyvus_laukas = combo_ref(b_Registras);
    r.mAtostogaujanciu_perziura = false;
    Isklotines_uzpildymas(kRegistrai);
    Isklotines_rusiavimas(1, false, false);
    lv_Sarasas.Enabled(true);
}

namespace {

void picker_lost_focus(registration::Entry_values& entry_values, ui::CommandButton& button) {
    button.BackColor(kBalta);
    entry_values.Asmenu_parinkimas_tf = false;
}

}  // namespace

void frm_reg_Registras::m_Igaliotas_LostFocus() {
    picker_lost_focus(entry_values, m_Igaliotas);
}

void frm_reg_Registras::m_Issiuntimo_budas_LostFocus() {
    picker_lost_focus(entry_values, m_Issiuntimo_budas);
}

void frm_reg_Registras::m_Pastabos_LostFocus() {
    picker_lost_focus(entry_values, m_Pastabos);
}

void frm_reg_Registras::m_Atostogaujantis_LostFocus() {
    picker_lost_focus(entry_values, m_Atostogaujantis);
    if (registration_values().mFiltras) entry_values.Filtro_asmenys = entry_values.Pasirinkimas;
}

void frm_reg_Registras::v_Atostogaujantis_LostFocus() {
    v_Atostogaujantis.BackColor(kBalta);
}

}  // namespace velmora
