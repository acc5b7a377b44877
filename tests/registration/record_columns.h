/*
 * Lists, for each register kind, the entry columns its record write fills, the slot of the values
 * array each column comes from, and whether that slot holds a number, a date or text. It also
 * builds, from one kind's row, the values array a write test feeds in. kind_writes() is the one
 * table that both the tests with a window and the tests without one iterate. values_for() fills
 * each slot from the slot number alone, so a test can predict every column's expected value
 * without a second table.
 */
#pragma once
// The columns of the entry each register kind writes and the column of the
// values array each one comes from: the record write's tests, with a window
// and without, check the same table.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/variant.h"
#include "registration/kind_numbers.h"

namespace velmora::record_columns {

using namespace registration;

// Picks how values_for fills a column's slot: Number as the text of 200 + slot, Date as a March
// date whose day is the slot, Text as "s" + slot.
enum class As { Number, Date, Text };

struct Column {
    const char* name;
    // Index into the 31-element values array, used there without a check, so every slot in the
    // table must stay below 31; the largest here is 27.
    int slot;
    As as;
};

// The columns are kept in the order values_for fills them, which decides the value where two
// columns share a slot.
struct KindWrite {
    std::int32_t kind;
    std::vector<Column> columns;
};

// The generic columns of each kind's entry and the slot each one comes from.
inline const std::vector<KindWrite>& kind_writes() {
    // A function-local static, built once on the first call and handed out by reference, so every
    // test reads the same table. kNedarbingumo_isakymai lists slot 13 for both number_flags and
    // tik_vardas.
    static const std::vector<KindWrite> table = {
        {kVeiklos_isakymai,
         {{"number_text", 3, As::Text},
          {"antraste", 4, As::Text},
          {"priedo_id", 5, As::Number},
          {"attachment_paths", 7, As::Text},
          {"number_flags", 9, As::Number},
          {"pastabos_id", 10, As::Number},
          {"ftp_file_ids", 11, As::Text},
          {"laisvas_irasas", 13, As::Text},
          {"laisvas_irasas2", 14, As::Text},
          {"tik_vardas", 15, As::Text}}},
        {kAtsakingu_asmenu_isakymai,
         {{"antraste", 4, As::Text},
          {"priedo_id", 5, As::Number},
          {"projekto_id", 10, As::Number},
          {"laisvas_irasas", 13, As::Text},
          {"laisvas_irasas2", 14, As::Text},
          {"tik_vardas", 15, As::Text}}},
        {kKomandiruociu_isakymai,
         {{"antraste", 4, As::Text},
          {"priedo_id", 5, As::Number},
          {"laisvas_irasas", 13, As::Text},
          {"laisvas_irasas2", 14, As::Text},
          {"tik_vardas", 15, As::Text}}},
        {kKadru_isakymai,
         {{"antraste", 4, As::Text},
          {"priedo_id", 5, As::Number},
          {"pastabos_id", 10, As::Number},
          {"laisvas_irasas2", 14, As::Text},
          {"tik_vardas", 15, As::Text}}},
        {kAkcininku_protokolai,
         {{"antraste", 4, As::Text}, {"priedo_id", 5, As::Number}, {"pastabos_id", 10, As::Number}}},
        {kAtostogu_isakymai,
         {{"nedarbingumo_numeris", 4, As::Text},
          {"laisvas_irasas", 5, As::Text},
          {"rengejo_id", 6, As::Number},
          {"attachment_paths", 13, As::Text},
          {"number_flags", 15, As::Number},
          {"ftp_file_ids", 16, As::Text}}},
        {kGaunami_dokumentai,
         {{"rengejo_id", 4, As::Number},
          {"prasymo_data", 5, As::Date},
          {"nedarbingumo_numeris", 6, As::Text},
          {"antraste", 7, As::Text},
          {"priedo_id", 8, As::Number},
          {"laisvas_irasas2", 9, As::Text},
          {"attachment_paths", 11, As::Text},
          {"number_flags", 13, As::Number},
          {"laisvas_irasas", 14, As::Text},
          {"projekto_id", 15, As::Number},
          {"ftp_file_ids", 16, As::Text},
          {"tik_vardas", 18, As::Text}}},
        {kIgaliojimai,
         {{"nedarbingumo_numeris", 4, As::Text},
          {"antrastes_id", 5, As::Number},
          {"prasymo_data", 6, As::Date},
          {"pastabos_id", 7, As::Number},
          {"attachment_paths", 9, As::Text},
          {"number_flags", 12, As::Number},
          {"ftp_file_ids", 13, As::Text},
          {"laisvas_irasas", 15, As::Text}}},
        {kTiekimo_sutartys,
         {{"priedo_id", 4, As::Number},
          {"number_text", 5, As::Text},
          {"nedarbingumo_numeris", 6, As::Text},
          {"pastabos_id", 7, As::Number},
          {"antrastes_id", 8, As::Number},
          {"attachment_paths", 10, As::Text},
          {"number_flags", 12, As::Number},
          {"ftp_file_ids", 14, As::Text}}},
        {kAutomobiliu_naudojimas,
         {{"antrastes_id", 4, As::Number},
          {"nedarbingumo_numeris", 5, As::Text},
          {"rengejo_id", 6, As::Number},
          {"prasymo_data", 7, As::Date},
          {"laisvas_irasas", 8, As::Text},
          {"laisvas_irasas2", 9, As::Text},
          {"attachment_paths", 11, As::Text},
          {"number_flags", 13, As::Number},
          {"ftp_file_ids", 14, As::Text},
          {"tik_vardas", 16, As::Text}}},
        {kNedarbingumo_isakymai,
         {{"nedarbingumo_numeris", 4, As::Text},
          {"antrastes_id", 5, As::Number},
          {"data_nuo", 6, As::Date},
          {"data_iki", 7, As::Date},
          {"priedo_id", 8, As::Number},
          {"pastabos_id", 9, As::Number},
          {"attachment_paths", 11, As::Text},
          {"number_flags", 13, As::Number},
          {"tik_vardas", 13, As::Text},
          {"ftp_file_ids", 14, As::Text},
          {"laisvas_irasas", 16, As::Text},
          {"laisvas_irasas2", 17, As::Text}}},
        {kDarbo_sutartys,
         {{"antrastes_id", 4, As::Number},
          {"attachment_paths", 7, As::Text},
          {"number_flags", 9, As::Number},
          {"ftp_file_ids", 11, As::Text},
          {"laisvas_irasas", 13, As::Text},
          {"laisvas_irasas2", 14, As::Text},
          {"antraste", 16, As::Text},
          {"gavejo_id", 17, As::Number},
          {"pastabos_id", 18, As::Number},
          {"prasymo_data", 19, As::Date},
          {"data_nuo", 22, As::Date},
          {"tik_vardas", 23, As::Text},
          {"data_iki", 24, As::Date},
          {"projekto_id", 25, As::Number},
          {"antras_egz_gautas", 27, As::Date}}},
    };
    return table;
}

// Zero-pads one-digit numbers for the day of a date: 7 gives "07", 19 gives "19".
inline std::string two_digits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The values array a kind's write is tested with: dated 2024-06-15, a supply
// contract's running number 12, and each column's slot a number 200 + slot,
// a date in March or the text "s" + slot (a slot two columns share keeps the
// first one's).
inline std::array<Variant, 31> values_for(const KindWrite& k) {
    // Value-initialized, so any slot no column names (0 and 1 for every kind, among others) stays
    // an empty Variant.
    std::array<Variant, 31> values{};
    // Slot 2 carries the date for every kind; no column in the table names it.
    values[2] = std::string("2024-06-15");
    // Only supply contracts get slot 3 set to "12."; for kVeiklos_isakymai slot 3 is the
    // number_text column and receives "s3" below instead.
    if (k.kind == kTiekimo_sutartys) values[3] = std::string("12.");
    for (const Column& c : k.columns) {
        auto& slot = values[static_cast<std::size_t>(c.slot)];
        // Numbers go in as text, e.g. priedo_id at slot 5 gives "205". A Number or Date column
        // overwrites whatever an earlier column left in its slot.
        if (c.as == As::Number) slot = std::to_string(200 + c.slot);
        // Slot 22 gives "2024-03-22"; no date slot in the table is above 27, so every date is a
        // real day of March.
        if (c.as == As::Date) slot = "2024-03-" + two_digits(c.slot);
        // A text column fills its slot only while it is empty. For kNedarbingumo_isakymai, slot 13
        // therefore keeps number_flags' "213" for tik_vardas too, while a lone text slot such as
        // 15 gives "s15".
        if (c.as == As::Text && slot.is_empty()) slot = "s" + std::to_string(c.slot);
    }
    return values;
}

}  // namespace velmora::record_columns
