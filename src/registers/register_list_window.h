#pragma once
// The register list `frm_reg_Registru_sarasas`: the company's document
// registers of one year, one row per register entry. Opened modeless by the
// dispatcher (index 2) and by the registration window's side pick list; never
// unloaded: closing hides it and its modes, year and rows live on.
//
// One class; its routines are defined by purpose:
//   register_list_window.cpp   controls, load, activation, resizing, closing
//   register_list_listing.cpp  the list read and fill, browsing, sorting, control rules
//   register_list_entry.cpp    new entry, edit, cancel, save, delete, entry fields
//   register_list_years.cpp    the year combo, year work, switching registers off and on
//   register_list_print.cpp    the printed list
//
// Routines run with error resumption: a failing step is logged and the next
// one runs (run_step). Everything is public so that tests reach it; other
// windows go through the window registry and the module values.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/resume_next.h"
#include "common/row_conflicts.h"
#include "platform/ado/recordset.h"
#include "platform/ui/ui.h"

namespace velmora {

class frm_reg_Registru_sarasas : public ui::Form {
  public:
    frm_reg_Registru_sarasas();

    // ---- Controls ----
    ui::CheckBox v_Nauja{this, "v_Nauja"};
    ui::CommandButton m_Redaguoti{this, "m_Redaguoti"};
    ui::CommandButton m_Issaugoti{this, "m_Issaugoti"};
    ui::CommandButton m_Trinti{this, "m_Trinti"};
    ui::CommandButton m_Atsaukti{this, "m_Atsaukti"};
    ui::CommandButton m_Uzdaryti{this, "m_Uzdaryti"};
    ui::CommandButton m_Spausdinti{this, "m_Spausdinti"};
    ui::CheckBox v_Darbas_su_metais{this, "v_Darbas_su_metais"};

    ui::Frame f_Registru_sarasas{this, "f_Registru_sarasas"};
    ui::Frame f_Eiles_numeris{f_Registru_sarasas, "f_Eiles_numeris"};
    ui::TextBox t_Eilutes_numeris{f_Eiles_numeris, "t_Eilutes_numeris"};
    ui::UpDown k_Eilutes_numeris{f_Eiles_numeris, "k_Eilutes_numeris"};
    ui::Label z_Taskas{f_Eiles_numeris, "z_Taskas"};
    ui::Frame f_Pavadinimas{f_Registru_sarasas, "f_Pavadinimas"};
    ui::TextBox t_Pavadinimas{f_Pavadinimas, "t_Pavadinimas"};
    ui::Frame f_Identifikatorius{f_Registru_sarasas, "f_Identifikatorius"};
    ui::TextBox t_Identifikatorius{f_Identifikatorius, "t_Identifikatorius"};
    ui::Frame f_Pastabos{f_Registru_sarasas, "f_Pastabos"};
    ui::TextBox t_Pastabos{f_Pastabos, "t_Pastabos"};
    ui::Label z_Laikotarpis{f_Registru_sarasas, "z_Laikotarpis"};
    ui::Label z_Atsakingas{f_Registru_sarasas, "z_Atsakingas"};
    ui::CheckBox v_Priristas{f_Registru_sarasas, "v_Priristas"};
    ui::Frame f_Bylos_numeris{f_Registru_sarasas, "f_Bylos_numeris"};
    ui::ComboBox b_Bylos_numeris{f_Bylos_numeris, "b_Bylos_numeris"};
    ui::CheckBox v_Elektroninis{f_Registru_sarasas, "v_Elektroninis"};
    // On the window, over the entry frame.
    ui::ComboBox b_Laikotarpis{this, "b_Laikotarpis"};
    ui::ComboBox b_Atsakingas{this, "b_Atsakingas"};

    ui::ListView lv_Sarasas{this, "lv_Sarasas"};

    // Year work: covers the entry frame while shown.
    ui::Frame f_Metai{this, "f_Metai"};
    ui::Frame f_Pasalinta{f_Metai, "f_Pasalinta"};
    ui::ComboBox b_Pasalinta{f_Pasalinta, "b_Pasalinta"};
    ui::CommandButton m_Pasalinti{f_Metai, "m_Pasalinti"};
    ui::CommandButton m_Atstatyti{f_Metai, "m_Atstatyti"};
    ui::Label z_Metai{f_Metai, "z_Metai"};
    ui::ComboBox b_Metai{f_Metai, "b_Metai"};
    ui::CheckBox v_Nauji_metai{f_Metai, "v_Nauji_metai"};

