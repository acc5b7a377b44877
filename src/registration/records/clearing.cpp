// Clearing the entry fields for a new record, an empty listing or a search mask.

#include <span>
#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/settings/clock.h"
#include "registration/entry_controls.h"
#include "registration/records/display_steps.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr ui::Color kBalta = 0xFFFFFF;

// One step of clearing a kind's controls.
enum class Clear {
    Empty,           // a text box or combo gets the text ""
    Person,          // a person slot rebuilt empty through its combo; its caption blanked
    VacationPerson,  // kind 4: the same, the combo's choice dropped under the event guard
    Blank,           // a caption becomes ""
    Untick,
    Tick,
    Retick,  // unticked then ticked, so that its handler runs
    Enable,
    FirstItem,         // a combo takes its first item, when it has one
    Today,             // a date box gets today's date
    RegistrationDate,  // a date box gets the registration date
    ValidityTexts,     // kind 32's two validity texts emptied
};
enum Slot { kNone, kAsmenys_1, kAsmenys_2, kIssiuntimo_budai };

using E = registration::Entry_control;

struct ClearStep {
    Clear what;
    E control{};
    E caption{};  // Person: the picker whose caption is blanked
    Slot slot = kNone;
};
struct KindClearing {
    std::int32_t kind;
    std::span<const ClearStep> steps;
};

using C = Clear;
constexpr ClearStep kKind1[] = {{C::Empty, E::t_Antraste},
                                {C::Empty, E::b_Priedas_1},
                                {C::Person, E::b_Darbuotojas_0, E::m_Rengejas_1, kAsmenys_1},
                                {C::Person, E::b_Darbuotojas_1, E::m_Gavejas, kAsmenys_2},
                                {C::Empty, E::b_Pastabos}};
constexpr ClearStep kKind2[] = {{C::Empty, E::t_Antraste},
                                {C::Empty, E::b_Priedas_2},
                                {C::Person, E::b_Darbuotojas_0, E::m_Rengejas_2, kAsmenys_1},
                                {C::Person, E::b_Darbuotojas_1, E::m_Pastabos, kAsmenys_2},
                                {C::Empty, E::b_Projektas_2}};
constexpr ClearStep kKind44[] = {{C::Empty, E::t_Antraste},
                                 {C::Empty, E::b_Priedas_2},
                                 {C::Person, E::b_Darbuotojas_0, E::m_Rengejas_2, kAsmenys_1},
                                 {C::Empty, E::b_Pastabos},
                                 {C::Empty, E::b_Projektas_2}};
constexpr ClearStep kKind4[] = {{C::VacationPerson, E::b_Darbuotojas_0, E::v_Atostogaujantis, kAsmenys_1},
                                {C::Blank, E::v_Atostogaujantis},
                                {C::Blank, E::z_Atostogaujantis},
                                {C::FirstItem, E::b_Atostogu_rusis},
                                {C::Empty, E::t_Data_4},
                                {C::Empty, E::t_Data_nuo_4},
                                {C::Empty, E::t_Data_iki_4},
                                {C::Empty, E::t_Trukme_4},
                                {C::Empty, E::t_Trukme_0}};
constexpr ClearStep kKind7[] = {
    {C::Empty, E::b_Imone_7},    {C::RegistrationDate, E::t_Data_7},
    {C::Empty, E::t_Numeris_7},  {C::Empty, E::t_Antraste},
    {C::Retick, E::v_Nera_7},    {C::Empty, E::b_Rezoliucija},
    {C::Retick, E::v_Nera_0},    {C::Person, E::b_Supazindinti, E::m_Pastabos, kAsmenys_1},
    {C::Enable, E::m_Pastabos},  {C::Enable, E::v_Nera_0},
    {C::Empty, E::b_Projektas_7}};
