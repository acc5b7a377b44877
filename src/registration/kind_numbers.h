#pragma once
// The register kinds by number, each named once: every test of a kind names it
// from here, never by its number. What a kind does is the kind table's
// (register_kinds.h).

#include <array>
#include <cstdint>

namespace velmora::registration {

inline constexpr std::int32_t kVeiklos_isakymai = 1;           // orders on the organisation of activity
inline constexpr std::int32_t kAtsakingu_asmenu_isakymai = 2;  // orders appointing responsible persons
inline constexpr std::int32_t kKomandiruociu_isakymai = 3;     // orders on business trips
inline constexpr std::int32_t kAtostogu_isakymai = 4;          // a table of vacationers, one line each
inline constexpr std::int32_t kGaunami_dokumentai = 7;         // the received document's own number and date
inline constexpr std::int32_t kSiunciami_dokumentai = 8;       // the recipient: a company or an employee
inline constexpr std::int32_t kIgaliojimai = 10;               // holders may be free names, not employees
inline constexpr std::int32_t kTiekimo_sutartys = 32;          // Tiekimo_registras_tf; a running number
inline constexpr std::int32_t kAkcininku_protokolai = 38;      // shareholders' meeting minutes
inline constexpr std::int32_t kAutomobiliu_naudojimas = 39;    // the car's number and owner; a fixed form
inline constexpr std::int32_t kNedarbingumo_isakymai = 40;     // no title: the certificate's number
inline constexpr std::int32_t kKadru_isakymai = 44;            // orders on personnel
inline constexpr std::int32_t kDarbo_sutartys = 60;            // the contract's own checks and dates

// The kinds the window lays itself out for. mRegistro_tipas is also 0 while
// no register is chosen (and when the import forces a full switch) and -1 when
// the company has no electronic register.
inline constexpr std::array<std::int32_t, 13> kRegistru_tipai = {kVeiklos_isakymai,
                                                                 kAtsakingu_asmenu_isakymai,
                                                                 kKomandiruociu_isakymai,
                                                                 kAtostogu_isakymai,
                                                                 kGaunami_dokumentai,
                                                                 kSiunciami_dokumentai,
                                                                 kIgaliojimai,
                                                                 kTiekimo_sutartys,
                                                                 kAkcininku_protokolai,
                                                                 kAutomobiliu_naudojimas,
                                                                 kNedarbingumo_isakymai,
                                                                 kKadru_isakymai,
                                                                 kDarbo_sutartys};
inline constexpr std::int32_t kNeparinktas = 0;
inline constexpr std::int32_t kNera_registru = -1;

}  // namespace velmora::registration
