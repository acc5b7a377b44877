#include "platform/text/collation.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/text/text.h"

namespace velmora::text {

namespace {

// The letters in order; the base of every weight lies above all ASCII
// characters that are not letters, so digits and punctuation come first.
constexpr std::u32string_view kAbecele = U"aąbcčdeęėfghiįyjklmnopqrsštuųūvwxzž";
constexpr char32_t kRaidziu_pradzia = 0x80;
constexpr char32_t kKitu_pradzia = kRaidziu_pradzia + 0x40;

// Letters of other Latin alphabets (lower case) and the plain letters they
// sort as: a reader looks for "Łukas" among the L's, not after "Ž".
struct Base_letter {
    char32_t letter;
    std::u32string_view base;
};
// clang-format off
constexpr std::array<Base_letter, 92> kSvetimos{{
    {U'ß', U"ss"}, {U'à', U"a"}, {U'á', U"a"}, {U'â', U"a"}, {U'ã', U"a"}, {U'ä', U"a"}, {U'å', U"a"},
    {U'æ', U"ae"}, {U'ç', U"c"}, {U'è', U"e"}, {U'é', U"e"}, {U'ê', U"e"}, {U'ë', U"e"}, {U'ì', U"i"},
    {U'í', U"i"}, {U'î', U"i"}, {U'ï', U"i"}, {U'ð', U"d"}, {U'ñ', U"n"}, {U'ò', U"o"}, {U'ó', U"o"},
    {U'ô', U"o"}, {U'õ', U"o"}, {U'ö', U"o"}, {U'ø', U"o"}, {U'ù', U"u"}, {U'ú', U"u"}, {U'û', U"u"},
    {U'ü', U"u"}, {U'ý', U"y"}, {U'þ', U"th"}, {U'ÿ', U"y"}, {U'ā', U"a"}, {U'ă', U"a"}, {U'ć', U"c"},
    {U'ĉ', U"c"}, {U'ċ', U"c"}, {U'ď', U"d"}, {U'đ', U"d"}, {U'ē', U"e"}, {U'ĕ', U"e"}, {U'ě', U"e"},
    {U'ĝ', U"g"}, {U'ğ', U"g"}, {U'ġ', U"g"}, {U'ģ', U"g"}, {U'ĥ', U"h"}, {U'ħ', U"h"}, {U'ĩ', U"i"},
    {U'ī', U"i"}, {U'ĭ', U"i"}, {U'ı', U"i"}, {U'ĳ', U"ij"}, {U'ĵ', U"j"}, {U'ķ', U"k"}, {U'ĸ', U"k"},
    {U'ĺ', U"l"}, {U'ļ', U"l"}, {U'ľ', U"l"}, {U'ŀ', U"l"}, {U'ł', U"l"}, {U'ń', U"n"}, {U'ņ', U"n"},
    {U'ň', U"n"}, {U'ŉ', U"n"}, {U'ŋ', U"n"}, {U'ō', U"o"}, {U'ŏ', U"o"}, {U'ő', U"o"}, {U'œ', U"oe"},
    {U'ŕ', U"r"}, {U'ŗ', U"r"}, {U'ř', U"r"}, {U'ś', U"s"}, {U'ŝ', U"s"}, {U'ş', U"s"}, {U'ţ', U"t"},
    {U'ť', U"t"}, {U'ŧ', U"t"}, {U'ũ', U"u"}, {U'ŭ', U"u"}, {U'ů', U"u"}, {U'ű', U"u"}, {U'ŵ', U"w"},
    {U'ŷ', U"y"}, {U'ź', U"z"}, {U'ż', U"z"}, {U'ſ', U"s"},
    // Romanian S and T with a comma below, whose letter case is not folded.
    {U'\u0218', U"s"}, {U'\u0219', U"s"}, {U'\u021A', U"t"}, {U'\u021B', U"t"},
}};
// clang-format on
static_assert(std::is_sorted(kSvetimos.begin(), kSvetimos.end(),
                             [](const Base_letter& a, const Base_letter& b) { return a.letter < b.letter; }));

const Base_letter* base_letter(char32_t folded) {
    const auto at = std::lower_bound(kSvetimos.begin(), kSvetimos.end(), folded,
                                     [](const Base_letter& b, char32_t c) { return b.letter < c; });
    return at != kSvetimos.end() && at->letter == folded ? &*at : nullptr;
}

char32_t weight(char32_t folded) {
    const std::size_t at = kAbecele.find(folded);
    if (at != std::u32string_view::npos) return kRaidziu_pradzia + static_cast<char32_t>(at);
    if (folded < 0x80) return folded;
    return kKitu_pradzia + folded;
}

// Most of a text is ASCII: its weights are looked up, not searched for.
const std::array<char32_t, 0x80>& ascii_weights() {
    static const std::array<char32_t, 0x80> table = [] {
        std::array<char32_t, 0x80> t{};
        for (char32_t c = 0; c < 0x80; ++c) t[c] = weight(lower(c));
        return t;
    }();
    return table;
}

// A weight as bytes: below 0xF0 one byte, any other 0xF0 and three bytes
// big-endian, so that the bytes compare as the weights do.
void put_weight(char32_t w, char*& out) {
    if (w < 0xF0) {
        *out++ = static_cast<char>(w);
        return;
    }
    *out++ = static_cast<char>(0xF0);
    *out++ = static_cast<char>((w >> 16) & 0xFF);
    *out++ = static_cast<char>((w >> 8) & 0xFF);
    *out++ = static_cast<char>(w & 0xFF);
}

}  // namespace

// The weights of the letters, and only when a foreign letter was weighed as
// its base, a 0 and the folded text: of two texts alike but for such a letter
// the plain one comes first, and the order stays total.
std::u32string collation_key(std::string_view s) {
    const auto& ascii = ascii_weights();
    const std::u32string text = decode(s);
    std::u32string key;
    key.reserve(text.size());
    bool foreign = false;
    for (const char32_t c : text) {
        if (c < 0x80) {
            key.push_back(ascii[c]);
            continue;
        }
        const char32_t folded = lower(c);
        if (const Base_letter* b = base_letter(folded)) {
            for (const char32_t plain : b->base) key.push_back(weight(plain));
            foreign = true;
        } else {
            key.push_back(weight(folded));
        }
    }
    if (foreign) {
        key.push_back(0);
        for (const char32_t c : text) key.push_back(lower(c));
    }
    return key;
}

// The weights of the letters of the Latin alphabets' first pages (all of
// Lithuanian's among them), worked out once: a title is keyed at the cost of
// a look-up per letter.
struct Weighed {
    std::array<char32_t, 2> weights{};
    std::uint8_t count = 0;
    bool foreign = false;  // weighed as its base letters
};
constexpr char32_t kWeighedEnd = 0x250;

const std::array<Weighed, kWeighedEnd>& weighed_letters() {
    static const std::array<Weighed, kWeighedEnd> table = [] {
        std::array<Weighed, kWeighedEnd> t{};
        for (char32_t c = 0; c < kWeighedEnd; ++c) {
            Weighed& w = t[c];
            const char32_t folded = lower(c);
            const Base_letter* b = base_letter(folded);
            if (!b) {
                w.weights[w.count++] = weight(folded);
                continue;
            }
            for (const char32_t plain : b->base) w.weights[w.count++] = weight(plain);
            w.foreign = true;
        }
        return t;
    }();
    return table;
}

// As collation_key, weight by weight, without decoding the text first.
std::size_t write_collation_bytes(std::string_view s, char* const to) {
    const auto& ascii = ascii_weights();
    const auto& letters = weighed_letters();
    char* out = to;
    bool foreign = false;
    for (std::size_t i = 0; i < s.size();) {
        // A run of ASCII, a byte of weight each (every ASCII weight is below 0xF0).
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            *out++ = static_cast<char>(ascii[static_cast<unsigned char>(s[i++])]);
            continue;
        }
        const char32_t c = decode_at(s, i);
        if (c < kWeighedEnd) {
            const Weighed& w = letters[c];
            for (std::uint8_t k = 0; k < w.count; ++k) put_weight(w.weights[k], out);
            foreign = foreign || w.foreign;
            continue;
        }
        const char32_t folded = lower(c);
        if (const Base_letter* b = base_letter(folded)) {
            for (const char32_t plain : b->base) put_weight(weight(plain), out);
            foreign = true;
        } else {
            put_weight(weight(folded), out);
        }
    }
    if (foreign) {
        put_weight(0, out);
        for (std::size_t i = 0; i < s.size();) put_weight(lower(decode_at(s, i)), out);
    }
    return static_cast<std::size_t>(out - to);
}

int collate(std::string_view a, std::string_view b) {
    return collation_key(a).compare(collation_key(b));
}

}  // namespace velmora::text