// The recipient is emptied after the switch back to the companies, whose
// refill would otherwise choose one.
constexpr ClearStep kKind8[] = {{C::Untick, E::v_Darbuotojas},
                                {C::Enable, E::v_Darbuotojas},
                                {C::Empty, E::b_Imone_8},
                                {C::Enable, E::b_Imone_8},  // a shown list of recipients left it off
                                {C::Empty, E::t_Antraste},
                                {C::Blank, E::m_Darbuotojas_8},
                                {C::Person, E::b_Issiuntimo_budas, E::m_Issiuntimo_budas, kIssiuntimo_budai},
                                {C::Empty, E::b_Projektas_8}};
constexpr ClearStep kKind10[] = {{C::Person, E::b_Darbuotojas_0, E::m_Igaliotas, kAsmenys_1},
                                 {C::Untick, E::v_Laisvas_irasas},
                                 {C::Empty, E::t_Antraste},
                                 {C::Empty, E::b_Antraste},
                                 {C::Empty, E::t_Data_iki_10},
                                 {C::Empty, E::b_Pastabos}};
constexpr ClearStep kKind32[] = {{C::Empty, E::b_Antraste},    {C::Empty, E::b_Imone_32},
                                 {C::Empty, E::t_Numeris_32},  {C::ValidityTexts},
                                 {C::Empty, E::t_Data_iki_32}, {C::Tick, E::v_Data},
                                 {C::Empty, E::b_Pastabos},    {C::Empty, E::t_Antraste}};
constexpr ClearStep kKind38[] = {
    {C::Empty, E::t_Antraste}, {C::Empty, E::b_Priedas_38}, {C::Empty, E::b_Pastabos}};
// "Contract ended" starts empty: a new loan is still running.
constexpr ClearStep kKind39[] = {
    {C::Empty, E::b_Marke},      {C::Empty, E::t_Registracijos_numeris},
    {C::Empty, E::b_Pagaminta},  {C::Person, E::b_Darbuotojas_0, E::m_Darbuotojas_39, kAsmenys_1},
    {C::Empty, E::t_Savininkas}, {C::Empty, E::t_Data_nuo_39}};
constexpr ClearStep kKind40[] = {{C::Empty, E::b_Darbuotojas_0}, {C::Empty, E::t_Numeris_40},
                                 {C::Empty, E::t_Data_nuo_40},   {C::Empty, E::t_Data_iki_40},
                                 {C::Empty, E::t_Trukme_40},     {C::Empty, E::b_Darbuotojas_1},
                                 {C::Empty, E::b_Pastabos}};
// A new record starts without a contract (t_DS_ID): the shown record's would
// be linked to it, and edited from it.
constexpr ClearStep kKind60[] = {
    {C::Empty, E::b_Darbuotojas_2}, {C::Empty, E::t_Antraste},    {C::Empty, E::t_Data_1},
    {C::Empty, E::b_Pastabos},      {C::Empty, E::t_Sodra},       {C::Empty, E::t_Data_60},
    {C::Empty, E::t_Data_nuo_60},   {C::Empty, E::t_Data_iki_60}, {C::Empty, E::b_Pagrindas},
    {C::Empty, E::t_AK_GD},         {C::Empty, E::t_DS_ID}};

constexpr KindClearing kClearing[] = {
    {1, kKind1},   {2, kKind2},   {3, kKind2},   {44, kKind44}, {4, kKind4},   {7, kKind7},  {8, kKind8},
    {10, kKind10}, {32, kKind32}, {38, kKind38}, {39, kKind39}, {40, kKind40}, {60, kKind60}};

std::span<const ClearStep> clearing_of(std::int32_t kind) {
    for (const KindClearing& k : kClearing)
        if (k.kind == kind) return k.steps;
    return {};
}

template <class T>
T* find(const registration::Entry_controls& controls, E which) {
    return registration::control_as<T>(controls, which);
}

Asmenu_lentele* slot_of(registration::Entry_values& entry_values, Slot slot) {
    switch (slot) {
        case kAsmenys_1:
            return &entry_values.Asmenys_1;
        case kAsmenys_2:
            return &entry_values.Asmenys_2;
        case kIssiuntimo_budai:
            return &entry_values.Issiuntimo_budai;
        default:
            return nullptr;
    }
}

