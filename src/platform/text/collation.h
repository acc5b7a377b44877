#pragma once
// Alphabetical order of texts as a Lithuanian reader expects it: letters
// without regard to case, in the order of the Lithuanian alphabet (a ą b c č d
// e ę ė f g h i į y j k l m n o p r s š t u ų ū v z ž, the other Latin letters
// in their usual places), a letter of another Latin alphabet as the plain
// letter it is written on ("Ł" as "L", "ß" as "ss", after the plain one when
// the texts differ by it alone), digits and punctuation before letters, any
// other character after them by its code point.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::text {

// A key whose plain comparison (std::u32string's operator<) gives that order.
std::u32string collation_key(std::string_view s);

// The same key as bytes written from `out` on, their count returned: two such
// keys compare (as std::string_view, byte by byte) as their texts do, so that
// the keys of a whole listing can stand in one block of memory. A text of n
// bytes takes at most most_collation_bytes(n).
std::size_t write_collation_bytes(std::string_view s, char* out);
// A letter outside the alphabet's table writes its base letters (four bytes
// each at most) and then itself again after a separating byte.
constexpr std::size_t most_collation_bytes(std::size_t text_bytes) {
    return text_bytes * 8 + 1;
}

// Negative, 0 or positive as a sorts before, with or after b.
int collate(std::string_view a, std::string_view b);

}  // namespace velmora::text
