#pragma once
// The controls of the registration window, as it is designed: every control
// that any routine of the window names, in its frame, with the kinds and
// control arrays the window uses. The window class (registration_window.h)
// adds the window values and the routines; this class only builds the design.
//
// Control arrays are indexed by the register kind whose frame holds the member
// (`b_Imone(8)`, `f_Priedas(32)`); index 0 marks members that several kinds
// share; kinds 3 and 44 use the members of kind 2. The employee combos
// `b_Darbuotojas` are indexed by person slot, `t_Trukme(0)` is the working
// days of kind 4 and `t_Data(1)` the change date of kind 60. `v_Viskas(n)`
// are the filter mode's all-values boxes, each inside the frame of the field
// it governs.

#include "platform/ui/ui.h"

namespace velmora {

class RegistrationControls : public ui::Form {
  public:
    RegistrationControls();

    // Control arrays; their members are made below or in the constructor,
    // each in its own frame.
    ui::ControlArray<ui::Frame> f_Priedas{this, "f_Priedas"};                  // 1 2 4 7 8 10 32 38 39 40 60
    ui::ControlArray<ui::Frame> f_Priedas_{this, "f_Priedas_"};                // appendix frames 1 2 38
    ui::ControlArray<ui::Frame> f_Data_nuo_iki{this, "f_Data_nuo_iki"};        // 0 4 40
    ui::ControlArray<ui::Frame> f_Data_nuo{this, "f_Data_nuo"};                // 0 4 39 40
    ui::ControlArray<ui::Frame> f_Data_iki{this, "f_Data_iki"};                // 0 4 10 32 40
    ui::ControlArray<ui::Frame> f_Data{this, "f_Data"};                        // 4
    ui::ControlArray<ui::Frame> f_Trukme{this, "f_Trukme"};                    // 0 4 40
    ui::ControlArray<ui::Frame> f_Numeris{this, "f_Numeris"};                  // 32 40
    ui::ControlArray<ui::Frame> f_Imone{this, "f_Imone"};                      // 7 8 32
    ui::ControlArray<ui::Frame> f_Rengejas{this, "f_Rengejas"};                // 1 2
    ui::ControlArray<ui::Frame> f_Projektas{this, "f_Projektas"};              // 2 8
    ui::ControlArray<ui::Frame> f_Darbuotojas{this, "f_Darbuotojas"};          // 0 4 7 8 10 39 40
    ui::ControlArray<ui::TextBox> t_Data_nuo{this, "t_Data_nuo"};              // 0 4 39 40 60
    ui::ControlArray<ui::TextBox> t_Data_iki{this, "t_Data_iki"};              // 0 4 10 32 40 60
    ui::ControlArray<ui::TextBox> t_Data{this, "t_Data"};                      // 1 4 7 60
    ui::ControlArray<ui::TextBox> t_Trukme{this, "t_Trukme"};                  // 0 4 40
    ui::ControlArray<ui::TextBox> t_Numeris{this, "t_Numeris"};                // 7 32 40
    ui::ControlArray<ui::ComboBox> b_Priedas{this, "b_Priedas"};               // 1 2 38
    ui::ControlArray<ui::ComboBox> b_Imone{this, "b_Imone"};                   // 7 8 32
    ui::ControlArray<ui::ComboBox> b_Projektas{this, "b_Projektas"};           // 2 7 8
    ui::ControlArray<ui::ComboBox> b_Darbuotojas{this, "b_Darbuotojas"};       // person slots 0 1 2
    ui::ControlArray<ui::CommandButton> m_Rengejas{this, "m_Rengejas"};        // 1 2
    ui::ControlArray<ui::CommandButton> m_Darbuotojas{this, "m_Darbuotojas"};  // 8 39
    ui::ControlArray<ui::CheckBox> v_Nera{this, "v_Nera"};                     // 0 7
    ui::ControlArray<ui::CheckBox> v_Viskas{this, "v_Viskas"};                 // 0..53

