#pragma once
// The documentation plan frm_reg_bylos: per company and year, numbered groups
// of case files and the case files in them (index, title, retention term,
// legal act, person responsible). Three modes: normal (the case files of the
// group chosen in b_Grupe, or of all groups), group mode (groups are made,
// retitled and deleted) and year mode (case files switched off and on per
// year, the next year's plan formed); new and edit sub-modes.
//
// The window is opened by the dispatcher (index 0) and as the case-file picker
// of the registration window. It is never unloaded: its close box runs the
// close command, which hides it and hands the shown case file back through
// mGrazintas_ID when the registration window is open.
//
// Its routines live in the files of this folder: plan_controls.cpp (design),
// window_life.cpp (load, activation, modes, control rules, list combos),
// group_list.cpp (groups and case-file list), editing.cpp and saving.cpp (new,
// edit, save, delete, input rules), year_mode.cpp and printing.cpp.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/row_conflicts.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/small_controls.h"
#include "platform/ui/text_box.h"

namespace velmora {

namespace ado {
class Recordset;
}

class frm_reg_bylos : public ui::Form {
  public:
    // Command row.
    ui::CheckBox v_Nauja{this, "v_Nauja"};
    ui::CommandButton m_Redaguoti{this, "m_Redaguoti"};
    ui::CommandButton m_Issaugoti{this, "m_Issaugoti"};
    ui::CommandButton m_Trinti{this, "m_Trinti"};
    ui::CommandButton m_Uzdaryti{this, "m_Uzdaryti"};
    ui::CommandButton m_Atsaukti{this, "m_Atsaukti"};
    ui::CheckBox v_Darbas_su_grupem{this, "v_Darbas_su_grupem"};
    ui::CheckBox v_Darbas_su_metais{this, "v_Darbas_su_metais"};
    ui::CommandButton m_Spausdinti{this, "m_Spausdinti"};

    // Normal-mode area.
    ui::Frame f_Normalus{this, "f_Normalus"};
    // On the window over the normal-mode frame, behind the group and year
    // frames that cover that area in their modes.
    ui::ComboBox b_Grupe{this, "b_Grupe"};
    ui::Frame f_Indeksas{f_Normalus, "f_Indeksas"};
    ui::Label z_Grupe{f_Indeksas, "z_Grupe"};
    ui::TextBox t_Indeksas{f_Indeksas, "t_Indeksas"};
    ui::Label z_Indekso_taskas{f_Indeksas, "z_Indekso_taskas"};
    ui::TextBox t_Indeksas1{f_Indeksas, "t_Indeksas1"};
    ui::Label z_Indekso1_taskas{f_Indeksas, "z_Indekso1_taskas"};
    ui::CheckBox v_Be_indekso{f_Indeksas, "v_Be_indekso"};
    ui::Frame f_Antraste{f_Normalus, "f_Antraste"};
    ui::TextBox t_Antraste{f_Antraste, "t_Antraste"};

    // The three fields on auxiliary lists.
    ui::Frame f_Terminas{this, "f_Terminas"};
    ui::Label z_Terminas{f_Terminas, "z_Terminas"};
    ui::ComboBox b_Terminas{f_Terminas, "b_Terminas"};
    ui::Frame f_Teises_aktas{this, "f_Teises_aktas"};
    ui::Label z_Teises_aktas{f_Teises_aktas, "z_Teises_aktas"};
    ui::ComboBox b_Teises_aktas{f_Teises_aktas, "b_Teises_aktas"};
    ui::Frame f_Atsakingas{this, "f_Atsakingas"};
    ui::Label z_Atsakingas{f_Atsakingas, "z_Atsakingas"};
    ui::ComboBox b_Atsakingas{f_Atsakingas, "b_Atsakingas"};

    ui::ProgressBar pr_Progress{this, "pr_Progress"};
    ui::ListView lv_Bylu_sarasas{this, "lv_Bylu_sarasas"};

    // Group-mode area.
    ui::Frame f_Grupe{this, "f_Grupe"};
    ui::Frame f_Grupes_indeksas{f_Grupe, "f_Grupes_indeksas"};
    ui::TextBox t_Grupes_indeksas{f_Grupes_indeksas, "t_Grupes_indeksas"};
    ui::Label Label2{f_Grupes_indeksas, "Label2"};
    ui::UpDown k_Grupes_indeksas{f_Grupes_indeksas, "k_Grupes_indeksas"};
    ui::Frame f_Grupes_antraste{f_Grupe, "f_Grupes_antraste"};
    ui::ComboBox b_Grupes_antraste{f_Grupes_antraste, "b_Grupes_antraste"};

