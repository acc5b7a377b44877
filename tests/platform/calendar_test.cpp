/*
 * Checks days_in_month against the Gregorian leap rule (every fourth year, centuries only when
 * divisible by 400) across year zero, negative and six-digit years; the other months keep fixed
 * lengths.
 */
#include "platform/com/calendar.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Calendar, FebruaryFollowsTheGregorianLeapYears) {
    struct Case {
        int year, days;
    } cases[] = {{2024, 29}, {2023, 28}, {2000, 29}, {1900, 28}, {2100, 28}, {2400, 29},
                 {1600, 29}, {4, 29},    {0, 29},    {-4, 29},   {-100, 28}, {100004, 29}};
    for (const Case& c : cases) EXPECT_EQ(days_in_month(c.year, 2), c.days) << c.year;
}

TEST(Calendar, TheOtherMonthsKeepTheirLengths) {
    // The zero in February's slot is never read, because the loop skips month 2.
    const int days[] = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int year : {1999, 2024})
        for (int month = 1; month <= 12; ++month)
            if (month != 2) EXPECT_EQ(days_in_month(year, month), days[month - 1]) << year << "-" << month;
}

}  // namespace
}  // namespace velmora
