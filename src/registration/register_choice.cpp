// The register combo: the company's electronic registers, and the switch that
// lays the window out for the chosen register's kind.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/combo_list_helpers.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/data_values.h"
#include "data/executors.h"
#include "data/module_values.h"
#include "data/register_list.h"
#include "data/registration_values.h"
#include "data/start_up.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr ui::Color kAktyvaus_lauko_spalva = 0xC0FFFF;
constexpr std::int32_t kDidziausias_tipas = 200;  // Registru_numeriai_l's last index

// The register's number as Format(number, "0#") writes it: at least two digits.
std::string two_digits(std::int32_t number) {
    std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
    if (digits.size() < 2) digits.insert(0, "0");
    return number < 0 ? "-" + digits : digits;
}

std::int32_t number_field(const ado::Recordset& rows, int column) {
    return value_to_long(Null_pakeitimas(0, rows.field(column)));
}

}  // namespace

void frm_reg_Registras::Registru_saraso_uzpildymas() {
    auto& m = module_values();
    auto& r = registration_values();
    Registro_byla_l.clear();
    Registru_numeriai_l.fill(0);

    if (!Elektroninio_saraso_skaitymas(m.mImones_ID)) {
        m.mRegistro_tipas = registration::kNera_registru;
        // A list the store did not give is no empty list: the failure was told as what it is.
        if (store_failure_told()) return;
        ui::message_box({Pranesimas(kNera_elektroniniu_registru), ui::Buttons::Ok, ui::Icon::Information, 1,
                         Pranesimas(kRegistras)});
        return;
    }
    // Our own reference: the selection below raises the switch, which reads more.
    const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys;
    run_step("Registru_saraso_uzpildymas", [&] { Registru_eiluciu_irasymas(*rows); });

    if (b_Registras.ListCount() == 0) return;
    int pasirinkta = 0;
    if (r.mGrazintas_ID >= 1) {
        const auto found = std::find(Registru_duomenys.begin(), Registru_duomenys.end(), r.mGrazintas_ID);
        if (found != Registru_duomenys.end())
            pasirinkta = static_cast<int>(found - Registru_duomenys.begin());
    }
    run_step("Registru_saraso_uzpildymas: choice", [&] { b_Registras.ListIndex(pasirinkta); });
}

void frm_reg_Registras::Registru_eiluciu_irasymas(ado::Recordset& rows) {
    auto& r = registration_values();
    Registro_byla_l.clear();
    Registru_numeriai_l.fill(0);
    b_Registras.Clear();
    for (rows.move_first(); !rows.eof(); rows.move_next()) {
        const std::int32_t numeris = number_field(rows, 1);
        const std::string pavadinimas = value_to_text(Null_pakeitimas(1, rows.field(0)));
        b_Registras.AddItem(two_digits(numeris) + ". " + pavadinimas);
        const int row = b_Registras.NewIndex();
        const auto rows_now = static_cast<std::size_t>(row) + 1;
        Registru_duomenys.resize(rows_now);
        Registru_duomenys[row] = number_field(rows, 2);
        if (r.mPopuliarumai[0].size() < rows_now)
            for (auto& by_row : r.mPopuliarumai) by_row.resize(rows_now, 0);
        r.mPopuliarumai[0][row] = number_field(rows, 3);
        const std::int32_t tipas = number_field(rows, 5);
        b_Registras.ItemData(row, tipas);
        // With two registers of one kind, the later one's number and case file win.
        Registro_byla_l[tipas] = number_field(rows, 4);
        if (tipas >= 0 && tipas <= kDidziausias_tipas) Registru_numeriai_l[tipas] = numeris;
    }
    rows.close();
}

// In January with the old year chosen, a register switched off only in the new
// year's list is still on the old year's (the box and the side list showing
// the registers), so its December records can be edited. Under the event guard: the register shown is chosen
// again without a switch; a year whose list lacks it leaves the box as it was.
void frm_reg_Registras::Metu_registru_sarasas() {
    auto& m = module_values();
    const std::int32_t metai = leading_number(Pasirinkti_metai_t);
    if (metai <= 0 || !Elektroninio_saraso_skaitymas(m.mImones_ID, metai)) return;
    const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys;
    bool yra = false;
    for (rows->move_first(); !rows->eof() && !yra; rows->move_next())
        yra = number_field(*rows, 2) == Saraso_ID_l;
    if (!yra) {
        rows->close();
        return;
    }
    rows->move_first();
    const bool guard = m.mBlokuoti_ivykius;
    m.mBlokuoti_ivykius = true;
    run_step("Metu_registru_sarasas", [&] {
        Registru_eiluciu_irasymas(*rows);
        const auto found = std::find(Registru_duomenys.begin(), Registru_duomenys.end(), Saraso_ID_l);
        b_Registras.ListIndex(static_cast<int>(found - Registru_duomenys.begin()));
        // The side list showing the registers offers the year's own.
        if (refers_to(registration_values().mAktyvus_laukas, b_Registras)) Isklotines_uzpildymas(kRegistrai);
    });
    m.mBlokuoti_ivykius = guard;
}

