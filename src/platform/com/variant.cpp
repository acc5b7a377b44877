/*
 * Converts Variant values between types, with shared helpers for reading numbers from text,
 * rounding, formatting, and turning dates into day numbers and back. Each to_ method switches on
 * the held type; Null raises error 94 in most of them, and an object where it is not accepted
 * raises error 13. A date's number is its days from the epoch defined here plus the time as a
 * fraction of a day, and to_date inverts that.
 */
#include "platform/com/variant.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/com/date_text.h"
#include "platform/text/text.h"

namespace velmora {

namespace {
[[noreturn]] void type_mismatch() {
    throw VariantError(13, "Type mismatch");
}
[[noreturn]] void invalid_null() {
    throw VariantError(94, "Invalid use of Null");
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the number at the start of `s` (sign, digits, ".", digits, exponent); 0 when none.
std::size_t number_prefix(std::string_view s) {
    std::size_t i = 0;
    // "-12.5e3x" gives 7; an exponent without digits is not taken, so "3e" gives 1, and a lone "."
    // gives 0.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t digits_from = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    bool any = i > digits_from;
    if (i < s.size() && s[i] == '.') {
        ++i;
        const std::size_t frac_from = i;
        while (i < s.size() && is_digit(s[i])) ++i;
        any = any || i > frac_from;
    }
    if (!any) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t exp_from = j;
        while (j < s.size() && is_digit(s[j])) ++j;
        if (j > exp_from) i = j;
    }
    return i;
}

double to_number(std::string_view s) {
    // strtod needs a NUL-terminated text, which a string_view need not be, so it is copied first.
    return std::strtod(std::string(s).c_str(), nullptr);
}
}  // namespace

double leading_number(std::string_view s) {
    std::size_t start = 0;
    // Only space, tab, newline and carriage return are skipped; text after the number is ignored,
    // so "  42abc" gives 42 and "abc" gives 0.
    while (start < s.size() && (s[start] == ' ' || s[start] == '\t' || s[start] == '\n' || s[start] == '\r'))
        ++start;
    s = s.substr(start);
    const std::size_t n = number_prefix(s);
    return n == 0 ? 0.0 : to_number(s.substr(0, n));
}

bool parse_number(std::string_view s, double& out) {
    const std::string t = text::trim(s);
    const std::size_t n = number_prefix(t);
    // The trimmed text must be one number and nothing else: "0x10" has a prefix of 1 and is
    // refused.
    if (n == 0 || n != t.size()) return false;
    out = to_number(t);
    return true;
}

std::int32_t round_to_long(double v) {
    if (std::isnan(v)) throw VariantError(6, "Overflow");
    // So 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(v);  // the default mode rounds halves to even
    // The range is checked after rounding, so 2147483647.4 still fits.
    if (r < -2147483648.0 || r > 2147483647.0) throw VariantError(6, "Overflow");
    return static_cast<std::int32_t>(r);
}

std::string format_number(double v) {
    // Whole numbers below 1e15 print with no decimal part; others use 15 significant digits, so
    // 0.1 gives "0.1" and 1e20 gives "1e+20".
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

std::int32_t Variant::to_long() const {
    switch (type()) {
        case Type::Empty:
            return 0;
        case Type::Null:
            invalid_null();
        case Type::Long:
            return std::get<std::int32_t>(value_);
        case Type::Double:
            return round_to_long(std::get<double>(value_));
        case Type::Bool:
            // True is -1, all bits set, and False 0.
            return std::get<bool>(value_) ? -1 : 0;
        case Type::String: {
            double d = 0;
            if (!parse_number(std::get<std::string>(value_), d)) type_mismatch();
            return round_to_long(d);
        }
        case Type::Date:
            // A date's serial number is rounded, so a time past noon moves to the next day's
            // number.
            return round_to_long(to_double());
        case Type::Object:
            type_mismatch();
    }
    type_mismatch();
}

namespace {
// The original's date epoch, 1899-12-30, as a day number.
constexpr long kEpoch = -25569;
}  // namespace

// Howard Hinnant's days-from-civil and its inverse.
std::int64_t day_number(const DateTime& date) {
    std::int64_t y = date.year;
    const unsigned m = static_cast<unsigned>(date.month), d = static_cast<unsigned>(date.day);
    // Months are counted from March so that February, with its leap day, ends the year; January
    // and February move into the previous such year.
    y -= m <= 2;
    // era rounds toward minus infinity for negative years, which plain division would not.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

DateTime date_of_day_number(std::int64_t days) {
    // The inverse of day_number over the same March-based years.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    DateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (t.month <= 2));
    return t;
}

double Variant::to_double() const {
    switch (type()) {
        case Type::Empty:
            return 0;
        case Type::Null:
            invalid_null();
        case Type::Long:
            return std::get<std::int32_t>(value_);
        case Type::Double:
            return std::get<double>(value_);
        case Type::Bool:
            return std::get<bool>(value_) ? -1 : 0;
        case Type::String: {
            double d = 0;
            if (!parse_number(std::get<std::string>(value_), d)) type_mismatch();
            return d;
        }
        case Type::Date: {
            const auto& t = std::get<DateTime>(value_);
            // Subtracting kEpoch makes the epoch day 0 and the day after it 1, and 06:00 adds
            // 0.25.
            const double days = static_cast<double>(day_number(t) - kEpoch);
            return days + (t.hour * 3600 + t.minute * 60 + t.second) / 86400.0;
        }
        case Type::Object:
            type_mismatch();
    }
    type_mismatch();
}

std::string Variant::to_string() const {
    switch (type()) {
        case Type::Empty:
            return "";
        case Type::Null:
            invalid_null();
        case Type::Long:
            return std::to_string(std::get<std::int32_t>(value_));
        case Type::Double:
            return format_number(std::get<double>(value_));
        case Type::Bool:
            return std::get<bool>(value_) ? "True" : "False";
        case Type::String:
            return std::get<std::string>(value_);
        case Type::Date: {
            const auto& t = std::get<DateTime>(value_);
            char buf[40];
            // The time part is printed only when has_time() holds; years below 1000 are
            // zero-padded to four digits.
            if (t.has_time())
                std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                              t.hour, t.minute, t.second);
            else
                std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
            return buf;
        }
        case Type::Object:
            type_mismatch();
    }
    type_mismatch();
}

bool Variant::to_bool() const {
    switch (type()) {
        case Type::Empty:
            return false;
        case Type::Null:
            invalid_null();
        case Type::Bool:
            return std::get<bool>(value_);
        case Type::String: {
            const auto& s = std::get<std::string>(value_);
            if (text::equal_nocase(text::trim(s), "true")) return true;
            if (text::equal_nocase(text::trim(s), "false")) return false;
            // Text other than true or false is read as a number, and text that is neither raises
            // type mismatch through to_double.
            return to_double() != 0;
        }
        case Type::Object:
            type_mismatch();
        default:
            return to_double() != 0;
    }
}

DateTime Variant::to_date() const {
    switch (type()) {
        case Type::Date:
            return std::get<DateTime>(value_);
        case Type::Null:
            invalid_null();
        case Type::String: {
            // Read as a C string: a NUL ends the text.
            if (const auto t = read_date_text(std::get<std::string>(value_).c_str(), kVariantDateText))
                return *t;
            type_mismatch();
        }
        case Type::Object:
            type_mismatch();
        default: {
            const double v = to_double();
            // floor keeps the fraction counting forward for negatives: 2.75 gives day 2 at
            // 18:00:00, and -0.25 gives day -1 at 18:00:00.
            const long days = static_cast<long>(std::floor(v));
            DateTime t = date_of_day_number(days + kEpoch);
            long secs = std::lround((v - days) * 86400.0);
            t.hour = static_cast<int>(secs / 3600);
            t.minute = static_cast<int>(secs / 60 % 60);
            t.second = static_cast<int>(secs % 60);
            return t;
        }
    }
}

ObjectRef Variant::to_object() const {
    if (type() == Type::Object) return std::get<ObjectRef>(value_);
    // Empty gives an empty reference, while every other type that is not an object raises type
    // mismatch.
    if (type() == Type::Empty) return nullptr;
    type_mismatch();
}

bool Variant::operator==(const Variant& other) const {
    // Compares the held alternatives, so values of different types are unequal even when they
    // convert alike: Long 1 and Double 1 differ.
    return value_ == other.value_;
}

}  // namespace velmora