void clear_step(frm_reg_Registras& w, const registration::Entry_controls& controls,
                registration::Entry_values& entry_values, const ClearStep& step) {
    auto& m = module_values();
    switch (step.what) {
        case C::Empty:
            if (auto* box = find<ui::EditBox>(controls, step.control)) box->Text("");
            return;
        case C::VacationPerson:
        case C::Person: {
            auto* combo = find<ui::ComboBox>(controls, step.control);
            if (!combo) return;
            if (step.what == C::VacationPerson) {
                m.mBlokuoti_ivykius = true;
                combo->ListIndex(-1);
            }
            w.Vardai_pagal_ID(*combo, "", "", false, false, -1, 0, false);
            if (auto* caption = find<ui::Captioned>(controls, step.caption)) caption->Caption("");
            if (Asmenu_lentele* slot = slot_of(entry_values, step.slot)) *slot = entry_values.Pasirinkimas;
            if (step.what == C::VacationPerson) m.mBlokuoti_ivykius = false;
            return;
        }
        case C::Blank:
            if (auto* c = find<ui::Captioned>(controls, step.control)) c->Caption("");
            return;
        case C::Untick:
        case C::Tick:
        case C::Retick:
            if (auto* box = find<ui::CheckBox>(controls, step.control)) {
                if (step.what != C::Tick) box->Value(ui::vbUnchecked);
                if (step.what != C::Untick) box->Value(ui::vbChecked);
            }
            return;
        case C::Enable:
            if (auto* c = find<ui::Control>(controls, step.control)) c->Enabled(true);
            return;
        case C::FirstItem:
            if (auto* combo = find<ui::ComboBox>(controls, step.control); combo && combo->ListCount() > 0)
                combo->ListIndex(0);
            return;
        case C::Today:
            if (auto* box = find<ui::EditBox>(controls, step.control))
                box->Text(short_date_text(settings::today()));
            return;
        case C::RegistrationDate:
            if (auto* box = find<ui::EditBox>(controls, step.control)) box->Text(w.t_Data_nuo(0).Text());
            return;
        case C::ValidityTexts:
            entry_values.Galiojimo_tekstai = {};
            return;
    }
}

}  // namespace

