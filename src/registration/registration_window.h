#pragma once
// The registration window `frm_reg_Registras`: the documents of one register
// and one year, the entry fields of the register's kind above them and the side
// pick list beside them. One class; its controls are designed in
// registration_controls.h, its routines are defined in the files of the
// subsystem that owns them:
//
//   registration/            life, register choice, years, layout, captions, columns
//   registration/listing/    the listing buffer, pages, rows, sorting
//   registration/entry/      entry combos, side pick list, people, typed fields
//   registration/records/    modes, number, reservation, display, save
//   registration/search/     filter mode and the search
//   registration/documents/  templates, import, attachments, contracts
//
// Each section below belongs to one folder; a subsystem adds its methods to
// its own section, its window values to its own struct (listing_values.h,
// entry_values.h, record_values.h, search_values.h, document_values.h), which
// the window holds as private members and hands to that folder's steps, and
// connects its event handlers in its own connect_*_events (called by the
// constructor). A step that works on part of the window takes its folder's
// struct or a view of what it touches (field_check_view.h and the like),
// never this class. The window registers itself in the window registry under
// its name.
//
// Routines run with the original's error resumption where it matters: a
// failing step is logged and the next one runs (run_step, window_helpers.h).
// Public is what the component, the views' makers and the tests call; the
// event handlers and the steps only the window's routines call are private,
// and so are the values, which the tests read through
// tests/support/window_values.h. Other windows never include this header
// (they go through the registry and the module values).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/window_methods.h"
#include "data/register_entries.h"
#include "data/register_search.h"
#include "platform/ado/recordset.h"
#include "platform/com/variant.h"
#include "registration/entry_controls.h"
#include "registration/registration_controls.h"
#include "registration/values/built_order.h"
#include "registration/values/document_values.h"
#include "registration/values/entry_values.h"
#include "registration/values/listing_values.h"
#include "registration/values/people.h"
#include "registration/values/record_values.h"
#include "registration/values/search_values.h"

namespace velmora {

namespace office {
class Document;
}
class frm_reg_Registras;
namespace import {
struct Row_view;
Row_view row_view(frm_reg_Registras& w);
}  // namespace import
namespace registration {
struct MainAndSub;
struct SortKeySpec;
struct Display_view;
struct Field_check_view;
struct Listing_row_view;
struct Criterion_box_view;
struct Search_criteria_view;
Display_view display_view(frm_reg_Registras& w);
Field_check_view field_check_view(frm_reg_Registras& w);
Listing_row_view listing_row_view(frm_reg_Registras& w);
Criterion_box_view criterion_box_view(frm_reg_Registras& w);
Search_criteria_view search_criteria_view(frm_reg_Registras& w);
}  // namespace registration

class frm_reg_Registras : public RegistrationControls, public Registracijos_langas {
  public:
    frm_reg_Registras();

    // ---- Life, register choice, layout, captions and columns (registration/) ----

    // Takes a case file or list item handed back by a child window.
    void Form_Activate() override;

    // New mode, and `Metai_l` is this year while the year box does not offer
    // it yet: the New Year passed with the window open.
    bool Naujieji_metai(std::int32_t Metai_l);
    void b_Metai_KeyPress(int& KeyAscii);

    // The register switch: lays the window out for the chosen register's kind.
    void b_Registras_Click();
    // The switch that ends an import: its listing takes `imported`, the rows
    // the import wrote, into the year as read when it can (listing/imported_rows.cpp).
    void list_after_import(std::optional<registration::Imported_rows> imported);
    // Some listed register has the kind that Tipas_t begins with.
    bool Registras_yra_sarase(const std::string& Tipas_t);

    // Shows the kind's frames, title, notes and number form.
    void Registro_formos_isdestymas();

    // The document list's columns of a kind, its ID column and column order.
    void Saraso_stulpeliu_formavimas(std::int32_t Registro_tipas_l);

    // Per register-list row (of b_Registras): the register-list ID.
    std::vector<std::int32_t> Registru_duomenys;
    // The register this window shows: it numbers, reserves, saves, lists and
    // searches in it, whatever another window chose meanwhile. The switch
    // also hands it to mSaraso_ID for the windows this one opens.
    std::int32_t Saraso_ID_l = 0;
    // The company this window was opened for; put back into mImones_ID each
    // time the window becomes active, since a later start for another
    // company writes that value for the window it opens.
    std::int32_t Imones_ID_l = 0;
    std::string Imones_pavadinimas_t;
    std::int32_t Vartotojo_imones_ID_l = 0;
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

