#pragma once
// The host's commands on a whole store, each run instead of the windows and
// ending the program: its exit code, or a failure thrown (UsageError for a
// store named wrongly). A store is named by a connection string or by the
// path of an embedded store file.

#include <string>

namespace velmora::host {

// --backup: a copy of the embedded store at the new file `to`, taken while
// clerks may be writing to it.
int backup_store(const std::string& store, const std::string& to);
// --copy-store: every row of `from` into the new or empty store `to`.
int copy_store(const std::string& from, const std::string& to);
// --upgrade-store: the store's schema brought up to date (on a server by the
// database's owner, before the clerks start the new version).
int upgrade_store(const std::string& store);

}  // namespace velmora::host
