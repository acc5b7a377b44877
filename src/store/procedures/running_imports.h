#pragma once
// The imports that run: an import notes itself at its first step, before it
// reads its workbook, and ends its note when it ends, so that what may not
// change under it (its register switched off for a year) is refused while it
// runs, the clerk told who imports. A note whose import never ended (its
// program died) stops counting after kImportNoteLifetime, and the same clerk's
// next import of the register drops it.

#include <optional>
#include <string>

#include "store/sql/database.h"

namespace velmora::store {

inline constexpr long long kImportNoteLifetime = 12 * 60 * 60;  // seconds

// Who imports into register `register_id` now (the employee's name, "" when
// the store has no such employee); nothing when no import of it runs.
std::optional<std::string> running_importer(Database& db, int register_id, const DateTime& now);

}  // namespace velmora::store
