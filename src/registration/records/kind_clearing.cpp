// The clearing of each register kind's own entry controls, as a table of
// steps run on the display view (kind_clearing.h).

#include "registration/records/kind_clearing.h"

#include <span>
#include <string>

#include "common/date_texts.h"
#include "data/module_values.h"
#include "platform/settings/clock.h"
#include "registration/window_helpers.h"

namespace velmora::registration {

namespace {

// One step of clearing a kind's controls.
enum class Clear {
    Empty,           // a text box or combo gets the text ""
    Person,          // a person slot rebuilt empty through its combo; its caption blanked
    VacationPerson,  // kind 4: the same, the combo's choice dropped under the event guard
    Blank,           // a caption becomes ""
    // Untick and Tick each set a single value; Enable only switches the control on.
    Untick,
    Tick,
    Retick,  // unticked then ticked, so that its handler runs
    Enable,
    FirstItem,         // a combo takes its first item, when it has one
    Today,             // a date box gets today's date
    RegistrationDate,  // a date box gets the registration date
    ValidityTexts,     // kind 32's two validity texts emptied
};
// Names the display-view person table into which a Person step copies the rebuilt selection; kNone
// means no table.
enum Slot { kNone, kAsmenys_1, kAsmenys_2, kIssiuntimo_budai };

using E = Entry_control;

// One row of a kind's table. `caption` and `slot` matter only to the two person steps, and
// ValidityTexts names no control. Unused fields keep their empty defaults.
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
// Each Person row rebuilds its combo empty, blanks the named picker's caption and copies the
// view's selection into the named table, here Asmenys_1 and then Asmenys_2.
constexpr ClearStep kKind1[] = {{C::Empty, E::t_Antraste},
                                {C::Empty, E::b_Priedas_1},
                                {C::Person, E::b_Darbuotojas_0, E::m_Rengejas_1, kAsmenys_1},
                                {C::Person, E::b_Darbuotojas_1, E::m_Gavejas, kAsmenys_2},
                                {C::Empty, E::b_Pastabos}};
// Kinds 2 and 3 share this table (see kClearing).
constexpr ClearStep kKind2[] = {{C::Empty, E::t_Antraste},
                                {C::Empty, E::b_Priedas_2},
                                {C::Person, E::b_Darbuotojas_0, E::m_Rengejas_2, kAsmenys_1},
                                {C::Person, E::b_Darbuotojas_1, E::m_Pastabos, kAsmenys_2},
                                {C::Empty, E::b_Projektas_2}};
// Kind 44 clears like kind 2 with a single person slot; b_Pastabos is emptied where kind 2
// rebuilds its second slot.
constexpr ClearStep kKind44[] = {{C::Empty, E::t_Antraste},
                                 {C::Empty, E::b_Priedas_2},
                                 {C::Person, E::b_Darbuotojas_0, E::m_Rengejas_2, kAsmenys_1},
                                 {C::Empty, E::b_Pastabos},
                                 {C::Empty, E::b_Projektas_2}};
// The vacationer slot is rebuilt under the event guard, and v_Atostogaujantis's caption is blanked
// once more together with z_Atostogaujantis. b_Atostogu_rusis goes back to its first item, and
// every t_Data_* and t_Trukme_* box is emptied.
constexpr ClearStep kKind4[] = {{C::VacationPerson, E::b_Darbuotojas_0, E::v_Atostogaujantis, kAsmenys_1},
                                {C::Blank, E::v_Atostogaujantis},
                                {C::Blank, E::z_Atostogaujantis},
                                {C::FirstItem, E::b_Atostogu_rusis},
                                {C::Empty, E::t_Data_4},
                                {C::Empty, E::t_Data_nuo_4},
                                {C::Empty, E::t_Data_iki_4},
                                {C::Empty, E::t_Trukme_4},
                                {C::Empty, E::t_Trukme_0}};
// t_Data_7 copies the registration date box as it stands, so that box must already hold the new
// date. The two Enable rows come after the reticks and the person rebuild, so m_Pastabos and
// v_Nera_0 end enabled whatever those steps changed.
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
// v_Laisvas_irasas is only set unticked; unlike Retick, this does not run it through a tick.
constexpr ClearStep kKind10[] = {{C::Person, E::b_Darbuotojas_0, E::m_Igaliotas, kAsmenys_1},
                                 {C::Untick, E::v_Laisvas_irasas},
                                 {C::Empty, E::t_Antraste},
                                 {C::Empty, E::b_Antraste},
                                 {C::Empty, E::t_Data_iki_10},
                                 {C::Empty, E::b_Pastabos}};
// v_Data ends ticked, and t_Antraste is emptied last.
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
// Both person combos here only get empty text; no person table is refreshed from the view's
// selection.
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

// Kind 3 reuses kind 2's table. A kind not listed here clears nothing of its own, and the linear
// lookup takes the first match.
constexpr KindClearing kClearing[] = {
    {1, kKind1},   {2, kKind2},   {3, kKind2},   {44, kKind44}, {4, kKind4},   {7, kKind7},  {8, kKind8},
    {10, kKind10}, {32, kKind32}, {38, kKind38}, {39, kKind39}, {40, kKind40}, {60, kKind60}};

// Answers an empty span for an unlisted kind, so Rusies_isvalymas then runs no step.
std::span<const ClearStep> clearing_of(std::int32_t kind) {
    for (const KindClearing& k : kClearing)
        if (k.kind == kind) return k.steps;
    return {};
}

// Null when control_as finds no control of type T; every step below then does nothing for that
// row.
template <class T>
T* find(const Display_view& w, E which) {
    return control_as<T>(w.controls, which);
}

// kNone, or any other value, gives null, and the Person step then copies the selection nowhere.
Asmenu_lentele* slot_of(Display_view& w, Slot slot) {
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

void clear_step(Display_view& w, const ClearStep& step) {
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
                // The guard is raised before the combo's choice is dropped, so handlers that check
                // mBlokuoti_ivykius ignore the change. It stays raised through the rebuild, the
                // caption and the slot copy, and is lowered only at the end.
                m.mBlokuoti_ivykius = true;
                combo->ListIndex(-1);
            }
            w.Vardai_pagal_ID(*combo, "", "", false, false, -1, 0, false);
            if (auto* caption = find<ui::Captioned>(w, step.caption)) caption->Caption("");
            // The copy comes after the rebuild, so the slot's table takes whatever the rebuild
            // left in w.Pasirinkimas.
            if (Asmenu_lentele* slot = slot_of(w, step.slot)) *slot = w.Pasirinkimas;
            if (step.what == C::VacationPerson) m.mBlokuoti_ivykius = false;
            return;
        }
        case C::Blank:
            if (auto* c = find<ui::Captioned>(w, step.control)) c->Caption("");
            return;
        case C::Untick:
        case C::Tick:
        case C::Retick:
            if (auto* box = find<ui::CheckBox>(w, step.control)) {
                // Untick skips the second assignment and Tick the first; Retick runs both, so a
                // ticked box goes unticked and then ticked again.
                if (step.what != C::Tick) box->Value(ui::vbUnchecked);
                if (step.what != C::Untick) box->Value(ui::vbChecked);
            }
            return;
        case C::Enable:
            if (auto* c = find<ui::Control>(w, step.control)) c->Enabled(true);
            return;
        case C::FirstItem:
            // A combo with no items is left as it is, so an empty list is never indexed.
            if (auto* combo = find<ui::ComboBox>(w, step.control); combo && combo->ListCount() > 0)
                combo->ListIndex(0);
            return;
        case C::Today:
            if (auto* box = find<ui::EditBox>(w, step.control)) box->Text(short_date_text(settings::today()));
            return;
        case C::RegistrationDate:
            // The text is copied without being read as a date, so an empty or invalid registration
            // date passes unchanged into the kind's date box.
            if (auto* box = find<ui::EditBox>(w, step.control)) box->Text(w.controls.t_Data_nuo(0).Text());
            return;
        case C::ValidityTexts:
            w.Galiojimo_tekstai = {};
            return;
    }
}

}  // namespace

// Steps run in table order, each in its own run_step under the same label, so a table's order is
// the order in which the window sees the changes.
void Rusies_isvalymas(Display_view& w, std::int32_t kind) {
    for (const ClearStep& step : clearing_of(kind))
        run_step("Laukeliu_isvalymas: kind", [&] { clear_step(w, step); });
}

}  // namespace velmora::registration
