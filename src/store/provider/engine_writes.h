#pragma once
// The writes to existing rows that the engine itself reads in a plain SQL
// statement, asked of the database without running it: on a server the
// operations of the statement's plan (EXPLAIN), on an embedded store whether
// preparing it asked for the right to update or delete a table's rows. The
// plain-SQL guard holds it against its own reading of the text
// (statement_shape.h): a write the engine finds and the text's reading did
// not is a write nothing was seen to limit.

#include <string_view>
#include <vector>

#include "store/sql/database.h"

namespace velmora::store {

// How many there are (on an embedded store 1 for any number); 0 for a
// statement the engine cannot read so (a command it cannot explain, a text
// it refuses: its run fails, or changes no row).
int writes_read_by_engine(Database& db, std::string_view sql, const std::vector<Variant>& values);

}  // namespace velmora::store
