#pragma once
// The one reader of a date text: year, a separator ("-", "." or "/"), month,
// the same separator, day. The house's readers differ in a few ways, each a
// named rule of DateTextRules; the rows below are the readers there are, so
// what one accepts and another refuses is read here, side by side.

#include <climits>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/com/variant.h"

namespace velmora {

struct DateTextRules {
    // Each number read as the C library reads one: blanks before it, a sign,
    // any count of digits (beyond a long it saturates, then keeps an int's
    // bits). Otherwise digits only: one to four of the year, one or two of
    // the month and of the day.
    bool accept_blanks_and_signs = false;
    // A year of one to three digits is completed by completed_year.
    bool complete_short_year = false;
    // Blanks and " hh:mm:ss" may follow the day, or its first parts ("hh",
    // "hh:mm"), each part a number as above and unchecked.
    bool accept_time = false;
    // Whatever follows the day (and the time) is not read.
    bool ignore_trailing_text = false;
    // The day exists in its month; otherwise any day 1 to 31 is taken.
    bool real_calendar_day = true;
    int min_year = INT_MIN;
    int max_year = INT_MAX;
};

// The variant's conversion of a text to a date (and so a date a query hands
// back as text): the C library's reading of "%d%c%d%c%d %d:%d:%d".
inline constexpr DateTextRules kVariantDateText{.accept_blanks_and_signs = true,
                                                .accept_time = true,
                                                .ignore_trailing_text = true,
                                                .real_calendar_day = false};

// A date of a table's cell (a vacationer's dates): the variant's reading of
// a real day.
inline constexpr DateTextRules kCalendarDateText{.accept_blanks_and_signs = true,
                                                 .accept_time = true,
                                                 .ignore_trailing_text = true,
                                                 .real_calendar_day = true};

// A record's registration date as the window and the import read it: the
// variant's reading of a real day of a year the system numbers in.
inline constexpr DateTextRules kRegistrationDateText{.accept_blanks_and_signs = true,
                                                     .accept_time = true,
                                                     .ignore_trailing_text = true,
                                                     .real_calendar_day = true,
                                                     .min_year = 1000};

// A date a person typed, once its separators are unified: digits only, a
// short year completed, a real day of a year the system can hold.
inline constexpr DateTextRules kTypedDateText{
    .complete_short_year = true, .real_calendar_day = true, .min_year = 100, .max_year = 9999};

// The one rule for a year typed short: it is of this century, as if "200",
// "20" or "2" stood in front ("5" is 2005, "95" 2095, "123" 2123); a year of
// four digits stays. The date box and the reader of typed dates both use it.
constexpr int completed_year(int year, std::size_t digits) {
    return digits >= 1 && digits < 4 ? 2000 + year : year;
}

// The date (and time, where the rules take one) the text gives under
// `rules`; none when the text is not one.
std::optional<DateTime> read_date_text(std::string_view text, const DateTextRules& rules);

}  // namespace velmora