    // The year's documents of the current register into the buffer.
    void Metu_irasu_skaitymas();
    // The buffer row of the selected document, 0 when none is selected or found.
    std::int32_t Pasirinkto_iraso_eilute();
    // The list index of the selected item when its document is in the buffer, else 0.
    std::int32_t Pasirinkto_iraso_indeksas();
    // The first buffer row whose record ID is mRegistro_ID, 0 when none (listing/working_row.cpp).
    std::int32_t Eilute_pagal_ID();
    // A combo's choice into Irasomos_reiksmes and buffer row Eilute_l at
    // column Stulpelis_l. False when a typed text matched no item (the slot
    // then holds 0, never another item's ID).
    bool Saraso_lauko_irasymas(ui::ComboBox& Laukelis_ob, std::int32_t Stulpelis_l, std::int32_t Eilute_l,
                               bool Neradus_pirmas_tf, bool Blokuoti_ivykius_tf,
                               bool Nenaudojamas_tf = false);

    // The pager.
    void Puslapiavimo_paruosimas(bool Matomas_tf);
    void Puslapiavimo_busena(bool Be_progreso_tf);
    void Saraso_puslapio_rodymas(bool Be_progreso_tf);
    void m_Pirmas_Click();
    void m_Atgal_Click();
    void m_Paskutinis_Click();
    void t_Lapo_numeris_KeyDown(int& KeyCode, int Shift);
    void t_Lapo_numeris_KeyPress(int& KeyAscii);

    // The period presets of filter mode.
    void Periodo_datos(std::int32_t Periodas_l);
    void b_Registro_periodas_Click();
    void b_Registro_periodas_KeyDown(int& KeyCode, int Shift);
    void b_Registro_periodas_KeyPress(int& KeyAscii);

    // Writes buffer row Eilutes_numeris_l into lv_Sarasas: a new item, or with
    // Eilutes_atnaujinimas_tf the item of that record rewritten in place.
    void Eilutes_irasymas(std::int32_t Eilutes_numeris_l = -1, bool Eilutes_atnaujinimas_tf = false) override;

    // The document list's own events: a click or an arrow key shows the
    // selected document; the pointer shows a cut-off cell as a tool tip.
    void lv_Sarasas_Click();

    // Builds the display order by list column Stulpelis_l (0: the kind's
    // default column) and shows the current page in it; false when the kind
    // has no key for the column.
    bool Rusiavimo_tvarka(std::int32_t Stulpelis_l, bool Be_progreso_tf);
    // One item per buffer row into lv_Sarasas_rusiavimui: the record ID and
    // the row's key for the column; false when the kind has none.
    bool Rusiavimo_raktai(std::int32_t Stulpelis_l);
    // The key of one buffer row for a list column (the kind has a key for it).
    std::string Rusiavimo_raktas(std::int32_t Stulpelis_l, std::int32_t Eilute_l);
    // The same with the combo that names the column's people already found
    // (nullptr: none), as the keys of a whole column are built.
    std::string Rusiavimo_raktas(std::int32_t Stulpelis_l, std::int32_t Eilute_l, ui::ComboBox* names);
    void Saraso_rusiavimas(std::int32_t Stulpelis_l, bool Tesiamas_ciklas_tf);

    // ---- Entry fields, lookup lists and people (registration/entry/) ----

    // The entry combos of a kind from their lists (all, or those of one list).
    void Meniu_uzpildymas(std::int32_t Uzpildo_identifikatorius_l, std::int32_t Uzpildo_saraso_ID_l,
                          std::int32_t Aktyvus_pogrupis_l = 0) override;
    void Sarasas_papildytas(std::int32_t Pogrupis_l) override;
    // Selects the first item whose item data is the number ID_t begins with.
    void Saraso_parinkimas_pagal_ID(const std::string& ID_t, ui::ComboBox& Laukelis_ob);

    // The combos on auxiliary lists: the common handlers, by control.
    void Pagalbinio_lauko_Click(ui::ComboBox& Laukelis);
    void Pagalbinio_lauko_LostFocus(ui::ComboBox& Laukelis);
    void b_Bylos_numeris_KeyPress(int& KeyAscii);
    void b_Bylos_numeris_LostFocus();
    // Typed names reach the employee combos where they are entry fields of
    // their own (filter mode, kinds 40 and 60); elsewhere they take picks.

    void b_Darbuotojas_KeyPress(int Index, int& KeyAscii);
    void t_Gavejas_laisvai_KeyPress(int& KeyAscii);
    void t_Gavejas_laisvai_LostFocus();
    // A record shown or cleared: its person, and nobody else's held fields.
    void Sutarties_kodu_pradzia();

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

    // The employee table and the groups.
    bool Darbuotoju_duomenu_skaitymas(const std::string& Grupe_t);
    void Darbuotoju_grupes_uzpildymas();
    void Darbuotoju_sarasu_uzpildymas(std::int32_t Tipas_l, bool Atnaujinti_isklotine_tf,
                                      std::int32_t Pogrupis_l);
    void Darbuotoju_saraso_uzpildymas(ui::ComboBox& Sarasas_ob);

