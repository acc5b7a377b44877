#pragma once
// The user's regional short-date pattern ("yyyy-MM-dd", "dd.MM.yyyy", ...).

#include <optional>
#include <string>

#include "platform/com/variant.h"

namespace velmora::settings {

// The first ten characters of the pattern: setting "sShortDate" of section
// "Intl" of application "velmora", "yyyy-MM-dd" when it is not set. Throws
// SettingsError when the settings cannot be read.
std::string short_date_format();
// The same pattern as dates are written by it: the year's, month's and day's
// letters, in any case there, as "y", "M" and "d".
std::string short_date_pattern();
// Replaces the pattern (before the cut) for tests; nullopt reads the settings again.
void set_short_date_format(std::optional<std::string> format);

// A date and time in the general date format: the date by the short-date
// pattern (yyyy, yy, MM, M, dd, d; other characters as they stand), then " " and
// the time as hh:mm:ss (24 hours) when it is not midnight.
std::string general_date_text(const DateTime& t);

}  // namespace velmora::settings
