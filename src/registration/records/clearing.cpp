// Clearing the entry fields for a new record, an empty listing or a search mask.

#include <span>
#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/log/log.h"
#include "platform/settings/clock.h"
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

struct ClearStep {
    Clear what;
    const char* control = nullptr;
    const char* caption = nullptr;  // Person: the picker whose caption is blanked
    Slot slot = kNone;
};
struct KindClearing {
    std::int32_t kind;
    std::span<const ClearStep> steps;
};

using C = Clear;
constexpr ClearStep kKind1[] = {{C::Empty, "t_Antraste"},
                                {C::Empty, "b_Priedas(1)"},
                                {C::Person, "b_Darbuotojas(0)", "m_Rengejas(1)", kAsmenys_1},
                                {C::Person, "b_Darbuotojas(1)", "m_Gavejas", kAsmenys_2},
                                {C::Empty, "b_Pastabos"}};
constexpr ClearStep kKind2[] = {{C::Empty, "t_Antraste"},
                                {C::Empty, "b_Priedas(2)"},
                                {C::Person, "b_Darbuotojas(0)", "m_Rengejas(2)", kAsmenys_1},
                                {C::Person, "b_Darbuotojas(1)", "m_Pastabos", kAsmenys_2},
                                {C::Empty, "b_Projektas(2)"}};
constexpr ClearStep kKind44[] = {{C::Empty, "t_Antraste"},
                                 {C::Empty, "b_Priedas(2)"},
                                 {C::Person, "b_Darbuotojas(0)", "m_Rengejas(2)", kAsmenys_1},
                                 {C::Empty, "b_Pastabos"},
                                 {C::Empty, "b_Projektas(2)"}};
constexpr ClearStep kKind4[] = {{C::VacationPerson, "b_Darbuotojas(0)", "v_Atostogaujantis", kAsmenys_1},
                                {C::Blank, "v_Atostogaujantis"},
                                {C::Blank, "z_Atostogaujantis"},
                                {C::FirstItem, "b_Atostogu_rusis"},
                                {C::Empty, "t_Data(4)"},
                                {C::Empty, "t_Data_nuo(4)"},
                                {C::Empty, "t_Data_iki(4)"},
                                {C::Empty, "t_Trukme(4)"},
                                {C::Empty, "t_Trukme(0)"}};
constexpr ClearStep kKind7[] = {
    {C::Empty, "b_Imone(7)"},    {C::RegistrationDate, "t_Data(7)"},
    {C::Empty, "t_Numeris(7)"},  {C::Empty, "t_Antraste"},
    {C::Retick, "v_Nera(7)"},    {C::Empty, "b_Rezoliucija"},
    {C::Retick, "v_Nera(0)"},    {C::Person, "b_Supazindinti", "m_Pastabos", kAsmenys_1},
    {C::Enable, "m_Pastabos"},   {C::Enable, "v_Nera(0)"},
    {C::Empty, "b_Projektas(7)"}};
// The recipient is emptied after the switch back to the companies, whose
// refill would otherwise choose one.
constexpr ClearStep kKind8[] = {{C::Untick, "v_Darbuotojas"},
                                {C::Enable, "v_Darbuotojas"},
                                {C::Empty, "b_Imone(8)"},
                                {C::Enable, "b_Imone(8)"},  // a shown list of recipients left it off
                                {C::Empty, "t_Antraste"},
                                {C::Blank, "m_Darbuotojas(8)"},
                                {C::Person, "b_Issiuntimo_budas", "m_Issiuntimo_budas", kIssiuntimo_budai},
                                {C::Empty, "b_Projektas(8)"}};
constexpr ClearStep kKind10[] = {{C::Person, "b_Darbuotojas(0)", "m_Igaliotas", kAsmenys_1},
                                 {C::Untick, "v_Laisvas_irasas"},
                                 {C::Empty, "t_Antraste"},
                                 {C::Empty, "b_Antraste"},
                                 {C::Empty, "t_Data_iki(10)"},
                                 {C::Empty, "b_Pastabos"}};
