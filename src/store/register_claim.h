#pragma once
// A register's lock, taken before a call writes the register's entries or
// numbers, or what hangs on an entry (its vacationer lines, files, contract),
// where the engine locks registers apart (Driver::claim_register): a server's
// import holds its register alone, and a clerk of that register is told so.

#include "store/sql/database.h"

namespace velmora::store {

inline void claim_register(Database& db, int register_id) {
    db.driver().claim_register(register_id);
}
// The register of entry `entry_id`'s; nothing when there is no such entry.
inline void claim_register_of_entry(Database& db, int entry_id) {
    db.driver().claim_register_of_entry(entry_id);
}

}  // namespace velmora::store
