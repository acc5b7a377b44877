/*
 * Checks the text helpers: null replacement and number parsing, capitalising, name swapping,
 * line-break joining, splitting, joining and phone formatting. Each test starts from reset module
 * values, because Zodzio_atskyrimas leaves the rest of a split text in
 * module_values().mLikusi_dalis. FakeField records every write to a field's text, so the order of
 * writes can be checked.
 */
#include "data/text_helpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/module_values.h"

namespace velmora {
namespace {

class TextHelpers : public ::testing::Test {
  protected:
    // Clears mLikusi_dalis and the other shared values that an earlier test may have set.
    void SetUp() override { reset_module_values(); }
};

// A null becomes 0.0 for kind 0, "" for kind 1 and false for kind 2.
TEST_F(TextHelpers, NullRule) {
    EXPECT_EQ(Null_pakeitimas(0, Variant::null()), Variant(0.0));
    EXPECT_EQ(Null_pakeitimas(1, Variant::null()), Variant(""));
    EXPECT_EQ(Null_pakeitimas(2, Variant::null()), Variant(false));

    struct Case {
        Variant in;
        double out;
    } numbers[] = {{Variant("12abc"), 12},   {Variant("abc"), 0},
                   {Variant(" 7 "), 7},      {Variant("12,5"), 12},
                   {Variant("1 2.5"), 12.5}, {Variant("\t-3e2x"), -300},
                   {Variant(12.5), 12.5},    {Variant(7), 7},
                   {Variant(), 0},           {Variant(-7), -7},
                   {Variant(-42.0), -42},    {Variant(2147483648.0), 2147483648.0},
                   {Variant(1e20), 1e20},    {Variant(-2.5e-3), -2.5e-3}};
    // Kind 0 skips leading blanks and reads digits up to the first character that cannot continue
    // a number. Blanks between digits are skipped ("1 2.5" → 12.5), a comma ends the number
    // ("12,5" → 12), an exponent is read ("-3e2x" → -300), and text with no digits gives 0.
    for (const auto& c : numbers) EXPECT_EQ(Null_pakeitimas(0, c.in), Variant(c.out)) << c.in.to_string();

    // Other kinds hand the value back unconverted.
    EXPECT_EQ(Null_pakeitimas(1, Variant(7)), Variant(7));
    // Only kind 0 parses text.
    EXPECT_EQ(Null_pakeitimas(1, Variant("12abc")), Variant("12abc"));
    EXPECT_EQ(Null_pakeitimas(5, Variant(true)), Variant(true));
}

// Letters are counted as characters, so a two-byte Lithuanian letter is capitalised whole. With
// true, the rest of the text is lowered.
TEST_F(TextHelpers, FirstCapital) {
    EXPECT_EQ(Pirma_didzioji("  žemė  ", false), "Žemė");
    EXPECT_EQ(Pirma_didzioji("NAMAS", true), "Namas");
    EXPECT_EQ(Pirma_didzioji("NAMAS", false), "NAMAS");
    EXPECT_EQ(Pirma_didzioji("ŠIAULIAI ĄŽUOLAS", true), "Šiauliai ąžuolas");
    EXPECT_EQ(Pirma_didzioji("ą", false), "Ą");
    EXPECT_EQ(Pirma_didzioji("", true), "");
    EXPECT_EQ(Pirma_didzioji("\tx", false), "\tx");  // only blanks are trimmed
}

// Throws on a write when read_only, like a control whose text cannot be set.
struct FakeField {
    std::string value;
    std::vector<std::string> writes;
    bool read_only = false;
    const std::string& Text() const { return value; }
    void Text(std::string s) {
        if (read_only) throw std::runtime_error("read-only");
        writes.push_back(s);
        value = s;
    }
};

// The text is written twice, first trimmed and then capitalised. All blanks give one empty write.
// When the write throws, the call still returns and the text is unchanged.
TEST_F(TextHelpers, FieldCapitalWritesTrimmedThenCapitalised) {
    FakeField f{"  ėglė mažoji ", {}};
    Laukelio_pirma_didzioji(f);
    EXPECT_EQ(f.value, "Ėglė mažoji");
    EXPECT_EQ(f.writes, (std::vector<std::string>{"ėglė mažoji", "Ėglė mažoji"}));

    FakeField blank{"   ", {}};
    Laukelio_pirma_didzioji(blank);
    EXPECT_EQ(blank.writes, (std::vector<std::string>{""}));

    FakeField list{" x", {}, true};
    Laukelio_pirma_didzioji(list);
    EXPECT_EQ(list.value, " x");
}

// The first word moves after the rest, joined by two spaces. Blanks at the ends and between the
// first two words are dropped, and a single word is kept as it is.
TEST_F(TextHelpers, NameSwap) {
    EXPECT_EQ(Vardo_pavardes_sukeitimas("Aaa"), "Aaa");
    EXPECT_EQ(Vardo_pavardes_sukeitimas("  Aaa   Bbb "), "Bbb  Aaa");
    EXPECT_EQ(Vardo_pavardes_sukeitimas("Aaa Bbb Ccc"), "Bbb Ccc  Aaa");
    EXPECT_EQ(Vardo_pavardes_sukeitimas("Žydrūnas Ąžuolaitis"), "Ąžuolaitis  Žydrūnas");
    EXPECT_EQ(Vardo_pavardes_sukeitimas("   "), "");
}

// A \n becomes a space only when at least two characters follow it, counted as characters, not
// bytes: "ab\nč" is kept, "ab\nčę" is joined. In "a\nb\nc" only the first break qualifies, and a
// \r before the break stays.
TEST_F(TextHelpers, LineFeed) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"ab\ncd", "ab cd"},     {"ab\nc", "ab\nc"}, {"ab\n", "ab\n"},    {"a\nb\nc", "a b\nc"},
                 {"ab\r\ncd", "ab\r cd"}, {"ab\nč", "ab\nč"}, {"ab\nčę", "ab čę"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(Eilutes_luzio_keitimas(c.in), c.out) << c.in;
}

// The first piece is trimmed and, with true, capitalised, and so is the rest. The rest is
// overwritten with "" when there is no separator. from_end takes the last piece instead, and an
// empty middle piece leaves ", c" as the rest.
TEST_F(TextHelpers, SplitLeavesTheRemainder) {
    struct Case {
        const char* text;
        const char* separator;
        bool from_end;
        const char* first;
        const char* rest;
    } cases[] = {
        {"gatve 5", ",", false, "Gatve 5", ""},
        {"a, b, c", ",", false, "A", "B, c"},
        {"Gatve 5, Miestas, Rajonas", ",", false, "Gatve 5", "Miestas, Rajonas"},
        {"", ",", false, "", ""},
        {"jonas@paštas.lt", "@", false, "Jonas", "Paštas.lt"},
        {"a  b c", " ", false, "A", "B c"},
        {"a, b, c", ",", true, "C", "A, b"},
        {"a,,c", ",", false, "A", ", c"},
    };
    for (const auto& c : cases) {
        module_values().mLikusi_dalis = "old";
        EXPECT_EQ(Zodzio_atskyrimas(c.text, c.separator, c.from_end, true), c.first) << c.text;
        EXPECT_EQ(module_values().mLikusi_dalis, c.rest) << c.text;
    }
    EXPECT_EQ(Zodzio_atskyrimas(" a , b , c ", ",", false, false), "a");
    // Without capitalising, both parts are only trimmed.
    EXPECT_EQ(module_values().mLikusi_dalis, "b, c");
}

TEST_F(TextHelpers, Join) {
    // Both parts are trimmed, and the separator is used only when both are non-empty.
    EXPECT_EQ(Sujungimas(" Aaa ", "", ", "), "Aaa");
    EXPECT_EQ(Sujungimas("Aaa", "Bbb", " "), "Aaa Bbb");
    EXPECT_EQ(Sujungimas(" Aaa ", " Bbb ", ", "), "Aaa, Bbb");
    EXPECT_EQ(Sujungimas("", "861", ", "), "861");
    EXPECT_EQ(Sujungimas("  ", "  ", ", "), "");
}

// Numbers are split at commas, blanks are dropped and the results are joined with ", ". A leading
// 86 becomes +3706, and an eight-digit number starting with 6 gets +370. "852 34567", an empty
// entry and "8" keep their digits.
TEST_F(TextHelpers, Phones) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"6", "6"},
        {"86", "+3706"},
        {"861234567,,852345678", "+37061234567, , 852345678"},
        {"8 612 34567,852 34567", "+37061234567, 85234567"},
        {"61234567", "+37061234567"},
        {"+37061234567", "+37061234567"},
        {"", ""},
        {"861, 8", "+37061, 8"},
    };
    for (const auto& c : cases) EXPECT_EQ(Telefonu_formatavimas(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace velmora
