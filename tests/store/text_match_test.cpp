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

}  // namespace
}  // namespace velmora::store