    // Ticked by the auxiliary-list editor when it closes.
    ui::CheckBox v_Is_pagalbiniu{this, "v_Is_pagalbiniu"};
    ui::FileDialog d_Failas{this, "d_Failas"};

    // The auxiliary lists of the filling period and the responsible unit.
    static constexpr int kLaikotarpiai = 12, kAtsakingi = 13;

    // ---- Window state ----
    bool Naujas_tf = false;            // new-entry mode
    bool Redagavimas_tf = false;       // edit mode
    bool Atsaukimas_tf = false;        // a cancel is running
    bool Darbas_su_metais_tf = false;  // year-work mode
    bool Spausdinimas_tf = false;      // a print is running
    bool Elektroninis_tf = false;      // the entry being edited is electronic
    bool Rodyti_pirma_tf = false;      // after the next fill: show row 1, else mark the number box's row
    std::string Metai_t;               // the year shown, four digits
    std::int32_t Didziausias_numeris_l = 0;
    std::int32_t Pasirinkta_eilute_l = 0;  // the selected row, from 1
    std::int32_t Ankstesne_eilute_l = 0;   // the row a cancel returns to
    std::shared_ptr<ado::Recordset> Saraso_rinkinys;
    std::int32_t Redaguojamas_ID_l = 0;
    // The listed register whose number the edit takes, its overwrite
    // confirmed; 0 none.
    std::int32_t Perrasomas_ID_l = 0;
    // Two clerks on one register (data/row_versions.h): the mark the list was
    // read under, and the edited register's. A save the store refused leaves
    // the typed values in edit mode; "Atšaukti" then reads the list again.
    Skaitymo_versijos Versijos_;
    std::int32_t Redaguojamo_versija_l = -1;
    bool Pasenes_tf = false;
    // The register shown last (the row clicked in year work), -1 for none:
    // this window's own, handed to the registration window only on closing.
    std::int32_t Saraso_ID_l = -1;
    // The company the window was opened for, put back into mImones_ID
    // whenever it becomes active again; -1 while the window is closed.
    std::int32_t Imones_ID_l = -1;
    std::string Imones_pavadinimas_t;
    std::vector<std::string> Metu_masyvas;            // years offered in b_Metai, oldest first
    std::vector<std::string> Pasalintu_metu_sarasai;  // per item of b_Pasalinta: its years switched off
    std::int32_t Pasalintas_ID_l = 0;
    // Each listed register's linked case file as stored: the list shows a link
    // only while the current year's plan has that case file, and a save keeps
    // a link it could not show.
    std::map<std::int32_t, std::int32_t> Priristu_bylu_ID;

    // List columns of lv_Sarasas (0-based; column k is sub-item k).
    enum Stulpelis : int {
        kNumeris = 0,
        kPavadinimas = 1,
        kIdentifikatorius = 2,
        kLaikotarpis = 3,
        kAtsakingas = 4,
        kPriristas_BI = 5,
        kElektroninis = 6,
        kPastabos = 7,
        kPopuliarumas = 8,
        kID = 9,
        kNumeris_rusiavimui = 10,
        kMetu_sarasas = 11,
        kIsjungtu_metu_sarasas = 12,
    };

    // ---- Life (register_list_window.cpp) ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void m_Uzdaryti_Click();
    void z_Laikotarpis_Click();
    void z_Atsakingas_Click();
    void v_Is_pagalbiniu_Click();

    // ---- The list (register_list_listing.cpp) ----
    // Reads the list of Metai_t and shows it; an empty list of the current
    // year starts a new entry.
    void Saraso_inicializacija();
    void Saraso_perkrovimas(std::int32_t Irasu_kiekis_l);
    void Saraso_pildymas();
    void Bylu_indeksu_pildymas();
    void Laukeliu_valymas();
    // The selected row into the entry fields (name and notes in every mode).
    void Eilutes_rodymas();
    // The control rules, after every change of mode and every list read.
    void Mygtuku_busena();
    void Stulpelio_rusiavimas(int Stulpelis_l, bool Is_antrastes_tf);
    // The first row whose number text equals the text; 0 none.
    std::int32_t Numerio_eilute(const std::string& Numeris_t);
    void lv_Sarasas_Click();
    void lv_Sarasas_KeyDown(int& KeyCode, int Shift);
    void lv_Sarasas_KeyUp(int& KeyCode, int Shift);
    void lv_Sarasas_ColumnClick(ui::ColumnHeader& ColumnHeader);
    void k_Eilutes_numeris_UpClick();
    void k_Eilutes_numeris_DownClick();
    void t_Eilutes_numeris_KeyPress(int& KeyAscii);
    void t_Eilutes_numeris_KeyDown(int& KeyCode, int Shift);
    void t_Eilutes_numeris_LostFocus();
    void v_Priristas_Click();

