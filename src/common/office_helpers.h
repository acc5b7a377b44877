#pragma once
// Small routines over a word-processor document and a workbook that the
// template filling uses: replace a key, find the table cell holding a key, add
// a table row, write a cell, look for a sheet. The caller owns the document.
// They never throw: a failure is logged and reported as "not done".

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/variant.h"
#include "platform/office/document.h"
#include "platform/office/workbook.h"

namespace velmora {

// Replaces every occurrence of `Ieskomas_t` in the document's main text.
// True only when the text was found and replaced. Letter case counts: keys of
// different templates differ only in case ("IM_PAVAD", "im_pavad").
bool Teksto_pakeitimas(office::Document* Dokumentas_owd, std::string_view Ieskomas_t,
                       std::string_view Naujas_t);

// "t; r; c" of the first cell, in the order table, row, column, whose text
// contains `Tekstas_t` ignoring letter case; "" when none. Merged-away cells
// are passed over.
std::string Lenteles_paieska(const office::Document* Dokumentas_owd, std::string_view Tekstas_t);

// Adds a row at the end of table `Lentele_i` (`Eilute_l` -1) or before row
// `Eilute_l`. True only when a row was added.
bool Eilutes_pridejimas(office::Document* Dokumentas_owd, std::int16_t Lentele_i, std::int32_t Eilute_l);

// Writes `Reiksme_v` into the cell, then applies the formatting arguments; -1
// (or any value the property cannot take) leaves a property unchanged.
// `Dydis_l` font size in points; `Pusjuodis_l` bold (0 off, 1 on);
// `Pusjuodis2_l` bold of complex-script text (0 off, 1 on); `Spalva_l` colour
// as &HBBGGRR, or -16777216 for automatic; `Lygiavimas_l` 0 left, 1 centre,
// 2 right, 3 justified.
void Langelio_pildymas(office::Document* Dokumentas_owd, std::int16_t Lentele_i, std::int32_t Eilute_l,
                       std::int16_t Stulpelis_i, const Variant& Reiksme_v, std::int32_t Dydis_l,
                       std::int32_t Pusjuodis_l, std::int32_t Pusjuodis2_l, std::int32_t Spalva_l,
                       std::int32_t Lygiavimas_l);

// Whether the workbook has a worksheet named `Excel_lapas_t`, ignoring letter case.
bool Lapas_yra(const office::Workbook* Knyga_ob, std::string_view Excel_lapas_t);

}  // namespace velmora
