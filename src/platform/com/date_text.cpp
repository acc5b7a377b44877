/*
 * Reads a date text of year, separator, month, the same separator and day, then an optional time,
 * under the switches of a DateTextRules. Every number goes through number(), which takes either
 * strtol's reading or a bounded run of digits. Each reader moves the shared position `at` past
 * what it took. Range checks come only after the whole text is read and a short year is completed.
 */
#include "platform/com/date_text.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/com/calendar.h"

namespace velmora {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A number read at `at` under the rules, `at` moved past it; `digits` the
// count of its digits. None when no number starts there.
struct Number {
    int value;
    std::size_t digits;
};

std::optional<Number> lenient_number(std::string_view s, std::size_t& at) {
    // strtol reads a number exactly as the C library's %d does.
    const std::string rest(s.substr(at));
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(rest.c_str(), &end, 10);
    if (end == rest.c_str()) return std::nullopt;
    const auto used = static_cast<std::size_t>(end - rest.c_str());
    // Digits are counted back from where strtol stopped, so blanks and a sign are left out: " -05"
    // uses 4 characters and has 2 digits.
    std::size_t digits = 0;
    while (digits < used && is_digit(rest[used - 1 - digits])) ++digits;
    at += used;
    return Number{static_cast<int>(value), digits};
}

std::optional<Number> strict_number(std::string_view s, std::size_t& at, std::size_t max_digits) {
    std::size_t digits = 0;
    int value = 0;
    // Stops at max_digits even when more digits follow, leaving the extra digit for the caller, so
    // a five-digit year then fails the separator check.
    while (at + digits < s.size() && digits < max_digits && is_digit(s[at + digits]))
        value = value * 10 + (s[at + digits++] - '0');
    if (digits == 0) return std::nullopt;
    at += digits;
    return Number{value, digits};
}

std::optional<Number> number(std::string_view s, std::size_t& at, std::size_t max_digits,
                             const DateTextRules& rules) {
    return rules.accept_blanks_and_signs ? lenient_number(s, at) : strict_number(s, at, max_digits);
}

bool is_blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// " hh:mm:ss" or its first parts after the day; what is read is kept.
void read_time(std::string_view s, std::size_t& at, DateTime& t, const DateTextRules& rules) {
    while (at < s.size() && is_blank(s[at])) ++at;
    // Blanks after the day are consumed even when no time follows, so trailing blanks pass the end
    // check.
    int* parts[] = {&t.hour, &t.minute, &t.second};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            // A missing colon or number ends the time, keeping the parts already read and leaving
            // the rest at zero.
            if (at >= s.size() || s[at] != ':') return;
            ++at;
        }
        const auto part = number(s, at, 2, rules);
        if (!part) return;
        *parts[i] = part->value;
    }
}

bool is_separator(char c) {
    return c == '-' || c == '.' || c == '/';
}

}  // namespace

std::optional<DateTime> read_date_text(std::string_view s, const DateTextRules& rules) {
    std::size_t at = 0;
    const auto year = number(s, at, 4, rules);
    if (!year || at >= s.size() || !is_separator(s[at])) return std::nullopt;
    const char separator = s[at++];
    const auto month = number(s, at, 2, rules);
    if (!month || at >= s.size() || s[at++] != separator) return std::nullopt;
    const auto day = number(s, at, 2, rules);
    if (!day) return std::nullopt;

    DateTime t{year->value, month->value, day->value, 0, 0, 0};
    if (rules.accept_time) read_time(s, at, t, rules);
    if (!rules.ignore_trailing_text && at != s.size()) return std::nullopt;
    // Completed before the checks below, so min_year and max_year see the completed year: "95"
    // under kTypedDateText becomes 2095.
    if (rules.complete_short_year) t.year = completed_year(t.year, year->digits);

    if (t.month < 1 || t.month > 12 || t.day < 1) return std::nullopt;
    // Without real_calendar_day, day 30 of month 2 passes, since only 31 bounds the day.
    if (t.day > (rules.real_calendar_day ? days_in_month(t.year, t.month) : 31)) return std::nullopt;
    if (t.year < rules.min_year || t.year > rules.max_year) return std::nullopt;
    return t;
}

}  // namespace velmora
