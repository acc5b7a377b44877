// The LIKE patterns of the clients, matched with Lithuanian letters folded.

#include <gtest/gtest.h>

#include "store/text_match.h"

namespace velmora::store {
namespace {

TEST(TextMatch, PatternsMatchAsLikeWithLetterCaseFolded) {
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
    };
    const Case cases[] = {
        {"%2024%", "2023,2024,2025", true},
        {"%2024%", "2023,2025", false},
        {"%%", "", true},
        {"%2024", "2024", true},
        {"%2024", "2024,2025", false},
        {"2024", "2024", true},
        {"", "", true},
        {"", "x", false},
        {"%", "bet kas", true},
        {"_024", "2024", true},
        {"_024", "024", false},
        {"%ŠAKA%", "ąžuolo šaka", true},
        {"Ą_", "ąž", true},
        {"%a%b%c", "xaxbxcxc", true},
        {"%a%b%c", "xaxbx", false},
        {"1.2", "1x2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(like_match(c.pattern, c.text), c.matches) << c.pattern << " / " << c.text;
}

// Three letters in a row, counted as characters: what a trigram index can look up.
TEST(TextMatch, ATrigramIsThreeCharactersInARowOutsideTheWildcards) {
    const struct {
        const char* pattern;
        bool trigram;
    } cases[] = {
        {"%abc%", true}, {"%ab%c%", false}, {"a_bc_d", false}, {"%ąčę%", true}, {"%ą_č%", false},
        {"ab", false},   {"", false},       {"%%%", false},    {"__abc", true},
    };
    for (const auto& c : cases) EXPECT_EQ(has_trigram(c.pattern), c.trigram) << c.pattern;
}

// The pattern a text is matched against before it is folded: every letter
// open, so that it passes whatever the case of its letters; the same pattern
// where there is no letter (a number).
TEST(TextMatch, TheUnfoldedPatternLeavesEveryLetterOpen) {
    const struct {
        const char* folded;
        const char* unfolded;
        const char* text;  // matches the folded pattern, folded
    } cases[] = {
        {"%1234%", "%1234%", "1-1234"},
        {"%7-šį.%", "%7-__.%", "007-ŠĮ.2"},
        {"%dėl%asm_nų", "%___%______", "DĖL ATSAKINGŲ ASMENŲ"},
        {"%a\\b%", "%_\\_%", "A\\B"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unfolded_pattern(c.folded), c.unfolded) << c.folded;
        EXPECT_TRUE(like_match(c.folded, c.text)) << c.folded;
        EXPECT_TRUE(like_match(c.unfolded, c.text)) << c.unfolded;
    }
}

}  // namespace
}  // namespace velmora::store
