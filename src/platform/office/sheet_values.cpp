/*
 * Converts between SpreadsheetML's stored forms and values. It handles serial day numbers and
 * DateTime under the 1900 and 1904 systems, number formats that show dates, numbers as text for
 * the file and for display, ISO dates, and the _xHHHH_ escapes of strings. Dates go through
 * day_number and date_of_day_number, counted from two precomputed epoch day numbers. The 1900
 * branches move serials 1 to 59 by a day and map serial 60 onto the 28th. encode_escapes guards
 * literal "_xHHHH" text so that decode_escapes gives it back unchanged.
 */
#include "platform/office/sheet_values.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/office/error.h"
#include "platform/text/text.h"

namespace velmora::office::sheet {

namespace {

// Counting from the 30th makes serial n from 61 upward equal epoch_1900 + n; serial 61 lands on 1
// March 1900.
const long epoch_1900 = static_cast<long>(day_number(DateTime{1899, 12, 30}));
const long epoch_1904 = static_cast<long>(day_number(DateTime{1904, 1, 1}));

bool is_hex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// "_xHHHH", which a "_" after it makes an escape.
bool is_escape_head_at(std::string_view s, std::size_t i) {
    return i + 6 <= s.size() && s[i] == '_' && s[i + 1] == 'x' && is_hex(s[i + 2]) && is_hex(s[i + 3]) &&
           is_hex(s[i + 4]) && is_hex(s[i + 5]);
}

bool is_escape_at(std::string_view s, std::size_t i) {
    return is_escape_head_at(s, i) && i + 7 <= s.size() && s[i + 6] == '_';
}

// XML cannot hold control characters, and its readers turn a CR into a LF.
bool is_escaped(char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n';
}

}  // namespace

std::optional<DateTime> serial_to_date(double serial, bool date1904) {
    // The fraction is rounded to whole seconds, and a full day carries over: 1.9999999 gives 86400
    // seconds, so days becomes 2 and seconds 0.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466) return std::nullopt;  // up to 9999-12-31
    long days = static_cast<long>(std::floor(serial));
    long seconds = std::lround((serial - static_cast<double>(days)) * 86400.0);
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    // Serials 1 to 59 get one extra day, since the epoch is two days before serial 1. Serial 1
    // becomes epoch + 2, which is 1 January 1900. Serial 59 becomes epoch + 60.
    long day_number;
    if (date1904)
        day_number = epoch_1904 + days;
    else if (days == 0)
        day_number = epoch_1900;  // a time of day alone
    else if (days < 60)
        day_number = epoch_1900 + days + 1;
    else if (days == 60)
        day_number = epoch_1900 + 60;  // the phantom 1900-02-29 reads as the 28th
    else
        day_number = epoch_1900 + days;
    // 0.75 of a day is 64800 seconds, which gives 18:00:00.
    DateTime out = date_of_day_number(day_number);
    out.hour = static_cast<int>(seconds / 3600);
    out.minute = static_cast<int>(seconds / 60 % 60);
    out.second = static_cast<int>(seconds % 60);
    return out;
}

double date_to_serial(const DateTime& date, bool date1904) {
    long day_number = static_cast<long>(velmora::day_number(date));
    double time = (date.hour * 3600.0 + date.minute * 60.0 + date.second) / 86400.0;
    long serial;
    if (date1904) {
        serial = day_number - epoch_1904;
    } else {
        serial = day_number - epoch_1900;
        // Undoes the shift in serial_to_date: a day difference of 2 gives serial 1, 60 gives 59,
        // and 61 and later stay as they are.
        if (serial > 0 && serial < 61) serial -= 1;  // before the phantom day
    }
    // With the 1904 system, every date before that epoch throws. The time adds a fraction: 12:00
    // one day after the epoch gives 1.5.
    if (serial < 0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.year, date.month, date.day);
        throw Error(Error::Kind::Argument,
                    std::string("The date ") + buf + " is before the workbook's first date");
    }
    return static_cast<double>(serial) + time;
}