    // The command row.
    ui::CheckBox v_Nauja{this, "v_Nauja"};
    ui::CommandButton m_Issaugoti{this, "m_Issaugoti"};  // in front of m_Redaguoti
    ui::CommandButton m_Redaguoti{this, "m_Redaguoti"};
    ui::CommandButton m_Atsaukti{this, "m_Atsaukti"};  // in front of m_Uzdaryti
    ui::CommandButton m_Uzdaryti{this, "m_Uzdaryti"};
    ui::CommandButton m_Trinti{this, "m_Trinti"};  // in front of m_Spausdinti
    ui::CommandButton m_Spausdinti{this, "m_Spausdinti"};
    ui::CommandButton m_Importas_is_xls{this, "m_Importas_is_xls"};
    ui::CommandButton m_I_CRM{this, "m_I_CRM"};
    ui::CheckBox v_Filtras{this, "v_Filtras"};
    ui::CommandButton m_Paieska{this, "m_Paieska"};
    ui::CommandButton m_Visi_irasai{this, "m_Visi_irasai"};
    ui::CommandButton m_Sablonas{this, "m_Sablonas"};
    ui::CommandButton m_Uzsakymo_formavimas{this, "m_Uzsakymo_formavimas"};
    ui::CommandButton m_CRM{this, "m_CRM"};
    ui::Frame f_Metai{this, "f_Metai"};
    ui::ComboBox b_Metai{f_Metai, "b_Metai"};

    // The register: its name, and the combo that is never shown (the user
    // picks a register in the side pick list).
    ui::Label z_Registro_pavadinimas{this, "z_Registro_pavadinimas"};
    ui::Frame f_Registras{this, "f_Registras"};
    ui::ComboBox b_Registras{f_Registras, "b_Registras"};
    // The hidden placeholder combo: the side pick list's active field when no
    // entry field is.
    ui::ComboBox b_Ini{this, "b_Ini"};

    // Registration date, and the end date and period presets of filter mode.
    ui::CheckBox v_Iki{member_of(f_Data_nuo_iki, 0, *this), "v_Iki"};
    ui::ComboBox b_Registro_periodas{f_Data_nuo_iki(0), "b_Registro_periodas"};

    // Record number.
    ui::Frame f_Indeksas{this, "f_Indeksas"};
    ui::CheckBox v_Laisva_forma{f_Indeksas, "v_Laisva_forma"};
    ui::CheckBox v_Indeksiukas{f_Indeksas, "v_Indeksiukas"};
    ui::CheckBox v_Bylos_numeris{f_Indeksas, "v_Bylos_numeris"};
    ui::Label z_Bylos_numeris{f_Indeksas, "z_Bylos_numeris"};
    ui::Label z_Registro_numeris{f_Indeksas, "z_Registro_numeris"};
    ui::Label z_Numerio_bruksnelis{f_Indeksas, "z_Numerio_bruksnelis"};
    ui::TextBox t_Iraso_numeris{f_Indeksas, "t_Iraso_numeris"};
    ui::Label z_Indeksiuko_skirtukas{f_Indeksas, "z_Indeksiuko_skirtukas"};
    ui::TextBox t_Indeksiukas{f_Indeksas, "t_Indeksiukas"};
    ui::Label z_Indekso_bruksnelis{f_Indeksas, "z_Indekso_bruksnelis"};
    ui::ComboBox b_Bylos_numeris{f_Indeksas, "b_Bylos_numeris"};
    ui::TextBox t_Laisvas_indeksas{f_Indeksas, "t_Laisvas_indeksas"};

    // Title: typed, or chosen from a list.
    ui::Frame f_Antraste{this, "f_Antraste"};
    ui::TextBox t_Antraste{f_Antraste, "t_Antraste"};
    ui::ComboBox b_Antraste{f_Antraste, "b_Antraste"};

