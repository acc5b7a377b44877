// The names of the working selection as one line of text, cut with "..."
// where a length limit is reached. Lengths count characters.

#include <string>
#include <vector>

#include "data/module_values.h"
#include "platform/text/text.h"
#include "registration/register_kinds.h"
#include "registration/values/entry_values.h"
#include "registration/values/listing_values.h"

namespace velmora {

namespace {

constexpr const char* kTuscia = "tuscia";
constexpr const char* kDaugtaskis = "...";

enum class EmptyName { Skip, KeepText, Join };

struct Cut {
    std::size_t limit;
    bool strict;  // the candidate must be shorter than the limit, else not longer
    EmptyName empty;
};

const std::string& name_at(const Asmenu_lentele& rows, std::int32_t i) {
    static const std::string none;
    return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? rows[i].Vardas : none;
}

// The first name, or nothing when the selection is only the marker of a list
// none of whose people the lists still hold.
const std::string& first_name(const Asmenu_lentele& rows) {
    static const std::string none;
    const bool marker = !rows.empty() && rows[0].Vardas == kTuscia && rows[0].ID.empty();
    return marker ? none : name_at(rows, 0);
}

// Rows 0..last joined by ", " while the candidate passes the cut (or without a
// limit), then "..." after the last name taken.
std::string joined(const Asmenu_lentele& rows, std::string text, std::int32_t last, const Cut& cut,
                   bool Be_ribos_tf) {
    for (std::int32_t i = 1; i <= last; ++i) {
        const std::string& name = name_at(rows, i);
        if (name.empty() && cut.empty == EmptyName::Skip) continue;
        const std::string candidate =
            name.empty() && cut.empty == EmptyName::KeepText ? text : text + ", " + name;
        const std::size_t n = text::length(candidate);
        const bool passes = cut.strict ? n < cut.limit : n <= cut.limit;
        if (!passes && !Be_ribos_tf) return text + kDaugtaskis;
        text = candidate;
    }
    return text;
}

std::int32_t upper_bound_of(const Asmenu_lentele& rows) {
    return static_cast<std::int32_t>(rows.size()) - 1;
}

}  // namespace

std::string registration::Entry_values::Vardu_tekstas(bool Trumpai_tf, bool Be_ribos_tf) {
    const std::int32_t u = Pasirinktu_virsus_l;
    if (u <= 0) return first_name(Pasirinkimas);
    if (Trumpai_tf) return name_at(Pasirinkimas, 0) + kDaugtaskis;
    return joined(Pasirinkimas, name_at(Pasirinkimas, 0), u, {80, true, EmptyName::Skip}, Be_ribos_tf);
}

// A single vacationer is shown with the position; several by their names only.
std::string registration::Entry_values::Atostogaujanciu_tekstas(bool Trumpai_tf, bool Be_ribos_tf) {
    const std::int32_t u = Pasirinktu_virsus_l;
    const std::string& first = name_at(Pasirinkimas, 0);
    const std::string with_position = name_at(Atostogaujanciu_pareigos, 0) + " " + first;
    if (u < 0) return "";
    if (u == 0) return first == kTuscia ? "" : with_position;
    if (Trumpai_tf) return with_position + kDaugtaskis;
    return joined(Pasirinkimas, first, upper_bound_of(Pasirinkimas), {74, true, EmptyName::Join},
                  Be_ribos_tf);
}

std::string registration::Entry_values::Vardu_tekstas_trumpas(bool Trumpai_tf, bool Be_ribos_tf) {
    const std::int32_t u = Pasirinktu_virsus_l;
    if (u < 0) return "";
    if (u == 0) return first_name(Pasirinkimas);
    if (Trumpai_tf) return name_at(Pasirinkimas, 0) + kDaugtaskis;
    return joined(Pasirinkimas, name_at(Pasirinkimas, 0), u, {60, false, EmptyName::KeepText}, Be_ribos_tf);
}

std::string registration::Entry_values::Vardu_tekstas_ribotas(bool Trumpai_tf, bool Be_ribos_tf,
                                                              std::int32_t Riba_l) {
    const std::int32_t u = Pasirinktu_virsus_l;
    if (u < 0) {
        if (Pasirinkimas.empty()) Pasirinkimas.resize(1);
        Pasirinkimas[0] = Asmuo{"", "0"};
        return "";
    }
    if (u == 0) return first_name(Pasirinkimas);
    if (Trumpai_tf) return name_at(Pasirinkimas, 0) + kDaugtaskis;
    const std::size_t limit = Riba_l > 0 ? static_cast<std::size_t>(Riba_l) : 0;
    return joined(Pasirinkimas, name_at(Pasirinkimas, 0), u, {limit, false, EmptyName::KeepText},
                  Be_ribos_tf);
}

std::string registration::Entry_values::Visu_vardu_tekstas() {
    std::string text;
    for (std::size_t i = 0; i < Pasirinkimas.size(); ++i) text += (i ? ", " : "") + Pasirinkimas[i].Vardas;
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ", ") == 0) text.resize(text.size() - 2);
    return text;
}

// Part Vardo_dalis_l (from 0) of the row's stored names text, its parts joined
// by "$$", in the kind's names column.
std::string registration::Listing_values::Numatytojo_vardo_dalis(std::int32_t Vardo_dalis_l,
                                                                 std::int32_t Eilute_l) {
    const std::int32_t kind = module_values().mRegistro_tipas;
    const int column = registration::kind_row(kind).names_column;
    if (column == 0 || Vardo_dalis_l < 0 || Eilute_l < 0 ||
        static_cast<std::size_t>(Eilute_l) >= Saraso_eilutes.size())
        return "";
    const std::string stored = Saraso_eilutes[Eilute_l][column].is_null()
                                   ? std::string()
                                   : Saraso_eilutes[Eilute_l][column].to_string();
    std::size_t from = 0;
    for (std::int32_t part = 0;; ++part) {
        const std::size_t at = stored.find("$$", from);
        if (part == Vardo_dalis_l) return stored.substr(from, at == std::string::npos ? at : at - from);
        if (at == std::string::npos) return "";
        from = at + 2;
    }
}

}  // namespace velmora
