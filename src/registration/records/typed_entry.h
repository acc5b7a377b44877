#pragma once
// What the clerk typed and chose in the entry controls that the kinds'
// refusal rules read, each under its control's name: the window reads it in
// one routine (field_validation.cpp), and the rules (refusals.h) decide on it
// without a window. Dates are as typed: the rules complete them as the
// window's check does.

#include <cstdint>
#include <string>

namespace velmora::registration {

// A combo: its text, and whether that names an item of its list (one chosen,
// or one whose text it is, letter case aside) and which.
struct Typed_choice {
    std::string Tekstas;
    bool Sarase = false;
    std::int32_t ID = 0;  // the item's ID; 0 with no item or an empty text
};

struct Typed_entry {
    // The registration date and the year chosen.
    std::string t_Data_nuo_0;
    std::string b_Metai;
    // New mode, and the year list does not offer this year yet: a series
    // over midnight goes on into the New Year.
    bool Naujieji_metai = false;

    // The record number: numbered, or a free text where the register keeps one.
    bool Laisvas_numeris = false;
    std::string t_Iraso_numeris;
    std::string t_Laisvas_indeksas;
    bool v_Laisva_forma = false;

    std::string t_Antraste;
    Typed_choice b_Antraste;
    Typed_choice b_Atostogu_rusis;
    Typed_choice b_Darbuotojas_0;
    Typed_choice b_Darbuotojas_1;
    Typed_choice b_Imone_7;
    Typed_choice b_Imone_32;
    Typed_choice b_Marke;
    Typed_choice b_Pastabos;
    Typed_choice b_Priedas_1;
    Typed_choice b_Priedas_2;
    Typed_choice b_Priedas_38;
    Typed_choice b_Projektas_2;
    Typed_choice b_Projektas_7;
    Typed_choice b_Projektas_8;
    std::string b_Pagaminta;
    std::string t_Numeris_7;
    std::string t_Numeris_32;
    std::string t_Numeris_40;
    std::string t_Registracijos_numeris;
    std::string t_Savininkas;
    std::string t_Data_7;
    std::string t_Data_iki_10;
    std::string t_Data_iki_32;
    bool v_Data = false;  // the valid-until text is a date
    std::string t_Data_nuo_39;
    std::string t_Data_nuo_40;
    std::string t_Data_iki_40;

    // Outgoing mail's recipient: a combo while the record holds no list of
    // recipients, an employee when v_Darbuotojas is ticked.
    Typed_choice b_Imone_8;
    bool b_Imone_8_keiciamas = false;
    bool v_Darbuotojas = false;

    // Kind 60's contract: its employee, the change's date (with its reason in
    // t_Antraste), the start of the work and the end of the contract.
    std::string b_Darbuotojas_2;
    std::string t_Data_1;
    std::string t_Data_60;
    std::string t_Data_iki_60;

    // The people chosen in the pickers, as the save would list them.
    std::string v_Atostogaujantis;  // its caption, the vacationer shown ("" or blanks: none)
    bool Atostogaujantys = false;   // kind 4: the vacationers name somebody
    bool Igaliotieji = false;       // kind 10: the holders name somebody, or a free name
    bool Naudotojai = false;        // kind 39: the users name somebody (kept ones who left included)
};

}  // namespace velmora::registration
