#pragma once
// The employment-contract editor `frm_reg_Darbo_sutartis`: one contract of a
// register-60 entry on a single screen laid out like the paper contract. All
// it shows comes from and goes back to the contract field array mDS_laukai and
// the flags of contract_values.h. Its routines are defined by purpose:
//
//   contract_editor.cpp       design, life, buttons, list filling, field filling, states
//   contract_handback.cpp     the close hand-back to the registration window
//   contract_validation.cpp   validation and saving
//   contract_lists.cpp        the list combos, person combos and list-editor openers
//   contract_inputs.cpp       the typed input boxes and the two check boxes
//
// Routines run with the original's error resumption: a failing step is logged
// and the next one runs. Everything is public so that tests can reach it.

#include <cstdint>
#include <string>
#include <vector>

#include "common/row_conflicts.h"
#include "common/window_methods.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace velmora {

class frm_reg_Darbo_sutartis : public ui::Form, public Sutarties_langas {
  public:
    frm_reg_Darbo_sutartis();

    // ---- Controls (as designed; the captions are the paper contract's) ----
    ui::Label z_Antraste{this, "z_Antraste"};
    ui::ControlArray<ui::Label> z_Juosta{this, "z_Juosta"};  // the two column bars
    ui::CommandButton m_Redaguoti{this, "m_Redaguoti"};
    ui::CommandButton m_Issaugoti{this, "m_Issaugoti"};
    ui::CommandButton m_Uzdaryti{this, "m_Uzdaryti"};
    ui::CommandButton m_Atsaukti{this, "m_Atsaukti"};
    ui::CommandButton m_Trinti{this, "m_Trinti"};
    ui::CommandButton m_Sablonas{this, "m_Sablonas"};

    // Left column: date, index, number; the employer; the employee.
    ui::Frame f_Sutarties_data{this, "f_Sutarties_data"};
    ui::TextBox t_DS_data{f_Sutarties_data, "t_DS_data"};
    ui::Label z_Index{this, "z_Index"};
    ui::ComboBox b_DS_indeksas{this, "b_DS_indeksas"};
    ui::Label z_Nr{this, "z_Nr"};
    ui::TextBox t_DS_numeris{this, "t_DS_numeris"};

    ui::Frame f_Darbdavys{this, "f_Darbdavys"};
    ui::Frame f_Imones_pavadinimas{f_Darbdavys, "f_Imones_pavadinimas"};
    ui::TextBox t_DS_imones_pavadinimas{f_Imones_pavadinimas, "t_DS_imones_pavadinimas"};
    ui::ControlArray<ui::Frame> f_Adresas{this, "f_Adresas"};     // 0 1 2
    ui::ControlArray<ui::TextBox> t_Adresas{this, "t_Adresas"};   // 0 1 2
    ui::ControlArray<ui::ComboBox> b_Miestas{this, "b_Miestas"};  // 0 1 2
    ui::Frame f_Imones_telefonai{f_Darbdavys, "f_Imones_telefonai"};
    ui::ControlArray<ui::TextBox> t_Telefonai{this, "t_Telefonai"};                    // 0 1
    ui::ControlArray<ui::Frame> f_Elektroninis_pastas{this, "f_Elektroninis_pastas"};  // 0 1
    ui::ControlArray<ui::TextBox> t_Pastas{this, "t_Pastas"};                          // 0 1
    ui::ControlArray<ui::ComboBox> b_Pasto_serveris{this, "b_Pasto_serveris"};         // 0 1

    ui::Frame f_Darbuotojas{this, "f_Darbuotojas"};
    ui::Frame f_Vardas{f_Darbuotojas, "f_Vardas"};
    ui::ControlArray<ui::ComboBox> b_Darbuotojas{this,
                                                 "b_Darbuotojas"};  // 0 representative, 1 and 2 employee
    ui::Frame f_Dokumento_tipas{f_Darbuotojas, "f_Dokumento_tipas"};
    ui::ComboBox b_Dokumento_tipas{f_Dokumento_tipas, "b_Dokumento_tipas"};
    ui::TextBox t_Dokumento_numeris{f_Dokumento_tipas, "t_Dokumento_numeris"};
    ui::Label z_AK_GD{f_Darbuotojas, "z_AK_GD"};
    ui::TextBox t_AK_GD{f_Darbuotojas, "t_AK_GD"};
    ui::Frame f_Telefonai{f_Darbuotojas, "f_Telefonai"};

