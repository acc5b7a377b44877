/*
 * A reversible text coding, used to carry SQL text in the trace between {coded} and {/coded}, and
 * cutting or replacing by start and end markers. encode maps each character to a code-page byte,
 * or to an escape and three code-point bytes, and writes each code as a seven-digit block scaled
 * by its position; decode reads the blocks back with the same positions. Tarp_zymiu returns or
 * replaces what lies between two markers, and Koduotu_daliu_atkodavimas uses it to decode marked
 * pieces in place.
 */
#include "data/plain_sql/marked_text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "platform/com/variant.h"
#include "platform/text/text.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {

constexpr int kOffset = 7;
constexpr int kBlock = 7;
// Positions restart after this many blocks: 256 x 39,062 + 7 still fits in
// seven digits, so neither a code of the page nor the escape code overflows.
constexpr std::size_t kCycle = 39062;
// A block with this code announces a character outside the code page.
constexpr int kEscape = 256;

constexpr std::string_view kStart = "{coded}";
constexpr std::string_view kEnd = "{/coded}";

// Code page 1257 both ways. A byte the page leaves undefined stands for the
// character of the same number, so the mapping stays one to one.
struct CodePage {
    std::array<char32_t, 256> to_char{};
    std::unordered_map<char32_t, int> to_code;
    CodePage() {
        for (int b = 0; b < 256; ++b) {
            char32_t c = static_cast<char32_t>(b);
            try {
                const std::u32string decoded =
                    text::decode(text::from_cp1257(std::string(1, static_cast<char>(b))));
                if (decoded.size() == 1) c = decoded[0];
            } catch (const text::ConversionError&) {
            }
            to_char[static_cast<std::size_t>(b)] = c;
            // emplace keeps the first byte for a character, so if two bytes decode alike, encode
            // uses the lower one.
            to_code.emplace(c, b);
        }
    }
};

const CodePage& code_page() {
    static const CodePage page;
    return page;
}

long long position_of(std::size_t block) {
    // Example: block 1 gives 1, block 39062 gives 39062, block 39063 gives 1 again.
    return static_cast<long long>((block - 1) % kCycle + 1);
}

std::string encode(const std::string& source) {
    const CodePage& page = code_page();
    std::string out;
    std::size_t block = 0;
    const auto put = [&](int code) {
        char digits[16];
        // Example: code 65 in the third block gives 65 x 3 + 7 = 202, written "0000202"; every put
        // advances the block, so an escaped character takes four positions.
        std::snprintf(digits, sizeof digits, "%07lld", code * position_of(++block) + kOffset);
        out += digits;
    };
    for (const char32_t c : text::decode(source)) {
        const auto it = page.to_code.find(c);
        if (it != page.to_code.end()) {
            put(it->second);
        } else {
            put(kEscape);
            // The code point is split into three bytes, highest first; bits above the 24th are
            // dropped.
            put(static_cast<int>((c >> 16) & 0xff));
            put(static_cast<int>((c >> 8) & 0xff));
            put(static_cast<int>(c & 0xff));
        }
    }
    return out;
}

// The code of block number `block` (1-based); a block that is not a number
// reads as code 0.
long long code_of(std::string_view digits, std::size_t block) {
    double value = 0;
    if (!parse_number(digits, value)) return 0;
    // Rounding the quotient maps a block back to its code; a value too large to hold gives -1,
    // which decode drops.
    const double code = std::nearbyint((value - kOffset) / static_cast<double>(position_of(block)));
    return std::fabs(code) < 1e15 ? static_cast<long long>(code) : -1;
}

std::string decode(const std::string& source) {
    const CodePage& page = code_page();
    std::u32string out;
    const std::size_t blocks = (source.size() + kBlock - 1) / kBlock;
    const auto read = [&](std::size_t block) {
        return code_of(std::string_view(source).substr((block - 1) * kBlock, kBlock), block);
    };
    for (std::size_t block = 1; block <= blocks; ++block) {
        const long long code = read(block);
        if (code >= 0 && code < 256) {
            out += page.to_char[static_cast<std::size_t>(code)];
        } else if (code == kEscape && block + 3 <= blocks) {
            char32_t c = 0;
            bool whole = true;
            for (int i = 0; i < 3; ++i) {
                const long long part = read(++block);
                whole = whole && part >= 0 && part < 256;
                c = (c << 8) | static_cast<char32_t>(part & 0xff);
            }
            if (whole) out += (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) ? U'\uFFFD' : c;
        }
        // Any other code gives no character.
    }
    return text::encode(out);
}

}  // namespace

std::string Tarp_zymiu(std::uint8_t Rezimas_b, const std::string& Tekstas_t, const std::string& Pradzia_t,
                       const std::string& Pabaiga_t, const std::string& Naujas_t, bool Palikti_tf,
                       std::uint8_t Paieska_b) {
    const std::size_t s = text::find_nocase(Tekstas_t, Pradzia_t);
    const std::size_t after_start = s + text::length(Pradzia_t);
    // text positions are 1-based, 0 meaning absent. With mode 2 the end marker is sought only
    // after the start marker; otherwise from the beginning, and an end marker before the start
    // gives no match.
    const std::size_t e = Paieska_b == 2 ? text::find_nocase(Tekstas_t, Pabaiga_t, s > 0 ? after_start : 1)
                                         : text::find_nocase(Tekstas_t, Pabaiga_t);
    if (s > 0 && e > 0 && e >= s) {
        switch (Rezimas_b) {
            case 1:
                // Example with "[" and "]" in "ab[cd]ef": s = 3, after_start = 4, e = 6; mode 1
                // gives "cd", mode 2 with "X" gives "ab[X]ef", mode 3 gives "abXef".
                return e > after_start ? text::mid(Tekstas_t, after_start, e - after_start) : "";
            case 2:
                return text::left(Tekstas_t, after_start - 1) + Naujas_t + text::mid(Tekstas_t, e);
            case 3:
                return text::left(Tekstas_t, s - 1) + Naujas_t +
                       text::mid(Tekstas_t, e + text::length(Pabaiga_t));
            default:
                return "";
        }
    }
    return Palikti_tf ? Tekstas_t : "";
}

std::string Teksto_kodavimas(std::uint8_t Rezimas_b, const std::string& Tekstas_t) {
    switch (Rezimas_b) {
        case 0:
            return encode(Tekstas_t);
        case 1:
            return decode(Tekstas_t);
        default:
            return "";
    }
}

std::string Koduotu_daliu_atkodavimas(const std::string& Tekstas_t) {
    const std::string start(kStart), end(kEnd);
    std::string result = Tekstas_t;
    // Each pass replaces the first piece and its markers by the decoded text, so the next search
    // finds the next piece; at most ten are decoded.
    for (int pieces = 0; pieces < 10; ++pieces) {
        const std::size_t s = text::find_nocase(result, start);
        if (s == 0) break;
        ui::DoEvents();
        const std::size_t e = text::find_nocase(result, end);
        if (e == 0 || e < s) break;  // a broken piece: the rest stays as it is
        const std::string inside = Tarp_zymiu(1, result, start, end, "", false, 1);
        result = Tarp_zymiu(3, result, start, end, Teksto_kodavimas(1, inside), false, 1);
    }
    return result;
}

}  // namespace velmora
