#include "data/plain_sql/connection_loss_window.h"

#include <limits>

#include "platform/log/not_built_yet.h"

namespace velmora {

std::string RysysOff_valdymas(const std::string&, const std::string&) {
    return not_built_yet<std::string>("RysysOff_valdymas");
}

void Langas_virs_visu(std::int32_t&) {
    not_built_yet("Langas_virs_visu");
}

std::int64_t Tekstas_i_skaiciu(const Variant& Reiksme_v) {
    std::string s;
    try {
        s = Reiksme_v.to_string();
    } catch (const std::exception&) {
        return 0;
    }
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    const bool negative = s[i] == '-';
    if (s[i] == '-' || s[i] == '+') ++i;
    std::string whole, fraction;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') whole += s[i++];
    if (i < s.size() && s[i] == '.')
        while (++i < s.size() && s[i] >= '0' && s[i] <= '9') fraction += s[i];
    if (whole.empty() && fraction.empty()) return 0;

    // Four decimals kept; the rest rounds the last of them, halves to even.
    const std::string kept = (fraction + "0000").substr(0, 4);
    const std::string rest = fraction.size() > 4 ? fraction.substr(4) : "";
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t scaled = 0;
    for (const char c : whole + kept) {
        const int d = c - '0';
        if (scaled > (kMax - d) / 10) return 0;
        scaled = scaled * 10 + d;
    }
    const auto first_other = rest.find_first_not_of('0', 1);
    const bool above_half =
        !rest.empty() && (rest[0] > '5' || (rest[0] == '5' && first_other != std::string::npos));
    const bool half = !rest.empty() && rest[0] == '5' && first_other == std::string::npos;
    if (above_half || (half && scaled % 2 != 0)) {
        if (scaled == kMax) return 0;
        ++scaled;
    }
    return negative ? -scaled : scaled;
}

}  // namespace velmora
