/*
 * Wraps document and workbook calls so that none of them throws. Each routine checks its pointer
 * first, runs the office calls inside a try block and, on a std::exception, logs a warning naming
 * the routine before returning its "not done" value. Cell formatting goes through format_of, which
 * turns the caller's integer codes into an office::CellFormat. A property stays unset unless its
 * code is in range, so only properties given a usable value are written.
 */
#include "common/office_helpers.h"

#include <exception>

#include "platform/log/log.h"
#include "platform/text/text.h"

namespace velmora {

namespace {

// A caller passes this to leave the font size as it is; for the other properties any out-of-range
// value already leaves them unset.
constexpr std::int32_t unchanged = -1;
// This is below zero, so it cannot be mistaken for a real colour in 0..0xFFFFFF.
constexpr std::int32_t automatic_colour = -16777216;

void report(std::string_view routine, const std::exception& e) {
    log::warning(std::string(routine) + ": " + e.what());
}

// Only exactly 0 or 1 sets a flag; -1 and any other value give nullopt, so the property is not
// written.
std::optional<bool> flag(std::int32_t value) {
    if (value == 0 || value == 1) return value == 1;
    return std::nullopt;
}

office::CellFormat format_of(std::int32_t Dydis_l, std::int32_t Pusjuodis_l, std::int32_t Pusjuodis2_l,
                             std::int32_t Spalva_l, std::int32_t Lygiavimas_l) {
    office::CellFormat format;
    // Sizes are accepted only from 1 to 1638 points; 0, negatives and larger values leave the size
    // unset.
    if (Dydis_l != unchanged && Dydis_l >= 1 && Dydis_l <= 1638) format.font_size = Dydis_l;
    format.bold = flag(Pusjuodis_l);
    format.bold_complex = flag(Pusjuodis2_l);
    // The automatic colour becomes black with the automatic flag set.
    if (Spalva_l == automatic_colour) {
        format.colour = office::Colour{0, 0, 0, true};
    } else if (Spalva_l >= 0 && Spalva_l <= 0xFFFFFF) {
        // The colour arrives as &HBBGGRR, so the low byte (red) goes first, then the middle, then
        // the high; for example, 0x336699 gives 0x99, 0x66, 0x33.
        format.colour = office::Colour{static_cast<std::uint8_t>(Spalva_l & 0xFF),
                                       static_cast<std::uint8_t>((Spalva_l >> 8) & 0xFF),
                                       static_cast<std::uint8_t>((Spalva_l >> 16) & 0xFF), false};
    }
    // The cast relies on office::Alignment numbering its values in the header's order: 0 left, 1
    // centre, 2 right, 3 justified.
    if (Lygiavimas_l >= 0 && Lygiavimas_l <= 3)
        format.alignment = static_cast<office::Alignment>(Lygiavimas_l);
    return format;
}

}  // namespace

bool Teksto_pakeitimas(office::Document* Dokumentas_owd, std::string_view Ieskomas_t,
                       std::string_view Naujas_t) {
    if (!Dokumentas_owd) return false;
    try {
        // An absent key returns false without a replace pass; a replace count of 0 also gives
        // false.
        if (!Dokumentas_owd->contains(Ieskomas_t)) return false;
        return Dokumentas_owd->replace_all(Ieskomas_t, Naujas_t) > 0;
    } catch (const std::exception& e) {
        report("Teksto_pakeitimas", e);
        return false;
    }
}

std::string Lenteles_paieska(const office::Document* Dokumentas_owd, std::string_view Tekstas_t) {
    if (!Dokumentas_owd) return "";
    try {
        // Tables, rows and columns are numbered from 1, and each table's row and column counts are
        // read once before its scan.
        for (int t = 1; t <= Dokumentas_owd->table_count(); ++t) {
            int rows = Dokumentas_owd->row_count(t), columns = Dokumentas_owd->column_count(t);
            for (int r = 1; r <= rows; ++r)
                for (int c = 1; c <= columns; ++c) {
                    // A cell merged into another does not exist at every (row, column) pair, so
                    // has_cell is checked before its text is read.
                    if (!Dokumentas_owd->has_cell(t, r, c)) continue;
                    // The first matching cell ends the whole scan; for example, table 2, row 3,
                    // column 1 returns "2; 3; 1".
                    if (text::find_nocase(Dokumentas_owd->cell_text(t, r, c), Tekstas_t) > 0)
                        return std::to_string(t) + "; " + std::to_string(r) + "; " + std::to_string(c);
                }
        }
    } catch (const std::exception& e) {
        // On an exception the scan stops and the result is "", the same as when nothing was found.
        report("Lenteles_paieska", e);
    }
    return "";
}

bool Eilutes_pridejimas(office::Document* Dokumentas_owd, std::int16_t Lentele_i, std::int32_t Eilute_l) {
    // Table numbers start at 1; a table of 0 or below returns false without touching the document.
    if (!Dokumentas_owd || Lentele_i <= 0) return false;
    try {
        // Only -1 appends; every other value, 0 included, is passed to insert_row_before as a row
        // number.
        if (Eilute_l == -1)
            Dokumentas_owd->add_row(Lentele_i);
        else
            Dokumentas_owd->insert_row_before(Lentele_i, Eilute_l);
        return true;
    } catch (const std::exception& e) {
        report("Eilutes_pridejimas", e);
        return false;
    }
}

void Langelio_pildymas(office::Document* Dokumentas_owd, std::int16_t Lentele_i, std::int32_t Eilute_l,
                       std::int16_t Stulpelis_i, const Variant& Reiksme_v, std::int32_t Dydis_l,
                       std::int32_t Pusjuodis_l, std::int32_t Pusjuodis2_l, std::int32_t Spalva_l,
                       std::int32_t Lygiavimas_l) {
    // A missing document or a table below 1 does nothing, and the caller is not told, since this
    // routine returns no result.
    if (!Dokumentas_owd || Lentele_i <= 0) return;
    // As in the original, a text that cannot be set does not stop the formatting.
    try {
        // The text and the format are set in separate try blocks, so the format is still applied
        // after a text failure, and either failure logs the same routine name.
        Dokumentas_owd->set_cell_text(Lentele_i, Eilute_l, Stulpelis_i, Reiksme_v.to_string());
    } catch (const std::exception& e) {
        report("Langelio_pildymas", e);
    }
    try {
        office::CellFormat format = format_of(Dydis_l, Pusjuodis_l, Pusjuodis2_l, Spalva_l, Lygiavimas_l);
        // set_cell_format is called only when at least one property got a usable value, so a call
        // with every format argument -1 writes the text only.
        if (format.font_size || format.bold || format.bold_complex || format.colour || format.alignment)
            Dokumentas_owd->set_cell_format(Lentele_i, Eilute_l, Stulpelis_i, format);
    } catch (const std::exception& e) {
        report("Langelio_pildymas", e);
    }
}

bool Lapas_yra(const office::Workbook* Knyga_ob, std::string_view Excel_lapas_t) {
    if (!Knyga_ob) return false;
    // Sheets of any other kind are passed over even when their name matches.
    for (const auto& sheet : Knyga_ob->sheets())
        if (sheet.kind == office::SheetKind::Worksheet && text::equal_nocase(sheet.name, Excel_lapas_t))
            return true;
    return false;
}

}  // namespace velmora
