#pragma once
// The registration window `frm_reg_Registras`: the documents of one register
// and one year, the entry fields of the register's kind above them and the side
// pick list beside them. One class; its controls are designed in
// registration_controls.h, its routines are defined in the files of the
// subsystem that owns them:
//
//   registration/            life, register choice, layout, captions, columns
//   registration/listing/    the listing buffer, pages, rows, sorting
//   registration/entry/      entry combos, side pick list, people, typed fields
//   registration/records/    modes, number, reservation, display, save
//   registration/search/     filter mode and the search
//   registration/documents/  templates, import, attachments, contracts
//
// Each section below belongs to one folder; a subsystem adds its window
// values and methods to its own section, and connects its event handlers in
// its own connect_*_events (called by the constructor). The window registers
// itself in the window registry under its name.
//
// Routines run with the original's error resumption where it matters: a
// failing step is logged and the next one runs (run_step, window_helpers.h).
// Everything is public so that tests can reach it; other windows never include
// this header (they go through the registry and the module values).

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/com/variant.h"
#include "registration/registration_controls.h"

namespace velmora {

// A person (or a sending method) of a record: the name as the lists show it and
// its ID as text.
struct Asmuo {
    std::string Vardas;
    std::string ID;
};
// A person table; an empty table holds a single empty row.
using Asmenu_lentele = std::vector<Asmuo>;

class frm_reg_Registras : public RegistrationControls {
  public:
    frm_reg_Registras();

    // ---- Life, register choice, layout, captions and columns (registration/) ----

    // Dates, the register's name, the side pick list, the registers; opens
    // the register of mGrazintas_ID (else the first). A short-date format other
    // than yyyy-mm-dd or yyyy.mm.dd closes the window inside its load.
    void Form_Load() override;
    // Takes a case file or list item handed back by a child window.
    void Form_Activate() override;
    // Keeps the minimum size and stretches the two lists.
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

    // The years of the current register up to this year; the last is chosen.
    void Metu_saraso_uzpildymas();
    // Tab order of the entry fields of kinds 4, 7 and 8.
    void Tab_prioritetai();
    void b_Metai_Click();
    void b_Metai_KeyPress(int& KeyAscii);
    void b_Pagaminta_KeyPress(int& KeyAscii);
    void m_DS_issamiau_Click();

    // The company's electronic registers into b_Registras, and the choice of one.
    void Registru_saraso_uzpildymas();
    // The register switch: lays the window out for the chosen register's kind.
    void b_Registras_Click();
    // Some listed register has the kind that Tipas_t begins with.
    bool Registras_yra_sarase(const std::string& Tipas_t);

    // Shows the kind's frames, title, notes and number form.
    void Registro_formos_isdestymas();
    void v_Laisva_forma_Click();
    void v_Indeksiukas_Click();
    void v_Bylos_numeris_Click();

    // Frame captions of a kind.
    void Laukeliu_pavadinimu_nustatymas(std::int32_t Registro_tipas_l);
    // The document list's columns of a kind, its ID column and column order.
    void Saraso_stulpeliu_formavimas(std::int32_t Registro_tipas_l);

    // Per register-list row (of b_Registras): the register-list ID.
    std::vector<std::int32_t> Registru_duomenys;
    // Per register kind 0..200: the register's number in the register list.
    std::array<std::int32_t, 201> Registru_numeriai_l{};
    // Per register kind: the register's default case file (0 none). A map,
    // since the kind comes from the database.
    std::map<std::int32_t, std::int32_t> Registro_byla_l;
    bool Tiekimo_registras_tf = false;     // the register is of kind 32
    bool Be_bylos_tf = false;              // the register has no default case file
    bool Yra_indeksiukas_tf = false;       // the number has a sub-number after "/"
    std::string Pasirinkti_metai_t;        // the year last chosen in b_Metai
    std::int32_t Rakto_stulpelis_l = 0;    // list column (from 1) of the record ID
    bool Stulpeliai_sukeisti_tf = false;   // the number is the list's first column
    std::string Failo_remelio_antraste_t;  // f_Failas's caption while no file is attached

    // ---- Listing (registration/listing/) ----

    void Metu_irasu_skaitymas();
    void Puslapiavimo_paruosimas(bool Matomas_tf);
    void b_Registro_periodas_Click();
    void Saraso_rusiavimas(std::int32_t Stulpelis_l, bool Tesiamas_ciklas_tf);

