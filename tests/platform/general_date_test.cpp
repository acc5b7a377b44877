/*
 * Checks that general_date_text writes a date by the short date pattern that is set, then the time
 * as hh:mm:ss, and clears the pattern at the end.
 */
#include <gtest/gtest.h>

#include "platform/settings/regional.h"

namespace velmora::settings {
namespace {

TEST(GeneralDate, ShortDatePatternThenTime) {
    const DateTime t{2024, 3, 5, 14, 7, 9};
    const std::pair<std::string, std::string> cases[] = {
        {"yyyy-MM-dd", "2024-03-05 14:07:09"},
        {"dd.MM.yyyy", "05.03.2024 14:07:09"},
        {"d/M/yy", "5/3/24 14:07:09"},
    };
    for (const auto& [pattern, expected] : cases) {
        set_short_date_format(pattern);
        EXPECT_EQ(general_date_text(t), expected) << pattern;
    }
    // Still under d/M/yy from the last case, a DateTime with only a date gives "5/3/24" and no
    // time.
    EXPECT_EQ(general_date_text(DateTime{2024, 3, 5}), "5/3/24");
    set_short_date_format(std::nullopt);
}

}  // namespace
}  // namespace velmora::settings