    // The person pickers: the side pick list becomes a check-box list of the
    // employees (or sending methods) with the record's people ticked.
    void m_Rengejas_Click(int Index);
    void m_Gavejas_Click();
    void m_Pastabos_Click();
    void m_Darbuotojas_Click(int Index);
    void m_Igaliotas_Click();
    void m_Atostogaujantis_Click();
    void m_Issiuntimo_budas_Click();
    // New and edit mode: the vacationer picker; view mode: the order's
    // vacationers in the side pick list.
    void v_Atostogaujantis_Click();
    void m_Atostogaujantis_LostFocus();

    void lv_Isklotine_ItemCheck(ui::ListItem& Item);
    void lv_Isklotine_KeyPress(int& KeyAscii);
    void lv_Isklotine_LostFocus();
    void lv_Isklotine_DblClick();

    // The vacationer table of a vacation order (kind 4).
    std::string Atostogu_duomenu_ikelimas(std::int32_t Isakymo_ID_l, bool Rodyti_tf);
    std::int32_t Atostogu_duomenu_rodymas(std::int32_t Eilute_l, bool Rodyti_tf);
    bool Atostogu_datu_patikra();
    void Atostogu_lenteles_paruosimas();
    // Writes the order's vacationer lines after the order record is saved:
    // freed line IDs pass to new rows, lines no row keeps are deleted.
    // False when a line could not be written.
    bool Atostogaujanciu_irasymas(std::int32_t Isakymo_ID_l);

    // Working selection and person ID lists (entry/person_lists.cpp). A person
    // ID list is the IDs joined by ", "; a leading "-" marks a list chosen in
    // the group "Administracija"; kind 10's free holders take placeholders
    // 0, -1, ... and travel as the free names text.
    std::string Vardai_pagal_ID(ui::ComboBox& Laukelis_ob, const std::string& ID_sarasas_t,
                                const std::string& Laisvi_vardai, bool Prideti_laisvus_tf, bool Vienas_tf,
                                std::int32_t Vardo_dalis_l, std::int32_t Eilute_l, bool Be_tasku_tf);
    void Pazymetu_asmenu_surinkimas(ui::ComboBox& Laukelis_ob, bool Visi_tf);
    void Isklotines_pazymejimas();
    // After a listed row is copied into a new record: an open picker ticks
    // the copied people (entry/person_lists.cpp).
    void Atviro_parinkiklio_atnaujinimas();
    // The side list is a picker at work on the record's people: its ticks
    // stay while the document list is sorted or paged.
    bool Parinkiklis_atviras() const;
    std::string ID_saraso_formavimas();
    std::int32_t ID_saraso_grupes_patikra(const std::string& ID_sarasas_t);

    // ---- Records: modes, number, reservation, display, save (registration/records/) ----

    void m_Uzdaryti_Click();

    // What the user may touch in the current mode; recomputed after every
    // change of mode and every listing load.
    void Komandu_busenos();
    // Shows the selected listing row in the entry fields when it is not shown
    // yet, in new and edit mode, while "Baigti" runs, or when forced.
    void Iraso_rodymas(bool Priverstinai_tf);

    // Empties the entry fields of the kind; in new mode (kind 32: in filter and
    // new mode) it takes a fresh number and reservation.
    void Laukeliu_isvalymas();

    // The record number text from the number controls; sets Numerio_pozymiai_l.
    std::string Numerio_formavimas(bool Su_registro_numeriu_tf);
    // Splits a number text into the number controls, or with
    // Tik_bylos_indeksas_tf only answers its case-file index.
    std::string Numerio_isskaidymas(const std::string& Numeris_t, bool Tik_bylos_indeksas_tf,
                                    std::int32_t Numerio_pozymiai_l);
    void Numerio_rodymas(std::int32_t Numeris_l, std::int32_t Indeksiukas_l);
    // The empty number box's message: the store's failure that emptied it, or
    // "Tuščias numerio laukelis"; false.
    bool Tuscias_numeris();

    // Gives the held reservation back and takes a new number and reservation.
    void Numerio_rezervacijos_atnaujinimas(std::int32_t Redaguojamas_indeksas_l);
    // The number the controls show, and the sequential number the edited
    // record was shown with (main 0 when none).
    registration::MainAndSub Rodomas_numeris();

    // The case-file index combo: this year's case files of the company.
    void Bylu_saraso_uzpildymas();
    // "Bylos indeksas": the documentation plan as a picker.
    void z_Bylos_numeris_Click();

    // A save or delete the store refused because another clerk wrote or deleted
    // the record (`Atsakymas_l`: kIrasas_pakeistas_kito, kIrasas_istrintas_kito):
    // the clerk is told who and when, and what to do.
    enum class Veiksmas { Issaugoti, Trinti };