    // ---- Entry fields, lookup lists and people (registration/entry/) ----

    // The entry combos of a kind from their lists (all, or those of one list).
    void Meniu_uzpildymas(std::int32_t Uzpildo_identifikatorius_l, std::int32_t Uzpildo_saraso_ID_l,
                          std::int32_t Aktyvus_pogrupis_l = 0);
    // Selects the first item whose item data is the number ID_t begins with.
    void Saraso_parinkimas_pagal_ID(const std::string& ID_t, ui::ComboBox& Laukelis_ob);

    // The combos on auxiliary lists: the common handlers, by control.
    void Pagalbinio_lauko_Click(ui::ComboBox& Laukelis);
    void Pagalbinio_lauko_DblClick(ui::ComboBox& Laukelis);
    void Pagalbinio_lauko_LostFocus(ui::ComboBox& Laukelis);
    void Remelio_Click(ui::Frame& Remelis);
    void b_Bylos_numeris_Click();
    void b_Bylos_numeris_KeyPress(int& KeyAscii);
    void b_Bylos_numeris_LostFocus();
    // The combo's typed text is not an item: its registration failed. Such a
    // text must not be saved as another item's ID.
    bool Neregistruotas_tekstas(const ui::ComboBox& Laukelis) const;

    // Employee combos, the recipient switch of kind 8 and the free holder of kind 10.
    void b_Darbuotojas_Click(int Index);
    void b_Darbuotojas_KeyPress(int Index, int& KeyAscii);
    void v_Darbuotojas_Click();
    void t_Gavejas_laisvai_KeyPress(int& KeyAscii);
    void t_Gavejas_laisvai_LostFocus();

    // The side pick list.
    void Isklotines_aktyvavimas(ui::ComboBox& Laukelis_ob, bool Priverstinai_tf,
                                const std::string& Antrastes_indeksas_t);
    void Isklotines_uzpildymas(std::int32_t Antrastes_indeksas_l = 0);
    void Isklotines_rusiavimas(std::int32_t Stulpelis_l, bool Tesiamas_ciklas_tf, bool Is_pradziu_tf);
    void Isklotines_eilutes_parinkimas(std::int32_t Elemento_ID_l);
    void Isklotines_antrastes_nustatymas(std::int32_t Teksto_numeris_l);

    // The typed entry fields: key filters and leaving a field.
    void Teksto_lauko_KeyPress(ui::TextBox& Laukelis, int& KeyAscii);
    void Teksto_lauko_KeyDown(ui::TextBox& Laukelis, int& KeyCode);
    void t_Data_nuo_LostFocus(int Index);
    void t_Data_iki_LostFocus(int Index);
    void t_Data_LostFocus(int Index);
    void t_Trukme_LostFocus(int Index);
    void v_Data_Click();
    void Teksto_lauko_LostFocus(ui::TextBox& Laukelis);
    // The active vacationer's row (if any) takes a value in a column.
    void Atostogaujancio_reiksme(int Stulpelis_l, const Variant& Reiksme_v);

    // The employee table and the groups.
    bool Darbuotoju_duomenu_skaitymas(const std::string& Grupe_t);
    void Darbuotoju_grupes_uzpildymas();
    void Darbuotoju_sarasu_uzpildymas(std::int32_t Tipas_l, bool Atnaujinti_isklotine_tf,
                                      std::int32_t Pogrupis_l);
    void Darbuotoju_saraso_uzpildymas(ui::ComboBox& Sarasas_ob);
    void Darbuotoju_grupes_parinkimas();
    std::int32_t Darbuotojo_grupes_zyme(std::int32_t Darbuotojo_ID_l) const;
    void b_Darbuotoju_grupe_Click();

    void v_Atostogaujantis_Click();

