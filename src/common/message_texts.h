#pragma once
// The constant tables behind the message catalogue: texts 0..282 (the rest of
// the catalogue up to 300 stays empty) and the listing's column headers of each
// register kind, in column order from column 1.

#include <array>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr int kPranesimu_kiekis = 283;

struct Stulpeliu_antrastes {
    int Registro_tipas;
    std::vector<std::string_view> antrastes;  // columns 1, 2, 3 ...
};

const std::array<std::string_view, kPranesimu_kiekis>& Pranesimu_katalogas();
const std::vector<Stulpeliu_antrastes>& Stulpeliu_katalogas();

}  // namespace velmora