    // Writes the working record from Irasomos_reiksmes; the stored ID, 0 on
    // failure, kIrasas_pakeistas_kito or kIrasas_istrintas_kito (the clerk
    // told) when another clerk wrote or deleted the record since it was read.
    std::int32_t Irasoma(bool Importas_tf = false) override;
    // The number Irasoma would file the values array under (its text without
    // the register prefix; kind 32: its running number, "12.") and the entries
    // that already hold it; none without a date or a number.
    struct Irasomas_numeris {
        std::string Numeris_t;
        std::vector<Numerio_irasas> Irasai;
    };
    Irasomas_numeris Irasomo_numerio_irasai();
    // Whether an entry holding that number and date is the document of the
    // values array: it has the same title (or what stands for one).
    bool Tas_pats_dokumentas(const Numerio_irasas& Kitas);
    // Kind 40: false, with the clerk told, while the incapacity's last day is
    // before its first.
    bool Nedarbingumo_datu_tvarka();
    // Checks the kind's entry fields and copies them into the working row and
    // Irasomos_reiksmes; false after the first failure (its error box shown).
    bool Laukeliu_patikra();
    bool Laukeliu_patikra60(std::int32_t Eilute_l, bool Issamiau_tf = false) override;

    // The vacationer lines of a vacation order, after its write; false when
    // one was not written.
    bool Atostogaujanciu_irasymas(std::int32_t Isakymo_ID_l, bool Importas_tf);

    // ---- Search and filtering (registration/search/) ----

    void v_Viskas_Click(int Index);
    void v_Nera_Click(int Index);

    // ---- Templates, export, import, attachments, contracts (registration/documents/) ----

    // Hands the register-60 entry over to the contract side: opens the
    // contract editor on it, or (DS_sablonas_tf) loads the whole contract with
    // its representative into mDS_laukai for the template.
    void DS_issamiau(bool DS_sablonas_tf);

    void Sablono_formavimas(bool DS_issamiau_tf = false) override;
    // True when a document was made from the template and filled.
    bool Sablono_uzpildymas(std::int32_t Tipas_l, bool Matomumas_tf, const std::string& Excel_lapas_t,
                            bool Sarasas_tf, bool& Del_antraste_sablone_tf);
    // One table row per chosen vacationer, from the row holding the keys on.
    void Lenteles_uzpildymas(office::Document* Dokumentas_owd, const std::string& Raktu_masyvas_t,
                             bool Progresorius_tf);
    std::string Katalogo_pavadinimas_pagal_ID(std::int32_t ID_l);

    // The attachment table: its state before a save, into and out of the working row.
    // True when no opened copy is still in use.
    bool Priedu_patikra(bool Pirmas_kartas_tf = false, bool Privarstinis_atsaukimas_tf = false);
    void Priedu_irasymas_i_sarasa(std::int32_t Vardu_stulpelis_l, std::int32_t ID_stulpelis_l,
                                  std::int32_t Eilute_l);
    // Normal mode fills the table and b_Failo_vardas from the row's lists;
    // text-only mode answers "ftp://" and the first stored name (with "..."
    // when there are more) and touches neither.
    std::string Priedu_ikelimas_is_saraso(std::int32_t Vardu_stulpelis, std::int32_t ID_stulpelis,
                                          std::int32_t Eilute_l, bool Tik_tekstas_tf);

    // Uploads a local file under a stored name into the attachment folder;
    // the name changes when the folder already holds it.
    bool Failo_siuntimas_FTP(std::string& Kelias_t, std::string& Vardas_t);
    std::string Failo_modifikacija(const std::string& Pilnas_vardas_t);
    // Creates the folders of a path from its "ataskaitos" folder downward.
    void Katalogo_sukurimas(const std::string& Kelias_t);
    // The listing's employee of a register-60 row into mDS_laukai; answers "".
    std::string DS_darbuotojo_ikelimas(std::int32_t Darbuotojo_ID_l);

    // The import of register entries from a workbook ("Importas").
    void m_Importas_is_xls_Click();
    // The employee IDs of the names in Vardai_t (comma-separated), joined by
    // ", ": each name found in the import name cache or, once the user
    // confirms it, among the combo's employees. "0" for an empty text.
    std::string ID_pagal_vardus(ui::ComboBox& Sarasas_ob, const std::string& Vardai_t,
                                std::int32_t Sablono_rezimas_l, bool Sukeisti_tf, bool Inicialai_tf);
    // A vacation order's vacationer: the employee (present or former) the name
    // is, written first name first as the staff list shows it, else as the
    // names above are matched (surname first too); 0 when none.
    std::int32_t Darbuotojo_ID_pagal_varda(const std::string& Vardas_t);
    // Asks whether the imported name and the employee are one person; a Yes
    // is remembered in Importo_vardai.
    bool Vardu_identiskumas(const std::string& Vardas1_t, const std::string& Vardas2_t, std::int32_t ID_l);
    // A date cell of the wrong form: true when the user corrected it (OK).
    bool Importo_datos_klaida(std::int32_t Eilute_l, std::int32_t Stulpelis_l);

