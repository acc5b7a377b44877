/*
 * Calendar arithmetic done through day numbers and month indexes. Days are added by converting to
 * a day number and back. Months are added through a running month index whose day is cut to the
 * month's length, and weekdays are taken from the day number. Working days combine that weekday
 * with a fixed table of month and day holidays, which repeats every year.
 */
#include "common/date_arithmetic.h"

#include <array>

#include "common/date_texts.h"
#include "platform/com/date_text.h"
#include "platform/text/text.h"

namespace velmora {

namespace {

struct MonthDay {
    int month, day;
};
// Fixed month and day pairs that are the same in every year; is_holiday and working_days_between
// both read this table.
constexpr std::array<MonthDay, 11> kSventes = {
    {{1, 1}, {2, 16}, {3, 11}, {5, 1}, {6, 24}, {7, 6}, {8, 15}, {11, 1}, {12, 24}, {12, 25}, {12, 26}}};

bool is_holiday(const DateTime& d) {
    for (const MonthDay& h : kSventes)
        if (h.month == d.month && h.day == d.day) return true;
    return false;
}

}  // namespace

DateTime add_days(const DateTime& date, std::int64_t days) {
    return date_of_day_number(day_number(date) + days);
}

DateTime add_months(const DateTime& date, std::int32_t months) {
    // Worked example: 2024-01-31 plus 1 month gives index 2024*12+0+1 = 24289, that is year 2024
    // and month 2, and day 31 is cut to 29.
    const std::int64_t index = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
    DateTime t;
    // Floor division for negative indexes: index -1 gives (-1-11)/12 = -1, so year -1 and month
    // 12.
    t.year = static_cast<int>(index >= 0 ? index / 12 : (index - 11) / 12);
    t.month = static_cast<int>(index - static_cast<std::int64_t>(t.year) * 12) + 1;
    const int last = Dienu_skaicius(t.year, t.month);
    t.day = date.day > last ? last : date.day;
    return t;
}

int iso_weekday(const DateTime& date) {
    // 1970-01-01 was a Thursday (4).
    const std::int64_t n = day_number(date);
    // The remainder n % 7 is negative before day 0, and adding 7 brings it back into range. The +3
    // makes day 0 Thursday: (0+7+3)%7 = 3, so the function returns 4.
    const std::int64_t w = ((n % 7) + 7 + 3) % 7;  // 0 Monday
    return static_cast<int>(w) + 1;
}

bool is_working_day(const DateTime& date) {
    return iso_weekday(date) <= 5 && !is_holiday(date);
}

std::int64_t working_days_between(const DateTime& from, const DateTime& to) {
    const std::int64_t first = day_number(from), last = day_number(to);
    if (first > last) return 0;
    std::int64_t count = 0;
    // Whole weeks hold five weekdays each; the holidays in them are taken off
    // by the walk over the holidays below, so only the rest is walked.
    std::int64_t day = first;
    // Single days are walked until what remains is whole weeks; e.g. 10 days walks 3 days and
    // leaves 7, which count as 5.
    for (; day <= last && (last - day + 1) % 7 != 0; ++day)
        if (iso_weekday(date_of_day_number(day)) <= 5) ++count;
    count += (last - day + 1) / 7 * 5;
    // A holiday is taken off once for each year in the range, and only when it falls on a weekday
    // within the range.
    for (int year = from.year; year <= to.year; ++year)
        for (const MonthDay& h : kSventes) {
            const DateTime d{year, h.month, h.day};
            const std::int64_t n = day_number(d);
            if (n >= first && n <= last && iso_weekday(d) <= 5) --count;
        }
    return count;
}

bool is_holdable_date(const DateTime& date) {
    return date.year >= 100 && date.year <= 9999;
}

std::optional<DateTime> date_of_text(const std::string& text) {
    // The text is trimmed both before and after the separators are unified.
    return read_date_text(text::trim(Datos_teksto_valymas(text::trim(text), false)), kTypedDateText);
}

bool earlier_date(const std::string& a, const std::string& b) {
    const auto first = date_of_text(a);
    const auto second = date_of_text(b);
    // The answer is false when either text does not read as a date.
    return first && second && *first < *second;
}

}  // namespace velmora
