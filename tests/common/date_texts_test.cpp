/*
 * Checks the date text helpers, with the fixture setting the separator, the clock and the
 * short-date format before each test. Datos_tikrinimas completes a partial typed date to year,
 * month and day, writes the module separator and records failure in mDatos_klaida; the tests cover
 * its normal, reporting, search and empty-text paths. The remaining tests cover separator
 * rewriting, days in a month, year lists, offered years, personal codes and reading the user's
 * short-date format. TearDown restores the system clock and clears the format override, so later
 * tests see the real settings.
 */
#include "common/date_texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "data/module_values.h"
#include "platform/com/date_text.h"
#include "platform/settings/clock.h"
#include "platform/settings/regional.h"

namespace velmora {
namespace {

// Separator "-", today 2024-06-14, short-date format "yyyy-MM-dd".
class DateTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_module_values();
        module_values().mDatos_skirtukas = "-";
        settings::set_fixed_clock(DateTime{2024, 6, 14, 10, 30, 0});
        settings::set_short_date_format("yyyy-MM-dd");
    }
    void TearDown() override {
        settings::use_system_clock();
        settings::set_short_date_format(std::nullopt);
    }
};

struct Completion {
    const char* in;
    const char* out;
    bool failed;
};

TEST_F(DateTexts, Completion) {
    // A missing year or month is taken from today, so "5" gives 2024-06-05 and "5-" gives
    // 2024-05-14; a short year takes the leading digits of this year, so "95" becomes 2095 and
    // "123" becomes 2123.
    const Completion cases[] = {
        {"5", "2024-06-05", false},
        {"7-3", "2024-07-03", false},
        {"24-2-29", "2024-02-29", false},
        {"1-1-1", "2001-01-01", false},
        {"95-3-5", "2095-03-05", false},
        {"123-1-1", "2123-01-01", false},
        {"  2024/1/5 ", "2024-01-05", false},
        {"2024.7.31", "2024-07-31", false},
        {"5-", "2024-05-14", false},
        {"-5", "2024-06-05", false},  // not above 0: not normalised, still two parts
        {"2024--", "2024-06-14", false},
        {"2024- 5- 1", "2024-05-01", false},
        {"2 --", "2002-06-14", false},  // a space beside a part is not part of it
        {"2000-02-29", "2000-02-29", false},
        {"023-2-29", "023-2-29", true},
        {"2024-06-31", "2024-06-31", true},
        {"31", "31", true},
        {"2024-13-01", "2024-13-01", true},
        {"2024-00-10", "2024-00-10", true},
        {"0-5", "0-5", true},
        {"2024-123-1", "2024-123-1", true},
        {"2024-2-0", "2024-2-0", true},
        {"2024-1-123", "2024-1-123", true},
        {"12345-1-1", "12345-1-1", true},
        {"2100-02-29", "2100-02-29", true},  // century years are leap years only by 400
        {"1900.2.29", "1900-2-29", true},    // the failure hands back the normalised text
        {"2024-01-05-1", "2024-01-05-1", true},
        {"abc", "abc", true},
        {"2024-+5-05", "2024-+5-05", true},
    };
    for (const auto& c : cases) {
        // The flag is set to the opposite of the expected value, so each case proves that
        // Datos_tikrinimas writes it in both directions.
        module_values().mDatos_klaida = !c.failed;
        // A failing case comes back without a partial completion and sets the flag.
        EXPECT_EQ(Datos_tikrinimas(c.in, false, false, false), c.out) << c.in;
        EXPECT_EQ(module_values().mDatos_klaida, c.failed) << c.in;
    }
}

// The date box and the reader of typed dates complete a short year by one
// rule: what the box writes is the date the reader takes from the typed text.
TEST_F(DateTexts, TheBoxAndTheTypedReaderCompleteAShortYearAlike) {
    for (const char* typed :
         {"0-3-5", "5-3-5", "29-3-5", "30-3-5", "95-3-5", "123-3-5", "999-3-5", "1995-3-5"}) {
        const std::optional<DateTime> read = read_date_text(typed, kTypedDateText);
        ASSERT_TRUE(read) << typed;
        char expected[16];
        // Zero-padded year, month and day; for "95-3-5" the completion cases fix this at
        // 2095-03-05.
        std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", read->year, read->month, read->day);
        EXPECT_EQ(Datos_tikrinimas(typed, false, false, false), expected) << typed;
    }
}

