#pragma once
// The auxiliary lists (0..40) and the import lists: read, search, find-or-add,
// rename, delete, count a use, read an import list.

#include <cstdint>
#include <string>

#include "data/procedure_call.h"
#include "data/row_versions.h"

namespace velmora {

// The items of one list into mRinkinys: 0 ID, 1 text, 2 popularity. Runs on a
// connection of its own unless told to run on the shared one. Lists 1-5 are
// read per register, the others per company whatever register is given.
bool Pagalbiniu_skaitymas(std::int32_t Saraso_ID_l, std::int32_t Pogrupis_l, std::int32_t Imones_ID_l,
                          ProcedureCall::Connection connection = ProcedureCall::Connection::OwnConnection);

// The items whose text matches the LIKE pattern `Tekstas_t` (case folded);
// the empty text gives the whole list. Columns as Pagalbiniu_skaitymas.
bool Pagalbiniu_paieska(std::int32_t Saraso_ID_l, std::int32_t Pogrupis_l, const std::string& Tekstas_t,
                        std::int32_t Imones_ID_l);

// The ID of the item that holds the text, found or added. An empty text
// answers 0 without a call unless `Leisti_tuscia_tf`; list 6 drops one trailing
// path separator; lists above 5 are sent with register 0.
std::int32_t Pagalbines_registracija_VB(const std::string& Tekstas_t, std::int32_t Saraso_ID_l,
                                        std::int32_t Pogrupis_l, std::int32_t Imones_ID_l,
                                        std::int32_t Alternatyvus_ID_l, bool Leisti_tuscia_tf);

// Gives an item a new text: two characters mean done (answer_means_done),
// anything else refused because another item of the list holds the text, or,
// with the row-version mark the item was read under (`Versija_l`, 0 or more;
// data/row_versions.h), because it was renamed or deleted since
// (kIrasas_pakeistas, kIrasas_nerastas). The rename is then `Modifikatoriaus_ID_l`'s.
std::string Pagalbines_redagavimas(std::int32_t Pagalbines_ID_l, const std::string& Tekstas_t,
                                   std::int32_t Versija_l = -1, std::int32_t Modifikatoriaus_ID_l = 0);

// Deletes an item: two characters mean deleted (answer_means_done), anything
// else refused because the item is in use, or, with the mark it was read
// under, renamed or deleted since (kIrasas_pakeistas, kIrasas_nerastas).
std::string Pagalbines_trinimas(std::int32_t Pagalbines_ID_l, std::int32_t Pogrupis_l,
                                std::int32_t Versija_l = -1);

// Counts one use of an item, or `Kartai_l` uses at once.
void Pagalbines_populiarinimas(std::int32_t Pagalbines_ID_l, std::int32_t Kartai_l = 1);

// An import list (17 or -17 employees, 19 positions, 24 projects, 29 document
// types) of mImones_ID into mRinkinys, on a connection of its own unless told
// to run on the shared one: 0 ID, 1 text, 2 popularity; list 17 adds 3 the
// position ID, 4 a further text and 5 1 for a member of the group
// `Darbuotoju_grupe_t`.
bool Importo_skaitymas(std::int32_t Pogrupis_l, const std::string& Darbuotoju_grupe_t,
                       ProcedureCall::Connection connection = ProcedureCall::Connection::OwnConnection);
// The former employees of mImones_ID into mRinkinys: 0 ID, 1 name, 2 position
// ID. False when there are none.
bool Buvusiu_darbuotoju_skaitymas();

}  // namespace velmora