  private:
    // The values of each subsystem folder: the window's routines hand them to
    // that folder's steps, and the views the window makes hold references to
    // them; a holder of the window reaches none.
    registration::Listing_values listing_values;
    registration::Entry_values entry_values;
    registration::Record_values record_values;
    registration::Search_values search_values;
    registration::Document_values document_values;
    // The entry controls the views reach, made once: a view refers to them,
    // and no step looks a control up by name.
    const registration::Entry_controls entry_controls = registration::entry_controls(*this);
    using Priedo_eilute = registration::Document_values::Priedo_eilute;

    friend registration::Display_view registration::display_view(frm_reg_Registras&);
    friend registration::Field_check_view registration::field_check_view(frm_reg_Registras&);
    friend registration::Listing_row_view registration::listing_row_view(frm_reg_Registras&);
    friend registration::Criterion_box_view registration::criterion_box_view(frm_reg_Registras&);
    friend registration::Search_criteria_view registration::search_criteria_view(frm_reg_Registras&);
    friend import::Row_view import::row_view(frm_reg_Registras&);
    // The tests look into the values (tests/support/window_values.h).
    friend struct Registration_window_values;

    // The routines only the window's own routines call: its event handlers and
    // the steps behind them, by the same folders.

    // ---- Life, register choice, layout, captions and columns (registration/) ----
    // Dates, the register's name, the side pick list, the registers; opens
    // the register of mGrazintas_ID (else the first). A short-date format other
    // than yyyy-mm-dd or yyyy.mm.dd closes the window inside its load.
    void Form_Load() override;
    // Keeps the minimum size and stretches the two lists.
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    // The years of the current register up to this year; the last is chosen
    // (year_list.cpp).
    void Metu_saraso_uzpildymas();
    // The year box offers Metai_l.
    bool Metai_yra_sarase(std::int32_t Metai_l) const;
    // Tab order of the entry fields of kinds 4, 7 and 8.
    void Tab_prioritetai();
    void b_Metai_Click();
    void b_Pagaminta_KeyPress(int& KeyAscii);
    void m_DS_issamiau_Click();
    // The company's electronic registers into b_Registras, and the choice of one.
    void Registru_saraso_uzpildymas();
    // b_Registras on the register list of the year chosen, the register shown
    // kept; and the rows of a register list into it.
    void Metu_registru_sarasas();
    void Registru_eiluciu_irasymas(ado::Recordset& rows);
    void v_Laisva_forma_Click();
    void v_Indeksiukas_Click();
    void v_Bylos_numeris_Click();
    // Frame captions of a kind.
    void Laukeliu_pavadinimu_nustatymas(std::int32_t Registro_tipas_l);

