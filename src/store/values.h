#pragma once
// How the store writes the values it keeps: the server's clock, ISO dates and
// moments, and the folded keys that text matching compares.

#include <optional>
#include <string>
#include <string_view>

#include "platform/com/variant.h"

namespace velmora::store {

// The server's local time, to the second.
DateTime local_now();
// The moment `seconds` later (earlier when negative), on the calendar alone.
DateTime add_seconds(const DateTime& t, long long seconds);
// "yyyy-mm-dd hh:mm:ss", the form of the created_at/modified_at columns.
std::string moment_text(const DateTime& t);
// "yyyy-mm-dd", the form of every date column.
std::string date_text(const DateTime& t);

// A date as the clients send it: a date value, or a text "yyyy-mm-dd" or
// "yyyy.mm.dd" (any single non-digit as separator), possibly blank-padded
// (adChar). Answers the ISO text; "" for an empty value; nullopt when the value
// is not a valid date.
std::optional<std::string> canonical_date(const Variant& value);

// A whole-number column value; 0 for NULL or no row.
int whole(const Variant& v);

// The key under which texts match: blanks trimmed, letter case folded
// (Lithuanian letters included).
std::string fold_key(std::string_view text);

}  // namespace velmora::store
