#pragma once
// The entry part's values of the registration window: the people of the
// record, the employee table and groups, the vacationer table of an order.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/com/variant.h"
#include "registration/values/people.h"

namespace velmora::registration {

struct Entry_values {
    // Kind 60: the employee whose personal code and social-insurance number
    // the fields hold (Sutarties_kodu_asmuo).
    Asmuo Kodu_asmuo;
    // Kind 60: what the code and insurance fields held for each other person
    // the record named meanwhile (by person_key), so that he gets it back.
    std::map<std::string, std::array<std::string, 2>> Kodu_atmintis;
    bool Administratorius_tf = false;         // some employee belongs to "Administracija"
    bool Asmenu_parinkimas_tf = false;        // a person picker is working
    bool Budu_parinkimas_tf = false;          // the working picker is the sending-method picker
    bool Grupiu_nustatymas_tf = false;        // code sets the group combo: the group change checks nobody
    bool Gavejas_yra_darbuotojas_tf = false;  // kind 8: the recipient is an employee
    // The person slot the side list edits: 0 Asmenys_1, 1 Asmenys_2; n while
    // b_Darbuotojas(n) is the active field.
    std::int32_t Asmens_vieta_l = 0;
    // Kind 32's validity box: 0 the free text, 1 the date.
    std::array<std::string, 2> Galiojimo_tekstai;
    // What a tick took off the record and its untick gives back, until
    // another record is shown or the fields are cleared: kind 7's resolution
    // under "Nėra", kind 8's recipient in each list "Darbuotojas" switches
    // between (0 the companies, 1 the employees).
    std::string Paslepta_rezoliucija;
    std::array<std::string, 2> Gavejo_tekstai;
    void Pamirsti_paslepta() {
        Paslepta_rezoliucija.clear();
        Gavejo_tekstai = {};
    }
    // The employee table: ID, name, popularity, position ID, a text, group flag.
    std::vector<std::array<Variant, 6>> Darbuotoju_duomenys{1};
    // The company's former employees (name, ID): the records that name them
    // keep them, while the lists offer them for no new choice.
    Asmenu_lentele Buve_darbuotojai;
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
    // first and last day, calendar and working days, the "entered by hand"
    // flag, ..., position text.
    std::vector<std::array<Variant, 11>> Atostogaujantys{1};
    std::vector<std::array<Variant, 11>> Atostogaujantys_tusti{1};
    std::int32_t Darbuotoju_kiekis_l = 0;          // employees when the empty table was made
    std::int32_t Atostogaujanciu_virsus_l = -1;    // last used row of Atostogaujantys
    std::int32_t Atostogaujancio_eilute_l = -1;    // the vacationer row shown
    std::int32_t Atostogaujancio_indeksas_l = -1;  // the active vacationer row
    Asmenu_lentele Filtro_asmenys{1};
    std::int32_t Pasirinktu_virsus_l = -1;  // last used row of Pasirinkimas, -1 none
    std::int32_t Laikinas_ID_l = 1;         // the last placeholder given to a free name
    std::string Laisvi_vardai_t;            // free names text of the last ID_saraso_formavimas

    // The group flag of each employee of the table by his ID (the first row
    // of an ID counts): read once for a list of the whole staff, whose rows
    // would each walk the table again.
    std::map<std::int32_t, std::int32_t> Darbuotoju_grupiu_zymes() const;
    // A former employee's name; "" for anyone else.
    std::string Buvusio_darbuotojo_vardas(std::int32_t Darbuotojo_ID_l) const;
    // The vacationer row of an employee (-1: none; `Neradus_pirmas_tf`: the
    // first row in use instead; `Skyle_tf`: a freed row met before it).
    std::int32_t Numeris_masyve(std::int32_t Atostogaujancio_ID_l = -1, bool Neradus_pirmas_tf = false,
                                bool Skyle_tf = false);
    // A count as the table shows it: "" for none.
    std::string Teigiamas_skaicius_tekstu(std::int32_t Skaicius_l);

    // Date arithmetic on date texts of the system format (entry/date_arithmetic.cpp).
    std::string Pabaigos_data(const std::string& Data_t, std::int32_t Dienos_l);
    std::string Dienu_tarp_datu(const std::string& Nuo_t, const std::string& Iki_t);
    std::int32_t Darbo_dienu_skaicius(const std::string& Nuo_t, const std::string& Iki_t);
    std::string Datos_normalizavimas(const std::string& Data_t, bool Nenaudojamas_tf);

    // Name texts of the selection (entry/name_texts.cpp).
    std::string Vardu_tekstas(bool Trumpai_tf, bool Be_ribos_tf);
    std::string Atostogaujanciu_tekstas(bool Trumpai_tf, bool Be_ribos_tf);
    std::string Vardu_tekstas_trumpas(bool Trumpai_tf, bool Be_ribos_tf);
    std::string Vardu_tekstas_ribotas(bool Trumpai_tf, bool Be_ribos_tf, std::int32_t Riba_l);
    std::string Visu_vardu_tekstas();

    // An employee's position ID from the employee table, 0 when none.
    std::int32_t Darbuotojo_pareigos(std::int32_t Darbuotojo_ID_l) const;
};

}  // namespace velmora::registration
