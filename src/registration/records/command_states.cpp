// What the user may touch in each mode: the command row and the controls that
// follow the mode, and the entry frames of the register kind.

#include <initializer_list>
#include <span>
#include <string>

#include "common/message_numbers.h"
#include "common/read_only.h"
#include "common/window_setup.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/log/log.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/search/filter_boxes.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// The entry frames that accept input while a record is entered, edited or searched.
struct KindFrames {
    // Compared with mRegistro_tipas in Remeliu_prieinamumas; only the matching row is used.
    std::int32_t kind;
    // Looked up with control_by_key; a key that finds no control is logged as a warning and
    // skipped, not treated as an error.
    std::initializer_list<registration::Control_key> frames;
};
// Kind 4's row lists only f_Atostogu_rusis and f_Atostogu_datos; f_Priedas(4) and f_Kam_atostogos
// are handled apart and always enabled.
const KindFrames kKind_frames[] = {
    {1, {"f_Antraste", "f_Priedas(1)", "f_Pastabos"}},
    {2, {"f_Antraste", "f_Priedas(2)", "f_Pastabos"}},
    {3, {"f_Antraste", "f_Priedas(2)", "f_Pastabos"}},
    {44, {"f_Antraste", "f_Priedas(2)", "f_Pastabos"}},
    {4, {"f_Atostogu_rusis", "f_Atostogu_datos"}},
    {7, {"f_Gaunamo_data_numeris", "f_Priedas(7)", "f_Antraste", "f_Rezoliucija", "f_Pastabos"}},
    {8, {"f_Priedas(8)", "f_Antraste", "f_Projektas(8)"}},
    {10, {"f_Priedas(10)", "f_Antraste", "f_Pastabos"}},
    {32, {"f_Priedas(32)", "f_Pastabos", "f_Antraste"}},
    {38, {"f_Antraste", "f_Priedas(38)", "f_Pastabos"}},
    {39, {"f_Priedas(39)"}},
    {40, {"f_Priedas(40)", "f_Nedarbingumo_datos", "f_Pastabos"}},
    {60, {"f_Priedas(60)", "f_Gaunamo_data_numeris", "f_Antraste", "f_Pastabos", "f_Pakeitimo_data"}},
};

enum class Property { Enabled, Visible };
// One row of the mode table: the control it holds by reference, which property to set, and the
// value.
struct State {
    ui::Control& control;
    Property property;
    bool on;
};

}  // namespace

