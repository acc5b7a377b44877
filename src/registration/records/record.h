#pragma once
// The record as the entry write takes it: each value the write sends, named
// as the entry names it. The field check and the import fill the values array
// column by column (the listing buffer's column, as the kind lays it out);
// `record_of` reads it into a Record in one place, and the write, the number
// it is filed under and the import's duplicate rule read the Record by name;
// the record display shows a listed row's Record (listed_record).

#include <array>
#include <cstdint>
#include <string>

#include "data/entry_write.h"
#include "data/register_entries.h"
#include "platform/com/variant.h"
#include "registration/values/listing_row.h"

namespace velmora::registration {

// Every value as the slot's text ("" for Empty and Null); the write reads a
// number from it as leading_number does (0 for a text that is none).
struct Record {
    std::string Data;      // the registration date
    std::string Indeksas;  // the number text (a supply contract's registration number)
    // The five items: the chosen item's ID, a list of person IDs (a leading
    // "-" marks a group), or in the import the text to register in its list.
    std::string Antrastes_ID;
    std::string Priedo_ID;
    std::string Rengejo_ID;  // a supply contract's running number
    std::string Gavejo_ID;
    std::string Pastabos_ID;
    std::string Prasymo_data;
    std::string Data_nuo;
    std::string Data_iki;
    std::string Nedarbingumo_numeris;
    std::string Laisvas_irasas;
    std::string Laisvas_irasas2;
    std::string Antraste;
    std::string Projekto_ID;
    std::string Tik_vardas;
    std::string Bylos_pavadinimas;  // the attachments' paths
    std::string FTP_failo_ID;       // the attachments' file IDs on the server
    std::string Laisva_forma;       // the number-format flags
    std::string Antras_egz_gautas;
    // Outgoing mail's recipient: 0 a company (Gavejo_imones_ID), 1 an
    // employee (Gavejo_darbuotojo_ID), 2 a name typed freely.
    std::string Gavejo_tipas;
    std::string Gavejo_imones_ID;
    std::string Gavejo_darbuotojo_ID;
};

// Whether the write knows kind `kind` (it writes nothing of another).
bool Irasomas_tipas(std::int32_t kind);

// The record of kind `kind` in the values array, by the kind's layout.
Record record_of(std::int32_t kind, const std::array<Variant, 31>& values);

// The record a listed row holds: the same layout, an item's column holding
// the item's listed text where the values array holds its ID.
Record listed_record(std::int32_t kind, const Saraso_eilute& row);

// The write's arguments that the record decides by itself: its texts, dates
// and flags, and the items' IDs as numbers (the import registers its texts
// over these). The target, the register, the date, the versions and the
// writer are the write's.
Registro_irasymo_argumentai record_arguments(std::int32_t kind, const Record& r);

// Outgoing mail's recipient is a company (whose use is counted).
bool Gavejas_imone(const Record& r);

// The number text the record is filed under: its number, or a supply
// contract's running number alone.
std::string Irasomo_numerio_tekstas(const Record& r, bool Tiekimo_registras_tf);

// Another entry of the record's number and date is the same document: the
// same title, or for a kind without one the column that stands for it.
bool Tas_pats_dokumentas(std::int32_t kind, const Record& r, const Numerio_irasas& Kitas);

}  // namespace velmora::registration