// Reporting adds the box but does not change the returned text, and the next good date clears the
// flag again.
TEST_F(DateTexts, ReportedFailureKeepsItsResult) {
    EXPECT_EQ(Datos_tikrinimas("2024-13-01", true, false, false), "2024-13-01");
    EXPECT_TRUE(module_values().mDatos_klaida);
    EXPECT_EQ(Datos_tikrinimas("7-3", true, false, false), "2024-07-03");
    EXPECT_FALSE(module_values().mDatos_klaida);
    EXPECT_FALSE(Asmens_kodo_patikra("385", true));
}

TEST_F(DateTexts, SearchModeWritesWildcardsAndNeverFails) {
    // Missing parts become underscores of the part's width, four for the year and two for month
    // and day, and a short year is padded on the left the same way, so "24" gives "__24"; a part
    // that is too long is dropped, so "12345-1-1" gives "-01-01", while an out-of-range month or
    // day is kept as typed.
    const Completion cases[] = {
        {"2024--", "2024-__-__", false},     {"-3-", "____-03-__", false},
        {"5", "2024-06-05", false},          {"2024--05", "2024-__-05", false},
        {"24-2-", "__24-02-__", false},      {"1--", "___1-__-__", false},
        {"12345-1-1", "-01-01", false},      {"2024-123-456", "2024--", false},
        {"2024-13-45", "2024-13-45", false},
    };
    for (const auto& c : cases) {
        module_values().mDatos_klaida = true;
        EXPECT_EQ(Datos_tikrinimas(c.in, false, true, false), c.out) << c.in;
        EXPECT_FALSE(module_values().mDatos_klaida) << c.in;
    }
}

TEST_F(DateTexts, EmptyTextGivesTodayOnlyWhenAsked) {
    for (bool search : {false, true}) {
        module_values().mDatos_klaida = true;
        // A text of blanks counts as empty, and with the last argument true it gives today even in
        // search mode.
        EXPECT_EQ(Datos_tikrinimas("   ", false, search, true), "2024-06-14");
        EXPECT_FALSE(module_values().mDatos_klaida);
        EXPECT_EQ(Datos_tikrinimas("", false, search, false), "");
    }
    // Today is written in the user's short-date format, whatever the separator.
    settings::set_short_date_format("dd.MM.yyyy");
    EXPECT_EQ(Datos_tikrinimas("", false, false, true), "14.06.2024");
    // The format's own lengths apply: "dd.MM.yyyy" pads to 14.06.2024, while "d/M/yy" gives
    // 14/6/24.
    settings::set_short_date_format("d/M/yy");
    EXPECT_EQ(Datos_tikrinimas("", false, false, true), "14/6/24");
}

TEST_F(DateTexts, OtherSeparator) {
    module_values().mDatos_skirtukas = ".";
    EXPECT_EQ(Datos_tikrinimas("2024-7-31", false, false, false), "2024.07.31");
    EXPECT_EQ(Datos_tikrinimas("7.3", false, false, false), "2024.07.03");
    EXPECT_EQ(Datos_tikrinimas(".3.", false, true, false), "____.03.__");
    EXPECT_EQ(Datos_skirtuku_keitimas("2024-01-05"), "2024.01.05");
}

TEST_F(DateTexts, SeparatorRewriting) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"2024.01.05", "2024-01-05"},
        {"", ""},
        {"abcd.01.05", "abcd.01.05"},
        {"0000.01.05", "0000.01.05"},
        {"2024/01/05 12:30", "2024-01-05 12:30"},
    };
    // An empty text stays empty, a text with a letter year or year 0000 is left as it is, and a
    // time after the date is kept.
    for (const auto& c : cases) EXPECT_EQ(Datos_skirtuku_keitimas(c.in), c.out) << c.in;
}

