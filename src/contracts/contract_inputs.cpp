// The editor's typed input boxes: key filters, the normalising each applies
// when it loses the focus, the employer record check, the two check boxes, and
// the employee's fields shown from mDS_laukai.

#include "common/date_texts.h"
#include "contracts/contract_editor.h"
#include "contracts/contract_fields.h"
#include "contracts/editor_helpers.h"
#include "data/contract_values.h"
#include "data/module_values.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"

namespace velmora {

using contracts::step;

namespace {

constexpr int kBackspace = 8, kTab = 9, kEnter = 13, kBlank = 32;

bool digits_only(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

void frm_reg_Darbo_sutartis::connect_input_events() {
    for (ui::TextBox* box :
         {&t_DS_data, &t_DS_isigaliojimo_data, &t_Darbo_pradzios_data, &t_DS_pabaigos_data}) {
        box->KeyPress = [this](int& KeyAscii) { Datos_KeyPress(KeyAscii); };
        box->KeyDown = [this, box](int& KeyCode, int) { Datos_KeyDown(*box, KeyCode); };
        box->LostFocus = [this, box] { Datos_LostFocus(*box); };
    }
    t_AK_GD.KeyPress = [this](int& KeyAscii) { Datos_KeyPress(KeyAscii); };
    t_AK_GD.LostFocus = [this] { t_AK_GD_LostFocus(); };
    t_Telefonai.on(&ui::TextBox::KeyPress, [this](int, int& KeyAscii) { t_Telefonai_KeyPress(KeyAscii); });
    t_Telefonai.on(&ui::TextBox::LostFocus, [this](int i) { t_Telefonai_LostFocus(i); });
    t_Adresas.on(&ui::TextBox::KeyPress, [this](int i, int& KeyAscii) { t_Adresas_KeyPress(i, KeyAscii); });
    t_Adresas.on(&ui::TextBox::LostFocus, [this](int i) { t_Adresas_LostFocus(i); });
    t_Pastas.on(&ui::TextBox::KeyPress, [this](int i, int& KeyAscii) { t_Pastas_KeyPress(i, KeyAscii); });
    t_Pastas.on(&ui::TextBox::LostFocus, [this](int i) { t_Pastas_LostFocus(i); });
    t_Dokumento_numeris.LostFocus = [this] { t_Dokumento_numeris_LostFocus(); };
    t_DS_imones_pavadinimas.LostFocus = [this] { t_DS_imones_pavadinimas_LostFocus(); };
    t_Atstovo_pareigos.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    v_DS_pasibaige.Click = [this] { v_DS_pasibaige_Click(); };
    v_Papildomu_nera.Click = [this] { v_Papildomu_nera_Click(); };
}

// Dates and the personal code: "-", ".", "/", the digits, Backspace and blank.
void frm_reg_Darbo_sutartis::Datos_KeyPress(int& KeyAscii) {
    if ((KeyAscii >= 45 && KeyAscii <= 57) || KeyAscii == kBackspace || KeyAscii == kBlank) return;
    KeyAscii = 0;
}

void frm_reg_Darbo_sutartis::Datos_KeyDown(ui::TextBox& Laukelis, int& KeyCode) {
    if (KeyCode == kTab || KeyCode == kEnter) Datos_LostFocus(Laukelis);
}

void frm_reg_Darbo_sutartis::Datos_LostFocus(ui::TextBox& Laukelis) {
    if (module_values().mBlokuoti_ivykius) return;
    step("Datos_LostFocus", [&] { Laukelis.Text(Datos_tikrinimas(Laukelis.Text(), true, false, true)); });
}

void frm_reg_Darbo_sutartis::t_AK_GD_LostFocus() {
    if (!contract_values().mDS_be_darbuotojo) return;
    step("t_AK_GD_LostFocus", [&] {
        const std::string text = t_AK_GD.Text();
        if (digits_only(text::trim(text)) && text::length(text) >= 10)
            Asmens_kodo_patikra(text, true);
        else
            t_AK_GD.Text(Datos_tikrinimas(text, true, false, false));
    });
}

// Phones: the digits, Backspace, "+", "-", blank and ",".
void frm_reg_Darbo_sutartis::t_Telefonai_KeyPress(int& KeyAscii) {
    if ((KeyAscii >= 48 && KeyAscii <= 57) || KeyAscii == kBackspace || KeyAscii == 43 || KeyAscii == 45 ||
        KeyAscii == kBlank || KeyAscii == 44)
        return;
    KeyAscii = 0;
}

// Only phones the clerk typed are put into the list's form: leaving the box
// with the contract's own phones keeps them as they are stored.
void frm_reg_Darbo_sutartis::t_Telefonai_LostFocus(int Index) {
    const std::string phones = t_Telefonai(Index).Text();
    if (phones != DS_laukas_t(Index == 0 ? 6 : 16))
        step("t_Telefonai_LostFocus", [&] { t_Telefonai(Index).Text(Telefonu_formatavimas(phones)); });
    if (Index == 0) Darbdavio_patikra(t_Telefonai(0).Text(), 6);
}

// "," ends the street: the city comes next.
void frm_reg_Darbo_sutartis::t_Adresas_KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii != 44) return;
    KeyAscii = 0;
    step("t_Adresas_KeyPress", [&] { b_Miestas(Index).SetFocus(); });
}

// A typed street takes the street's form; one left as the contract holds it
// keeps its letters ("Gedimino pr. 1A").
void frm_reg_Darbo_sutartis::t_Adresas_LostFocus(int Index) {
    constexpr int kAdresai[] = {5, 15, 22};
    const std::string stored = DS_laukas_t(kAdresai[Index]);
    const std::string street = t_Adresas(Index).Text();
    if (street != Pirma_didzioji(stored.substr(0, stored.find(',')), false))
        step("t_Adresas_LostFocus", [&] { t_Adresas(Index).Text(Pirma_didzioji(street, true)); });
    if (Index != 0) return;
    step("t_Adresas_LostFocus: workplace", [&] {
        if (t_Adresas(2).Text().empty()) t_Adresas(2).Text(t_Adresas(0).Text());
    });
    Darbdavio_patikra(t_Adresas(0).Text() + ", " + b_Miestas(0).Text(), 5);
}

// A blank never enters a mail user; "@" ends it: the server comes next.
void frm_reg_Darbo_sutartis::t_Pastas_KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii == kBlank) {
        KeyAscii = 0;
    } else if (KeyAscii == 64) {
        KeyAscii = 0;
        step("t_Pastas_KeyPress", [&] { b_Pasto_serveris(Index).SetFocus(); });
    }
}

