#pragma once
// The register list's procedures: the company's registers per year.

#include <cstdint>
#include <string>

#include "data/row_versions.h"

namespace velmora {

// Saves an entry of the year's list; Eilutes_numeris_l is its number, 0 for a
// new entry. Answers the entry's ID (0 when the call gave up); clears mPakeista.
// An edit's save sends the edited entry's `ID_l` and the row-version mark it
// was read under (`Versija_l`, 0 or more; data/row_versions.h): an entry
// written or deleted since is not overwritten, answered
// kIrasas_pakeistas_kito or kIrasas_istrintas_kito. The entry written is the
// one of `ID_l`. A number another register bears in a year of the entry is
// refused, answered kNumeris_uzimtas. `Versija` receives the saved entry's
// version.
inline constexpr std::int32_t kNumeris_uzimtas = -3;
std::int32_t Saraso_iraso_irasymas(std::int32_t Eilutes_numeris_l, const std::string& Pavadinimas_t,
                                   const std::string& Identifikatorius_t, std::int32_t Priristo_BI_ID_l,
                                   std::int32_t Laikotarpio_ID_l, std::int32_t Atsakingo_ID_l,
                                   const std::string& Pastaba_t, bool Elektroninis_tf,
                                   std::int32_t Modifikatoriaus_ID_l, std::int32_t Imones_ID_l,
                                   const std::string& Metai_t, std::int32_t ID_l = 0,
                                   std::int32_t Versija_l = -1, std::int32_t* Versija = nullptr);

// The list of a year (the wrapper wraps the year in "%"), rows in mRinkinys:
// 0 ID, 1 number, 2 name, 3 identifier, 4 period, 5 responsible, 6 notes,
// 7 electronic, 8 popularity, 9 linked case file, 10 years on, 11 years off.
bool Saraso_skaitymas(std::int32_t Imones_ID_l, const std::string& Metu_filtras_t);

// Deletes an entry: a two-character answer means done. With the mark it was
// read under, one written since stays, answered kIrasas_pakeistas.
std::string Saraso_iraso_trinimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l,
                                  std::int32_t Versija_l = -1);

// How many documents the register holds in every year; -1 when the store did
// not answer.
std::int32_t Saraso_iraso_dokumentai(std::int32_t ID_l);

// Counts one use of a register.
void Saraso_iraso_populiarinimas(std::int32_t Saraso_ID_l);

// The years of the company's register list, rows of one column "yyyy,yyyy".
bool Registru_metu_sarasas(std::int32_t Imones_ID_l, bool Priverstinis_tf);

// Opens the list of a new year ("" for the current one); always sends the
// forced flag 0. True when the answer's text is not empty. A user the store
// lets read only forms nothing (false): he reads the years as they are stored.
bool Saraso_nauji_metai(std::int32_t Imones_ID_l, const std::string& Siemet_t);

// The entries switched off in a year: 0 ID, 1 number, 2 text shown, 3 years off.
bool Saraso_neaktyviu_skaitymas(std::int32_t Imones_ID_l, const std::string& Metai_t);

// Switches an entry off for a year (a negated ID) or on (the ID); the answer
// is in the rows: a two-character column 0 means done; kImportuojama, refused
// while an import into the register runs, column 1 naming who imports.
inline constexpr const char* kImportuojama = "IMPORTAS";
bool Saraso_aktyvumo_keitimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l,
                              const std::string& Metai_t, const std::string& Metu_sarasas_t);

}  // namespace velmora