    // Notes: a list, or people.
    ui::Frame f_Pastabos{this, "f_Pastabos"};
    ui::ComboBox b_Pastabos{f_Pastabos, "b_Pastabos"};
    ui::CommandButton m_Pastabos{f_Pastabos, "m_Pastabos"};
    ui::TextBox t_Supazindinti{f_Pastabos, "t_Supazindinti"};
    ui::CheckBox v_Tik_vardai{f_Pastabos, "v_Tik_vardai"};
    ui::ComboBox b_Supazindinti{f_Pastabos, "b_Supazindinti"};

    // Attachments and their document type.
    ui::Frame f_Failas{this, "f_Failas"};
    ui::ComboBox b_Failo_vardas{f_Failas, "b_Failo_vardas"};
    ui::CommandButton m_Prisegti_faila{f_Failas, "m_Prisegti_faila"};
    ui::CommandButton m_Panaikinti_faila{f_Failas, "m_Panaikinti_faila"};
    ui::FileDialog d_Failas{this, "d_Failas"};
    ui::Frame f_Dokumento_tipas{this, "f_Dokumento_tipas"};
    ui::ComboBox b_Dokumento_tipas{f_Dokumento_tipas, "b_Dokumento_tipas"};

    // Kind 60's change date and contract button; kinds 7 and 60: the
    // received document's date and number, or the contract's employee.
    ui::Frame f_Pakeitimo_data{this, "f_Pakeitimo_data"};
    ui::CommandButton m_DS_issamiau{this, "m_DS_issamiau"};
    ui::Frame f_Gaunamo_data_numeris{this, "f_Gaunamo_data_numeris"};

    // Kind 4: vacation dates, in the title's place.
    ui::Frame f_Atostogu_datos{this, "f_Atostogu_datos"};
    ui::Frame f_Atostogu_trukme{f_Atostogu_datos, "f_Atostogu_trukme"};
    ui::CheckBox v_Rankines_dienos{f_Atostogu_datos, "v_Rankines_dienos"};
    // Kind 40: incapacity dates, in the title's place.
    ui::Frame f_Nedarbingumo_datos{this, "f_Nedarbingumo_datos"};

