/*
 * Implements the pattern helpers. like_match compares lower-cased code points with a backtracking
 * wildcard scan. The other helpers inspect or rewrite a pattern so that the SQL engine can narrow
 * the candidates before like_match decides.
 */
#include "store/text_match.h"

#include "platform/text/text.h"

namespace velmora::store {

std::string like_pattern(std::string_view pattern, Engine engine) {
    if (engine == Engine::Sqlite) return std::string(pattern);
    return text::replace_all(pattern, "\\", "\\\\");
}

bool like_match(std::string_view pattern, std::string_view text) {
    const std::u32string p = text::decode(text::lower(pattern));
    const std::u32string t = text::decode(text::lower(text));
    // Greedy scan; on a mismatch the last "%" takes one character more.
    std::size_t pi = 0, ti = 0;
    std::size_t star = std::u32string::npos, star_t = 0;
    // Pattern "a%c" on "abxc": "%" is noted at text index 1, then "c" fails on "b" and on "x",
    // each time starting one character later, until it meets "c" and both ends are reached.
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == U'%') {
            star = pi++;
            star_t = ti;
        } else if (pi < p.size() && (p[pi] == U'_' || p[pi] == t[ti])) {
            ++pi;
            ++ti;
        } else if (star != std::u32string::npos) {
            pi = star + 1;
            ti = ++star_t;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'%') ++pi;
    return pi == p.size();
}

bool matches_all(std::string_view pattern) {
    return pattern.find_first_not_of('%') == std::string_view::npos;
}

bool has_trigram(std::string_view pattern) {
    int run = 0;
    for (const char32_t c : text::decode(pattern)) {
        run = c == U'%' || c == U'_' ? 0 : run + 1;
        if (run == 3) return true;
    }
    return false;
}

std::string unfolded_pattern(std::string_view folded) {
    std::string out;
    for (const char32_t c : text::decode(folded)) {
        // ASCII characters other than letters are kept, so "%", "_" and digits survive: "ąb%1"
        // becomes "__%1".
        const bool plain = c < 0x80 && !(c >= U'a' && c <= U'z') && !(c >= U'A' && c <= U'Z');
        out += plain ? static_cast<char>(c) : '_';
    }
    return out;
}

}  // namespace velmora::store