    // Year-mode area.
    ui::Frame f_Metai{this, "f_Metai"};
    ui::Label z_Pasalinta{f_Metai, "z_Pasalinta"};
    ui::ComboBox b_Pasalinta{f_Metai, "b_Pasalinta"};
    ui::CommandButton m_Pasalinti{f_Metai, "m_Pasalinti"};
    ui::CommandButton m_Atstatyti{f_Metai, "m_Atstatyti"};
    ui::Label z_Grupe_metuose{f_Metai, "z_Grupe_metuose"};
    ui::ComboBox b_Grupe_metuose{f_Metai, "b_Grupe_metuose"};
    ui::Label z_Metai{f_Metai, "z_Metai"};
    ui::ComboBox b_Metai{f_Metai, "b_Metai"};
    ui::CheckBox v_Visos_grupes{f_Metai, "v_Visos_grupes"};
    ui::CheckBox v_Nauji_metai{f_Metai, "v_Nauji_metai"};

    // Ticked by the auxiliary-list editor when it closes on list 9, 22 or 23.
    ui::CheckBox v_Is_pagalbiniu{this, "v_Is_pagalbiniu"};
    ui::FileDialog d_Failas{this, "d_Failas"};

    frm_reg_bylos();

    // --- Modes (window_life.cpp) ---
    bool Naujas_tf = false;
    bool Redagavimas_tf = false;
    bool Darbas_su_grupem_tf = false;
    bool Darbas_su_metais_tf = false;
    // The company of the last reload, and its name: an entry under way is
    // finished in the company it was begun in.
    std::int32_t Imones_ID_l = 0;
    std::string Imones_pavadinimas_t;

    void Valdikliu_busenos();
    void Naujo_pagalbinio_registravimas(ui::ComboBox& Laukelis);
    void m_Uzdaryti_Click();
    void m_Atsaukti_Click();
    void v_Darbas_su_grupem_Click();
    void v_Is_pagalbiniu_Click();

    // --- Groups and case-file list (group_list.cpp) ---
    std::shared_ptr<ado::Recordset> Grupiu_rinkinys;
    bool Grupiu_yra_tf = false;
    bool Visos_grupes_tf = false;
    bool Bylu_yra_tf = false;
    std::vector<std::string> Indeksu_sarasas{""};
    std::vector<std::string> Indekso_dalys;
    std::int32_t Grupes_numeris_l = 0;
    std::int32_t Pirmas_grupes_numeris_l = -1;
    std::int32_t Didziausias_grupes_numeris_l = 0;
    std::vector<std::int32_t> Didziausi_numeriai{0};
    std::int32_t Grupes_eilute_l = 0;
    std::int32_t Pasirinkta_eilute_l = 0;
    std::string Pasirinktas_tekstas_t;
    std::string Metai_t;

    void Grupiu_uzkrovimas();
    void Grupiu_saraso_pildymas(ui::ComboBox& Sarasas);
    void Bylu_saraso_pildymas();
    void Grupes_parinkimas(ui::ComboBox& Sarasas, std::int32_t Eilute_l, bool Priverstinai_tf,
                           std::int32_t Numeris_l, bool Grupiu_rezimas_tf, bool Metu_rezimas_tf);
    void Bylos_rodymas();
    void Bylos_laukeliu_valymas();
    void Bylu_rusiavimas(bool Stulpelio_paspaudimas_tf, std::int32_t Stulpelis_l);
    void Indeksu_nuskaitymas();
    bool Indeksas_sarase(const std::string& Indeksas_t) const;
    void b_Grupe_Click();
    void lv_Bylu_sarasas_Click();
    // A person's click on the list while a case file is typed: the row being
    // edited stays highlighted; the row clicked is kept for a double click.
    void Saraso_laikymas();
    std::int32_t Spragtelta_eilute_l = 0;
    // A group the person chose while a case file is typed is being listed:
    // no row is shown in the fields.
    bool Laukai_laikomi_tf = false;
    // The group box chose the group being listed: the focus stays in the box,
    // so that its arrows go on choosing groups.
    bool Fokusas_laikomas_tf = false;
    // The row of b_Grupe whose case files the list shows; an edited case file
    // keeps it (its index names that group).
    int Rodoma_grupe_l = -1;
    // A new case file follows the group chosen while it is typed.
    void Naujos_bylos_grupe(std::int32_t Numeris_l);