    // ---- Listing (registration/listing/) ----
    // Sets the listing up for the result in mRinkinys (a negative count: empty).
    void Puslapiu_paruosimas(std::int32_t Irasu_kiekis_l);
    void Irasu_ikelimas();
    // A load's steps, shared by Irasu_ikelimas and the rows an import wrote:
    // the progress bar of `total` rows (its maximum), row i listed when on
    // the first page, and what follows the last of `loaded` rows.
    int load_progress(std::int32_t total);
    void list_loaded_row(std::int32_t i, int progress_max);
    void end_load(std::int32_t loaded);
    // What the buffer holds once the year is read (listing_values.listed_year).
    registration::Listed_year listed_year_now() const;
    // The rows an import wrote taken into the year as read (registration/listing/imported_rows.cpp),
    // the year listed as a fresh listing lists it; false (nothing changed)
    // when the buffer is not that year as read, someone wrote since, or the
    // store's answers do not fit it: the caller reads the year.
    bool take_imported_rows(const Registro_paieskos_argumentai& a,
                            const registration::Imported_rows& imported,
                            const registration::Listed_year& listed);
    // The page count and the pager after the buffer grew, on the page shown.
    void Puslapiu_skaiciaus_atnaujinimas();
    // The pager's buttons as the page on view allows, its box showing that page.
    void enable_page_buttons();
    // One of the pager's buttons or its page box holds the focus.
    bool pager_has_focus() const;
    void m_Pirmyn_Click();
    // The number of buffer row `row` as its list item shows it ("" outside the buffer).
    std::string listed_number(std::int32_t row) const;
    // A buffer row made from the values of a result row (Irasu_ikelimas),
    // gathered in `cells` (reused from row to row) and written over the
    // result row's own block. The result has `columns` columns; the values
    // may end before them.
    Saraso_eilute row_of_result(PackedValues values, std::size_t columns, const std::string& prefix,
                                PackedValues::Builder& cells) const;
    // What a listed row's number text is prefixed with: the register's number and "-".
    std::string listed_number_prefix() const;
    // In new mode a listed row clicked is copied into the new record; over
    // anything typed since the record began or was copied last, it asks first.
    void Eilutes_kopijavimas();
    void lv_Sarasas_KeyUp(int& KeyCode, int Shift);
    void lv_Sarasas_MouseMove(int Button, int Shift, float X, float Y);
    void lv_Sarasas_ColumnClick(ui::ColumnHeader& ColumnHeader);
    // The sorting list's item of buffer row r for key column Stulpelis_l.
    ui::ListItem::Data sorting_item(std::int32_t Stulpelis_l, std::int32_t r);
    // What a names key of buffer row r depends on, as one text.
    std::string names_lookup_inputs(const registration::SortKeySpec& spec, std::int32_t r);
    // The combo whose items name the people of key column Stulpelis_l, if any.
    ui::ComboBox* key_names_combo(std::int32_t Stulpelis_l);
    // What the keys of key column Stulpelis_l would be built from now.
    registration::OrderBasis order_basis(std::int32_t Stulpelis_l);
    // Puts a saved record's buffer row in its place in the order last built;
    // its position (from 1), or 0 when that order no longer stands.
    std::int32_t place_in_order(std::int32_t row);
    // place_in_order, then the page that holds the row written in the new
    // order (the page on view while it still holds the row), its item
    // selected; false when the row could not be placed.
    bool show_saved_in_order(std::int32_t row);
    // Keeps the order of a load that stands as the default order would (built_order).
    // `added`: the buffer rows (ascending) that joined a load whose order
    // stood so; only they and their neighbours are keyed.
    void keep_load_order(const std::vector<std::int32_t>* added = nullptr);
    // The order a column click built, taken out of built_order while it stands
    // for the buffer as it is; none otherwise.
    std::optional<registration::BuiltOrder> standing_clicked_order();
    // The order `built` with the buffer rows `added` (ascending) merged into
    // it, made built_order: the rows it held moved down the buffer past the
    // added ones, which are keyed alone and put where a sort of the whole
    // buffer puts them. Nothing when the column's names changed since.
    void merge_into_order(registration::BuiltOrder built, const std::vector<std::int32_t>& added);

    // ---- Entry fields, lookup lists and people (registration/entry/) ----
    // Meniu_uzpildymas; without `activate`, a refilled combo of list
    // Aktyvus_pogrupis_l becomes the active field no more: the side list
    // follows it only where it is the active field already.
    void fill_entry_combos(std::int32_t kind, std::int32_t owner, std::int32_t Aktyvus_pogrupis_l,
                           bool activate);
    void Pagalbinio_lauko_DblClick(ui::ComboBox& Laukelis);
    // The editor's key in an auxiliary field: the editor of the list the
    // field holds now, where it has one to edit (Redaktoriaus_sarasas, 0
    // where none: filter mode, a recipient who is an employee).
    void Pagalbinio_lauko_redaktorius(ui::ComboBox& Laukelis);
    std::int32_t Redaktoriaus_sarasas(const ui::ComboBox& Laukelis);
    void Remelio_Click(ui::Frame& Remelis);
    void b_Bylos_numeris_Click();
    // Employee combos, the recipient switch of kind 8 and the free holder of kind 10.
    void b_Darbuotojas_Click(int Index);
    void v_Darbuotojas_Click();
    // Kind 60 (entry/contract_person.cpp): the employee whose personal code
    // and social-insurance number the fields hold, remembered as the combo
    // names him; another one chosen while the record is written takes his own,
    // and one named again gets back what the fields held for him.
    void Sutarties_kodu_asmuo();
    void Sutarties_darbuotojo_keitimas(int Index);
    void t_Data_nuo_LostFocus(int Index);
    void t_Data_iki_LostFocus(int Index);
    void t_Data_LostFocus(int Index);
    void t_Trukme_LostFocus(int Index);
    void v_Data_Click();
    void Teksto_lauko_LostFocus(ui::TextBox& Laukelis);
    // The active vacationer's row (if any) takes a value in a column.
    void Atostogaujancio_reiksme(int Stulpelis_l, const Variant& Reiksme_v);
    // The calendar and working days of the period in the vacation boxes,
    // shown and kept in the active vacationer's row.
    void Atostogu_dienu_skaiciavimas();
    void Darbuotoju_grupes_parinkimas();
    void b_Darbuotoju_grupe_Click();
    void m_Igaliotas_LostFocus();
    void m_Issiuntimo_budas_LostFocus();
    void m_Pastabos_LostFocus();
    void v_Atostogaujantis_LostFocus();
    // The side pick list's events.
    void lv_Isklotine_Click();
    void lv_Isklotine_KeyUp(int& KeyCode, int Shift);
    void lv_Isklotine_ColumnClick(ui::ColumnHeader& ColumnHeader);
    void lv_Isklotine_MouseMove(int Button, int Shift, float X, float Y);
    void Atostogu_duomenu_valymas(std::int32_t Eilute_l);
    void Nauju_atostogaujanciu_lentele();  // new mode: the empty table, no row in use
    std::int32_t Aktyvaus_atostogaujancio_parinkimas(bool Pazymeti_tf);
    void Atostogaujancio_pazymejimas(std::int32_t Eilute_l);
    // The "rankinis būdas" box follows the shown vacationer's own flag;
    // unticked while a record is entered, the days follow the dates again.
    void v_Rankines_dienos_Click();

