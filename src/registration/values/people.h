#pragma once
// The person tables of a record, as the entry fields, the checks and the
// display share them.

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A person (or a sending method) of a record: the name as the lists show it and
// its ID as text.
struct Asmuo {
    std::string Vardas;
    std::string ID;
};
// A person table; an empty table holds a single empty row.
using Asmenu_lentele = std::vector<Asmuo>;

// An incoming letter's names column: its responsible people that no employee
// is, by name, after two empty "$$" parts; the display shows what follows.
inline constexpr std::string_view kGaunamo_vardu_pradzia = "$$$$";

}  // namespace velmora