    // Kind 1.
    ui::Frame f_Gavejas{member_of(f_Priedas, 1, *this), "f_Gavejas"};
    ui::CommandButton m_Gavejas{f_Gavejas, "m_Gavejas"};
    // Kind 4.
    ui::Frame f_Kam_atostogos{member_of(f_Priedas, 4, *this), "f_Kam_atostogos"};
    ui::CheckBox v_Atostogaujantis{f_Kam_atostogos, "v_Atostogaujantis"};
    ui::CommandButton m_Atostogaujantis{f_Kam_atostogos, "m_Atostogaujantis"};
    ui::Label z_Atostogaujantis{member_of(f_Darbuotojas, 4, f_Priedas(4)), "z_Atostogaujantis"};
    ui::Frame f_Pareigos{f_Priedas(4), "f_Pareigos"};
    ui::ComboBox b_Pareigos{f_Pareigos, "b_Pareigos"};
    ui::Frame f_Atostogu_rusis{f_Priedas(4), "f_Atostogu_rusis"};
    ui::ComboBox b_Atostogu_rusis{f_Atostogu_rusis, "b_Atostogu_rusis"};
    // Kind 7.
    ui::Frame f_Rezoliucija{member_of(f_Priedas, 7, *this), "f_Rezoliucija"};
    ui::ComboBox b_Rezoliucija{f_Rezoliucija, "b_Rezoliucija"};
    // Kind 8.
    ui::CheckBox v_Darbuotojas{member_of(f_Imone, 8, member_of(f_Priedas, 8, *this)), "v_Darbuotojas"};
    ui::Frame f_Issiuntimo_budas{f_Priedas(8), "f_Issiuntimo_budas"};
    ui::CommandButton m_Issiuntimo_budas{f_Issiuntimo_budas, "m_Issiuntimo_budas"};
    ui::ComboBox b_Issiuntimo_budas{f_Issiuntimo_budas, "b_Issiuntimo_budas"};
    // Kind 10.
    ui::CommandButton m_Igaliotas{member_of(f_Darbuotojas, 10, member_of(f_Priedas, 10, *this)),
                                  "m_Igaliotas"};
    ui::CheckBox v_Laisvas_irasas{f_Darbuotojas(10), "v_Laisvas_irasas"};
    ui::TextBox t_Gavejas_laisvai{f_Darbuotojas(10), "t_Gavejas_laisvai"};
    // Kind 32.
    ui::CheckBox v_Data{member_of(f_Data_iki, 32, member_of(f_Priedas, 32, *this)), "v_Data"};
    // Kind 39.
    ui::Frame f_Marke{member_of(f_Priedas, 39, *this), "f_Marke"};
    ui::ComboBox b_Marke{f_Marke, "b_Marke"};
    ui::Frame f_Registracijos_numeris{f_Priedas(39), "f_Registracijos_numeris"};
    ui::TextBox t_Registracijos_numeris{f_Registracijos_numeris, "t_Registracijos_numeris"};
    ui::Frame f_Pagaminta{f_Priedas(39), "f_Pagaminta"};
    ui::ComboBox b_Pagaminta{f_Pagaminta, "b_Pagaminta"};
    ui::TextBox t_Savininkas{f_Priedas(39), "t_Savininkas"};
    // Kind 60.
    ui::Frame f_AK_GD{member_of(f_Priedas, 60, *this), "f_AK_GD"};
    ui::TextBox t_AK_GD{f_AK_GD, "t_AK_GD"};
    ui::TextBox t_Sodra{f_Priedas(60), "t_Sodra"};
    ui::Frame f_Nutraukimo_pagrindas{f_Priedas(60), "f_Nutraukimo_pagrindas"};
    ui::ComboBox b_Pagrindas{f_Nutraukimo_pagrindas, "b_Pagrindas"};
    ui::TextBox t_DS_ID{f_Priedas(60), "t_DS_ID"};

    // The document list, its hidden sorting list, and the trace label it covers.
    ui::Label I{this, "I"};
    ui::ListView lv_Sarasas{this, "lv_Sarasas"};
    ui::ListView lv_Sarasas_rusiavimui{this, "lv_Sarasas_rusiavimui"};
    // The side pick list, its pager and the employee group below it.
    ui::ListView lv_Isklotine{this, "lv_Isklotine"};
    ui::CommandButton m_Pirmas{this, "m_Pirmas"};
    ui::CommandButton m_Atgal{this, "m_Atgal"};
    ui::TextBox t_Lapo_numeris{this, "t_Lapo_numeris"};
    ui::Label z_Lapu_skaicius{this, "z_Lapu_skaicius"};
    ui::CommandButton m_Pirmyn{this, "m_Pirmyn"};
    ui::CommandButton m_Paskutinis{this, "m_Paskutinis"};
    ui::Frame f_Grupe{this, "f_Grupe"};
    ui::Label z_Darbuotoju_grupe{f_Grupe, "z_Darbuotoju_grupe"};
    ui::ComboBox b_Darbuotoju_grupe{f_Grupe, "b_Darbuotoju_grupe"};
    ui::ProgressBar pr_Progress{this, "pr_Progress"};

  protected:
    // The member of an array, made in `in` when it does not exist yet: lets a
    // control declared above be placed inside a frame that is an array member.
    template <class T>
    static T& member_of(ui::ControlArray<T>& array, int index, ui::Container& in) {
        return array.exists(index) ? array(index) : array.add(index, in);
    }

  private:
    void make_array_members();
    void design_command_row();
    void design_entry_frames();
    void design_kind_frames();
    void design_lists();
};

}  // namespace velmora
