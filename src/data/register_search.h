#pragma once
// The year listing and the search of the registration window, one procedure
// with 27 generic values. The rows stay in mRinkinys: 0 entry ID,
// 1 registration date, 2 number, then the columns of the register's kind.

#include <cstdint>
#include <string>

#include "platform/com/variant.h"

namespace velmora {

// The 27 arguments, named and ordered as the procedure's parameters. Texts
// are given as typed: the wrapper makes them patterns.
struct Registro_paieskos_argumentai {
    std::int32_t Saraso_ID_l = 0;
    DateTime Data_nuo_t12;  // the period, sent as short-date texts
    DateTime Data_iki_t12;
    std::string Indeksas_t100;
    std::string Antraste_t250;
    std::string Priedas_t255;
    std::string Rengejas_t255;
    std::string Gavejas_t255;
    std::string Pastaba_t255;
    std::string Bylos_pavadinimas_t200;
    std::string Prasymo_data_t12;
    std::string Data_nuo2_t12;
    std::string Data_iki2_t12;
    std::string Kalendorine_trukme_t5;
    std::string Darbo_trukme_t5;
    std::string Nedarbingumo_numeris_t200;
    bool Gavejas_darbuotojas_tf = false;
    std::string Laisvas_irasas_t;
    std::string Laisvas_irasas2_t;
    std::string Sodra_t;
    std::string DS_nutraukimo_pagrindas_t;
    std::string DS_salygos_t;
    std::string DS_isipareigojimai_t;
    std::string Pasirasymo_data_d;
    std::string Antras_egz_gautas_d;
    std::int32_t Imones_ID_l = 0;  // kind 8 sends it negated while its recipient box is "all"
    bool Paieska_tf = false;       // false: the year listing, every criterion ignored
};

// True when rows came back. Texts go between "%" signs (an empty one as "%%");
// date criteria get "_" for every non-digit; the kind rules of mRegistro_tipas
// send person, method and holder IDs of some kinds unchanged. In a listing the
// number goes as "%" when empty and the title unchanged.
bool Registro_paieska(const Registro_paieskos_argumentai& a);

// The rows an import wrote, IDs Nuo_ID_l to Iki_ID_l, as the year listing of
// `a` (the register, the period, the company) lists them, in its order; left
// in mRinkinys. True when rows came back.
bool Registro_eilutes(const Registro_paieskos_argumentai& a, std::int32_t Nuo_ID_l, std::int32_t Iki_ID_l);
// Where those rows stand in that listing: mRinkinys holds, for each of them
// in the listing's order, its ID and (column 1) the ID of the listed row
// outside the range that comes next after it, 0 when none does. True when
// rows came back.
bool Registro_eiliu_vietos(const Registro_paieskos_argumentai& a, std::int32_t Nuo_ID_l,
                           std::int32_t Iki_ID_l);

}  // namespace velmora