    // ---- Records: modes, number, reservation, display, save (registration/records/) ----
    // Modes: "Naujas" enters new mode (unticked it is "Baigti"), "Redaguoti"
    // edit mode, "Baigti" leaves either.
    void v_Nauja_Click();
    void m_Redaguoti_Click();
    void m_Atsaukti_Click();
    // Kind 10's "Sąrašo  papildymas": a holder typed outside the employee list.
    void v_Laisvas_irasas_Click();
    // The entry frames of the kind accept input; the register stays put while they do.
    void Remeliu_prieinamumas(bool Prieinama_tf);
    // What a new record starts with beyond the cleared fields, after "Naujas"
    // and after each save of a new record: kind 7's received date, kind 4's
    // vacationer picker open.
    void Naujo_iraso_pradzia();
    // What the clerk can have entered into a record: the entry fields' texts
    // and ticks, the people, vacationers and attachments picked. Noted as a
    // new record starts (Tuscias_irasas, Nukopijuotas_irasas) and as an edit
    // starts (Redaguojamas_irasas): a record unchanged since holds nothing
    // typed to ask about.
    std::vector<std::string> Iraso_vaizdas() const;
    void Tuscio_iraso_isiminimas() {
        record_values.Tuscias_irasas = record_values.Nukopijuotas_irasas = Iraso_vaizdas();
    }
    // The record holds work not saved: a new record changed since it began,
    // an edited one since "Redaguoti".
    bool Ivestas_darbas() const;
    // A person's "Baigti", or "Naujas" unticked: work typed is asked about
    // first, as the close asks ("Taip" saves it); true when the mode may end.
    bool Baigimo_klausimas();
    void m_Atsaukti_paspaudimas();
    // Before a listed row clicked in new mode is copied over the record typed:
    // true when it is to be copied (records/typed_work.cpp).
    bool Kopijavimo_klausimas();
    // A record's row shown by its ID, its page turned to (listing/page_moves.cpp).
    bool Paspaustos_eilutes_rodymas(const std::string& id);
    std::string Numerio_rodinys(const std::string& Numeris_t, std::int32_t Rezimas_l);
    // The text after the first "-" (registration::Tekstas_po_bruksnelio).
    std::string Tekstas_po_bruksnelio(const std::string& Tekstas_t);
    // The next number for the registration date, shown, and reserved unless
    // Be_rezervacijos_tf or a reservation is held. False when no number could
    // be determined (unreadable date, failed query, failed reservation): the
    // number box is then left empty and nothing is reserved.
    bool Numerio_nustatymas(bool Be_rezervacijos_tf, std::int32_t Redaguojamas_indeksas_l);
    registration::MainAndSub Irasytas_numeris();
    void Numerio_pakeitimo_pranesimas(const registration::MainAndSub& Buves);
    // The sub-number "/" takes on an edited or new record; false when it takes none.
    bool Laisvo_indeksiuko_parinkimas();
    // The number an edited record showed when "Laisva forma" was ticked, given
    // back when it is unticked on the same date.
    void Laisvos_formos_atsiminimas();
    bool Laisvos_formos_grazinimas();
    bool Rezervacija_tinka();
    // True when the record takes another number: other records were written meanwhile.
    bool Rezervuoto_numerio_patikra();
    void Rezervacijos_keitimas();
    void Atidetos_rezervacijos_grazinimas();
    void Bylu_metu_atnaujinimas();
    // Two clerks, one record (records/row_conflicts.cpp). The store's row-version
    // mark read before the listing's rows: every row of the listing is at
    // most that old, except those this window wrote since (their own version).
    void Versiju_zymos_skaitymas();
    void Kito_pakeitimo_pranesimas(std::int32_t ID_l, Veiksmas Veiksmas_l, std::int32_t Atsakymas_l);
    // Before an edit's save checks and writes anything (an item typed into a
    // list, an attachment, a number given back): false, with the clerk told,
    // when another clerk wrote or deleted the record since it was read. The
    // write checks once more.
    bool Redaguojamas_nepakeistas();
    void Saugomo_iraso_rodymas(std::int32_t ID_l);
    // The record commands: "Išsaugoti", "Trinti"; the buffer row of mRegistro_ID.
    // Whether the record was written.
    bool m_Issaugoti_Click();
    void m_Trinti_Click();
    // False, with the clerk told, when another record holds the number the
    // save would file the record under.
    bool Numeris_neuzimtas();
    bool Numeris_irasytas();
    // The display's steps: the kind's filling of buffer row Eilute_l.
    void Iraso_laukeliu_pildymas(std::int32_t Eilute_l);
    // Priedu_ikelimas_is_saraso from the paths and the file IDs themselves.
    std::string Priedu_ikelimas(const std::string& keliai, const std::string& ids, bool Tik_tekstas_tf);
    void Atostogu_isakymo_rodymas(std::int32_t Eilute_l);
    void Gaunamo_dokumento_rodymas(std::int32_t Eilute_l);

