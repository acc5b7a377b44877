#pragma once
// A store file the program makes itself (the demo's at a first start, a new
// store, a copy's new target) is there whole or not at all. It is made under
// a temporary name beside its path ("NAME.XXXXXX.part"), filled, closed (its
// log emptied into it) and only then given its name, never over a file put
// there meanwhile. A making that fails (a disk that fills) removes what it
// made; the temporary file of a making that was killed, with the journal and
// log SQLite kept beside it, is removed by the next making at that path. A clerk's host never finds a
// half-made store at the path: no file, or the whole store.

#include <functional>
#include <string>

#include "store/sql/database.h"

namespace velmora::store {

// Makes the file at `path`, filled by `fill` on its connection (which makes
// its schema). False when a file is at the path, there before or put there
// meanwhile (nothing of this making is left); fails (SqlError, in the
// person's words) when the making fails.
bool make_store_file(const std::string& path, const std::function<void(Database&)>& fill);

}  // namespace velmora::store
