#pragma once
// A client's session on a store database of either engine: procedures of a
// registry by name with positional values, single SQL statements given as text
// (read in MySQL's dialect, mysql_dialect.h), and the client's transaction.

#include <memory>

#include "platform/ado/provider.h"
#include "store/procedures/registry.h"
#include "store/sql/database.h"

namespace velmora::store {

// The registry must outlive the session.
std::unique_ptr<ado::Session> make_store_session(Database db, const Registry& registry);

// A store file that was removed or replaced while a session of this process
// had it open. It is not opened again by this process: a file put at its path
// may be a copy from before the last writes or another store altogether, and
// whatever the clerk saved there would not be where the others look.
bool store_file_lost(const std::string& path);

}  // namespace velmora::store