// The switch re-enters itself: a selection it makes raises this Click again,
// and that nested run, finding mIsklotine_veikia clear, only ends the switch.
void frm_reg_Registras::b_Registras_Click() {
    auto& m = module_values();
    auto& r = registration_values();
    const auto trace = [&](const char* at) { I.Caption(at + std::to_string(m.mRegistro_tipas)); };
    trace("R ");

    if (!m.mBlokuoti_ivykius && r.mIsklotine_veikia) {
        Enabled(false);
        r.mRegistro_keitimas = true;
        r.mIsklotine_veikia = false;
        search_values.Paieskos_rezultatas_tf = false;
        m_Visi_irasai.Visible(false);
        r.mPogrupis = 0;
        entry_values.Asmenu_parinkimas_tf = false;

        if (b_Registras.ListCount() == 0) {
            z_Registro_pavadinimas.Caption("");
        } else {
            const auto reselect = [&] {
                Parinkti_pagal_teksta(b_Registras, b_Registras.Text(), true, false, false);
                if (b_Registras.ListIndex() < 0) b_Registras.ListIndex(0);
            };
            z_Registro_pavadinimas.Caption(b_Registras.Text());
            run_step("b_Registras_Click: choice", reselect);
            const int row = b_Registras.ListIndex();
            const std::int32_t tipas = row >= 0 ? b_Registras.ItemData(row) : 0;
            // A value that is not a kind changes nothing; the kind shown
            // already only has its item chosen again.
            const bool switched = registration::is_register_kind(tipas) && tipas != m.mRegistro_tipas;
            if (switched && !refuse_switch_while_editing(row)) {
                m.mRegistro_tipas = tipas;
                Tiekimo_registras_tf = tipas == registration::kTiekimo_sutartys;
                Saraso_ID_l = row < static_cast<int>(Registru_duomenys.size()) ? Registru_duomenys[row] : 0;
                r.mSaraso_ID = Saraso_ID_l;
                rebuild_for_kind(tipas);
                trace("R2");
                show_register_in_side_list(tipas);
                run_step("b_Registras_Click: choice again", reselect);
            } else if (tipas == m.mRegistro_tipas && registration::is_register_kind(tipas)) {
                run_step("b_Registras_Click: choice again", reselect);
            }
        }

        r.mPogrupis = 0;
        if (Tiekimo_registras_tf) {
            r.mRusiavimas = 0;
            Saraso_rusiavimas(1, false);
        }
        m.mBlokuoti_ivykius = false;
        r.mIsklotine_veikia = true;
        Enabled(true);
    }
    r.mRegistro_keitimas = false;
    trace("R3 ");
}

// A register picked while a record is new or being edited would give that
// record another register while its fields stay those of the previous kind:
// the pick is refused and the current register chosen again.
bool frm_reg_Registras::refuse_switch_while_editing(int row) {
    if (!record_values.Naujas_irasas_tf && !record_values.Redagavimas_tf) return false;
    const std::int32_t dabartinis = Saraso_ID_l;
    const auto found = std::find(Registru_duomenys.begin(), Registru_duomenys.end(), dabartinis);
    const int current =
        found == Registru_duomenys.end() ? -1 : static_cast<int>(found - Registru_duomenys.begin());
    if (current >= 0 && current != row && current < b_Registras.ListCount()) {
        run_step("b_Registras_Click: refused", [&] { b_Registras.ListIndex(current); });
        z_Registro_pavadinimas.Caption(b_Registras.Text());
    }
    return true;
}

// Outside new and edit mode (which refuse a switch), in this order: the
// captions and combos of the kind, then under the event block its layout,
// columns, years, the registers of the year chosen, default case file, the
// year's listing and the tab order.
void frm_reg_Registras::rebuild_for_kind(std::int32_t kind) {
    auto& m = module_values();
    run_step("b_Registras_Click: lv_Sarasas", [&] { lv_Sarasas.ListItems().Clear(); });
    Puslapiavimo_paruosimas(false);
    Laukeliu_pavadinimu_nustatymas(kind);
    Meniu_uzpildymas(kind, Saraso_ID_l, 0);
    m.mBlokuoti_ivykius = true;  // until the end of the switch
    Registro_formos_isdestymas();
    Saraso_stulpeliu_formavimas(kind);
    Metu_saraso_uzpildymas();
    Metu_registru_sarasas();
    const auto byla = Registro_byla_l.find(kind);
    const std::int32_t bylos_id = byla == Registro_byla_l.end() ? 0 : byla->second;
    Be_bylos_tf = bylos_id == 0;
    if (!Be_bylos_tf) Parinkti_pagal_ID(b_Bylos_numeris, bylos_id, true, true);
    Metu_irasu_skaitymas();
    Tab_prioritetai();
}

void frm_reg_Registras::Tab_prioritetai() {
    const auto order = registration::tab_order(module_values().mRegistro_tipas);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (ui::Control* c = control_by_key(order[i]))
            run_step("Tab_prioritetai", [&] { c->TabIndex(static_cast<int>(i)); });
}

// The side pick list: the register row, when the user picked the register
// there (and its popularity grows), else the list of registers.
void frm_reg_Registras::show_register_in_side_list(std::int32_t kind) {
    auto& r = registration_values();
    if (refers_to(r.mAktyvus_laukas, b_Registras)) {
        Isklotines_eilutes_parinkimas(kind);
        Saraso_iraso_populiarinimas(Saraso_ID_l);
    } else {
        r.mPogrupis = 0;
        r.mAktyvus_laukas = combo_ref(b_Registras);
        Isklotines_uzpildymas(kRegistrai);
    }
    b_Registras.BackColor(kAktyvaus_lauko_spalva);
}

bool frm_reg_Registras::Registras_yra_sarase(const std::string& Tipas_t) {
    return b_Registras.IndexOfData(leading_number(Tipas_t)) >= 0;
}

}  // namespace velmora
