/*
 * Tests the regional short date format and the settings clock. The format comes from the saved
 * Intl/sShortDate setting or from an override set in code, and only its first ten characters are
 * kept. The clock is either the system's or a fixed one that moves only when advanced and also
 * keeps a millisecond tick count. The Clock fixture puts the system clock back after each test, so
 * a fixed clock never carries over into the next test.
 */
#include <gtest/gtest.h>

#include "platform/settings/clock.h"
#include "platform/settings/regional.h"
#include "platform/settings/store.h"
#include "support/temp_dir.h"

namespace settings = velmora::settings;
using velmora::DateTime;

TEST(ShortDateFormat, ComesFromTheSettingsCutToTenCharacters) {
    velmora::testing::ScopedConfigFolder config;
    // With no setting saved in the fresh config folder, the default format is returned.
    EXPECT_EQ(settings::short_date_format(), "yyyy-MM-dd");
    settings::save_setting("velmora", "Intl", "sShortDate", "dd.MM.yyyy 'm.'");
    // Only the first ten characters are kept, so "dd.MM.yyyy 'm.'" becomes "dd.MM.yyyy"; the
    // shorter "d.M.yy" below is kept whole.
    EXPECT_EQ(settings::short_date_format(), "dd.MM.yyyy");
    settings::save_setting("velmora", "Intl", "sShortDate", "d.M.yy");
    EXPECT_EQ(settings::short_date_format(), "d.M.yy");

    settings::set_short_date_format("yyyy.MM.dd HH:mm");
    EXPECT_EQ(settings::short_date_format(), "yyyy.MM.dd");
    // Clearing the override with nullopt falls back to the saved setting, not to the default.
    settings::set_short_date_format(std::nullopt);
    EXPECT_EQ(settings::short_date_format(), "d.M.yy");
}

class Clock : public ::testing::Test {
  protected:
    void TearDown() override { settings::use_system_clock(); }
};

TEST_F(Clock, FixedClockMovesOnlyWhenMoved) {
    settings::set_fixed_clock({2024, 2, 28, 23, 59, 58}, 1000);
    EXPECT_EQ(settings::now(), (DateTime{2024, 2, 28, 23, 59, 58}));
    EXPECT_EQ(settings::today(), (DateTime{2024, 2, 28}));
    EXPECT_EQ(settings::tick_ms(), 1000u);

    // 23:59:58 plus 2.5 s is 00:00:00.5 on the leap day, shown as midnight; the tick count grows
    // from 1000 to 3500.
    settings::advance_fixed_clock(std::chrono::milliseconds(2500));
    EXPECT_EQ(settings::now(), (DateTime{2024, 2, 29, 0, 0, 0}));  // a leap day, half a second in
    EXPECT_EQ(settings::tick_ms(), 3500u);
    settings::advance_fixed_clock(std::chrono::hours(24));
    EXPECT_EQ(settings::today(), (DateTime{2024, 3, 1}));
}

TEST_F(Clock, SystemClockGivesTodayAndAMonotonicCount) {
    // Only a fixed clock can be advanced; on the system clock the call throws logic_error.
    EXPECT_THROW(settings::advance_fixed_clock(std::chrono::seconds(1)), std::logic_error);
    const DateTime t = settings::today();
    EXPECT_FALSE(t.has_time());
    EXPECT_GE(t.year, 2024);
    const auto a = settings::tick_ms();
    const auto b = settings::tick_ms();
    EXPECT_LE(a, b);
}
