#pragma once
// Register entries apart from their write and their search: delete an entry
// (or its contract), clear a register, reserve and release a number's entry,
// ask for the next number, read the years of a register.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/com/variant.h"

namespace velmora {

// Deletes an entry, or with `DS_tf` the employment contract of that entry:
// two characters mean done (answer_means_done).
std::string Registro_trinimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l, bool DS_tf = false);

// Removes every written entry of the register; the answer is not read.
std::string Registro_valymas(std::int32_t Saraso_ID_l, std::int32_t Modifikatoriaus_ID_l,
                             std::int32_t Imones_ID_l);

// Reserves an entry ID for a new entry numbered `Indeksas_t` (the number
// without the register prefix) and answers it. While mRezervuoti_tik_naujus an
// existing entry (ID above 0) answers 0 with no call and no change of state.
// After a call mRezervacija_galioja is true, whatever the call gave. The
// number is held in the numbering of the registration date's year (`Data_d`;
// without a date, this year's).
std::int32_t Registro_rezervacija(std::int32_t Registro_ID_l, std::int32_t Saraso_ID_l,
                                  std::int32_t Modifikatoriaus_ID_l, std::int32_t Imones_ID_l,
                                  const std::string& Indeksas_t, bool Tiekimas_tf,
                                  const std::optional<DateTime>& Data_d = std::nullopt);

// Releases the reservation of an entry ID (a written entry stays); clears
// mRezervacija_galioja whatever the call gave. A release the store did not
// take is kept in mNegrazintos_rezervacijos and tried again.
void Registro_rezervacijos_panaikinimas(std::int32_t Registro_ID_l);

// Releases again the reservations whose release failed, oldest first; stops
// at the first the store still does not take (it stays owed, with the rest).
void Negrazintu_rezervaciju_grazinimas();

// The number text a reservation holds: the one it was asked for, or the next
// free one when another user took that number first. "" when the ID holds no
// reservation (or the call failed).
std::string Registro_rezervacijos_numeris(std::int32_t Registro_ID_l);

// The number to build the next one from: "N" (next is N + 1), "-N" or "-N/M"
// for a back-dated entry, "" when the call failed. Sends mImones_ID and
// mDatos_skirtukas itself; the date goes as a date value.
std::string Registro_numerio_max(std::int32_t Saraso_ID_l, const DateTime& Data_d,
                                 std::int32_t Redaguojamas_indeksas_l);

// One row into mRinkinys: column 0 the years of the register's entries joined
// by ",", ascending.
bool Dokumentu_metu_sarasas(std::int32_t Saraso_ID_l);

}  // namespace velmora