    // Middle column: the representative and the conditions 1 to 4.
    ui::Frame f_Atstovas{this, "f_Atstovas"};
    ui::Label z_Atstovas{f_Atstovas, "z_Atstovas"};
    ui::TextBox t_Atstovo_pareigos{f_Atstovas, "t_Atstovo_pareigos"};
    ui::ComboBox b_Pareigos{f_Atstovas, "b_Pareigos"};
    ui::Label z_Ir_darbuotojas{f_Atstovas, "z_Ir_darbuotojas"};
    ui::Label z_Darbuotojo_vardas{f_Atstovas, "z_Darbuotojo_vardas"};
    ui::Label z_Salygos{f_Atstovas, "z_Salygos"};
    ui::ControlArray<ui::Label> z_Punktas{this, "z_Punktas"};  // "1." ... "7."
    ui::TextBox t_DS_darbovietes_pavadinimas{f_Atstovas, "t_DS_darbovietes_pavadinimas"};
    ui::TextBox t_DS_darbuotojo_funkcijos{f_Atstovas, "t_DS_darbuotojo_funkcijos"};
    ui::TextBox t_DS_atlygis{f_Atstovas, "t_DS_atlygis"};
    ui::Frame f_Sutarties_tipas{f_Atstovas, "f_Sutarties_tipas"};
    ui::ComboBox b_DS_tipas{f_Sutarties_tipas, "b_DS_tipas"};
    ui::Frame f_Sutarties_terminas{f_Atstovas, "f_Sutarties_terminas"};
    ui::ComboBox b_Termino_tipas{f_Sutarties_terminas, "b_Termino_tipas"};
    ui::TextBox t_DS_terminas{f_Sutarties_terminas, "t_DS_terminas"};
    ui::Frame f_Darbo_laiko_norma{f_Atstovas, "f_Darbo_laiko_norma"};
    ui::ComboBox b_Darbo_laiko_norma{f_Darbo_laiko_norma, "b_Darbo_laiko_norma"};

    // Right column: other conditions, obligations, dates, the ending.
    ui::Frame f_Kitos_salygos{this, "f_Kitos_salygos"};
    ui::Frame f_Susitarimas_del{f_Kitos_salygos, "f_Susitarimas_del"};
    ui::Label z_Susitarimas_del{f_Susitarimas_del, "z_Susitarimas_del"};
    ui::ComboBox b_Sutarimas_del{f_Susitarimas_del, "b_Sutarimas_del"};
    ui::CheckBox v_Papildomu_nera{f_Susitarimas_del, "v_Papildomu_nera"};
    ui::Frame f_Papildimos_salygos{f_Susitarimas_del, "f_Papildimos_salygos"};
    ui::TextBox t_Susitarimo_salygos{f_Papildimos_salygos, "t_Susitarimo_salygos"};
    ui::Label z_Isipareigojimai{f_Kitos_salygos, "z_Isipareigojimai"};
    ui::Frame f_Darbdavio_isipareigojimai{f_Kitos_salygos, "f_Darbdavio_isipareigojimai"};
    ui::TextBox t_Darbdavio_isipareigojimai{f_Darbdavio_isipareigojimai, "t_Darbdavio_isipareigojimai"};
    ui::Frame f_Darbuotojo_isipareigojimai{f_Kitos_salygos, "f_Darbuotojo_isipareigojimai"};
    ui::TextBox t_Darbuotojo_isipareigojimai{f_Darbuotojo_isipareigojimai, "t_Darbuotojo_isipareigojimai"};
    ui::Frame f_Isigaliojimo_data{f_Kitos_salygos, "f_Isigaliojimo_data"};
    ui::TextBox t_DS_isigaliojimo_data{f_Isigaliojimo_data, "t_DS_isigaliojimo_data"};
    ui::Frame f_Darbo_pradzios_data{f_Kitos_salygos, "f_Darbo_pradzios_data"};
    ui::TextBox t_Darbo_pradzios_data{f_Darbo_pradzios_data, "t_Darbo_pradzios_data"};
    ui::CheckBox v_DS_pasibaige{f_Kitos_salygos, "v_DS_pasibaige"};
    ui::TextBox t_DS_pabaigos_data{f_Kitos_salygos, "t_DS_pabaigos_data"};
    ui::Frame f_Pagrindas{f_Kitos_salygos, "f_Pagrindas"};
    ui::ComboBox b_DS_nutraukimo_pagrindas{f_Pagrindas, "b_DS_nutraukimo_pagrindas"};