bool is_date_format(int id, std::string_view code) {
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    // A built-in id below 164 outside the ranges above is not a date when it has no code.
    // Otherwise only the first ";" section is scanned.
    if (id < 164 && code.empty()) return false;
    std::string_view section = code.substr(0, code.find(';'));
    // Quoted text and the character after "\", "_" or "*" are skipped. Inside brackets, only
    // elapsed-time sections made of h, m and s count; "[Red]" is skipped. Any other y, m, d, h or
    // s makes a date: "yyyy-mm-dd" is one and "0.00" is not. An unclosed quote or bracket ends the
    // scan.
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '"') {
            auto close = section.find('"', i + 1);
            if (close == std::string_view::npos) break;
            i = close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;  // an escaped character, a padding or a fill character
        } else if (c == '[') {
            auto close = section.find(']', i + 1);
            if (close == std::string_view::npos) break;
            std::string inner = text::lower(section.substr(i + 1, close - i - 1));
            if (!inner.empty() && inner.find_first_not_of("hms") == std::string::npos) return true;  // [h]:mm
            i = close;
        } else {
            char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower == 'y' || lower == 'm' || lower == 'd' || lower == 'h' || lower == 's') return true;
        }
    }
    return false;
}

// to_chars without a format gives the shortest text that reads back to the same double, always
// with ".": 0.1 gives "0.1".
std::string number_text(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// Integers below 1e15 are printed fixed with no decimals, so 3.0 gives "3". Everything else gets
// 15 significant digits, so 0.1 + 0.2 gives "0.3".
std::string display_number(double value) {
    char buf[64];
    auto r = std::fabs(value) < 1e15 && value == std::floor(value)
                 ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 0)
                 : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

std::optional<double> parse_number(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // from_chars does not accept a leading "+", so one is dropped here. The whole trimmed text
    // must be consumed: "12abc", "" and "  " give none.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double value = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<DateTime> parse_iso_date(std::string_view s) {
    DateTime d;
    int consumed = 0;
    // The copy supplies the terminator sscanf needs. %n stores how many characters the date took.
    std::string text(s);
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &d.year, &d.month, &d.day, &consumed) != 3)
        return std::nullopt;
    if (static_cast<std::size_t>(consumed) < text.size() && text[consumed] == 'T')
        std::sscanf(text.c_str() + consumed, "T%2d:%2d:%2d", &d.hour, &d.minute, &d.second);
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return std::nullopt;
    return d;
}

std::string decode_escapes(std::string_view s) {
    // Text with no "_x" is returned unchanged.
    if (s.find("_x") == std::string_view::npos) return std::string(s);
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Each complete seven-character escape becomes its code point in UTF-8, so "A_x000D_B"
        // gives A, CR, B. The i += 6 plus the loop's increment steps past the escape.
        if (is_escape_at(s, i)) {
            char32_t c = static_cast<char32_t>(std::stoul(std::string(s.substr(i + 2, 4)), nullptr, 16));
            out += text::encode(c);
            i += 6;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string encode_escapes(std::string_view s) {
    // Decoding and re-encoding first makes sure the output is valid UTF-8 before any escaping.
    std::string safe = text::encode(text::decode(s));  // mends invalid UTF-8
    std::string out;
    for (std::size_t i = 0; i < safe.size(); ++i) {
        const char c = safe[i];
        // A literal "_xHHHH" keeps its underscore when what follows it in the
        // stored text, a "_" or an escaped character, would make it an escape.
        if (is_escape_head_at(safe, i) && i + 6 < safe.size() &&
            (safe[i + 6] == '_' || is_escaped(safe[i + 6]))) {
            out += "_x005F_";
        } else if (is_escaped(c)) {
            char buf[8];
            // A CR becomes "_x000D_". buf[8] holds the seven characters plus the terminator.
            std::snprintf(buf, sizeof buf, "_x%04X_", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace velmora::office::sheet
