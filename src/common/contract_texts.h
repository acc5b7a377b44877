#pragma once
// Messages of an employment contract's checks that both the contract editor
// and the registration window's contract entry give.

namespace velmora {

inline constexpr const char* kDS_pabaiga_pries_pradzia =
    "Darbo sutarties pabaigos data ankstesnė už darbo pradžios datą";
inline constexpr const char* kDS_pabaiga_pries_sutarti =
    "Darbo sutarties pabaigos data ankstesnė už sutarties datą";

}  // namespace velmora