// The mail user keeps the case it was typed in.
void frm_reg_Darbo_sutartis::t_Pastas_LostFocus(int Index) {
    if (Index == 0) Darbdavio_patikra(t_Pastas(0).Text() + "@" + b_Pasto_serveris(0).Text(), 7);
}

void frm_reg_Darbo_sutartis::t_Dokumento_numeris_LostFocus() {
    step("t_Dokumento_numeris_LostFocus",
         [&] { t_Dokumento_numeris.Text(text::upper(t_Dokumento_numeris.Text())); });
}

void frm_reg_Darbo_sutartis::t_DS_imones_pavadinimas_LostFocus() {
    Darbdavio_patikra(t_DS_imones_pavadinimas.Text(), 4);
}

void frm_reg_Darbo_sutartis::v_DS_pasibaige_Click() {
    const bool ended = v_DS_pasibaige.Value() == ui::vbChecked;
    step("v_DS_pasibaige_Click", [&] {
        t_DS_pabaigos_data.Visible(ended);
        f_Pagrindas.Visible(ended);
    });
}

void frm_reg_Darbo_sutartis::v_Papildomu_nera_Click() {
    const bool none = v_Papildomu_nera.Value() == ui::vbChecked;
    step("v_Papildomu_nera_Click", [&] {
        z_Susitarimas_del.Visible(!none);
        b_Sutarimas_del.Visible(!none);
        f_Papildimos_salygos.Visible(!none);
    });
}

void frm_reg_Darbo_sutartis::Darbuotojo_laukeliu_pildymas() {
    step("Darbuotojo_laukeliu_pildymas: name", [&] {
        if (b_Darbuotojas(2).Text() != b_Darbuotojas(1).Text())
            b_Darbuotojas(2).Text(b_Darbuotojas(1).Text());
    });
    // The document and the personal data in the array belong to the
    // contract's own person: another person chosen from the list shows his
    // record (the employee loader has put it into the array) and no document
    // yet; another person typed shows nothing of anybody, to be filled in.
    const Asmuo rodomas = Rodomas_darbuotojas();
    Duomenu_asmuo = rodomas;
    const bool savas = rodomas == Sutarties_darbuotojas;
    const bool is_saraso = rodomas.ID_l > 0;
    const auto asmens = [&](int n) {
        return savas || (is_saraso && n != 13) ? DS_laukas_t(n) : std::string();
    };
    step("Darbuotojo_laukeliu_pildymas: document", [&] { t_Dokumento_numeris.Text(asmens(13)); });
    step("Darbuotojo_laukeliu_pildymas: code", [&] { t_AK_GD.Text(asmens(14)); });
    // Shown as stored: the city and the server join their lists at a save.
    step("Darbuotojo_laukeliu_pildymas: address", [&] {
        t_Adresas(1).Text(Zodzio_atskyrimas(asmens(15), ",", false, true));
        b_Miestas(1).Text(module_values().mLikusi_dalis);
    });
    step("Darbuotojo_laukeliu_pildymas: phones", [&] { t_Telefonai(1).Text(asmens(16)); });
    step("Darbuotojo_laukeliu_pildymas: mail", [&] { Pasto_rodymas(1, asmens(17)); });
}

// An e-mail address keeps its letters' case: its user part may depend on it.
void frm_reg_Darbo_sutartis::Pasto_rodymas(int Index, const std::string& Pastas_t) {
    t_Pastas(Index).Text(Zodzio_atskyrimas(Pastas_t, "@", false, false));
    b_Pasto_serveris(Index).Text(module_values().mLikusi_dalis);
}

}  // namespace velmora