constexpr ClearStep kKind32[] = {{C::Empty, "b_Antraste"},     {C::Empty, "b_Imone(32)"},
                                 {C::Empty, "t_Numeris(32)"},  {C::ValidityTexts},
                                 {C::Empty, "t_Data_iki(32)"}, {C::Tick, "v_Data"},
                                 {C::Empty, "b_Pastabos"},     {C::Empty, "t_Antraste"}};
constexpr ClearStep kKind38[] = {
    {C::Empty, "t_Antraste"}, {C::Empty, "b_Priedas(38)"}, {C::Empty, "b_Pastabos"}};
// "Contract ended" starts empty: a new loan is still running.
constexpr ClearStep kKind39[] = {
    {C::Empty, "b_Marke"},      {C::Empty, "t_Registracijos_numeris"},
    {C::Empty, "b_Pagaminta"},  {C::Person, "b_Darbuotojas(0)", "m_Darbuotojas(39)", kAsmenys_1},
    {C::Empty, "t_Savininkas"}, {C::Empty, "t_Data_nuo(39)"}};
constexpr ClearStep kKind40[] = {{C::Empty, "b_Darbuotojas(0)"}, {C::Empty, "t_Numeris(40)"},
                                 {C::Empty, "t_Data_nuo(40)"},   {C::Empty, "t_Data_iki(40)"},
                                 {C::Empty, "t_Trukme(40)"},     {C::Empty, "b_Darbuotojas(1)"},
                                 {C::Empty, "b_Pastabos"}};
// A new record starts without a contract (t_DS_ID): the shown record's would
// be linked to it, and edited from it.
constexpr ClearStep kKind60[] = {
    {C::Empty, "b_Darbuotojas(2)"}, {C::Empty, "t_Antraste"},     {C::Empty, "t_Data(1)"},
    {C::Empty, "b_Pastabos"},       {C::Empty, "t_Sodra"},        {C::Empty, "t_Data(60)"},
    {C::Empty, "t_Data_nuo(60)"},   {C::Empty, "t_Data_iki(60)"}, {C::Empty, "b_Pagrindas"},
    {C::Empty, "t_AK_GD"},          {C::Empty, "t_DS_ID"}};

constexpr KindClearing kClearing[] = {
    {1, kKind1},   {2, kKind2},   {3, kKind2},   {44, kKind44}, {4, kKind4},   {7, kKind7},  {8, kKind8},
    {10, kKind10}, {32, kKind32}, {38, kKind38}, {39, kKind39}, {40, kKind40}, {60, kKind60}};

std::span<const ClearStep> clearing_of(std::int32_t kind) {
    for (const KindClearing& k : kClearing)
        if (k.kind == kind) return k.steps;
    return {};
}

template <class T>
T* find(frm_reg_Registras& w, const char* key) {
    T* c = dynamic_cast<T*>(w.control_by_key(key));
    if (!c) log::warning(std::string("frm_reg_Registras Laukeliu_isvalymas: no ") + key);
    return c;
}

Asmenu_lentele* slot_of(frm_reg_Registras& w, Slot slot) {
    switch (slot) {
        case kAsmenys_1:
            return &w.Asmenys_1;
        case kAsmenys_2:
            return &w.Asmenys_2;
        case kIssiuntimo_budai:
            return &w.Issiuntimo_budai;
        default:
            return nullptr;
    }
}

