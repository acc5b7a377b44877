#pragma once
// The employment-contract procedures.

#include <cstdint>
#include <string>

#include "data/row_versions.h"
#include "platform/com/variant.h"

namespace velmora {

// Saves a contract with its 38 values, argument k sent as parameter k; the
// dates (arguments 3, 33, 34, 37) get the system date separator first. The
// 7th and 8th parameters bear one name and are bound by position. Answers the
// contract's ID (0 when the call gave up); clears mPakeista. An edit sends
// the row-version mark the contract was read under (`Versija_l`, 0 or more;
// data/row_versions.h): a contract written or deleted since is not
// overwritten, answered kIrasas_pakeistas_kito or kIrasas_istrintas_kito.
// `Versija` receives the saved contract's version.
std::int32_t DS_irasymas(
    std::int32_t ID_l, std::int32_t Registro_ID_l, const std::string& DS_data_t, std::int32_t DS_indekso_ID_l,
    const std::string& DS_numeris_t, std::int32_t Darbdavio_imones_ID_l,
    const std::string& Imones_pav_kodas_t, const std::string& Imones_adresas_t,
    const std::string& Imones_telefonai_t, const std::string& Imones_pastas_t, std::int32_t Atstovo_ID_l,
    std::int32_t Darbuotojo_ID_l, const std::string& Darbuotojo_VP_t, std::int32_t Dokumento_tipo_ID_l,
    const std::string& Dokumento_numeris_t, const std::string& AK_GD_t,
    const std::string& Darbuotojo_adresas_t, const std::string& Darbuotojo_telefonai_t,
    const std::string& Darbuotojo_pastas_t, std::int32_t Darbovietes_ID_l,
    const std::string& Darbovietes_pavadinimas_t, const std::string& Darbovietes_adresas_t,
    const std::string& Darbuotojo_pareigos_t, const std::string& Darbuotojo_atlygis_t,
    std::int32_t DS_rusis_l, std::int32_t Termino_tipas_l, const std::string& Terminas_t,
    std::int32_t Darbo_laikas_l, std::int32_t Papildomu_salygu_ID_l, const std::string& Salygos_tekstas_t,
    const std::string& Darbdavio_kiti_isipareigojimai_t, const std::string& Darbuotojo_kiti_isipareigojimai_t,
    const std::string& DS_pasirasymo_data_t, const std::string& Darbo_pradzia_t,
    std::int32_t Modifikatoriaus_ID_l, std::int32_t Imones_ID_l, const std::string& DS_pabaiga_t,
    std::int32_t DS_pabaigos_pagrindo_ID_l, std::int32_t Versija_l = -1, std::int32_t* Versija = nullptr);

// One contract, read with mImones_ID: column 0 its ID, column k (1..31) the
// value of the save's parameter k + 2, items of columns 2, 12, 24, 26 and 27
// as their texts.
bool DS_skaitymas(std::int32_t DS_ID_l);

// The employer's data: 0 address, 1 and 2 phones, 3 e-mail, 4 company code.
bool DS_imones_duomenu_skaitymas(std::int32_t DS_imones_ID_l);

// An employee's data: 0 and 1 name parts, 2 birth date, 3 e-mail, 4 and 5
// phones, 6 personal code, 7 address, 8 position.
bool DS_darbuotojo_duomenu_skaitymas(std::int32_t DS_darbuotojo_ID_l, std::int32_t DS_imones_ID_l);

// The employee's name ("first surname") by his ID, whether or not he still
// works here; "" when there is no such employee.
std::string DS_darbuotojo_vardas(std::int32_t DS_darbuotojo_ID_l);

// An employee's personal code as a contract names him: the code, else his
// birth date.
Variant DS_asmens_kodas(const Variant& Kodas_v, const Variant& Gimimo_data_v);
// That of the employee of this ID read anew; "" when he has neither or is
// not found.
std::string DS_darbuotojo_kodas(std::int32_t DS_darbuotojo_ID_l);

// The highest contract number so far; 0 when there is none.
std::int32_t DS_numerio_max();

}  // namespace velmora
