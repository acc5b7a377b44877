#pragma once
// SQLite's failures as the layer above numbers them: a full disk (SQLite's
// own SQLITE_FULL, or a write or a new file of the store the system refused
// for want of room), a file that may not be written and a damaged file, so
// that each is told as what it is whichever engine met it. Any other keeps
// SQLite's extended result code.

struct sqlite3;

namespace velmora::store {

// `code`: the extended result code a call on `db` (none: nullptr) gave.
long sqlite_error_number(sqlite3* db, int code);

// Throws the failure of a call on `db` (none: nullptr, then `code` alone
// tells it) as a SqlError numbered as above, with SQLite's own message.
[[noreturn]] void raise_sqlite_error(sqlite3* db, int code);

}  // namespace velmora::store
