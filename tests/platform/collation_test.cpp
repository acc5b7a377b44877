#include "platform/text/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace t = velmora::text;

namespace {

// The Lithuanian alphabet as a reader expects it, with the Latin letters it
// lacks (q, w, x) in their usual places.
const std::vector<std::string> kAlphabet{"a", "ą", "b", "c", "č", "d", "e", "ę", "ė", "f", "g", "h",
                                         "i", "į", "y", "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                         "s", "š", "t", "u", "ų", "ū", "v", "w", "x", "z", "ž"};

std::string upper_of(const std::string& letter) {
    static const std::vector<std::pair<std::string, std::string>> kUpper{{"ą", "Ą"}, {"č", "Č"}, {"ę", "Ę"},
                                                                         {"ė", "Ė"}, {"į", "Į"}, {"š", "Š"},
                                                                         {"ų", "Ų"}, {"ū", "Ū"}, {"ž", "Ž"}};
    for (const auto& [low, up] : kUpper)
        if (low == letter) return up;
    return std::string(1, static_cast<char>(letter[0] - 'a' + 'A'));
}

std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const std::string& a, const std::string& b) { return t::collate(a, b) < 0; });
    return texts;
}

}  // namespace

// Every letter sorts before the next one, in either case and as a word's first
// letter: swapping any two neighbours of the alphabet breaks one of the pairs.
TEST(Collation, EachLetterComesRightBeforeTheNextOfTheLithuanianAlphabet) {
    for (std::size_t i = 0; i + 1 < kAlphabet.size(); ++i) {
        const std::string& a = kAlphabet[i];
        const std::string& b = kAlphabet[i + 1];
        SCOPED_TRACE(a + " < " + b);
        EXPECT_LT(t::collate(a, b), 0);
        EXPECT_GT(t::collate(b, a), 0);
        EXPECT_LT(t::collate(upper_of(a), b), 0);
        EXPECT_LT(t::collate(a, upper_of(b)), 0);
        // The letter decides before the rest of the word does.
        EXPECT_LT(t::collate(a + "zz", b + "aa"), 0);
    }
    EXPECT_EQ(t::collate("Šarūnas", "šARŪNAS"), 0) << "letter case is no order";
}

TEST(Collation, NamesSortAsALithuanianListDoes) {
    EXPECT_EQ(
        sorted({"Žemaitis", "Zigmas",  "Šarūnas", "Sigitas", "Čepas", "Cezaris", "Dainius",
                "Ąžuolas",  "Antanas", "Ėjimas",  "Eglė",    "Ęsa",   "Yla",     "Įvaras",
                "Ignas",    "Jonas",   "Ūla",     "Ųsas",    "Urtė",  "Vytas"}),
        (std::vector<std::string>{"Antanas", "Ąžuolas", "Cezaris", "Čepas", "Dainius", "Eglė",    "Ęsa",
                                  "Ėjimas",  "Ignas",   "Įvaras",  "Yla",   "Jonas",   "Sigitas", "Šarūnas",
                                  "Urtė",    "Ųsas",    "Ūla",     "Vytas", "Zigmas",  "Žemaitis"}));
}

// A letter of another alphabet sorts with the Latin letter it is written on,
// not after "Ž"; of two texts alike but for it, the plain letter comes first.
TEST(Collation, ForeignLettersSortByTheirBaseLetter) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"Łukas", "Mantas"},  {"Lukas", "Łukas"},    {"Łukas", "Lukasas"}, {"Kowalski", "Łoś"},
        {"Müller", "Nagy"},   {"Mueller", "Müller"}, {"Émile", "Ėjimas"},  {"Ærø", "Bėda"},
        {"Ørsted", "Petras"}, {"Niño", "Nora"},      {"Dvořák", "Dvorza"}, {"Straße", "Strazdas"},
        {"Şahin", "Šarūnas"}, {"Ţepeş", "Tomas"},    {"Zoë", "Žemė"},      {"Ålesund", "Ąžuolas"},
        {"Çelik", "Čepas"},   {"Ðorđe", "Eglė"},     {"ÿ", "z"},           {"Øyvind", "Pranas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " < " + c.after);
        EXPECT_LT(t::collate(c.before, c.after), 0);
        EXPECT_GT(t::collate(c.after, c.before), 0);
    }
    EXPECT_EQ(t::collate("ŁUKAS", "łukas"), 0);
}

TEST(Collation, DigitsAndPunctuationComeBeforeLettersOtherCharactersAfter) {
    EXPECT_EQ(sorted({"Žodis", "Ωmega", "Łoś", "10", "(a)", "Alfa"}),
              (std::vector<std::string>{"(a)", "10", "Alfa", "Łoś", "Žodis", "Ωmega"}));
}

// The keys of a listing are kept as bytes: every pair of texts compares as
// the texts do, foreign letters, characters past U+FFFF and broken UTF-8
// included.
TEST(Collation, ByteKeysCompareAsTheTexts) {
    const std::vector<std::string> texts{"",           "a",          "A",       "ą",      "Ąžuolas",
                                         "Łukas",      "Lukas",      "Lukasas", "Straße", "Strasse",
                                         "Ωmega",      "Žodis",      "z",       "10",     "9",
                                         "(a)",        "a\x80",      "a\xc4",   "😀",      "😀a",
                                         "2024-01-02", "2024-01-10", "Ðorđe",   "Eglė",   "\x80\x80\x80",
                                         "ßæþĳœ",      "Ș\xff"};
    const auto bytes = [](const std::string& s) {
        std::string out(t::most_collation_bytes(s.size()), '\0');
        out.resize(t::write_collation_bytes(s, out.data()));
        return out;
    };
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            SCOPED_TRACE(a + " ? " + b);
            EXPECT_EQ(sign(bytes(a).compare(bytes(b))), sign(t::collate(a, b)));
        }
}
