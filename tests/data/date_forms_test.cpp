/*
 * Covers the two date helpers the data layer uses. short_date_text writes a DateTime in whatever
 * short date pattern the regional settings hold, so each case first sets a pattern.
 * Datos_teksto_valymas cleans a typed date: in normal mode it rewrites the separators of a
 * year-month-day text to mDatos_skirtukas, and in search mode it turns every non-digit into "_".
 * SetUp fixes the separator before each test, and TearDown restores the system pattern so later
 * tests are not affected.
 */
#include "data/date_forms.h"

#include <gtest/gtest.h>

#include "data/module_values.h"
#include "platform/settings/regional.h"

namespace velmora {
namespace {

// Separator "-".
class DateForms : public ::testing::Test {
  protected:
    // Module values are reset and the separator set to "-", which the cleaning cases expect.
    void SetUp() override {
        reset_module_values();
        module_values().mDatos_skirtukas = "-";
    }
    // Restores the system pattern that the tests overrode.
    void TearDown() override { settings::set_short_date_format(std::nullopt); }
};

// Lower-case "mm" still writes the month (2024-11-25), and "y" writes the year without its century
// and without a leading zero: 2009 gives "9" and 1999 gives "99".
TEST_F(DateForms, ADateIsWrittenInTheUsersShortDateForm) {
    struct Case {
        const char* pattern;
        DateTime date;
        const char* text;
    } cases[] = {
        {"yyyy-MM-dd", {2024, 3, 5}, "2024-03-05"}, {"dd.MM.yyyy", {2024, 3, 5}, "05.03.2024"},
        {"d/M/yy", {2024, 3, 5}, "5/3/24"},         {"yyyy-mm-dd", {2024, 11, 25}, "2024-11-25"},
        {"y M d", {2009, 3, 5}, "9 3 5"},           {"y M d", {1999, 3, 5}, "99 3 5"},
    };
    for (const auto& c : cases) {
        settings::set_short_date_format(c.pattern);
        EXPECT_EQ(short_date_text(c.date), c.text) << c.pattern;
    }
}

// Only a three-part year-month-day text has its separators rewritten; other text ("0-5", four
// parts, a trailing dot) comes back unchanged.
TEST_F(DateForms, TypedDateCleaning) {
    struct Case {
        const char* in;
        bool search;
        const char* out;
    } cases[] = {
        {"2024/1/5", false, "2024-1-5"},
        {"2024-01/05", false, "2024-01-05"},
        {"2024.01.05", false, "2024-01-05"},
        {"0-5", false, "0-5"},
        {"abc", false, "abc"},
        {"2024-01-05-1", false, "2024-01-05-1"},
        {"2024-01-05.", false, "2024-01-05."},
        {"ž5", false, "ž5"},
        {"abc", true, "___"},
        {"2024-01-05", true, "2024_01_05"},
        {"ž5.", true, "_5_"},
    };
    // Search mode replaces each character, not each byte: "ž5." gives "_5_".
    for (const auto& c : cases) EXPECT_EQ(Datos_teksto_valymas(c.in, c.search), c.out) << c.in;
}

}  // namespace
}  // namespace velmora
