/*
 * Writes dates as text for the store. short_date_text formats a date value by the user's
 * short-date pattern through a small pattern writer, and Datos_teksto_valymas rewrites a typed
 * date so its non-digits become the separator. Both read mDatos_skirtukas anew at each call.
 */
#include "data/date_forms.h"

#include <exception>
#include <string_view>

#include "data/module_values.h"
#include "data/text_helpers.h"
#include "platform/settings/regional.h"
#include "platform/text/text.h"

namespace velmora {

namespace {

bool is_digit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

std::size_t count_of(std::string_view s, std::string_view what) {
    // An empty search text would be found again at the same place forever, so it counts 0.
    if (what.empty()) return 0;
    std::size_t n = 0;
    // Matches do not overlap: "--" is counted once in "---".
    for (auto at = s.find(what); at != std::string_view::npos; at = s.find(what, at + what.size())) ++n;
    return n;
}

// A date written by a short-date pattern: runs of d, M (or m) and y; text in
// single quotes and every other character stand as they are.
std::string format_date(const DateTime& d, std::string_view pattern) {
    const auto p = text::decode(pattern);
    std::string out;
    for (std::size_t i = 0; i < p.size();) {
        const char32_t c = p[i];
        if (c == U'\'') {
            const std::size_t end = p.find(U'\'', i + 1);
            // An unclosed quote copies the rest of the pattern as literal text.
            out += text::encode(p.substr(i + 1, end == std::u32string::npos ? end : end - i - 1));
            i = end == std::u32string::npos ? p.size() : end + 1;
            continue;
        }
        std::size_t run = 1;
        const bool month = c == U'M' || c == U'm';
        // M and m mix into one month run, so "Mm" counts as two letters.
        while (i + run < p.size() &&
               (p[i + run] == c || (month && (p[i + run] == U'M' || p[i + run] == U'm'))))
            ++run;
        // One letter writes the number bare and two pad it to two digits: day 5 gives "5" for d
        // and "05" for dd. A year gives its last two digits for y or yy and the whole year for
        // three letters or more.
        if (c == U'd')
            out += run == 1 ? std::to_string(d.day) : padded(d.day, 2);
        else if (month)
            out += run == 1 ? std::to_string(d.month) : padded(d.month, 2);
        else if (c == U'y')
            out += run == 1   ? std::to_string(d.year % 100)
                   : run == 2 ? padded(d.year % 100, 2)
                              : std::to_string(d.year);
        else
            out += text::encode(p.substr(i, run));
        i += run;
    }
    return out;
}

}  // namespace

std::string short_date_text(const DateTime& date) {
    const std::string& sep = module_values().mDatos_skirtukas;
    try {
        return format_date(date, settings::short_date_pattern());
    } catch (const std::exception&) {
        return format_date(date, "yyyy" + sep + "MM" + sep + "dd");
    }
}

std::string Datos_teksto_valymas(const std::string& Data_t, bool Pakaitos_tf) {
    const std::string& sep = module_values().mDatos_skirtukas;
    // With "-" as the separator, "1-2-3" holds two separators and comes back unchanged, while
    // "12/3" holds none and is rewritten.
    if (!Pakaitos_tf && (leading_number(Data_t) <= 0 || count_of(Data_t, sep) > 1)) return Data_t;
    std::string out;
    for (char32_t c : text::decode(Data_t)) {
        // Decoding to code points makes each non-digit, even a multi-byte one, become a single
        // separator or "_".
        if (is_digit(c))
            out += static_cast<char>(c);
        else
            out += Pakaitos_tf ? "_" : sep;
    }
    return out;
}

}  // namespace velmora
