/*
 * Builds the UTF-8 routines on one decoder, next, which reads a character at a byte offset and
 * moves past it. Any malformed byte becomes U+FFFD and is consumed alone, so decoding resumes at
 * the next byte. length and offset_of walk the text with next, so left, right and mid take time in
 * proportion to the bytes walked. find, find_nocase and rfind decode whole texts into UTF-32 and
 * search there; trimming, replacing, splitting and repeating work on bytes.
 */
#include "platform/text/text.h"

namespace velmora::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one character at `i`, advancing `i`; invalid input yields U+FFFD for one byte.
char32_t next(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // The lead byte's high bits give the number of continuation bytes and its low bits the top of
    // the code point. min is the smallest value that length may encode, so overlong forms can be
    // rejected below.
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // The sequence runs past the end of the text; for example, a lead byte E2 as the last-but-one
    // byte needs two more bytes but has one.
    if (i + extra >= s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // For example, C0 80 decodes to 0, which is below min 0x80 and so is overlong; surrogates and
    // values above U+10FFFF are refused too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}

// Byte offset of the character with 0-based index `n` (or s.size()).
std::size_t offset_of(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    // Stops at s.size() when n goes past the end, so a count that is out of range gives the whole
    // text.
    while (n > 0 && i < s.size()) {
        next(s, i);
        --n;
    }
    return i;
}

}  // namespace

std::u32string decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) out.push_back(next(s, i));
    return out;
}

char32_t decode_at(std::string_view s, std::size_t& i) {
    return next(s, i);
}

std::string encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string encode(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) out += encode(c);
    return out;
}

bool is_valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        // An error consumes one byte and a real U+FFFD consumes three, which tells the two apart.
        if (next(s, i) == kReplacement) {
            // A genuine U+FFFD is three bytes EF BF BD.
            if (!(i - at == 3 && s.substr(at, 3) == "\xEF\xBF\xBD")) return false;
        }
    }
    return true;
}

std::size_t length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) next(s, i);
    return n;
}

std::string left(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, offset_of(s, n)));
}

std::string right(std::string_view s, std::size_t n) {
    const std::size_t len = length(s);
    if (n >= len) return std::string(s);
    return std::string(s.substr(offset_of(s, len - n)));
}

std::string mid(std::string_view s, std::size_t start, std::size_t n) {
    if (start == 0) start = 1;
    const std::size_t from = offset_of(s, start - 1);
    // from reaches s.size() when start is past the last character.
    if (from >= s.size()) return {};
    const std::string_view rest = s.substr(from);
    if (n == npos) return std::string(rest);
    return std::string(rest.substr(0, offset_of(rest, n)));
}

namespace {
std::size_t find_in(const std::u32string& h, const std::u32string& n, std::size_t start) {
    if (start == 0) start = 1;
    // start may be one past the end, where only an empty needle matches; for example, a
    // 3-character haystack, start 4 and an empty needle give 4.
    if (start > h.size() + 1) return 0;
    const auto at = h.find(n, start - 1);
    return at == std::u32string::npos ? 0 : at + 1;
}
std::u32string fold(std::string_view s) {
    std::u32string u = decode(s);
    for (auto& c : u) c = lower(c);
    return u;
}
}  // namespace

std::size_t find(std::string_view haystack, std::string_view needle, std::size_t start) {
    return find_in(decode(haystack), decode(needle), start);
}

std::size_t find_nocase(std::string_view haystack, std::string_view needle, std::size_t start) {
    return find_in(fold(haystack), fold(needle), start);
}

std::size_t rfind(std::string_view haystack, std::string_view needle) {
    const auto h = decode(haystack);
    // An empty needle gives length + 1, because rfind of an empty string returns the size.
    const auto at = h.rfind(decode(needle));
    return at == std::u32string::npos ? 0 : at + 1;
}

std::string ltrim(std::string_view s) {
    const auto at = s.find_first_not_of(' ');
    return at == std::string_view::npos ? std::string() : std::string(s.substr(at));
}

std::string rtrim(std::string_view s) {
    const auto at = s.find_last_not_of(' ');
    return at == std::string_view::npos ? std::string() : std::string(s.substr(0, at + 1));
}

std::string trim(std::string_view s) {
    return rtrim(ltrim(s));
}

std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string replace_all(std::string_view s, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position without advancing.
    if (from.empty()) return std::string(s);
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        const auto at = s.find(from, pos);
        if (at == std::string_view::npos) break;
        out.append(s.substr(pos, at - pos));
        out.append(to);
        // Matches are searched after each replacement and never inside it; for example, "aa"
        // replaced by "b" in "aaa" gives "ba".
        pos = at + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::vector<std::string> split(std::string_view s, std::string_view separator) {
    std::vector<std::string> parts;
    if (separator.empty()) return {std::string(s)};
    std::size_t from = 0;
    for (auto at = s.find(separator); at != std::string_view::npos; at = s.find(separator, from)) {
        parts.emplace_back(s.substr(from, at - from));
        from = at + separator.size();
    }
    // The last part is added even when it is empty, so "a," splits into "a" and "".
    parts.emplace_back(s.substr(from));
    return parts;
}

std::string repeat(std::string_view s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t k = 0; k < n; ++k) out.append(s);
    return out;
}

}  // namespace velmora::text
