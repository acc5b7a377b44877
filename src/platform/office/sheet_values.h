#pragma once
// Inside the office layer: how SpreadsheetML stores values. Dates are serial
// day numbers (from 1899-12-30, with the 1900 system's phantom 29 February, or
// from 1904-01-01), recognised by their cell's number format.

#include <optional>
#include <string>
#include <string_view>

#include "platform/com/variant.h"

namespace velmora::office::sheet {

// The date of a serial number; none for a negative or non-finite one.
std::optional<DateTime> serial_to_date(double serial, bool date1904);
// Throws Error (Argument) for a date the system cannot store (before 1900, or 1904).
double date_to_serial(const DateTime& date, bool date1904);

// Whether a number format shows dates or times: built-in ids 14-22, 27-36,
// 45-47 and 50-58, or a format code with date or time letters outside quoted
// text, escapes and [colour] or [$-locale] sections.
bool is_date_format(int id, std::string_view code);

// Numbers as the file holds them: "." decimal point, shortest exact form.
std::string number_text(double value);
std::optional<double> parse_number(std::string_view text);
// Numbers as a person reads them: 15 significant digits, "." as the decimal
// point whatever the locale.
std::string display_number(double value);
std::optional<DateTime> parse_iso_date(std::string_view text);

// The _xHHHH_ escapes of string values, both ways.
std::string decode_escapes(std::string_view stored);
std::string encode_escapes(std::string_view text);

}  // namespace velmora::office::sheet