    // --- Editing and saving (editing.cpp, saving.cpp) ---
    std::string Bylos_indeksas_t;
    std::int32_t Redaguojamas_ID_l = 0;
    // Two clerks on one case file (data/row_versions.h): the mark the case
    // files were read under, and the edited file's. A save the store refused
    // leaves the typed values in edit mode; "Atšaukti" reads the files again.
    Skaitymo_versijos Versijos_;
    std::int32_t Redaguojamo_versija_l = -1;
    // Another clerk wrote or deleted the case file since it was read: the
    // clerk is told (common/row_conflicts.h).
    void Kito_pakeitimas(Kito_veiksmas Veiksmas, std::int32_t ID_l, std::int32_t Atsakymas_l);
    std::int32_t Pradinis_grupes_ID_l = 0;
    std::array<std::string, 5> Redaguojama_eilute{};
    std::string Pradinis_grupes_numeris_t;
    std::int32_t Naujos_grupes_numeris_l = 0;

    bool Naujo_indekso_parinkimas(bool Indeksas_buvo_tf);
    // New mode with no title typed (as it goes on after a save).
    bool Naujas_tuscias() const;
    // Edit mode with nothing changed (as "Redaguoti" leaves it): its save
    // would write nothing.
    bool Redagavimas_tuscias();
    // The first field of the case file or group that takes letters gets the focus.
    void Pirmo_lauko_fokusas();
    // What an edit changed: nothing, the texts only, or the index or group.
    static constexpr std::int32_t kNieko = 0, kTekstai = 1, kIndeksas_ar_grupe = 2;
    std::int32_t Pakeitimu_tipas();
    void v_Nauja_Click();
    void v_Be_indekso_Click();
    void m_Redaguoti_Click();
    // Whether the case file or group was written.
    bool m_Issaugoti_Click();
    void m_Trinti_Click();
    void b_Grupes_antraste_Click();
    // The group title as last typed, and whether the window is putting it
    // back (its own choice of the row is no person's).
    std::string Rasoma_antraste_t;
    bool Antraste_grazinama_tf = false;
    // Another group chosen while a group's title is retyped: whether the
    // choice goes on (asked as the close asks).
    bool Grupes_redagavimo_palikimas();

    // --- Year mode (year_mode.cpp) ---
    std::vector<std::string> Metu_masyvas;
    std::vector<std::string> Pasalintu_metu_sarasai;
    std::int32_t Pasalintas_ID_l = 0;

    bool Metu_saraso_formavimas(const std::string& Nauju_metu_t);
    void Pasalintu_bylu_sarasas(std::int32_t ID_l);
    void v_Darbas_su_metais_Click();
    void b_Metai_Click();
    void b_Grupe_metuose_Click();
    void m_Pasalinti_Click();
    void m_Atstatyti_Click();
    void v_Nauji_metai_Click();

    // --- Printing (printing.cpp) ---
    void m_Spausdinti_Click();

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

  private:
    void design();
    void connect_life_events();
    void connect_list_events();
    void connect_editing_events();
    void connect_index_events();
    void connect_title_events();
    void connect_group_events();
    void connect_year_events();
    void Saraso_combo_Click(ui::ComboBox& Laukelis, std::int32_t Sarasas_l);
    void Saraso_combo_LostFocus(ui::ComboBox& Laukelis, std::int32_t Sarasas_l);
    void Antraste_su_imone(int Pranesimo_nr_l);
    bool Grupes_saugojimas();
    bool Bylos_saugojimas();
    // Whether a save may take an index another live case file holds (of any
    // group and year): never while that file is used (shown in an error box),
    // else by the person's answer to question 156 under `title`.
    enum class Indekso_turetojas { Niekas, Perrasomas, Neleidzia };
    Indekso_turetojas Indekso_uzemimas(const std::string& index, std::int32_t own, int title);
    std::string Eilutes_tekstas(std::int32_t Eilute_l, int Stulpelis_l) const;
    void Eilute_is_naujo();
};

}  // namespace velmora
