#pragma once
// Calendar arithmetic on dates: day numbers, weekdays, months, working days,
// and the reading of a date text of the system format (year first).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/com/variant.h"

namespace velmora {

// Day numbers (day_number, date_of_day_number) come with DateTime.
// The date `days` days later (earlier when negative).
DateTime add_days(const DateTime& date, std::int64_t days);
// The same day `months` months later, the day cut to the month's last.
DateTime add_months(const DateTime& date, std::int32_t months);
// Monday 1 .. Sunday 7.
int iso_weekday(const DateTime& date);
// Monday to Friday and not one of the fixed public holidays (1/1, 16/2, 11/3,
// 1/5, 24/6, 6/7, 15/8, 1/11, 24-26/12); no movable holiday.
bool is_working_day(const DateTime& date);
// Working days from `from` to `to`, both counted; 0 when `from` is later.
std::int64_t working_days_between(const DateTime& from, const DateTime& to);
// Dates the system can hold: years 100 to 9999.
bool is_holdable_date(const DateTime& date);

// A typed date text read once its separators are unified (Datos_teksto_valymas):
// the rules of kTypedDateText (platform/com/date_text.h). None for an
// unreadable text.
std::optional<DateTime> date_of_text(const std::string& text);
// a is an earlier day than b; false when either is no date.
bool earlier_date(const std::string& a, const std::string& b);

}  // namespace velmora
