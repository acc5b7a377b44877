/*
 * Converts between DateTime and the store's text forms, and normalises the values clients send:
 * dates, whole numbers and match keys. add_seconds does its arithmetic on a time_t through timegm
 * and gmtime_r. canonical_date checks a ten-character text before it rebuilds the text with
 * hyphens.
 */
#include "store/values.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/com/calendar.h"
#include "platform/settings/clock.h"
#include "platform/text/text.h"

namespace velmora::store {

DateTime local_now() {
    return settings::now();
}

DateTime add_seconds(const DateTime& t, long long seconds) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // The calendar without time zones: timegm and gmtime_r are exact inverses.
    const std::time_t moved = timegm(&tm) + static_cast<std::time_t>(seconds);
    std::tm out{};
    gmtime_r(&moved, &out);
    return DateTime{out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec};
}

std::string moment_text(const DateTime& t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

std::string date_text(const DateTime& t) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

namespace {
bool digits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}
}  // namespace

std::optional<std::string> canonical_date(const Variant& value) {
    // Empty and NULL both answer "" rather than nullopt, and so does a text that is blank after
    // trimming.
    if (value.is_empty() || value.is_null()) return std::string();
    if (value.type() == Variant::Type::Date) return date_text(value.to_date());
    if (value.type() != Variant::Type::String) return std::nullopt;
    const std::string s = text::trim(value.string_ref());
    if (s.empty()) return std::string();
    // The text must be ten characters long, with the same separator at index 4 and index 7, and
    // that separator must not be a digit. " 2024.03.05 " passes after trimming; "2024-3-05" and
    // "2024-03/05" do not.
    if (s.size() != 10 || s[4] != s[7] || digits(s.substr(4, 1))) return std::nullopt;
    const std::string y = s.substr(0, 4), m = s.substr(5, 2), d = s.substr(8, 2);
    if (!digits(y) || !digits(m) || !digits(d)) return std::nullopt;
    const int year = std::stoi(y), month = std::stoi(m), day = std::stoi(d);
    // The day is checked against days_in_month for that year and month, so a day past the end of
    // the month gives nullopt.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month))
        return std::nullopt;
    return y + "-" + m + "-" + d;
}

std::string fold_key(std::string_view s) {
    return text::lower(text::trim(s));
}

int whole(const Variant& v) {
    // NULL and empty both read as 0 instead of going through to_long.
    return v.is_null() || v.is_empty() ? 0 : v.to_long();
}

}  // namespace velmora::store
