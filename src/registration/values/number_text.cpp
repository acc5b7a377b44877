#include "registration/values/number_text.h"
#include "platform/text/text.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/com/variant.h"

namespace velmora::registration {

namespace {

// The original's Val turned into a whole number: the number a text begins
// with, 0 when none; out of range counts as none.
std::int32_t whole_at_start(std::string_view text) {
    const double v = std::trunc(velmora::leading_number(text));
    if (v > std::numeric_limits<std::int32_t>::max() || v < std::numeric_limits<std::int32_t>::min())
        return 0;
    return static_cast<std::int32_t>(v);
}

bool all_digits(std::string_view text) {
    if (text.empty()) return false;
    for (char ch : text)
        if (ch < '0' || ch > '9') return false;
    return true;
}

}  // namespace

std::string Tekstas_po_bruksnelio(std::string_view Tekstas_t) {
    const std::size_t at = Tekstas_t.find('-');
    return std::string(at == std::string_view::npos ? Tekstas_t : Tekstas_t.substr(at + 1));
}

std::string with_closing_point(std::string text) {
    if (text.empty() || text.back() != '.') text += '.';
    return text;
}

std::string Numerio_rodinys(const std::string& Numeris_t, std::int32_t Rezimas_l) {
    if (Numeris_t.empty()) return "";
    switch (Rezimas_l) {
        case 0:
            return Numeris_t;
        case 1:
            return Tekstas_po_bruksnelio(Numeris_t);
        case 2:
            return with_closing_point(Numeris_t);
        default:
            return "";
    }
}

std::string three_digits(long long n) {
    std::string digits = std::to_string(n);
    if (n < 0) digits.erase(0, 1);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return (n < 0 ? "-" : "") + digits;
}

std::string three_digits(const std::string& text) {
    if (!all_digits(text) || text.size() > 9) return text;
    return three_digits(whole_at_start(text));
}

ComposedNumber compose_number(const NumberControls& c) {
    ComposedNumber out;
    if (c.free_form) {
        out.flags = kLaisva_forma;
        // Blanks typed around a free number are not part of it: kept, the
        // number would stand apart from its own in the list and its order.
        const std::string free_text = text::trim(c.free_text);
        // Kind 32 keeps only its running number, never a case index.
        if (c.supply) {
            out.text = with_closing_point(text::trim(Tekstas_po_bruksnelio(free_text)));
            return out;
        }
        // The typed text is the whole number: the register prefix goes in
        // front, to be taken off again as any prefix is, and nothing after.
        if (c.with_prefix) out.text = std::to_string(c.register_number) + "-";
        out.text += free_text;
        if (!c.case_shown) out.flags += kBe_bylos;
        return out;
    }
    if (c.with_prefix && !c.supply) out.text = std::to_string(c.register_number) + "-";
    out.text += c.number;
    if (c.sub_shown) out.text += "/" + c.sub;
    // An empty case index adds no separator ("001", never "001-"). The flags
    // stay 0 even with the case index hidden: a non-zero flag reads the
    // number back as free form.
    if (c.case_shown && !c.case_index.empty()) out.text += "-" + c.case_index;
    return out;
}

SplitNumber split_number(const std::string& Numeris_t, std::int32_t flags, bool supply) {
    SplitNumber out;
    std::vector<std::string> parts = text::split(Numeris_t, "-");
    parts.resize(std::max<std::size_t>(parts.size(), 3));
    const std::size_t dashes = text::split(Numeris_t, "-").size() - 1;
    if (dashes >= 2) {
        // prefix, number, case index
        out.case_index = parts[2];
        if (!out.case_index.empty() && out.case_index.back() == '.') out.case_index.pop_back();
        out.main = parts[1];
    } else if (dashes == 1) {
        out.main = parts[1];
    } else {
        out.main = parts[0];
    }
    if (flags != 0) {
        // A free-form text may hold "-" of its own: all after the prefix is its.
        out.free_text = (flags & kPo_bruksnelio) || dashes >= 1 ? Tekstas_po_bruksnelio(Numeris_t) : out.main;
        if ((flags & kPo_bruksnelio) && supply) out.free_text = with_closing_point(out.free_text);
        return out;
    }
    if (!out.main.empty()) {
        const std::vector<std::string> slash = text::split(out.main, "/");
        out.has_slash = slash.size() >= 2;
        out.slash_first = slash[0];
        if (out.has_slash) out.slash_second = slash[1];
    }
    return out;
}

NextNumber next_number_from(const std::string& answer, bool supply) {
    NextNumber out;
    const std::int32_t v = whole_at_start(answer);
    if (v == 0) {
        out.number = 1;
    } else if (v > 0) {
        out.number = v + 1;
        out.has_sub = NextNumber::Sub::None;
    } else if (supply) {
        out.refused = true;
        out.has_sub = NextNumber::Sub::Has;
    } else {
        out.number = -v;
        const std::size_t slash = answer.find('/');
        out.sub =
            slash == std::string::npos ? 1 : whole_at_start(std::string_view(answer).substr(slash + 1)) + 1;
        out.has_sub = NextNumber::Sub::Has;
    }
    return out;
}

std::string number_sort_key(std::string_view text) {
    constexpr std::size_t kWidth = 10;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end - i < kWidth) out.append(kWidth - (end - i), '0');
        out.append(text.substr(i, end - i));
        i = end;
    }
    return out;
}

MainAndSub main_and_sub(const std::string& text) {
    MainAndSub out;
    out.main = whole_at_start(text);
    const std::size_t slash = text.find('/');
    if (slash != std::string::npos) out.sub = whole_at_start(std::string_view(text).substr(slash + 1));
    return out;
}

}  // namespace velmora::registration
