// The parts of a listed number text (buffer column 3: register number, "-",
// number, optionally "/" and a sub-number, optionally "-" and the case index).

#include <cmath>
#include <string>
#include <vector>

#include "platform/com/variant.h"
#include "platform/text/text.h"
#include "registration/values/number_text.h"
#include "registration/values/record_values.h"

namespace velmora {

namespace {

// Concatenates every part but the last with no separator; fewer than two parts give an empty text,
// so {"12","A"} gives "12".
std::string all_but_last(const std::vector<std::string>& parts) {
    std::string joined;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) joined += parts[i];
    return joined;
}

// The pattern "00#": a number with at least three digits; other texts unchanged.
std::string number_part_digits(const std::string& part) {
    // A text that does not parse comes back unchanged; a number has its magnitude rounded to the
    // nearest whole and its sign put back in front, so "-7.6" becomes "-" followed by the padded
    // 8.
    double v = 0;
    if (!parse_number(part, v)) return part;
    const std::string digits = registration::three_digits(std::llround(v < 0 ? -v : v));
    return v < 0 ? "-" + digits : digits;
}

}  // namespace

// Mode -1 takes 1 for a free-form number, else 0; every mode but 3 and 4 reads only the text after
// the first "-", or the whole text when it has none.
std::string registration::Record_values::Indekso_dalis(const std::string& Numeris_t, std::int32_t Rezimas_l) {
    if (Rezimas_l == -1) Rezimas_l = Laisvas_numeris_tf ? 1 : 0;
    const std::size_t dash = Numeris_t.find('-');
    const std::string tail = dash == std::string::npos ? Numeris_t : Numeris_t.substr(dash + 1);
    switch (Rezimas_l) {
        case 0: {
            // Example for mode 0: "R-12/3-A" gives the number part "12/3" and returns the padded
            // 12 followed by "3"; "R-12" returns the padded 12 followed by "0".
            if (tail.empty()) return "000";
            const std::string n = tail.substr(0, tail.find('-'));
            if (n.empty()) return "";
            const std::size_t slash = n.find('/');
            if (slash == std::string::npos) return number_part_digits(n) + "0";
            const std::size_t next = n.find('/', slash + 1);
            const std::string sub = n.substr(slash + 1, next == std::string::npos ? next : next - slash - 1);
            return number_part_digits(n.substr(0, slash)) + sub;
        }
        case 1:
            // Modes 1 and 3 also leave the split parts in Indekso_dalys; "R-12-A" gives "12" in
            // mode 1 and "R12" in mode 3.
            Indekso_dalys = text::split(tail, "-");
            return all_but_last(Indekso_dalys);
        case 2:
            return tail;
        case 3:
            Indekso_dalys = text::split(Numeris_t, "-");
            return all_but_last(Indekso_dalys);
        case 4:
            return Numeris_t;
        default:
            return "";
    }
}

}  // namespace velmora
