/*
 * Tests the round trip between plain text and the digit-only form that Teksto_kodavimas produces,
 * along with the marker helpers built on it. Each character becomes a seven-digit block, and
 * decoding reverses the blocks. Tarp_zymiu finds, keeps or replaces text between a start and an
 * end marker. Koduotu_daliu_atkodavimas decodes each piece wrapped in {coded}…{/coded} and leaves
 * the rest of the text as it is.
 */
#include "data/plain_sql/marked_text.h"

#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace velmora {
namespace {

// Mode 0 of Teksto_kodavimas encodes and mode 1 decodes. The helpers keep the tests from repeating
// the mode numbers.
std::string encoded(const std::string& s) {
    return Teksto_kodavimas(0, s);
}
std::string decoded(const std::string& s) {
    return Teksto_kodavimas(1, s);
}

// The block for a character is its code page value times its one-based position, plus 7, padded to
// seven digits.
TEST(MarkedText, BlocksAreCodeTimesPositionPlusOffsetInSevenDigits) {
    // "A" is 65, "ą" is 224 in code page 1257; the offset is 7.
    EXPECT_EQ(encoded("A"), "0000072");
    // The second character sits at position 2, so it gives 224 × 2 + 7 = 455.
    EXPECT_EQ(encoded("Aą"),
              "0000072"
              "0000455");
    EXPECT_EQ(encoded(""), "");
    // Any mode other than 0 or 1 yields an empty result instead of failing.
    EXPECT_EQ(Teksto_kodavimas(2, "A"), "");
    const std::string lithuanian = "Ąžuolų giria, šešėlis – „kelias“";
    // The length is counted in characters, not in UTF-8 bytes, so each multi-byte Lithuanian
    // letter still gives exactly one block.
    EXPECT_EQ(encoded(lithuanian).size(), 7 * text::length(lithuanian));
}

TEST(MarkedText, LongLithuanianTextComesBackWhole) {
    // Far beyond the 39,062 blocks after which positions start again, so that
    // code x position would need more than seven digits.
    const std::string piece = "Ąžuolas ėjo į mišką; čia šūkavo ūkininkas, Ę Į Š Ų Ū Ž. ";
    std::string source;
    while (text::length(source) < 100000) source += piece;
    const std::string e = encoded(source);
    EXPECT_EQ(e.size(), 7 * text::length(source));
    // Every block must stay pure digits even after the wrap.
    EXPECT_EQ(e.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(decoded(e), source);
}

TEST(MarkedText, CharactersOutsideTheCodePageSurvive) {
    const std::string source = "Ж ☃ 😀 ą";
    EXPECT_EQ(decoded(encoded(source)), source);
    // Such a character takes four blocks.
    EXPECT_EQ(encoded("Ж").size(), 28u);
}

TEST(MarkedText, DecodingReadsShortAndBrokenBlocks) {
    // Block 2 "139" is short: (139 - 7) / 2 = 66.
    EXPECT_EQ(decoded("0000072139"), "AB");
    // A block that is not a number gives code 0; one outside 0..255 gives nothing.
    EXPECT_EQ(decoded("0000072abcdefg"), std::string("A") + '\0');
    // The second block decodes to (9999999 − 7) / 2, far above 255, so it adds nothing and only
    // "A" is left.
    EXPECT_EQ(decoded("0000072"
                      "9999999"),
              "A");
}

TEST(MarkedText, BetweenMarkers) {
    struct Case {
        std::uint8_t mode;
        std::string source;
        bool keep;
        std::uint8_t end_search;
        std::string expected;
    };
    // Mode 1 returns the inner text, mode 2 replaces it with the new text and keeps the markers,
    // and mode 3 replaces the whole marked piece. Mode 3 also matches markers regardless of case.
    // When the end marker comes first, end_search 1 finds nothing and end_search 2 still finds
    // "x". The keep flag returns the source unchanged when nothing is extracted.
    const Case cases[] = {
        {1, "a<b>x</b>c", false, 1, "x"},         {2, "a<b>x</b>c", false, 1, "a<b>N</b>c"},
        {3, "a<B>x</B>c", false, 1, "aNc"},       {4, "a<b>x</b>c", true, 1, ""},
        {1, "a</b>c<b>x</b>", false, 1, ""},      {1, "a</b>c<b>x</b>", true, 1, "a</b>c<b>x</b>"},
        {1, "a</b>c<b>x</b>", false, 2, "x"},     {1, "no markers", false, 1, ""},
        {3, "no markers", true, 2, "no markers"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tarp_zymiu(c.mode, c.source, "<b>", "</b>", "N", c.keep, c.end_search), c.expected)
            << int(c.mode) << " " << c.source;
}

TEST(MarkedText, MarkedPiecesAreDecoded) {
    const std::string a = "{coded}" + encoded("pirmas") + "{/coded}";
    // Markers are matched regardless of case.
    const std::string b = "{CODED}" + encoded("antras") + "{/Coded}";
    EXPECT_EQ(Koduotu_daliu_atkodavimas("x " + a + " y " + b + " z"), "x pirmas y antras z");

    std::string eleven;
    // Only the first ten marked pieces are decoded, and the eleventh is left encoded with its
    // markers.
    for (int i = 0; i < 11; ++i) eleven += "{coded}" + encoded(std::to_string(i)) + "{/coded};";
    EXPECT_EQ(Koduotu_daliu_atkodavimas(eleven), "0;1;2;3;4;5;6;7;8;9;{coded}" + encoded("10") + "{/coded};");
}

TEST(MarkedText, BrokenMarkerLeavesTheTextInsteadOfNothing) {
    const std::string good = "{coded}" + encoded("gerai") + "{/coded}";
    // A start marker without an end marker returns the input unchanged rather than an empty
    // string.
    EXPECT_EQ(Koduotu_daliu_atkodavimas("be pabaigos {coded}0000072"), "be pabaigos {coded}0000072");
    // An end marker that comes before the first start marker also counts as broken.
    EXPECT_EQ(Koduotu_daliu_atkodavimas("{/coded} pirma pabaiga {coded}0000072"),
              "{/coded} pirma pabaiga {coded}0000072");
    // The pieces before the broken one are decoded.
    EXPECT_EQ(Koduotu_daliu_atkodavimas(good + " {coded}0000072"), "gerai {coded}0000072");
}

}  // namespace
}  // namespace velmora