// N is new, E is editing, F is search, and R means the list has rows. For example, while editing a
// listed record (E and R true), lv_Sarasas is disabled, m_Trinti is shown and enabled, and
// m_Uzdaryti is hidden and disabled.
void frm_reg_Registras::Komandu_busenos() {
    const auto& m = module_values();
    const auto& r = registration_values();
    const std::int32_t k = m.mRegistro_tipas;
    const bool N = record_values.Naujas_irasas_tf, E = record_values.Redagavimas_tf, F = r.mFiltras;
    const bool R = lv_Sarasas.ListItems().Count() > 0;
    const bool entering = N || E, any = N || E || F;
    const registration::KindLayout& kind = registration::kind_row(k);
    // The group frame shows only while entering, and never for a kind whose layout row sets
    // no_group_frame.
    const bool grupe = entering && !kind.no_group_frame;

    // The frames open for any of the three modes, before the table below is applied.
    Remeliu_prieinamumas(any);
    const State states[] = {
        {lv_Sarasas, Property::Enabled, R && !E && !(N && kind.list_locked_when_new)},
        {v_Nauja, Property::Enabled, !(E || F)},
        {m_Redaguoti, Property::Enabled, R && !E && !F},
        {m_Issaugoti, Property::Visible, entering},
        {m_Atsaukti, Property::Visible, entering},
        {m_Trinti, Property::Visible, E},
        {m_Trinti, Property::Enabled, E},
        {m_Uzdaryti, Property::Visible, !any},
        {m_Uzdaryti, Property::Enabled, !any},
        {m_Sablonas, Property::Enabled, R && !entering},
        {m_Spausdinti, Property::Enabled, R && !entering},
        {m_I_CRM, Property::Enabled, R && !any},
        {v_Filtras, Property::Enabled, !entering},
        {m_Visi_irasai, Property::Enabled, !entering},
        {m_Importas_is_xls, Property::Visible, filter::import_shown(search_values.Paieskos_rezultatas_tf)},
        {m_Importas_is_xls, Property::Enabled, !any},
        {f_Metai, Property::Enabled, !any},
        {m_DS_issamiau, Property::Enabled, !F},
        {t_Iraso_numeris, Property::Enabled, E || F},
        {lv_Isklotine, Property::Enabled, !entering},
        {f_Grupe, Property::Visible, grupe},
        {b_Darbuotoju_grupe, Property::Enabled, false},
        {v_Laisva_forma, Property::Enabled, k != registration::kAutomobiliu_naudojimas},
        {t_Laisvas_indeksas, Property::Enabled, k != registration::kTiekimo_sutartys},
        {v_Indeksiukas, Property::Visible,
         k != registration::kAutomobiliu_naudojimas && !record_values.Laisvas_numeris_tf},
        {v_Bylos_numeris, Property::Visible, k != registration::kTiekimo_sutartys},
        {z_Bylos_numeris, Property::Visible, k != registration::kTiekimo_sutartys},
        {b_Dokumento_tipas, Property::Enabled, any},
        // A holder who is no employee is entered wherever holders are.
        {v_Laisvas_irasas, Property::Visible, entering && k == registration::kIgaliojimai},
    };
    // Rows are applied in table order. m_Trinti and m_Uzdaryti each have two rows, one per
    // property.
    for (const State& s : states)
        run_step("Komandu_busenos", [&] {
            if (s.property == Property::Enabled)
                s.control.Enabled(s.on);
            else
                s.control.Visible(s.on);
        });
    // A user the store lets read only neither enters, edits nor imports.
    run_step("Komandu_busenos: read only", [&] {
        // Runs after the table, so it starts from the states just set for v_Nauja, m_Redaguoti and
        // m_Importas_is_xls.
        Tik_skaitymo_komandos({&v_Nauja, &m_Redaguoti, &m_Importas_is_xls});
    });
    run_step("Komandu_busenos: f_Failas", [&] {
        // The caption shows the open-attachment message only in an entry or search mode with at
        // least one file name listed; otherwise it shows Failo_remelio_antraste_t.
        f_Failas.Caption(any && b_Failo_vardas.ListCount() > 0 ? Pranesimas(kAtidaryti_pieda)
                                                               : Failo_remelio_antraste_t);
    });
    Priedu_mygtuku_busena(any);
}

// Prieinama_tf sets the date and index frames, the attachment buttons and the kind's frames, and
// b_Registras always takes the opposite state.
void frm_reg_Registras::Remeliu_prieinamumas(bool Prieinama_tf) {
    const std::int32_t k = module_values().mRegistro_tipas;
    run_step("Remeliu_prieinamumas", [&] {
        f_Data_nuo_iki(0).Enabled(Prieinama_tf);
        f_Indeksas.Enabled(Prieinama_tf);
    });
    Priedu_mygtuku_busena(Prieinama_tf);
    run_step("Remeliu_prieinamumas: Laisva forma", [&] {
        // v_Laisva_forma is shown only for a kind numbered by RegisterNumber, and never in search
        // mode.
        const bool register_number =
            registration::kind_row(k).number == registration::NumberForm::RegisterNumber;
        v_Laisva_forma.Visible(register_number && !registration_values().mFiltras);
    });
    // A kind without a row leaves its frames as they were.
    for (const KindFrames& kf : kKind_frames) {
        if (kf.kind != k) continue;
        for (const char* key : kf.frames) {
            if (ui::Control* c = control_by_key(key))
                run_step("Remeliu_prieinamumas: frame", [&] { c->Enabled(Prieinama_tf); });
            else
                log::warning(std::string("frm_reg_Registras Remeliu_prieinamumas: no ") + key);
        }
    }
    // For vacation orders the two frames are enabled whatever Prieinama_tf is. A new record also
    // starts from the empty vacationer table, with index -1 meaning no vacationer is chosen.
    if (k == registration::kAtostogu_isakymai) {
        run_step("Remeliu_prieinamumas: kind 4", [&] {
            f_Priedas(4).Enabled(true);
            f_Kam_atostogos.Enabled(true);
        });
        if (record_values.Naujas_irasas_tf) {
            entry_values.Atostogaujantys = entry_values.Atostogaujantys_tusti;
            entry_values.Atostogaujancio_indeksas_l = -1;
        }
    }
    run_step("Remeliu_prieinamumas: register", [&] { b_Registras.Enabled(!Prieinama_tf); });
}

}  // namespace velmora