    // The control-array index of the city or mail-server combo whose list
    // editor was opened last.
    int Masyvo_indeksas_i = 0;
    // What the controls showed when the array was last shown: a close in
    // edit mode asks only when the screen differs from it.
    std::vector<std::string> Rodytos_reiksmes;
    // A person of the contract: his employee ID (0 without a record) and name.
    struct Asmuo {
        std::int32_t ID_l = 0;
        std::string Vardas_t;
        bool operator==(const Asmuo& kitas) const;
    };
    // The person the stored contract was made with (a new contract: the one
    // the registration window handed over). The document and personal data
    // the array holds are his alone: another person never shows them.
    Asmuo Sutarties_darbuotojas;
    // A save since the contract was loaded gave it another person: the
    // hand-back drops the entry's social-insurance number, his predecessor's.
    bool Darbuotojas_pakeistas = false;
    // The person the employee combo shows now.
    Asmuo Rodomas_darbuotojas() const;
    // The person whose data the employee's fields were last filled with.
    Asmuo Duomenu_asmuo;
    // The stored contract's person read again (after a load or a delete).
    void Sutarties_darbuotojo_nustatymas();
    // The name of the employee with that ID in the employee list ("" for none).
    std::string Darbuotojo_vardas(std::int32_t ID_l) const;
    // The employee views list the contract's own former employee while his
    // contract is shown, and offer him for no other (b_Darbuotojas(0) holds
    // the present employees).
    void Buvusio_darbuotojo_rodymas(std::int32_t Darbuotojo_ID_l);
    // A save that gives a stored contract another person asks first; true to go on.
    bool Darbuotojo_keitimas_leidziamas();

    // Two clerks on one contract (data/row_versions.h): the mark the contract
    // was read under (or its version after this editor's own save). A save
    // the store refused leaves the typed values in edit mode; "Atšaukti" then
    // reads the stored contract again.
    Skaitymo_versijos Versijos_;
    bool Pasenes_tf = false;
    // The stored contract read again under a new mark.
    void Sutarties_skaitymas();
    // Before a save writes anything (an item typed into a list, a use counted):
    // false, with the clerk told, when another clerk wrote or deleted the
    // contract since it was read. The write checks once more.
    bool Sutartis_nepakeista();
    void Kito_pakeitimas(Kito_veiksmas Veiksmas, std::int32_t Atsakymas_l);

    // ---- Life and buttons (contract_editor.cpp) ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void m_Redaguoti_Click();
    void m_Atsaukti_Click();
    void m_Issaugoti_Click();
    void m_Trinti_Click();
    void m_Sablonas_Click();
    void m_Uzdaryti_Click();
    // Ends edit mode before a close: unsaved changes are saved or dropped as
    // the user answers; false when the user goes on editing.
    bool Redagavimo_pabaiga();
    // The texts and ticks of every control, in design order.
    std::vector<std::string> Ekrano_reiksmes() const;

    // Refills the list combos: all for list 0, else the one list (a city or
    // server combo of that index first, then copied to its siblings).
    // The auxiliary-list editor hands a list back with (list, 0).
    void Meniu_uzpildymas(std::int32_t Aktyvus_pogrupis_l = 0, std::int32_t Aktyvus_indeksas_l = 0) override;
    // Fills every field from mDS_laukai.
    void Laukeliu_pildymas();
    // Records the combo's chosen item in mPagalbines_ID(mPogrupis).
    void Pasirinkimo_fiksavimas(ui::ComboBox& Laukelis);
    // Enabled and visible states of the controls from the flags.
    void Redagavimo_busena();

