#pragma once
// The register kinds by number: the kinds the window knows, and the kinds
// whose rules no other kind shares, by name. What a kind does is the kind
// table's (register_kinds.h).

#include <array>
#include <cstdint>

namespace velmora::registration {

// The kinds the window lays itself out for. mRegistro_tipas is also 0 while
// no register is chosen (and when the import forces a full switch) and -1 when
// the company has no electronic register.
inline constexpr std::array<std::int32_t, 13> kRegistru_tipai = {1,  2,  3,  4,  7,  8, 10,
                                                                 32, 38, 39, 40, 44, 60};
inline constexpr std::int32_t kNeparinktas = 0;
inline constexpr std::int32_t kNera_registru = -1;
// Kinds with a rule of their own that no other kind shares.
inline constexpr std::int32_t kAtostogu_isakymai = 4;        // a table of vacationers, one line each
inline constexpr std::int32_t kSiunciami_dokumentai = 8;     // the recipient: a company or an employee
inline constexpr std::int32_t kIgaliojimai = 10;             // holders may be free names, not employees
inline constexpr std::int32_t kTiekimo_sutartys = 32;        // Tiekimo_registras_tf; a running number
inline constexpr std::int32_t kAutomobiliu_naudojimas = 39;  // the car's number and owner; a fixed form
inline constexpr std::int32_t kNedarbingumo_isakymai = 40;   // no title: the certificate's number
inline constexpr std::int32_t kDarbo_sutartys = 60;          // the contract's own checks and dates

}  // namespace velmora::registration