    bool Administratorius_tf = false;         // some employee belongs to "Administracija"
    bool Asmenu_parinkimas_tf = false;        // a person picker is working
    bool Budu_parinkimas_tf = false;          // the working picker is the sending-method picker
    bool Grupiu_nustatymas_tf = false;        // code sets the group combo: the group change checks nobody
    bool Gavejas_yra_darbuotojas_tf = false;  // kind 8: the recipient is an employee
    // The person slot the side list edits: 0 Asmenys_1, 1 Asmenys_2; n while
    // b_Darbuotojas(n) is the active field.
    std::int32_t Asmens_vieta_l = 0;
    // The last temporary ID given to a free holder of kind 10.
    std::int32_t Laikinas_ID_l = 0;
    // Kind 32's validity box: 0 the free text, 1 the date.
    std::array<std::string, 2> Galiojimo_tekstai;
    // Control keys of combos whose typed text could not be registered.
    std::vector<std::string> Neregistruoti_laukai;
    // The employee table: ID, name, popularity, position ID, a text, group flag.
    std::vector<std::array<Variant, 6>> Darbuotoju_duomenys{1};
    // Per group (0 "Visi", 1 "Administracija"): each person's side-list state
    // when the group was last left, by person ID.
    std::array<std::map<std::int32_t, std::int32_t>, 2> Grupiu_busenos;
    // Per person slot 0..50 and register kind 0..100: the group last chosen.
    std::array<std::array<std::int32_t, 101>, 51> Grupiu_atmintis{};
    Asmenu_lentele Pasirinkimas{1};
    Asmenu_lentele Issiuntimo_budai{1};
    Asmenu_lentele Atostogaujanciu_pareigos{1};
    Asmenu_lentele Asmenys_1{1};
    Asmenu_lentele Asmenys_2{1};
    // The vacationers of a vacation order: line ID, employee ID, request,
    // first and last day, calendar and working days, ..., position text.
    std::vector<std::array<Variant, 11>> Atostogaujantys{1};

    // Built with the working selection, the name texts, the date arithmetic,
    // the vacationer table and the pickers (other files of this folder).
    std::int32_t Pasirinktu_virsus_l = 0;          // upper bound of Pasirinkimas
    std::int32_t Atostogaujancio_indeksas_l = -1;  // the active vacationer's row, -1 none
    void Isklotines_pazymejimas();
    std::string Vardu_tekstas(bool Trumpai_tf, bool Be_ribos_tf);
    std::string Vardu_tekstas_ribotas(bool Trumpai_tf, bool Be_ribos_tf, std::int32_t Riba_l);
    std::string Pabaigos_data(const std::string& Data_t, std::int32_t Dienos_l);
    std::string Dienu_tarp_datu(const std::string& Nuo_t, const std::string& Iki_t);
    std::int32_t Darbo_dienu_skaicius(const std::string& Nuo_t, const std::string& Iki_t);
    std::string Teigiamas_skaicius_tekstu(std::int32_t Skaicius_l);
    void m_Issiuntimo_budas_Click();
    void m_Igaliotas_Click();

    // ---- Records: modes, number, reservation, display, save (registration/records/) ----

    void m_Uzdaryti_Click();
    void Bylu_saraso_uzpildymas();
    void Numerio_nustatymas(bool Be_numerio_tf, bool Be_rezervacijos_tf,
                            std::int32_t Redaguojamas_indeksas_l);
    void Numerio_rodymas(std::int32_t Numeris_l, std::int32_t Indeksiukas_l);
    void Numerio_rezervacijos_atnaujinimas(std::int32_t Redaguojamas_indeksas_l);
    // Per item of b_Bylos_numeris: the case file's title and its number.
    std::vector<std::string> Bylu_pavadinimai;
    std::vector<std::int32_t> Bylu_skaiciai;

    bool Naujas_irasas_tf = false;    // new mode
    bool Redagavimas_tf = false;      // edit mode
    bool Laisvas_numeris_tf = false;  // the record number is free-form text
    std::int32_t Iraso_numeris_l = 0;
    std::int32_t Indeksiukas_l = 0;

    // ---- Search and filtering (registration/search/) ----

    void v_Iki_Click();
    void v_Nera_Click(int Index);

    bool Paieskos_rezultatas_tf = false;  // the listing shows a search result

    // ---- Templates, export, import, attachments, contracts (registration/documents/) ----

    void DS_issamiau(bool DS_sablonas_tf);

  private:
    void connect_life_events();
    void connect_listing_events();
    void connect_entry_events();
    void connect_entry_field_events();
    void connect_record_events();
    void connect_search_events();
    void connect_document_events();

    // The register switch's steps from the rebuild on (its own file).
    void rebuild_for_kind(std::int32_t kind);
    void show_register_in_side_list(std::int32_t kind);
    bool refuse_switch_while_editing(int row);
};

}  // namespace velmora
