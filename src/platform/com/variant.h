#pragma once
// The value that the system's routines pass around, as the original's variant:
// Empty, Null, 32-bit whole number, real, text, flag, date, object reference.
// Conversions follow the original's rules: a real or a text becomes a whole
// number by rounding halves to even; a flag is -1 for true; Null converts to
// nothing and raises "Invalid use of Null".

#include <compare>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace velmora {

// The original's run-time errors keep their numbers: 6 overflow, 13 type
// mismatch, 94 invalid use of Null.
struct VariantError : std::runtime_error {
    int number;
    VariantError(int n, const std::string& what) : std::runtime_error(what), number(n) {}
};

struct DateTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    auto operator<=>(const DateTime&) const = default;
    bool has_time() const { return hour != 0 || minute != 0 || second != 0; }
};

// Days since 1970-01-01 (negative before) of a date's calendar day, and back:
// the proleptic Gregorian calendar, times of day ignored.
std::int64_t day_number(const DateTime& date);
DateTime date_of_day_number(std::int64_t days);

// An opaque object reference (a connection, a window, a component...).
class Object {
  public:
    virtual ~Object() = default;
};
using ObjectRef = std::shared_ptr<Object>;

class Variant {
  public:
    enum class Type { Empty, Null, Long, Double, String, Bool, Date, Object };

    Variant() = default;
    Variant(std::int32_t v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(bool v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(std::string_view v) : value_(std::string(v)) {}
    Variant(const char* v) : value_(std::string(v)) {}
    Variant(DateTime v) : value_(v) {}
    Variant(ObjectRef v) : value_(std::move(v)) {}
    static Variant null() {
        Variant v;
        v.value_ = NullTag{};
        return v;
    }

    Type type() const { return static_cast<Type>(value_.index()); }
    bool is_empty() const { return type() == Type::Empty; }
    bool is_null() const { return type() == Type::Null; }
    // A string of no characters ("" as a database returns it), not Empty or Null.
    bool is_empty_text() const { return type() == Type::String && string_ref().empty(); }
    bool is_number() const { return type() == Type::Long || type() == Type::Double; }

    // CLng: halves round to even; Empty gives 0; text must read whole as a number.
    std::int32_t to_long() const;
    double to_double() const;
    // CStr: numbers with "." as the decimal point, flags "True"/"False",
    // dates "yyyy-mm-dd" (with " hh:mm:ss" when a time is set).
    std::string to_string() const;
    bool to_bool() const;
    DateTime to_date() const;
    ObjectRef to_object() const;

    // The raw held values, for code that has checked type().
    const std::string& string_ref() const { return std::get<std::string>(value_); }

    bool operator==(const Variant& other) const;

  private:
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    std::variant<std::monostate, NullTag, std::int32_t, double, std::string, bool, DateTime, ObjectRef>
        value_;
};

// The original's Val: the number at the start of a text (after blanks), 0 when
// none; "12abc" is 12, "__" is 0. "." is the only decimal point.
double leading_number(std::string_view s);
// Reads a whole text as a number ("." decimal point, surrounding blanks allowed);
// false when the text is not a number.
bool parse_number(std::string_view s, double& out);
// Rounds halves to even, failing with overflow outside 32 bits.
std::int32_t round_to_long(double v);
std::string format_number(double v);

}  // namespace velmora
