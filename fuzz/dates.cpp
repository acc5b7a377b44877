// Date completion and the date texts. A completed date is a whole date that
// completes to itself; a failure keeps the typed text and sets the flag; the
// search mode never fails and writes "_" for what is missing; the other
// routines take any text.

#include <algorithm>

#include "common/date_texts.h"
#include "data/module_values.h"
#include "fuzz/fuzz_input.h"
#include "platform/settings/clock.h"
#include "platform/text/text.h"

using namespace velmora;
using fuzz::check;

namespace {

bool digits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// "yyyy-mm-dd" under the separator: a year of digits, a month 1 to 12 and a
// day the month has, month and day read as the numbers they begin with (as
// the completion reads them, so "1&" is day 1).
bool whole_date(const std::string& d, char sep) {
    if (text::length(d) != 10 || d.size() != 10 || d[4] != sep || d[7] != sep) return false;
    const std::string y = d.substr(0, 4);
    if (!digits(y)) return false;
    const auto number = [](const std::string& s) {
        std::size_t i = s.find_first_not_of(' ');
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        int n = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) n = n * 10 + (s[i] - '0');
        return negative ? -n : n;
    };
    const int month = number(d.substr(5, 2)), day = number(d.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= Dienu_skaicius(std::stoi(y), month);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    settings::set_fixed_clock(DateTime{2024, 6, 14, 10, 0, 0});
    const char sep = in.byte() % 2 ? '.' : '-';
    auto& m = module_values();
    m.mDatos_skirtukas = std::string(1, sep);
    const std::uint8_t flags = in.byte();
    const std::string typed = in.text();
    const std::string other = in.text();

    const std::string done = Datos_tikrinimas(typed, false, false, flags & 1);
    if (m.mDatos_klaida) {
        check(done == Datos_teksto_valymas(text::trim(typed), false));
    } else if (!done.empty() && !text::trim(typed).empty()) {
        check(whole_date(done, sep));
        check(Datos_tikrinimas(done, false, false, false) == done && !m.mDatos_klaida);
        check(Datos_skirtuku_keitimas(done) == done);
    }
    const std::string pattern = Datos_tikrinimas(typed, false, true, flags & 2);
    check(!m.mDatos_klaida);
    (void)pattern;

    (void)Datos_teksto_valymas(typed, flags & 4);
    (void)Datos_skirtuku_keitimas(typed);
    (void)Asmens_kodo_patikra(typed, false);
    (void)Dienu_skaicius(static_cast<std::int32_t>(flags) * 37 - 4000, static_cast<std::int8_t>(in.byte()));

    // A year taken from a list of years leaves the others in their order.
    const std::string list = Metu_pasalinimas(typed, other);
    if (digits(other) && other.size() == 4) {
        const auto years = text::split(typed, ",");
        bool well_formed = !typed.empty();
        for (const auto& y : years) well_formed = well_formed && digits(y) && y.size() == 4;
        const auto at = std::find(years.begin(), years.end(), other);
        if (well_formed && at != years.end()) {
            std::string expected;
            for (auto y = years.begin(); y != years.end(); ++y)
                if (y != at) expected += (expected.empty() ? "" : ",") + *y;
            check(list == expected);
        }
    }
    return 0;
}
