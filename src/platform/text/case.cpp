/*
 * Maps single characters between upper and lower case for ASCII, Latin-1, Latin Extended-A, basic
 * Greek and Cyrillic, and leaves all others unchanged. The text functions decode UTF-8, map each
 * character and encode again; compare_nocase compares lowered characters as it reads them.
 */
#include "platform/text/text.h"

namespace velmora::text {

// Latin-1 and Latin Extended-A case pairs; the Lithuanian letters live in the latter.
char32_t upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // The division sign 0xF7 has no case. The capital of 0xFF lies outside Latin-1, at U+0178.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    // Here capitals are even and small letters odd: U+0105 gives U+0104. The dotless i, 0x131, is
    // handled just below.
    if (c >= 0x100 && c <= 0x137 && c != 0x131) return (c & 1) ? c - 1 : c;
    if (c == 0x131) return U'I';
    // In this block the parity is flipped: U+013A gives U+0139.
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
    if (c >= 0x14A && c <= 0x177) return (c & 1) ? c - 1 : c;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c : c - 1;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 32;                // Cyrillic
    // The second Cyrillic block lies 80 above its capitals: 0x450 to 0x45F map to 0x400 to 0x40F.
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

char32_t lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x137 && c != 0x130) return (c & 1) ? c : c + 1;
    if (c == 0x130) return U'i';
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return (c & 1) ? c : c + 1;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

std::string upper(std::string_view s) {
    auto u = decode(s);
    for (auto& c : u) c = upper(c);
    return encode(u);
}

std::string lower(std::string_view s) {
    auto u = decode(s);
    for (auto& c : u) c = lower(c);
    return encode(u);
}

// Character by character as decode reads them, without decoding either whole:
// every control a window adds or looks up compares its name so.
int compare_nocase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Depends on decode_at moving i and j past the character it reads.
        const char32_t p = lower(decode_at(a, i)), q = lower(decode_at(b, j));
        if (p != q) return p < q ? -1 : 1;
    }
    if (i == a.size() && j == b.size()) return 0;
    // When one text ends first, it is the smaller: "Ab" against "aBc" gives -1.
    return i == a.size() ? -1 : 1;
}

bool equal_nocase(std::string_view a, std::string_view b) {
    return compare_nocase(a, b) == 0;
}

}  // namespace velmora::text
