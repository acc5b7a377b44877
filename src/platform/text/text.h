#pragma once
// UTF-8 text as the system's routines see it: lengths, positions and cuts count
// characters, not bytes; letter case folds the Lithuanian letters and the rest of
// Latin-1 and Latin Extended-A. Positions are 1-based where the routines that use
// them are (mid, find), as in the original's string functions.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::text {

inline constexpr std::size_t npos = static_cast<std::size_t>(-1);

// Decoding never fails: a byte that does not start a valid sequence reads as
// U+FFFD and counts as one character.
std::u32string decode(std::string_view s);
// The character at byte `i` (i < s.size()), moving `i` past it, as decode reads it.
char32_t decode_at(std::string_view s, std::size_t& i);
std::string encode(std::u32string_view s);
std::string encode(char32_t c);
bool is_valid_utf8(std::string_view s);

std::size_t length(std::string_view s);
std::string left(std::string_view s, std::size_t n);
std::string right(std::string_view s, std::size_t n);
// Characters from 1-based position `start`; a start past the end gives "".
std::string mid(std::string_view s, std::size_t start, std::size_t n = npos);
// 1-based character position of `needle` at or after `start`, 0 when absent.
// An empty needle is found at `start` (when start <= length + 1).
std::size_t find(std::string_view haystack, std::string_view needle, std::size_t start = 1);
std::size_t find_nocase(std::string_view haystack, std::string_view needle, std::size_t start = 1);
// 1-based position of the last occurrence, 0 when absent.
std::size_t rfind(std::string_view haystack, std::string_view needle);

// Blanks (U+0020) only: tabs and line feeds stay.
std::string trim(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);

char32_t upper(char32_t c);
char32_t lower(char32_t c);
std::string upper(std::string_view s);
std::string lower(std::string_view s);
// Only A-Z lowered, byte by byte: for names the system itself defines (keys, part names).
std::string lower_ascii(std::string_view s);
// Compares after folding case; <0, 0, >0 by code point.
int compare_nocase(std::string_view a, std::string_view b);
bool equal_nocase(std::string_view a, std::string_view b);

std::string replace_all(std::string_view s, std::string_view from, std::string_view to);
// The parts between the occurrences of `separator`, empty parts included; an
// empty separator leaves the text whole.
std::vector<std::string> split(std::string_view s, std::string_view separator);
// `n` copies of `s`.
std::string repeat(std::string_view s, std::size_t n);

// Code page 1257 (Baltic) at file boundaries. Text that has no form in the other
// encoding is an error, never a silent loss.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
std::string to_cp1257(std::string_view utf8);
std::string from_cp1257(std::string_view bytes);

// A text file's bytes as a person's editor saved them, in UTF-8: UTF-8's
// byte-order mark dropped, and UTF-16 that starts with its byte-order mark
// (an editor's "Unicode", either byte order) decoded; any other bytes as they
// are. Marked UTF-16 that does not decode (an odd length, a lone surrogate)
// is a ConversionError.
std::string from_marked_text(std::string_view bytes);

}  // namespace velmora::text
