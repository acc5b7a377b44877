#pragma once
// The entry controls that the steps of a view reach, each by a name of its
// own: a table row says `Entry_control::b_Imone_7` where the control is
// b_Imone(7), and a step reaches it through the references of Entry_controls,
// never by looking a name up in the form. The window holds one set, and every
// view refers to it; a step that needs one more control adds it here.

#include <cstdint>

#include "platform/ui/ui.h"

namespace velmora {
class RegistrationControls;
}

namespace velmora::registration {

enum class Entry_control : std::uint8_t {
    b_Antraste,
    b_Atostogu_rusis,
    b_Bylos_numeris,
    b_Darbuotojas_0,
    b_Darbuotojas_1,
    b_Darbuotojas_2,
    b_Imone_7,
    b_Imone_8,
    b_Imone_32,
    b_Issiuntimo_budas,
    b_Marke,
    b_Pagaminta,
    b_Pagrindas,
    b_Pastabos,
    b_Priedas_1,
    b_Priedas_2,
    b_Priedas_38,
    b_Projektas_2,
    b_Projektas_7,
    b_Projektas_8,
    b_Rezoliucija,
    b_Supazindinti,
    f_Data_iki_40,
    f_Data_nuo_0,
    f_Data_nuo_40,
    f_Trukme_40,
    m_Darbuotojas_8,
    m_Darbuotojas_39,
    m_Gavejas,
    m_Igaliotas,
    m_Issiuntimo_budas,
    m_Pastabos,
    m_Rengejas_1,
    m_Rengejas_2,
    t_AK_GD,
    t_Antraste,
    t_DS_ID,
    t_Data_1,
    t_Data_4,
    t_Data_7,
    t_Data_60,
    t_Data_iki_4,
    t_Data_iki_10,
    t_Data_iki_32,
    t_Data_iki_40,
    t_Data_iki_60,
    t_Data_nuo_0,
    t_Data_nuo_4,
    t_Data_nuo_39,
    t_Data_nuo_40,
    t_Data_nuo_60,
    t_Gavejas_laisvai,
    t_Iraso_numeris,
    t_Laisvas_indeksas,
    t_Numeris_7,
    t_Numeris_32,
    t_Numeris_40,
    t_Registracijos_numeris,
    t_Savininkas,
    t_Sodra,
    t_Trukme_0,
    t_Trukme_4,
    t_Trukme_40,
    v_Atostogaujantis,
    v_Darbuotojas,
    v_Data,
    v_Laisva_forma,
    v_Laisvas_irasas,
    v_Nera_0,
    v_Nera_7,
    z_Atostogaujantis,
};

// The controls of the window that the views reach, as the window names them.
struct Entry_controls {
    ui::ComboBox& b_Antraste;
    ui::ComboBox& b_Atostogu_rusis;
    ui::ComboBox& b_Bylos_numeris;
    ui::ControlArray<ui::ComboBox>& b_Darbuotojas;
    ui::ComboBox& b_Darbuotoju_grupe;
    ui::ControlArray<ui::ComboBox>& b_Imone;
    ui::ComboBox& b_Ini;
    ui::ComboBox& b_Issiuntimo_budas;
    ui::ComboBox& b_Marke;
    ui::ComboBox& b_Metai;
    ui::ComboBox& b_Pagaminta;
    ui::ComboBox& b_Pagrindas;
    ui::ComboBox& b_Pastabos;
    ui::ControlArray<ui::ComboBox>& b_Priedas;
    ui::ControlArray<ui::ComboBox>& b_Projektas;
    ui::ComboBox& b_Rezoliucija;
    ui::ComboBox& b_Supazindinti;
    ui::ControlArray<ui::Frame>& f_Darbuotojas;
    ui::ControlArray<ui::Frame>& f_Data_iki;
    ui::ControlArray<ui::Frame>& f_Data_nuo;
    ui::ControlArray<ui::Frame>& f_Trukme;
    ui::ListView& lv_Isklotine;
    ui::CommandButton& m_Atostogaujantis;
    ui::ControlArray<ui::CommandButton>& m_Darbuotojas;
    ui::CommandButton& m_Gavejas;
    ui::CommandButton& m_Igaliotas;
    ui::CommandButton& m_Issiuntimo_budas;
    ui::CommandButton& m_Pastabos;
    ui::ControlArray<ui::CommandButton>& m_Rengejas;
    ui::TextBox& t_AK_GD;
    ui::TextBox& t_Antraste;
    ui::ControlArray<ui::TextBox>& t_Data;
    ui::ControlArray<ui::TextBox>& t_Data_iki;
    ui::ControlArray<ui::TextBox>& t_Data_nuo;
    ui::TextBox& t_DS_ID;
    ui::TextBox& t_Gavejas_laisvai;
    ui::TextBox& t_Indeksiukas;
    ui::TextBox& t_Iraso_numeris;
    ui::TextBox& t_Laisvas_indeksas;
    ui::ControlArray<ui::TextBox>& t_Numeris;
    ui::TextBox& t_Registracijos_numeris;
    ui::TextBox& t_Savininkas;
    ui::TextBox& t_Sodra;
    ui::TextBox& t_Supazindinti;
    ui::ControlArray<ui::TextBox>& t_Trukme;
    ui::CheckBox& v_Atostogaujantis;
    ui::CheckBox& v_Bylos_numeris;
    ui::CheckBox& v_Darbuotojas;
    ui::CheckBox& v_Data;
    ui::CheckBox& v_Iki;
    ui::CheckBox& v_Indeksiukas;
    ui::CheckBox& v_Laisva_forma;
    ui::CheckBox& v_Laisvas_irasas;
    ui::ControlArray<ui::CheckBox>& v_Nera;
    ui::CheckBox& v_Tik_vardai;
    ui::ControlArray<ui::CheckBox>& v_Viskas;
    ui::Label& z_Atostogaujantis;
};

Entry_controls entry_controls(RegistrationControls& w);

// The control a table names.
ui::Control& control_of(const Entry_controls& c, Entry_control which);

// The same as the kind it is, for the steps that read or write its text.
template <class T>
T* control_as(const Entry_controls& c, Entry_control which) {
    return dynamic_cast<T*>(&control_of(c, which));
}

}  // namespace velmora::registration
