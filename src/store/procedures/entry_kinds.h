#pragma once
// The register kinds and number flags the server's entry procedures decide
// by, named once for all of them. The server knows the client's numbers as a
// database does, by value, and includes none of the client's headers.

namespace velmora::store {

inline constexpr int kVacationKind = 4;   // its vacationers' rows go with the entry
inline constexpr int kSupplyKind = 32;    // a running number, filed whatever the form
inline constexpr int kContractKind = 60;  // the entry's note of its contract goes with the contract
// Number flags: 1 a free-form number, 4 imported as it stands. Neither is
// filed in the numbering, except by kind 32, which files its running number
// whatever form its number text has: an imported contract's running number is
// one the next contract must not take again.
inline constexpr int kFreeForm = 1;
inline constexpr int kImportedAsIs = 4;

}  // namespace velmora::store
