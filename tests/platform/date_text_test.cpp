/*
 * Runs one table of date texts through four readers: Variant::to_date, and read_date_text with the
 * calendar, registration and typed rules. shown prints each result as a fixed yyyy-mm-dd text with
 * an optional time, so a refusal and each accepted date compare as plain strings. The rows record
 * where the readers differ. Only the variant accepts days past a month's end. Only the typed rule
 * completes short years and refuses blanks, signs, extra digits and trailing text. The
 * registration rule refuses short and negative years.
 */
#include "platform/com/date_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace velmora {
namespace {

// A date read as "yyyy-mm-dd" (with " hh:mm:ss" when it has a time); "-" when refused.
std::string shown(const std::optional<DateTime>& d) {
    // A refusal prints as "-", which no accepted date prints as on its own.
    if (!d) return "-";
    char buf[64];
    // %04d pads short years, so a year read as 24 prints as 0024 and stays distinct from 2024;
    // wider years and negative years print in full.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d->year, d->month, d->day);
    std::string out = buf;
    // A date without a time prints the date alone, which is what the date-only columns expect.
    if (d->has_time()) {
        std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", d->hour, d->minute, d->second);
        out += buf;
    }
    return out;
}

// The variant may refuse a text by throwing VariantError; that is shown as "-" too, so its column
// compares like the others.
std::string through_variant(const std::string& text) {
    try {
        return shown(Variant(text).to_date());
    } catch (const VariantError&) {
        return "-";
    }
}

// Every reader of the house over the same texts, side by side: the variant's
// conversion, a table cell's date, a registration date and a typed date.
struct Case {
    // The text given to every reader; the other four fields hold each reader's expected shown()
    // result, with "-" meaning refused.
    const char* text;
    const char* variant;
    const char* calendar;
    const char* registration;
    const char* typed;
};
// clang-format off
const Case kCases[] = {
    // text                     variant                calendar               registration           typed
    {"2024-02-29",              "2024-02-29",          "2024-02-29",          "2024-02-29",          "2024-02-29"},
    {"2024.07.31",              "2024-07-31",          "2024-07-31",          "2024-07-31",          "2024-07-31"},
    {"2024/7/5",                "2024-07-05",          "2024-07-05",          "2024-07-05",          "2024-07-05"},
    // A day past its month's end: only the variant takes it.
    {"2023-02-29",              "2023-02-29",          "-",                   "-",                   "-"},
    {"1900-02-29",              "1900-02-29",          "-",                   "-",                   "-"},
    {"2000-02-29",              "2000-02-29",          "2000-02-29",          "2000-02-29",          "2000-02-29"},
    {"2024-04-31",              "2024-04-31",          "-",                   "-",                   "-"},
    // Short years: completed only where a person typed them.
    {"24-07-05",                "0024-07-05",          "0024-07-05",          "-",                   "2024-07-05"},
    {"29-1-1",                  "0029-01-01",          "0029-01-01",          "-",                   "2029-01-01"},
    {"30-1-1",                  "0030-01-01",          "0030-01-01",          "-",                   "2030-01-01"},
    {"95-3-5",                  "0095-03-05",          "0095-03-05",          "-",                   "2095-03-05"},
    {"5.1.1",                   "0005-01-01",          "0005-01-01",          "-",                   "2005-01-01"},
    {"999-12-31",               "0999-12-31",          "0999-12-31",          "-",                   "2999-12-31"},
    {"050-01-01",               "0050-01-01",          "0050-01-01",          "-",                   "2050-01-01"},
    {"10000-01-01",             "10000-01-01",         "10000-01-01",         "10000-01-01",         "-"},
    {"12345-01-01",             "12345-01-01",         "12345-01-01",         "12345-01-01",         "-"},
    {"-2024-07-05",             "-2024-07-05",         "-2024-07-05",         "-",                   "-"},
    // The first and last years a reader takes are its own.
    {"1000-01-01",              "1000-01-01",          "1000-01-01",          "1000-01-01",          "1000-01-01"},
    {"9999-12-31",              "9999-12-31",          "9999-12-31",          "9999-12-31",          "9999-12-31"},
    // The C library's numbers: blanks, signs, any count of digits, text after the day.
    {" 2024- 7-+5",             "2024-07-05",          "2024-07-05",          "2024-07-05",          "-"},
    {"2024-007-05",             "2024-07-05",          "2024-07-05",          "2024-07-05",          "-"},
    {"2024-07-05x",             "2024-07-05",          "2024-07-05",          "2024-07-05",          "-"},
    {"2024-07-05 10:20:30",     "2024-07-05 10:20:30", "2024-07-05 10:20:30", "2024-07-05 10:20:30", "-"},
    {"2024-07-05\t10",          "2024-07-05 10:00:00", "2024-07-05 10:00:00", "2024-07-05 10:00:00", "-"},
    {"2024-07-05 10:20x",       "2024-07-05 10:20:00", "2024-07-05 10:20:00", "2024-07-05 10:20:00", "-"},
    {"2024-07-05 99:99:99",     "2024-07-05 99:99:99", "2024-07-05 99:99:99", "2024-07-05 99:99:99", "-"},
    {"4294969320-07-05",        "2024-07-05",          "2024-07-05",          "2024-07-05",          "-"},
    // Refused by every reader.
    {"",                        "-",                   "-",                   "-",                   "-"},
    {"2024-07",                 "-",                   "-",                   "-",                   "-"},
    {"2024-07.05",              "-",                   "-",                   "-",                   "-"},
    {"2024:07:05",              "-",                   "-",                   "-",                   "-"},
    {"2024-13-01",              "-",                   "-",                   "-",                   "-"},
    {"2024-00-10",              "-",                   "-",                   "-",                   "-"},
    {"2024-01-00",              "-",                   "-",                   "-",                   "-"},
    {"2024-01-32",              "-",                   "-",                   "-",                   "-"},
    {"2024 -07-05",             "-",                   "-",                   "-",                   "-"},
    {"x2024-07-05",             "-",                   "-",                   "-",                   "-"},
    {"2024--7--5",              "-",                   "-",                   "-",                   "-"},
};
// clang-format on

TEST(DateText, EachReaderTakesWhatItsRulesName) {
    for (const Case& c : kCases) {
        EXPECT_EQ(through_variant(c.text), c.variant) << "variant: " << c.text;
        EXPECT_EQ(shown(read_date_text(c.text, kCalendarDateText)), c.calendar) << "calendar: " << c.text;
        EXPECT_EQ(shown(read_date_text(c.text, kRegistrationDateText)), c.registration)
            << "registration: " << c.text;
        EXPECT_EQ(shown(read_date_text(c.text, kTypedDateText)), c.typed) << "typed: " << c.text;
    }
}

TEST(DateText, TheVariantReadsItsTextAsACString) {
    // The length 15 keeps the embedded NUL in the string; the variant stops reading there, so the
    // junk after it is never seen.
    EXPECT_EQ(through_variant(std::string("2024-07-05\0junk", 15)), "2024-07-05");
    // The adjacent literals keep "\0" from swallowing the "05" as one octal escape, so the string
    // is 8 + 1 + 2 = 11 bytes. The variant then sees only "2024-07-", which has no day and is
    // refused.
    EXPECT_EQ(through_variant(std::string("2024-07-\0"
                                          "05",
                                          11)),
              "-");
    // The typed rule reads all 11 bytes of the view, so the NUL after the day counts as trailing
    // text, just as "2024-07-05x" is refused in the table.
    EXPECT_EQ(shown(read_date_text(std::string_view("2024-07-05\0", 11), kTypedDateText)), "-");
}

}  // namespace
}  // namespace velmora