void clear_step(frm_reg_Registras& w, const ClearStep& step) {
    auto& m = module_values();
    switch (step.what) {
        case C::Empty:
            if (auto* box = find<ui::EditBox>(w, step.control)) box->Text("");
            return;
        case C::VacationPerson:
        case C::Person: {
            auto* combo = find<ui::ComboBox>(w, step.control);
            if (!combo) return;
            if (step.what == C::VacationPerson) {
                m.mBlokuoti_ivykius = true;
                combo->ListIndex(-1);
            }
            w.Vardai_pagal_ID(*combo, "", "", false, false, -1, 0, false);
            if (auto* caption = dynamic_cast<ui::Captioned*>(w.control_by_key(step.caption)))
                caption->Caption("");
            if (Asmenu_lentele* slot = slot_of(w, step.slot)) *slot = w.Pasirinkimas;
            if (step.what == C::VacationPerson) m.mBlokuoti_ivykius = false;
            return;
        }
        case C::Blank:
            if (auto* c = dynamic_cast<ui::Captioned*>(w.control_by_key(step.control))) c->Caption("");
            return;
        case C::Untick:
        case C::Tick:
        case C::Retick:
            if (auto* box = find<ui::CheckBox>(w, step.control)) {
                if (step.what != C::Tick) box->Value(ui::vbUnchecked);
                if (step.what != C::Untick) box->Value(ui::vbChecked);
            }
            return;
        case C::Enable:
            if (auto* c = find<ui::Control>(w, step.control)) c->Enabled(true);
            return;
        case C::FirstItem:
            if (auto* combo = find<ui::ComboBox>(w, step.control); combo && combo->ListCount() > 0)
                combo->ListIndex(0);
            return;
        case C::Today:
            if (auto* box = find<ui::EditBox>(w, step.control)) box->Text(short_date_text(settings::today()));
            return;
        case C::RegistrationDate:
            if (auto* box = find<ui::EditBox>(w, step.control)) box->Text(w.t_Data_nuo(0).Text());
            return;
        case C::ValidityTexts:
            w.Galiojimo_tekstai = {};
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

    Pasirinkimas.assign(1, Asmuo{});
    Asmenys_1 = Asmenys_2 = Issiuntimo_budai = Pasirinkimas;
    // A picker left open shows the emptied people: a tick left from the
    // record before would be taken off by the clerk's next click.
    run_step("Laukeliu_isvalymas: picker", [&] {
        if (!lv_Isklotine.Checkboxes()) return;
        auto& rows = lv_Isklotine.ListItems();
        for (int n = 1; n <= rows.Count(); ++n) rows(n).Checked(false);
    });
    // A new vacation order holds only the vacationers ticked for it.
    if (Naujas_irasas_tf && k == registration::kAtostogu_isakymai) Nauju_atostogaujanciu_lentele();
    Prisegimo_katalogas_t = Katalogo_pavadinimas_pagal_ID(0);
    Prisegto_failo_vardas_t.clear();

    run_step("Laukeliu_isvalymas: number", [&] {
        if (!r.mFiltras && !Naujas_irasas_tf) t_Data_nuo(0).Text("");
        t_Laisvas_indeksas.Text("");
        if (supply) {
            tick(v_Laisva_forma, true);
            tick(v_Bylos_numeris, false);
            return;
        }
        if (Naujas_irasas_tf) {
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
    if (Naujas_irasas_tf) {
        run_step("Laukeliu_isvalymas: number box", [&] { t_Iraso_numeris.Enabled(false); });
        Numerio_rezervacijos_atnaujinimas(0);
    }

    for (const ClearStep& step : clearing_of(k))
        run_step("Laukeliu_isvalymas: kind", [&] { clear_step(*this, step); });
    run_step("Laukeliu_isvalymas: former employees", [&] {
        registration::Display_view view = registration::display_view(*this);
        registration::Buvusiu_darbuotoju_salinimas(view);
    });
    if (k == registration::kDarbo_sutartys) Sutarties_kodu_pradzia();

    run_step("Laukeliu_isvalymas: active field", [&] {
        if (ui::ComboBox* active = combo_of(r.mAktyvus_laukas)) active->BackColor(kBalta);
    });
    Priedu_mygtuku_busena(Naujas_irasas_tf || Redagavimas_tf || r.mFiltras);
}

}  // namespace velmora

namespace velmora {

std::vector<std::string> frm_reg_Registras::Iraso_vaizdas() const {
    std::vector<std::string> seen;
    for (const ui::Control* c : Controls()) {
        if (const auto* box = dynamic_cast<const ui::EditBox*>(c))
            seen.push_back(c->Name() + "=" + box->Text());
        else if (const auto* tick = dynamic_cast<const ui::CheckBox*>(c))
            seen.push_back(c->Name() + "=" + std::to_string(tick->Value()));
    }
    for (const std::size_t n :
         {Pasirinkimas.size(), Asmenys_1.size(), Asmenys_2.size(), Issiuntimo_budai.size(),
          Priedu_lentele.size(), static_cast<std::size_t>(Atostogaujanciu_virsus_l + 1)})
        seen.push_back(std::to_string(n));
    return seen;
}

}  // namespace velmora
