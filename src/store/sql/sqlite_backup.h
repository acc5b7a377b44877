#pragma once
// A copy of an embedded store while it is in use, through SQLite's online
// backup: clerks may go on writing; the copy is the store as it stood at one
// moment, never a file caught half written.

#include <filesystem>

namespace velmora::store {

// Copies the store file `from` into a new file `to` (mode 600). A file that
// is already at `to` is never overwritten (std::runtime_error); neither is
// `from` changed. A copy that fails leaves no file behind; its failure
// (SqlError, std::system_error) is numbered as the store numbers its own, so
// that a full disk is known as one.
void backup_sqlite_store(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace velmora::store
