/*
 * Writes a date in the regional short date pattern, followed by the time in 24-hour form with
 * seconds when the date has one.
 */
#include <cstdio>
#include <string_view>

#include "platform/settings/regional.h"

namespace velmora::settings {

namespace {
std::string digits(int value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}
}  // namespace

std::string general_date_text(const DateTime& t) {
    const std::string pattern = short_date_pattern();
    std::string out;
    std::size_t i = 0;
    // take consumes the token only when it stands at i. Longer tokens are tried first, so MM gives
    // 03 for month 3, while a single M gives 3.
    const auto take = [&](std::string_view token) {
        if (std::string_view(pattern).substr(i, token.size()) != token) return false;
        i += token.size();
        return true;
    };
    while (i < pattern.size()) {
        if (take("yyyy")) {
            out += digits(t.year, 4);
        } else if (take("yy")) {
            // yy keeps the last two digits of the year.
            out += digits(t.year % 100, 2);
        } else if (take("MM")) {
            out += digits(t.month, 2);
        } else if (take("M")) {
            out += std::to_string(t.month);
        } else if (take("dd")) {
            out += digits(t.day, 2);
        } else if (take("d")) {
            out += std::to_string(t.day);
        } else {
            // Any other character of the pattern, such as a separator, is copied unchanged.
            out += pattern[i++];
        }
    }
    if (t.has_time()) out += " " + digits(t.hour, 2) + ":" + digits(t.minute, 2) + ":" + digits(t.second, 2);
    return out;
}

}  // namespace velmora::settings
