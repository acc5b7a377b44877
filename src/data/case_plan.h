#pragma once
// The documentation plan's procedures: groups and case files per year.

#include <cstdint>
#include <string>

#include "data/row_versions.h"

namespace velmora {

// The groups of a year's plan (the wrapper wraps the year in "%"), rows in
// mRinkinys: 0 ID, 1 number, 2 title.
bool Grupiu_skaitymas(std::int32_t Imones_ID_l, const std::string& Metu_filtras_t);

// Deletes a group: a two-character answer means done.
std::string Grupes_trinimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l);

// The case files of a group (ID_l), or of all groups (minus the company ID),
// for a year (wrapped in "%"): 0 ID, 1 index, 2 title, 3 popularity, 4 term,
// 5 legal act, 6 responsible, 7 years, 8 removed years, 9 sort index. The mask,
// 4th argument, is the 2nd parameter.
bool Bylu_skaitymas(std::int32_t ID_l, std::int32_t Imones_ID_l, const std::string& Metu_filtras_t,
                    const std::string& Kauke_t, bool Registru_sarasas_tf);

// The plan's search of case files; the year filter goes as the caller built it
// and the company is mImones_ID. Rows as Bylu_skaitymas.
bool Bylu_paieska(std::int32_t ID_l, const std::string& Indeksas_t, const std::string& Pavadinimas_t,
                  const std::string& Terminas_t, const std::string& Teises_aktas_t,
                  const std::string& Atsakingas_t, const std::string& Metu_filtras_t);

// Saves a group (Grupe_l 1) or a case file (0, or -1 without an index) of a
// year's plan; Grupe_l, the 11th argument, is the 5th parameter. Answers the
// saved row's ID; clears mPakeista. An edit's save sends the edited row's
// `ID_l` and the row-version mark it was read under (`Versija_l`, 0 or more;
// data/row_versions.h): a row written or deleted since is not overwritten,
// answered kIrasas_pakeistas_kito or kIrasas_istrintas_kito. `Versija`
// receives the saved row's version.
std::int32_t Bylos_irasymas(const std::string& Indeksas_t, const std::string& Pavadinimas_t,
                            std::int32_t Grupes_ID_l, std::int32_t Modifikatoriaus_ID_l,
                            const std::string& Metai_t, std::int32_t Imones_ID_l, std::int32_t Termino_ID_l,
                            std::int32_t Teises_akto_ID_l, std::int32_t Atsakingo_ID_l,
                            const std::string& Metu_filtras_t, std::int32_t Grupe_l, std::int32_t ID_l = 0,
                            std::int32_t Versija_l = -1, std::int32_t* Versija = nullptr);

// Deletes a case file: a two-character answer means done. With the mark it
// was read under, one written since stays, answered kIrasas_pakeistas.
std::string Bylos_trinimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l, std::int32_t Versija_l = -1);

// The live case file with that index and its use in every year, rows in
// mRinkinys: 0 ID, 1 registers linking to it, 2 entries filed under it; no
// row when no case file has the index.
bool Bylos_naudojimas(const std::string& Indeksas_t, std::int32_t Imones_ID_l);

// The years of the company's plan, rows of one column "yyyy,yyyy".
bool Bylu_metu_sarasas(std::int32_t Imones_ID_l, bool Priverstinis_tf);

// Prepares the plan of a year ("" for the current one) from the year before.
// True when the answer's text is not empty. A user the store lets read only
// forms nothing (false): he reads the years as they are stored.
bool Bylu_nauji_metai(std::int32_t Imones_ID_l, bool Priverstinis_tf, const std::string& Siemet_t);

// The case files removed from a year's plan: 0 ID, 1 index, 2 title, 3 years.
bool Bylu_neaktyviu_skaitymas(std::int32_t ID_l, std::int32_t Imones_ID_l, const std::string& Metai_t);

// Removes a case file from a year's plan (a negated ID) or restores it there;
// "OK" means done. The 2nd argument is the last parameter.
std::string Bylos_aktyvumo_keitimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l,
                                    const std::string& Metai_t, const std::string& Metu_sarasas_t);

// The indexes in use by the company over all years, rows of one column.
bool Bylu_indeksu_skaitymas(std::int32_t Imones_ID_l);

}  // namespace velmora
