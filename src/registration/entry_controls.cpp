/*
 * Lets entry code reach the registration window's entry controls without the whole window.
 * entry_controls fills an Entry_controls record from the matching members of a
 * RegistrationControls. control_of turns an Entry_control value into one control of that record.
 * Where a value names an indexed control, control_of picks its element by number. The vacationer
 * table's boxes, such as t_Data(4) and t_Trukme(0), are among the controls it reaches.
 */
#include "registration/entry_controls.h"

#include "registration/registration_controls.h"

namespace velmora::registration {

// Fills the record member by member with designated initializers. C++ requires these in the
// record's declaration order, so a control added to Entry_controls needs its line here at the
// member's place among the others, or the list is rejected at compile time.
Entry_controls entry_controls(RegistrationControls& w) {
    // Indexed controls such as b_Darbuotojas, t_Data or t_Trukme are set as whole members here.
    // The element for a given number is picked later, in control_of.
    return {
        .b_Antraste = w.b_Antraste,
        .b_Atostogu_rusis = w.b_Atostogu_rusis,
        .b_Bylos_numeris = w.b_Bylos_numeris,
        .b_Darbuotojas = w.b_Darbuotojas,
        .b_Darbuotoju_grupe = w.b_Darbuotoju_grupe,
        .b_Imone = w.b_Imone,
        .b_Ini = w.b_Ini,
        .b_Issiuntimo_budas = w.b_Issiuntimo_budas,
        .b_Marke = w.b_Marke,
        .b_Metai = w.b_Metai,
        .b_Pagaminta = w.b_Pagaminta,
        .b_Pagrindas = w.b_Pagrindas,
        .b_Pastabos = w.b_Pastabos,
        .b_Priedas = w.b_Priedas,
        .b_Projektas = w.b_Projektas,
        .b_Rezoliucija = w.b_Rezoliucija,
        .b_Supazindinti = w.b_Supazindinti,
        .f_Darbuotojas = w.f_Darbuotojas,
        .f_Data_iki = w.f_Data_iki,
        .f_Data_nuo = w.f_Data_nuo,
        .f_Trukme = w.f_Trukme,
        .lv_Isklotine = w.lv_Isklotine,
        .m_Atostogaujantis = w.m_Atostogaujantis,
        .m_Darbuotojas = w.m_Darbuotojas,
        .m_Gavejas = w.m_Gavejas,
        .m_Igaliotas = w.m_Igaliotas,
        .m_Issiuntimo_budas = w.m_Issiuntimo_budas,
        .m_Pastabos = w.m_Pastabos,
        .m_Rengejas = w.m_Rengejas,
        .t_AK_GD = w.t_AK_GD,
        .t_Antraste = w.t_Antraste,
        .t_Data = w.t_Data,
        .t_Data_iki = w.t_Data_iki,
        .t_Data_nuo = w.t_Data_nuo,
        .t_DS_ID = w.t_DS_ID,
        .t_Gavejas_laisvai = w.t_Gavejas_laisvai,
        .t_Indeksiukas = w.t_Indeksiukas,
        .t_Iraso_numeris = w.t_Iraso_numeris,
        .t_Laisvas_indeksas = w.t_Laisvas_indeksas,
        .t_Numeris = w.t_Numeris,
        .t_Registracijos_numeris = w.t_Registracijos_numeris,
        .t_Savininkas = w.t_Savininkas,
        .t_Sodra = w.t_Sodra,
        .t_Supazindinti = w.t_Supazindinti,
        .t_Trukme = w.t_Trukme,
        .v_Atostogaujantis = w.v_Atostogaujantis,
        .v_Bylos_numeris = w.v_Bylos_numeris,
        .v_Darbuotojas = w.v_Darbuotojas,
        .v_Data = w.v_Data,
        .v_Iki = w.v_Iki,
        .v_Indeksiukas = w.v_Indeksiukas,
        .v_Laisva_forma = w.v_Laisva_forma,
        .v_Laisvas_irasas = w.v_Laisvas_irasas,
        .v_Nera = w.v_Nera,
        .v_Tik_vardai = w.v_Tik_vardai,
        .v_Viskas = w.v_Viskas,
        .z_Atostogaujantis = w.z_Atostogaujantis,
    };
}

// Maps each Entry_control to one control of the record. A name ending in a number selects that
// element of an indexed control, e.g. t_Data_4 gives t_Data(4), the request date box of the
// vacationer table. Names without a number give the plain control.
ui::Control& control_of(const Entry_controls& c, Entry_control which) {
    using E = Entry_control;
    switch (which) {
        case E::b_Antraste:
            return c.b_Antraste;
        case E::b_Atostogu_rusis:
            return c.b_Atostogu_rusis;
        case E::b_Bylos_numeris:
            return c.b_Bylos_numeris;
        // b_Darbuotojas(0) is the employee combo. Its items seed the rows of the empty vacationer
        // table, and it gives the names shown for a row.
        case E::b_Darbuotojas_0:
            return c.b_Darbuotojas(0);
        case E::b_Darbuotojas_1:
            return c.b_Darbuotojas(1);
        case E::b_Darbuotojas_2:
            return c.b_Darbuotojas(2);
        case E::b_Imone_7:
            return c.b_Imone(7);
        case E::b_Imone_8:
            return c.b_Imone(8);
        case E::b_Imone_32:
            return c.b_Imone(32);
        case E::b_Issiuntimo_budas:
            return c.b_Issiuntimo_budas;
        case E::b_Marke:
            return c.b_Marke;
        case E::b_Pagaminta:
            return c.b_Pagaminta;
        case E::b_Pagrindas:
            return c.b_Pagrindas;
        case E::b_Pastabos:
            return c.b_Pastabos;
        case E::b_Priedas_1:
            return c.b_Priedas(1);
        case E::b_Priedas_2:
            return c.b_Priedas(2);
        case E::b_Priedas_38:
            return c.b_Priedas(38);
        case E::b_Projektas_2:
            return c.b_Projektas(2);
        case E::b_Projektas_7:
            return c.b_Projektas(7);
        case E::b_Projektas_8:
            return c.b_Projektas(8);
        case E::b_Rezoliucija:
            return c.b_Rezoliucija;
        case E::b_Supazindinti:
            return c.b_Supazindinti;
        case E::f_Data_iki_40:
            return c.f_Data_iki(40);
        case E::f_Data_nuo_0:
            return c.f_Data_nuo(0);
        case E::f_Data_nuo_40:
            return c.f_Data_nuo(40);
        case E::f_Trukme_40:
            return c.f_Trukme(40);
        case E::m_Darbuotojas_8:
            return c.m_Darbuotojas(8);
        case E::m_Darbuotojas_39:
            return c.m_Darbuotojas(39);
        case E::m_Gavejas:
            return c.m_Gavejas;
        case E::m_Igaliotas:
            return c.m_Igaliotas;
        case E::m_Issiuntimo_budas:
            return c.m_Issiuntimo_budas;
        case E::m_Pastabos:
            return c.m_Pastabos;
        case E::m_Rengejas_1:
            return c.m_Rengejas(1);
        case E::m_Rengejas_2:
            return c.m_Rengejas(2);
        case E::t_AK_GD:
            return c.t_AK_GD;
        case E::t_Antraste:
            return c.t_Antraste;
        case E::t_DS_ID:
            return c.t_DS_ID;
        case E::t_Data_1:
            return c.t_Data(1);
        // t_Data(4), t_Data_nuo(4), t_Data_iki(4) and t_Trukme(4) show the chosen vacationer's
        // request date, period and calendar days. t_Trukme(0) shows the working days.
        case E::t_Data_4:
            return c.t_Data(4);
        case E::t_Data_7:
            return c.t_Data(7);
        case E::t_Data_60:
            return c.t_Data(60);
        case E::t_Data_iki_4:
            return c.t_Data_iki(4);
        case E::t_Data_iki_10:
            return c.t_Data_iki(10);
        case E::t_Data_iki_32:
            return c.t_Data_iki(32);
        case E::t_Data_iki_40:
            return c.t_Data_iki(40);
        case E::t_Data_iki_60:
            return c.t_Data_iki(60);
        // t_Data_nuo(0) is the order's own date, which each vacationer's request and start dates
        // are checked against.
        case E::t_Data_nuo_0:
            return c.t_Data_nuo(0);
        case E::t_Data_nuo_4:
            return c.t_Data_nuo(4);
        case E::t_Data_nuo_39:
            return c.t_Data_nuo(39);
        case E::t_Data_nuo_40:
            return c.t_Data_nuo(40);
        case E::t_Data_nuo_60:
            return c.t_Data_nuo(60);
        case E::t_Gavejas_laisvai:
            return c.t_Gavejas_laisvai;
        case E::t_Iraso_numeris:
            return c.t_Iraso_numeris;
        case E::t_Laisvas_indeksas:
            return c.t_Laisvas_indeksas;
        case E::t_Numeris_7:
            return c.t_Numeris(7);
        case E::t_Numeris_32:
            return c.t_Numeris(32);
        case E::t_Numeris_40:
            return c.t_Numeris(40);
        case E::t_Registracijos_numeris:
            return c.t_Registracijos_numeris;
        case E::t_Savininkas:
            return c.t_Savininkas;
        case E::t_Sodra:
            return c.t_Sodra;
        case E::t_Trukme_0:
            return c.t_Trukme(0);
        case E::t_Trukme_4:
            return c.t_Trukme(4);
        case E::t_Trukme_40:
            return c.t_Trukme(40);
        case E::v_Atostogaujantis:
            return c.v_Atostogaujantis;
        case E::v_Darbuotojas:
            return c.v_Darbuotojas;
        case E::v_Data:
            return c.v_Data;
        case E::v_Laisva_forma:
            return c.v_Laisva_forma;
        case E::v_Laisvas_irasas:
            return c.v_Laisvas_irasas;
        case E::v_Nera_0:
            return c.v_Nera(0);
        case E::v_Nera_7:
            return c.v_Nera(7);
        // z_Atostogaujantis is the caption that names the vacationer on view, or stays empty under
        // the filter.
        case E::z_Atostogaujantis:
            return c.z_Atostogaujantis;
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer,
    // or an enumerator given no case. The title box is returned so every path yields a control.
    return c.t_Antraste;  // not reached: every control is named above
}

}  // namespace velmora::registration
