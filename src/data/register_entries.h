#pragma once
// Register entries apart from their write and their search: delete an entry
// (or its contract), clear a register, reserve and release a number's entry,
// ask for the next number, read the years of a register.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/row_versions.h"
#include "platform/com/variant.h"

namespace velmora {

// Deletes an entry, or with `DS_tf` the employment contract of that entry:
// two characters mean done (answer_means_done). An entry's `Versija_l` (0 or
// more) is the row-version mark it was read under (data/row_versions.h): an
// entry written since stays, answered kIrasas_pakeistas; so does a contract
// (`DS_tf`) written since.
std::string Registro_trinimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l, bool DS_tf = false,
                              std::int32_t Versija_l = -1);

// What a clearing of a register's year would delete: how many written
// entries the year holds, and the row-version mark they were counted under;
// a Kiekis of -1 when the call failed.
struct Metu_irasai {
    std::int32_t Kiekis = -1;
    std::int32_t Versija = 0;
};
Metu_irasai Registro_metu_irasai(std::int32_t Saraso_ID_l, std::int32_t Imones_ID_l, std::int32_t Metai_l);

// Removes the written entries of the register registered in the year
// `Metai_l` that were counted under the mark `Versija_l` (Registro_metu_irasai),
// with their vacationer lines and file registrations; an entry written since
// stays (a negative mark: every written entry of the year goes). How many
// entries it removed; -1 when the call failed.
std::int32_t Registro_valymas(std::int32_t Saraso_ID_l, std::int32_t Modifikatoriaus_ID_l,
                              std::int32_t Imones_ID_l, std::int32_t Metai_l, std::int32_t Versija_l);

// Readies on mJungtis the procedures of a new record's number, reservation
// and write, and the last writer an edit's save asks for
// (ado::Connection::prepare_procedures), so that a clerk's first "Naujas"
// and save do not wait for the store to prepare their statements.
// Nothing is called; nothing while mJungtis is closed.
void Iraso_proceduru_paruosimas();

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

// Whether the number the record `Registro_ID_l` holds (a new record's
// reservation) files the date `Data_d` in date order among the register's
// written records; -1 when the call failed.
std::int32_t Registro_numerio_tvarka(std::int32_t Saraso_ID_l, const DateTime& Data_d,
                                     std::int32_t Registro_ID_l);

// The number to build the next one from: "N" (next is N + 1), "-N" or "-N/M"
// for a back-dated entry, "" when the call failed. Sends mImones_ID and
// mDatos_skirtukas itself; the date goes as a date value. `Registro_ID_l`
// names a written record being re-dated, or the reservation a new record
// holds: while its number still fits the date, the answer gives that number
// back.
std::string Registro_numerio_max(std::int32_t Saraso_ID_l, const DateTime& Data_d,
                                 std::int32_t Redaguojamas_indeksas_l, std::int32_t Registro_ID_l = 0);

// The highest sub-number given out under the main number `Iraso_numeris_l` in
// the year of `Data_d`, the record `Registro_ID_l` left out; -1 when the call
// failed.
std::int32_t Registro_indeksiuko_max(std::int32_t Saraso_ID_l, const DateTime& Data_d,
                                     std::int32_t Iraso_numeris_l, std::int32_t Registro_ID_l);

// An entry that holds a number: its ID, whether it is written (else a live
// reservation), whether it is dated the date asked about, and the stored
// texts that tell its document from another: the title, the certificate (or
// plate) number column and the number text.
struct Numerio_irasas {
    std::int32_t ID_l = 0;
    bool Irasytas_tf = false;
    bool Ta_pati_data_tf = false;
    std::string Antraste_t;
    std::string Nedarbingumo_numeris_t;
    std::string Numeris_t;
};

// The entries of a register that hold the number an entry dated `Data_d`
// with the number text `Indeksas_t` (without the register prefix) and the
// number flags `Laisva_forma_tf` is filed under; none when the call failed.
std::vector<Numerio_irasas> Registro_numerio_irasai(std::int32_t Saraso_ID_l, const DateTime& Data_d,
                                                    const std::string& Indeksas_t,
                                                    std::int32_t Laisva_forma_tf, bool Tiekimas_tf);

// One row into mRinkinys: column 0 the years of the register's entries joined
// by ",", ascending.
bool Dokumentu_metu_sarasas(std::int32_t Saraso_ID_l);

}  // namespace velmora