TEST_F(DateTexts, DaysOfMonth) {
    struct Case {
        int year, month, days;
    } cases[] = {{2024, 2, 29},  {2023, 2, 28}, {2000, 2, 29}, {1900, 2, 28}, {2100, 2, 28},
                 {2024, 1, 31},  {2024, 4, 30}, {2024, 7, 31}, {2024, 8, 31}, {2024, 11, 30},
                 {2024, 12, 31}, {2024, 0, 30}, {2024, 13, 30}};
    // Month 0 and month 13 both give 30; February has 29 days in 2000 but 28 in 1900 and 2100.
    for (const auto& c : cases)
        EXPECT_EQ(Dienu_skaicius(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST_F(DateTexts, YearListRemoval) {
    struct Case {
        const char* list;
        const char* year;
        const char* out;
    } cases[] = {
        {"2019,2020,2021", "2020", "2019,2021"}, {"2019,2020,2021", "2021", "2019,2020"},
        {"2019,2020,2021", "2019", "2020,2021"}, {"2020", "2020", ""},
        {"2019,2020,", "2020", "2019"},          {"2019,2021", "2020", "2019,2021"},
        {"2019,2021", "", "2019,2021"},
    };
    // The year is removed together with its comma at whichever end it stands, and a trailing comma
    // goes too; a year not in the list, or an empty one, leaves the list as it was.
    for (const auto& c : cases)
        EXPECT_EQ(Metu_pasalinimas(c.list, c.year), c.out) << c.list << " - " << c.year;
}

// The years a year box offers: from the earliest first year of the lists (or
// this year) to the latest year any of them holds (or this year); a text that
// is no four-digit year is left out, the last such year (9999) counted in.
TEST_F(DateTexts, OfferedYears) {
    struct Case {
        std::vector<std::string> lists;
        const char* first;
        const char* last;
        std::size_t count;
    } cases[] = {
        {{}, "2024", "2024", 1},
        {{"2019,2020", "2021"}, "2019", "2024", 6},
        {{"2024,2025,2026"}, "2024", "2026", 3},
        {{"999,abc", "10000"}, "2024", "2024", 1},
        {{"1000"}, "1000", "2024", 1025},
        {{"2024,9999"}, "2024", "9999", 7976},
    };
    for (const Case& c : cases) {
        // This year is passed in as 2024; for example, {"1000"} gives 1000 to 2024, which is 2024
        // - 1000 + 1 = 1025 years, and "2024,9999" gives 9999 - 2024 + 1 = 7976 years.
        const std::vector<std::string> years = Siulomi_metai(c.lists, 2024);
        ASSERT_EQ(years.size(), c.count) << c.first << ".." << c.last;
        EXPECT_EQ(years.front(), c.first);
        EXPECT_EQ(years.back(), c.last);
    }
}

TEST_F(DateTexts, PersonalCode) {
    struct Case {
        const char* code;
        bool ok;
    } cases[] = {
        {"38501010000", true},
        {"385 0101 0000", true},
        {"62402290000", true},
        {"50002290000", true},
        {"385010100001", false},
        {"3850101000", false},
        {"", false},
        {"78501010000", false},
        {"28501010000", false},
        {"ž8501010000", false},
        {"38502300000", false},
        {"38513010000", false},
        {"30002290000", false},
        {"40002290000", false},  // a 4 is born in the 1900s too: 1900 had no 29 February
        {"3850a010000", false},
        {"3850101000a", true},
    };
    // Blanks are removed before the length check, so "385 0101 0000" counts as eleven digits; a
    // first digit of 2 or 7 fails; digits two to seven must form a real yymmdd date in the century
    // that the first digit sets, so 000229 passes after a 5 but not after a 3; and a letter in the
    // last place still passes.
    for (const auto& c : cases) EXPECT_EQ(Asmens_kodo_patikra(c.code, false), c.ok) << c.code;
}

TEST_F(DateTexts, ShortDateFormat) {
    struct Case {
        const char* pattern;
        const char* format;
        bool usable;
    } cases[] = {
        {"yyyy-MM-dd", "yyyy-MM-dd", true},  {"YYYY.MM.DD", "YYYY.MM.DD", true},
        {"yyyy-mm-dd", "yyyy-mm-dd", true},  {"yyyy-MM-dd dddd", "yyyy-MM-dd", true},
        {"yyyy/MM/dd", "yyyy/MM/dd", false}, {"dd.MM.yyyy", "dd.MM.yyyy", false},
        {"yyyy-M-d", "yyyy-M-d", false},     {"", "", false},
    };
    for (const auto& c : cases) {
        settings::set_short_date_format(c.pattern);
        // Trumpos_datos_formatas returns the user's pattern up to its first blank, with letter
        // case kept.
        EXPECT_EQ(Trumpos_datos_formatas(), c.format) << c.pattern;
        Datos_formato_patikra();
        // In these cases, only a year-first pattern with "-" or "." and two-letter month and day
        // fields is marked usable.
        EXPECT_EQ(module_values().mDatos_formatas, c.format) << c.pattern;
        EXPECT_EQ(module_values().mDatos_formatas_tinka, c.usable) << c.pattern;
    }
}

}  // namespace
}  // namespace velmora
