/*
 * Builds the bytes of UTF-16 text from UTF-8, little-endian unless asked otherwise, with the
 * byte-order mark optional, so tests can feed such files in.
 */
#pragma once
// A text as an editor saves it in "Unicode": UTF-16 with its byte-order mark.

#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace velmora::testing {

inline std::string utf16_text(std::string_view utf8, bool big_endian = false, bool marked = true) {
    // The mark is U+FEFF written in the chosen byte order.
    std::string out = marked ? (big_endian ? "\xFE\xFF" : "\xFF\xFE") : "";
    const auto put = [&](unsigned unit) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        out += big_endian ? std::string{high, low} : std::string{low, high};
    };
    for (const char32_t c : text::decode(utf8)) {
        if (c < 0x10000) {
            put(static_cast<unsigned>(c));
            continue;
        }
        // Characters above U+FFFF become a surrogate pair: for U+1F600, c - 0x10000 = 0xF600,
        // giving 0xD83D then 0xDE00.
        put(0xD800 + ((static_cast<unsigned>(c) - 0x10000) >> 10));
        put(0xDC00 + ((static_cast<unsigned>(c) - 0x10000) & 0x3FF));
    }
    return out;
}

}  // namespace velmora::testing
