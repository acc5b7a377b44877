#pragma once
// A row of a vacation order's vacationer table (entry_values.h): whether its
// days were entered by hand, which each of the order's lines keeps apart.

#include <array>

#include "platform/com/variant.h"

namespace velmora::registration {

inline constexpr std::size_t kDienos_rankiniu_budu = 7;  // the row's column of the sign

// The row's days were entered by hand (a cleared cell holds "").
inline bool Dienos_rankiniu_budu(const std::array<Variant, 11>& Eilute) {
    const Variant& v = Eilute[kDienos_rankiniu_budu];
    return v.type() == Variant::Type::Bool && v.to_bool();
}

}  // namespace velmora::registration