void frm_reg_Registras::Laukeliu_isvalymas() {
    auto& m = module_values();
    auto& r = registration_values();
    const std::int32_t k = m.mRegistro_tipas;
    const bool supply = k == registration::kTiekimo_sutartys;
    const auto tick = [](ui::CheckBox& box, bool on) { box.Value(on ? ui::vbChecked : ui::vbUnchecked); };

    entry_values.Pasirinkimas.assign(1, Asmuo{});
    entry_values.Asmenys_1 = entry_values.Asmenys_2 = entry_values.Issiuntimo_budai =
        entry_values.Pasirinkimas;
    // A picker left open shows the emptied people: a tick left from the
    // record before would be taken off by the clerk's next click.
    run_step("Laukeliu_isvalymas: picker", [&] {
        if (!lv_Isklotine.Checkboxes()) return;
        auto& rows = lv_Isklotine.ListItems();
        for (int n = 1; n <= rows.Count(); ++n) rows(n).Checked(false);
    });
    // A new vacation order holds only the vacationers ticked for it.
    if (record_values.Naujas_irasas_tf && k == registration::kAtostogu_isakymai)
        Nauju_atostogaujanciu_lentele();
    document_values.Prisegimo_katalogas_t = Katalogo_pavadinimas_pagal_ID(0);
    document_values.Prisegto_failo_vardas_t.clear();

    run_step("Laukeliu_isvalymas: number", [&] {
        if (!r.mFiltras && !record_values.Naujas_irasas_tf) t_Data_nuo(0).Text("");
        t_Laisvas_indeksas.Text("");
        if (supply) {
            tick(v_Laisva_forma, true);
            tick(v_Bylos_numeris, false);
            return;
        }
        if (record_values.Naujas_irasas_tf) {
            const std::string siandien = short_date_text(settings::today());
            if (t_Data_nuo(0).Text() != siandien) t_Data_nuo(0).Text(siandien);
        } else {
            t_Iraso_numeris.Text("");
            Yra_indeksiukas_tf = false;
        }
        // The number form is set before the number is taken, so that the
        // reservation holds the number the window then shows; the boxes' own
        // Clicks take no number or sub-number meanwhile.
        const bool guard = m.mBlokuoti_ivykius;
        m.mBlokuoti_ivykius = true;
        tick(v_Indeksiukas, Yra_indeksiukas_tf);
        tick(v_Laisva_forma, false);
        m.mBlokuoti_ivykius = guard;
        tick(v_Bylos_numeris, true);
    });

    run_step("Laukeliu_isvalymas: files", [&] {
        b_Failo_vardas.Clear();
        b_Failo_vardas.Text("");
    });
    run_step("Laukeliu_isvalymas: case file", [&] {
        if (!Be_bylos_tf) {
            const auto byla = Registro_byla_l.find(k);
            Parinkti_pagal_ID(b_Bylos_numeris, byla == Registro_byla_l.end() ? 0 : byla->second, true, true);
        }
        v_Bylos_numeris.Enabled(!supply && Be_bylos_tf);
        v_Laisva_forma.Enabled(!supply);
        b_Bylos_numeris.Enabled(Be_bylos_tf);
        z_Bylos_numeris.Enabled(Be_bylos_tf);
    });
    // A new record's number and reservation; the supply register's running
    // number too, but only for a new record: outside new mode a reservation
    // would be held for nothing, and the shown record would become it.
    // The number box opens again only for a date ahead, as when the date is left.
    if (record_values.Naujas_irasas_tf) {
        run_step("Laukeliu_isvalymas: number box", [&] { t_Iraso_numeris.Enabled(false); });
        Numerio_rezervacijos_atnaujinimas(0);
    }

    for (const ClearStep& step : clearing_of(k))
        run_step("Laukeliu_isvalymas: kind", [&] { clear_step(*this, entry_controls, entry_values, step); });
    entry_values.Pamirsti_paslepta();
    run_step("Laukeliu_isvalymas: former employees", [&] {
        registration::Display_view view = registration::display_view(*this);
        registration::Buvusiu_darbuotoju_salinimas(view);
    });
    if (k == registration::kDarbo_sutartys) Sutarties_kodu_pradzia();

    run_step("Laukeliu_isvalymas: active field", [&] {
        if (ui::ComboBox* active = combo_of(r.mAktyvus_laukas)) active->BackColor(kBalta);
    });
    Priedu_mygtuku_busena(record_values.Naujas_irasas_tf || record_values.Redagavimas_tf || r.mFiltras);
}

}  // namespace velmora

namespace velmora {

std::vector<std::string> frm_reg_Registras::Iraso_vaizdas() const {
    std::vector<std::string> seen;
    for (const ui::Control* c : Controls()) {
        // The pager's page box is the list's, not the record's: a page turned is no typing.
        if (c == &t_Lapo_numeris) continue;
        if (const auto* box = dynamic_cast<const ui::EditBox*>(c))
            seen.push_back(c->Name() + "=" + box->Text());
        else if (const auto* tick = dynamic_cast<const ui::CheckBox*>(c))
            seen.push_back(c->Name() + "=" + std::to_string(tick->Value()));
    }
    for (const std::size_t n :
         {entry_values.Pasirinkimas.size(), entry_values.Asmenys_1.size(), entry_values.Asmenys_2.size(),
          entry_values.Issiuntimo_budai.size(), document_values.Priedu_lentele.size(),
          static_cast<std::size_t>(entry_values.Atostogaujanciu_virsus_l + 1)})
        seen.push_back(std::to_string(n));
    return seen;
}

}  // namespace velmora
