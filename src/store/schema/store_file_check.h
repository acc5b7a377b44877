#pragma once
// Before an existing file is opened as a store (and its schema brought up to
// date), it is looked at without writing a byte of it: a file that is not this
// system's store is refused, never given a schema. Refused are an empty file,
// another program's database or any other file, a store whose schema is gone
// (its pages overwritten, or a write-ahead log beside it from another
// database that would replace them: SQLite would empty that log into the
// file), and, unless it is only to be read, a file this user may not write.
// The failure (SqlError, number ado::kStoreRefused) says in Lithuanian what is
// wrong and names the file.

#include <string>

namespace velmora::store {

enum class StoreUse { Writing, Reading };

void check_store_file(const std::string& path, StoreUse use = StoreUse::Writing);

}  // namespace velmora::store
