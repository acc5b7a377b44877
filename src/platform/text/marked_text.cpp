/*
 * Reads a text file's bytes as UTF-8, going by their byte-order mark. from_marked_text chooses the
 * encoding from the first bytes and passes UTF-16 to from_utf16. That function joins surrogate
 * pairs into code points and encodes the result with encode.
 */
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace velmora::text {

namespace {

std::string from_utf16(std::string_view bytes, bool big_endian) {
    if (bytes.size() % 2 != 0) throw ConversionError("UTF-16 text of an odd number of bytes");
    const auto unit = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        // Builds a 16-bit unit from two bytes in the marked order; for example, 41 00 read
        // little-endian gives 0x0041.
        return static_cast<char16_t>(big_endian ? first << 8 | second : second << 8 | first);
    };
    std::u32string letters;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        const char16_t u = unit(at);
        if (u < 0xD800 || u > 0xDFFF) {
            letters += static_cast<char32_t>(u);
            continue;
        }
        // A high surrogate (D800..DBFF) needs a unit after it, so a low surrogate here, or a high
        // one in the last two bytes, stands alone.
        if (u > 0xDBFF || at + 2 >= bytes.size()) throw ConversionError("a lone UTF-16 surrogate");
        const char16_t low = unit(at + 2);
        if (low < 0xDC00 || low > 0xDFFF) throw ConversionError("a lone UTF-16 surrogate");
        // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        letters += static_cast<char32_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        at += 2;
    }
    return encode(letters);
}

}  // namespace

std::string from_marked_text(std::string_view bytes) {
    // The UTF-8 mark is only removed; the bytes after it are not checked.
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return from_utf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return from_utf16(bytes.substr(2), true);
    return std::string(bytes);
}

}  // namespace velmora::text