    // ---- Search and filtering (registration/search/) ----
    // Filter mode: the entry fields become the search mask; each field's
    // all-values box v_Viskas(n) ticked means no criterion on it.
    void v_Filtras_Click();
    void v_Iki_Click();
    void m_Visi_irasai_Click();
    void m_Visi_irasai_LostFocus();
    void v_Tik_vardai_Click();
    // The search of the current register by the criteria of its kind.
    void m_Paieska_Click();
    // Marks every row of the result in mRinkinys as a hit; the number marked.
    std::int32_t Paieskos_rezultatu_zymejimas();

    // ---- Templates, export, import, attachments, contracts (registration/documents/) ----
    // Word-processor templates (documents/template_*.cpp). "Šablonas" makes
    // the selected record's document: Sablono_formavimas gathers the values
    // into mSablono_reiksmes and Sablono_uzpildymas fills the kind's template
    // with them, saves the new document and hands it to the desktop.
    void m_Sablonas_Click();
    // The template values of an employment contract (kind 60).
    void DS_sablono_duomenys();
    void Priedu_mygtuku_busena(bool Prieinama_tf);
    // A record starts without attachments: the table emptied with the file list.
    void Priedu_isvalymas();
    // Selects the document type in b_Dokumento_tipas and shows it; false (and
    // hidden) when the ID is not among the types.
    bool Dokumento_tipo_parinkimas(std::int32_t Tipo_ID_l);
    // The attachment commands.
    void m_Prisegti_faila_Click();
    void m_Panaikinti_faila_Click();
    bool Priedo_naikinimo_patvirtinimas();
    void b_Failo_vardas_Click();
    void b_Dokumento_tipas_Click();
    // Downloads the selected attachment and opens it on the desktop.
    void f_Failas_DblClick();
    // Uploads (state "1") or registers again (other states) one row. False
    // when nothing was stored: the row then keeps its state and file ID.
    bool Priedo_registravimas(std::int32_t Eilute_l, bool Be_populiarumo_tf);
    // Uploads the row's file under a new stored name and registers it; the
    // file ID, 0 when the upload or the registration failed.
    std::int32_t Naujo_priedo_siuntimas(std::int32_t Eilute_l, std::int32_t Registro_ID_l);
    // Record Registro_ID_l is written: of the files above, those it does not
    // name leave the server, and the entry's unsaved ones their registrations.
    void Priedu_tvarkymas_po_irasymo(std::int32_t Registro_ID_l);
    // The entry is given up: the files it put on the server leave it, and
    // their registrations the store.
    void Neissaugotu_priedu_salinimas();
    // Removes stored files from the attachment folder; a failure is logged.
    // Answers the names the server no longer holds.
    std::vector<std::string> Serverio_failu_salinimas(const std::vector<std::string>& Vardai);
    // Unsaved files (entry, stored name) that left the server leave the store.
    void Neissaugotu_registraciju_salinimas(const std::vector<std::pair<std::int32_t, std::string>>& Failai,
                                            const std::vector<std::string>& Pasalinti);
    // 0 free, 1 in use, 2 missing.
    std::int32_t Failo_busena(const std::string& Kelias_t);
    // The row of the selected file, -1 when none; the table is first cut back
    // to the file list's items.
    std::int32_t Pasirinkto_priedo_eilute();
    void Priedu_lenteles_derinimas();
    void Failo_remelio_antraste();

    void connect_life_events();
    void connect_listing_events();
    void connect_entry_events();
    void connect_entry_field_events();
    void connect_record_events();
    void connect_search_events();
    void connect_document_events();
    void connect_document_list_events();
    void connect_attachment_events();
    void connect_picker_events();
    void connect_side_list_events();

    // The register switch's steps from the rebuild on (its own file).
    void rebuild_for_kind(std::int32_t kind);
    void show_register_in_side_list(std::int32_t kind);
    bool refuse_switch_while_editing(int row);
};

}  // namespace velmora
