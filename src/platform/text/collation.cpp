#include "platform/text/collation.h"

#include <array>

#include "platform/text/text.h"

namespace velmora::text {

namespace {

// The letters in order; the base of every weight lies above all ASCII
// characters that are not letters, so digits and punctuation come first.
constexpr std::u32string_view kAbecele = U"aąbcčdeęėfghiįyjklmnopqrsštuųūvwxzž";
constexpr char32_t kRaidziu_pradzia = 0x80;
constexpr char32_t kKitu_pradzia = kRaidziu_pradzia + 0x40;

char32_t weight(char32_t c) {
    const char32_t folded = lower(c);
    const std::size_t at = kAbecele.find(folded);
    if (at != std::u32string_view::npos) return kRaidziu_pradzia + static_cast<char32_t>(at);
    if (folded < 0x80) return folded;
    return kKitu_pradzia + folded;
}

// Most of a text is ASCII: its weights are looked up, not searched for.
const std::array<char32_t, 0x80>& ascii_weights() {
    static const std::array<char32_t, 0x80> table = [] {
        std::array<char32_t, 0x80> t{};
        for (char32_t c = 0; c < 0x80; ++c) t[c] = weight(c);
        return t;
    }();
    return table;
}

}  // namespace

std::u32string collation_key(std::string_view s) {
    const auto& ascii = ascii_weights();
    std::u32string key = decode(s);
    for (char32_t& c : key) c = c < 0x80 ? ascii[c] : weight(c);
    return key;
}

int collate(std::string_view a, std::string_view b) {
    return collation_key(a).compare(collation_key(b));
}

}  // namespace velmora::text
