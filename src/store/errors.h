#pragma once
// Numbers of the store's own refusals, carried by ado::Error. Failures of the
// database itself carry SQLite's extended result code instead (SqlError).

namespace velmora::store {

inline constexpr long kUnknownProcedure = 2812;  // as a database server numbers it
inline constexpr long kWrongParameters = 201;
inline constexpr long kProcedureFailed = 50000;  // a procedure's own refusal
inline constexpr long kStoreMisuse = 50001;      // a routine called outside its transaction

}  // namespace velmora::store
