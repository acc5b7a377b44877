// The forms in which the store keeps dates, moments and text keys.

#include <gtest/gtest.h>

#include "store/values.h"

namespace velmora::store {
namespace {

// Each case pairs an input with the ISO text canonical_date must give, or with nullopt when the
// input must be rejected. Blank, empty, default and null inputs give the empty string rather than
// a rejection.
TEST(Values, DatesAsClientsSendThemBecomeIsoText) {
    const std::pair<Variant, std::optional<std::string>> cases[] = {
        {Variant("2024-01-12"), "2024-01-12"},
        {Variant("2024.01.12"), "2024-01-12"},
        {Variant("2024/01/12"), "2024-01-12"},
        {Variant("2024-01-12  "), "2024-01-12"},  // adChar 12, blank-padded
        {Variant(DateTime{2024, 2, 29}), "2024-02-29"},
        {Variant(""), ""},
        {Variant("   "), ""},
        {Variant(), ""},
        {Variant::null(), ""},
        {Variant("2023-02-29"), std::nullopt},
        {Variant("2024-13-01"), std::nullopt},
        {Variant("2024-01.12"), std::nullopt},
        {Variant("24-01-12"), std::nullopt},
        {Variant("2024-1-12"), std::nullopt},
        {Variant(20240112), std::nullopt},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(canonical_date(in), out) << (in.is_null() ? "null" : in.to_string());
}

TEST(Values, MomentsMoveOnTheCalendar) {
    // Going back 60 seconds from 00:00:30 on 1 March 2024 lands on 29 February, since 2024 is a
    // leap year.
    EXPECT_EQ(moment_text(add_seconds(DateTime{2024, 3, 1, 0, 0, 30}, -60)), "2024-02-29 23:59:30");
    // Adding a whole day at 23:00 on 31 December carries the month, day and year over together.
    EXPECT_EQ(moment_text(add_seconds(DateTime{2023, 12, 31, 23, 0, 0}, 24 * 3600)), "2024-01-01 23:00:00");
}

TEST(Values, TextKeysIgnoreOuterBlanksAndLetterCase) {
    // Outer blanks and letter case fold away, including for capitals with diacritics.
    EXPECT_EQ(fold_key("  ŽALGIRIO Ąžuolas  "), fold_key("žalgirio ąžuolas"));
    // The diacritics themselves stay, so Ą does not fold to A.
    EXPECT_NE(fold_key("Ąžuolas"), fold_key("Azuolas"));
}

}  // namespace
}  // namespace velmora::store