    // ---- Close hand-back (contract_handback.cpp) ----
    // Hands the contract back when the registration window opened the editor
    // (Grazinimas), hides this window and enables the registration window.
    void Uzdarymas();
    // The contract's key values into the registration window's register-60
    // fields and, after a save, its row written.
    void Grazinimas(ui::Form& w);

    // ---- Validation and saving (contract_validation.cpp) ----
    bool Sutarties_patikra();
    void Sutarties_irasymas();
    std::int32_t Pasirinkimo_ID(ui::ComboBox& Laukelis, bool Neradus_pirmas_tf);
    void Darbuotojo_pakeitimu_patikra();
    // A list combo's text that matches no item joins its list (at a save).
    void Saraso_papildymas(ui::ComboBox& Laukelis);

    // ---- List combos (contract_lists.cpp) ----
    // The auxiliary list a list combo shows; 0 for any other control.
    std::int32_t Saraso_numeris(const ui::ComboBox& Laukelis) const;
    void Saraso_Click(ui::ComboBox& Laukelis);
    void Saraso_KeyDown(ui::ComboBox& Laukelis, int& KeyCode, int Shift);
    void Saraso_LostFocus(ui::ComboBox& Laukelis);
    void b_Miestas_LostFocus(int Index);
    void b_Pasto_serveris_LostFocus(int Index);
    void b_Darbuotojas_Click(int Index);
    void b_Darbuotojas_KeyDown(int Index, int& KeyCode);
    void b_Darbuotojas_LostFocus(int Index);
    // The representative's position into t_Atstovo_pareigos.
    void Atstovo_pareigos();
    // The stored representative (slot 18) chosen with his position; nobody
    // when none is stored or he is not in the list.
    void Atstovo_rodymas();
    // Opens the auxiliary-list editor for a list; Indeksas_i >= 0 for the
    // city and mail-server openers.
    void Saraso_redagavimas(std::int32_t Pogrupis_l, int Indeksas_i = -1);
    // Copies the items of one combo into another, keeping the target's text.
    void Saraso_kopijavimas(ui::ComboBox& Saltinis, ui::ComboBox& Tikslas);
    // Drops the reference to the stored employer record when the compared
    // text, letter case aside, differs from the slot.
    void Darbdavio_patikra(const std::string& Tekstas_t, int Nr_l);

    // ---- Input boxes (contract_inputs.cpp) ----
    void Datos_KeyPress(int& KeyAscii);
    void Datos_KeyDown(ui::TextBox& Laukelis, int& KeyCode);
    void Datos_LostFocus(ui::TextBox& Laukelis);
    void t_AK_GD_LostFocus();
    void t_Telefonai_KeyPress(int& KeyAscii);
    void t_Telefonai_LostFocus(int Index);
    void t_Adresas_KeyPress(int Index, int& KeyAscii);
    void t_Adresas_LostFocus(int Index);
    void t_Pastas_KeyPress(int Index, int& KeyAscii);
    void t_Pastas_LostFocus(int Index);
    void t_Dokumento_numeris_LostFocus();
    void t_DS_imones_pavadinimas_LostFocus();
    void v_DS_pasibaige_Click();
    void v_Papildomu_nera_Click();
    // The employee's fields from mDS_laukai.
    void Darbuotojo_laukeliu_pildymas();
    // An e-mail address into its user box and server combo, as stored.
    void Pasto_rodymas(int Index, const std::string& Pastas_t);

  private:
    void design();
    void connect_events();
    void connect_list_events();
    void connect_input_events();
};

// This thread's contract editor (made at the first request); with Ikelti_tf it
// is loaded, without being shown, when it is not loaded yet.
frm_reg_Darbo_sutartis* Darbo_sutarties_langas(bool Ikelti_tf = false);

}  // namespace velmora