    // ---- Entries (register_list_entry.cpp) ----
    void v_Nauja_Click();
    void m_Redaguoti_Click();
    void m_Atsaukti_Click();
    // Whether the entry was written.
    bool m_Issaugoti_Click();
    void m_Trinti_Click();
    // -1 the overwrite was refused, 0 nothing changed, 1 a field but not the
    // number changed, 2 the number changed.
    std::int32_t Pakeitimu_patikra();
    // Writes the fields into a row (0 or beyond the last: a new row), which
    // then takes its place in the list's order.
    void Eilutes_atnaujinimas(std::int32_t Eilute_l);
    // The row of the entry with that ID; the last row when none has it.
    std::int32_t ID_eilute(std::int32_t ID_l);
    void Naujas_numeris();
    // New mode with no name, identifier or notes typed (as it goes on after a save).
    bool Naujas_tuscias() const;
    // Edit mode with every field as the edited register's row shows it (as
    // "Redaguoti" leaves it): its save would write nothing.
    bool Redagavimas_tuscias() const;
    // The entry's fields other than the number as the row shows them.
    bool Laukai_kaip_eiluteje(const ui::ListItem& Eilute) const;
    std::int32_t later_years_highest_number();
    void t_Identifikatorius_KeyPress(int& KeyAscii);
    void t_Pavadinimas_LostFocus();
    void t_Pastabos_LostFocus();
    void b_Bylos_numeris_KeyPress(int& KeyAscii);
    void b_Laikotarpis_Click();
    void b_Atsakingas_Click();
    void b_Laikotarpis_KeyDown(int& KeyCode, int Shift);
    void b_Atsakingas_KeyDown(int& KeyCode, int Shift);
    void b_Laikotarpis_LostFocus();
    void b_Atsakingas_LostFocus();

    // ---- Years (register_list_years.cpp) ----
    // Makes the list of year Y ("" the current one) and refills the year combo.
    void Metu_saraso_pildymas(const std::string& Metai);
    void Pasalintu_registru_pildymas();
    void b_Metai_Click();
    void b_Metai_KeyPress(int& KeyAscii);
    void b_Pasalinta_Click();
    void v_Darbas_su_metais_Click();
    void v_Nauji_metai_Click();
    void m_Pasalinti_Click();
    void m_Atstatyti_Click();

    // ---- Printing (register_list_print.cpp) ----
    void m_Spausdinti_Click();
    // The list as the print pastes it: one CR LF line per row, tab-separated.
    std::string Spausdinimo_tekstas() const;

  private:
    // The controls' captions, places and fonts; each control's events to its handler.
    void design();
    void connect_events();

    void cancel_entry();  // the cancel of new-entry and edit mode
    void focus_entry();   // the entry's first field that takes letters gets the focus
    void close_window();  // what m_Uzdaryti does
    void aux_combo_click(int list, ui::ComboBox& combo);
    void aux_combo_lost_focus(int list, ui::ComboBox& combo);
    void number_entered();  // Enter, Tab or leaving the number box
    // Selects the row with Eilutes_parinkimas; a failure keeps the previous row.
    std::int32_t select_row(std::int32_t Eilute_l);
    // False, with the reason shown, when the register of that row holds
    // documents: another register must not take its number and row.
    bool may_overwrite(std::int32_t Eilute_l);
    // True, with the reason shown, when another register bears the number in a
    // year the edited register is in (switched off, or another year's list).
    bool number_taken(const std::string& Numeris_t);
    // The confirmed overwrite: the listed register of the number is deleted
    // inside the renumbering's transaction; false, told, when it cannot be.
    bool delete_overwritten();
    // The case file an edit saves while the link box is clear.
    std::int32_t kept_link(bool kind) const;
    std::int32_t current_year() const;
    // Another clerk wrote or deleted the register since the list was read:
    // the clerk is told (common/row_conflicts.h).
    void other_clerks_change(Kito_veiksmas Veiksmas, std::int32_t ID_l, std::int32_t Atsakymas_l);
    // The list read again, the register's stored row selected (when it is still there).
    void show_stored(std::int32_t ID_l);
};

// The window's error resumption.
template <class Step>
void run_list_step(std::string_view what, Step&& step) {
    resume_next("frm_reg_Registru_sarasas", what, std::forward<Step>(step));
}

}  // namespace velmora
