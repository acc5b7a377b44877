/*
 * Tests the UTF-8 text helpers. Lengths, positions and slices are counted in characters, with
 * 1-based positions and 0 for not found. Case mapping covers Lithuanian and other Latin letters,
 * and comparison ignores case. The tests also cover trimming, UTF-8 validation and conversion to
 * and from code page 1257.
 */
#include "platform/text/text.h"

#include <gtest/gtest.h>

namespace t = velmora::text;

TEST(Text, CountsCharactersNotBytes) {
    const std::string s = "Ąžuolas šaka";
    // Ą, ž and š take two bytes each, so the text is 15 bytes long but 12 characters.
    EXPECT_EQ(t::length(s), 12u);
    EXPECT_EQ(t::left(s, 2), "Ąž");
    EXPECT_EQ(t::right(s, 4), "šaka");
    EXPECT_EQ(t::mid(s, 2, 3), "žuo");
    EXPECT_EQ(t::mid(s, 9), "šaka");
    EXPECT_EQ(t::mid(s, 40), "");
    // Positions are 1-based: š is character 9. Searching for "a" from 7 skips the 'a' at 6 and
    // finds the one at 10.
    EXPECT_EQ(t::find(s, "šaka"), 9u);
    EXPECT_EQ(t::find(s, "a", 7), 10u);
    EXPECT_EQ(t::find(s, "x"), 0u);
    EXPECT_EQ(t::find_nocase(s, "ŠAKA"), 9u);
    // rfind gives the position of the last match: the second backslash in "a\b\c" is character 4.
    EXPECT_EQ(t::rfind("a\\b\\c", "\\"), 4u);
}

TEST(Text, LithuanianLettersRoundTripThroughCase) {
    const std::string lower = "ąčęėįšųūž abcxyz àéöÿ łńőž";
    const std::string upper = "ĄČĘĖĮŠŲŪŽ ABCXYZ ÀÉÖŸ ŁŃŐŽ";
    EXPECT_EQ(t::upper(lower), upper);
    EXPECT_EQ(t::lower(upper), lower);
    EXPECT_TRUE(t::equal_nocase("Šiaulių ŽEMĖ", "šIAULIŲ žemė"));
    EXPECT_LT(t::compare_nocase("a", "B"), 0);
    // ß has no single-letter capital and is left as it is.
    EXPECT_EQ(t::upper("ß"), "ß");
}

// Characters compared as decode reads them, case aside: a shorter text that
// the longer begins with comes first, and an invalid byte is one character.
TEST(Text, ComparesWithoutCaseCharacterByCharacter) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    for (const Case c :
         {Case{"abc", "ABC", 0}, Case{"", "", 0}, Case{"", "a", -1}, Case{"ab", "abc", -1},
          Case{"ABC", "ab", 1}, Case{"Žalias", "zalias", 1}, Case{"ąb", "Ąc", -1}, Case{"Ą", "ąa", -1},
          Case{"a\xFF", "A\xFF", 0}, Case{"a\xFF", "a", 1}, Case{"a\xC4", "a\xC4\x85", 1}}) {
        const int got = t::compare_nocase(c.a, c.b);
        // Only the sign of compare_nocase is fixed, so it is reduced to -1, 0 or 1 before the
        // check.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(t::equal_nocase(c.a, c.b), c.sign == 0) << c.a << " / " << c.b;
    }
}

TEST(Text, TrimsBlanksOnly) {
    // Only spaces are trimmed; the tab and the newline before the trailing spaces stay.
    EXPECT_EQ(t::trim("  a b \t\n "), "a b \t\n");
    EXPECT_EQ(t::ltrim("  x "), "x ");
    EXPECT_EQ(t::rtrim("  x "), "  x");
    EXPECT_EQ(t::trim("   "), "");
}

TEST(Text, InvalidBytesCountAsOneCharacterEach) {
    const std::string bad = "a\xFF\xC4z";
    EXPECT_FALSE(t::is_valid_utf8(bad));
    // The characters are 'a', the two invalid bytes counted as one each, and 'z': 4 in all.
    EXPECT_EQ(t::length(bad), 4u);
    EXPECT_TRUE(t::is_valid_utf8("ąž\xEF\xBF\xBD"));
}

TEST(Text, Cp1257RoundTripsLithuanian) {
    const std::string s = "Ąą Čč Ęę Ėė Įį Šš Ųų Ūū Žž „Ž“ €";
    const std::string bytes = t::to_cp1257(s);
    // Each character becomes exactly one byte in code page 1257.
    EXPECT_EQ(bytes.size(), t::length(s));
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xC0);  // Ą
    EXPECT_EQ(t::from_cp1257(bytes), s);
}

TEST(Text, Cp1257RefusesWhatItCannotHold) {
    // Characters outside code page 1257, and invalid UTF-8, throw ConversionError instead of being
    // replaced.
    EXPECT_THROW(t::to_cp1257("Ж"), t::ConversionError);
    EXPECT_THROW(t::to_cp1257("ok 漢"), t::ConversionError);
    EXPECT_THROW(t::to_cp1257("a\xFF"), t::ConversionError);
    // A character the converter drops without a word is refused, not lost.
    EXPECT_THROW(t::to_cp1257("A\U000E0000B"), t::ConversionError);
}

TEST(Text, ReplaceAndRepeat) {
    // Every occurrence is replaced, and the search continues after each replacement.
    EXPECT_EQ(t::replace_all("a\\*\\ b\\*\\ c", "\\*\\ ", ";"), "a;b;c");
    EXPECT_EQ(t::repeat("_", 3), "___");
}
