#pragma once
// The record part's values of the registration window: the mode, the
// number and its reservation, the case files offered, the versions read and
// the values a save sends.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/row_versions.h"
#include "platform/com/variant.h"

namespace velmora::registration {

struct Record_values;

// Rows listed in the order's sequence while a new record is typed (a page, a
// saved record's place): the row writer would put each at the top in new
// mode, so the mode is set aside for them, and known to be.
class Rows_in_sequence {
  public:
    explicit Rows_in_sequence(Record_values& v);
    Rows_in_sequence(const Rows_in_sequence&) = delete;
    Rows_in_sequence& operator=(const Rows_in_sequence&) = delete;
    ~Rows_in_sequence();

  private:
    Record_values& v_;
    bool naujas_;
};

struct Record_values {
    // The entry fields as a new record started, as a listed row was copied
    // into it last, and as an edit started (Iraso_vaizdas).
    std::vector<std::string> Tuscias_irasas;
    std::vector<std::string> Nukopijuotas_irasas;
    std::vector<std::string> Redaguojamas_irasas;
    // The number, sub-number and date an edited record showed when "Laisva
    // forma" was ticked (Laisvos_formos_atsiminimas).
    std::int32_t Numeris_pries_laisva_l = 0;
    std::int32_t Indeksiukas_pries_laisva_l = 0;
    std::string Data_pries_laisva_t;
    bool Naujas_irasas_tf = false;           // new mode
    bool Naujas_atidetas_tf = false;         // new mode set aside while rows are listed in sequence
    bool Redagavimas_tf = false;             // edit mode
    bool Baigiama_tf = false;                // "Baigti" is running
    std::int32_t Redaguojamo_ID_l = 0;       // the record opened with "Redaguoti"
    bool Laisvas_numeris_tf = false;         // the record number is free-form text
    std::int32_t Iraso_numeris_l = 0;        // sequential number of the working record
    std::int32_t Indeksiukas_l = 0;          // its sub-number, 0 none
    std::int32_t Numerio_pozymiai_l = 0;     // number-format flags (registration::kLaisva_forma ...)
    // The number text and flags the shown record was split from: an edit that
    // leaves the number as it was keeps its flags, and so how it reads.
    std::string Rodytas_numeris_t;
    std::int32_t Rodyti_pozymiai_l = 0;
    std::string Maksimalus_numeris_t;  // the last answer of the number query
    // The number box was emptied because the store failed to give a number:
    // a save then tells that failure, not an empty number.
    bool Numeris_neduotas_tf = false;
    // The number text the store holds for the reservation mRezervuotas_ID,
    // and the year of the numbering it is held in (0 across years).
    std::string Rezervuotas_numeris_t;
    std::int32_t Rezervacijos_metai_l = 0;
    // A new record's reservation of another year, set aside while the record
    // is dated in this one: the date moving back takes it up again, so that a
    // clerk switching between years gives no number back. Released with the
    // new mode.
    std::int32_t Atideta_rezervacija_l = 0;
    std::string Atidetas_numeris_t;
    std::int32_t Atideti_metai_l = 0;
    // The year whose plan b_Bylos_numeris holds.
    std::int32_t Bylu_metai_l = 0;
    // Per item of b_Bylos_numeris: the case file's title and popularity.
    std::vector<std::string> Bylu_pavadinimai;
    std::vector<std::int32_t> Bylu_skaiciai;
    // The store's row-version mark read before the listing's rows, and the
    // versions of the rows this window wrote since (Versiju_zymos_skaitymas).
    Skaitymo_versijos Skaitymo_versijos_;
    std::int32_t Redaguojamo_versija_l = -1;  // the edited record's, read at "Redaguoti"
    // A refused save leaves the typed values in edit mode; "Baigti" then shows
    // the stored record (listing read again), or none when it was deleted.
    bool Pasenes_irasas_tf = false;
    // The working record as the write sends it, slot c for buffer column c.
    std::array<Variant, 31> Irasomos_reiksmes{};
    // An import's uses of list items, by item ID: counted together once its
    // rows are written (documents/import.cpp), not row by row, so that its write
    // holds each item's row for a moment, not for the whole import.
    std::map<std::int32_t, std::int32_t> Importo_populiarumai;

    // The version a row of the listing was read at.
    std::int32_t Skaitymo_versija(std::int32_t ID_l) const;
    // The parts of the number Indekso_dalis split last.
    std::vector<std::string> Indekso_dalys;

    // A part of a number text of buffer column 3, by mode -1..4.
    std::string Indekso_dalis(const std::string& Numeris_t, std::int32_t Rezimas_l);
};

inline Rows_in_sequence::Rows_in_sequence(Record_values& v) : v_(v), naujas_(v.Naujas_irasas_tf) {
    v.Naujas_irasas_tf = false;
    v.Naujas_atidetas_tf = naujas_;
}

inline Rows_in_sequence::~Rows_in_sequence() {
    v_.Naujas_irasas_tf = naujas_;
    v_.Naujas_atidetas_tf = false;
}

}  // namespace velmora::registration
