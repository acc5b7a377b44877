#pragma once
// Row versions: no write silently undoes another client's. Every write of a
// versioned row (entries, registers, plan nodes, auxiliary list items,
// contracts) stamps it with the next number of one store-wide counter; as
// writes are serialised, the numbers rise in commit order. A client notes the
// counter's last number before it reads its rows; a row whose stamp is at most
// that mark is still the row the client read.

#include <string>
#include <string_view>
#include <vector>

#include "store/sql/database.h"

namespace velmora::store {

// The number for a row written now; inside a write transaction.
//
// A server's import holds no store-wide lock (TransactionKind::Import), so
// it takes no number: a number taken would lock the counter for the import's
// whole length, and one taken out of commit order could lie below a mark a
// client noted before the import committed. Its rows get the last number
// given out when they are written. An import only adds rows (entries, list
// items) and deletes them, never rewrites one a client may have read: a
// client reads an added row only after the import committed, under a mark
// noted after it (at least that number: the row is as read) or just before
// it (perhaps lower: the row counts as changed, and a save over it is
// refused, never stored over another's); a deletion is seen as the row's
// absence, whatever its number.
int next_row_version(Database& db);
// The last number given out: the mark a client notes before reading rows.
int last_row_version(Database& db);

// A table whose rows carry row_version. `live` picks its rows that still
// exist for a client: a deleted register or plan node stays as a tombstone.
struct VersionedTable {
    const char* name;
    const char* live;  // SQL condition on the row; "" for every row
};
// The versioned table of that name; nullptr for any other name (a client's
// text is never composed into SQL unless it is found here).
const VersionedTable* versioned_table(std::string_view name);

// What became of row `id` of `table` since a client read it with mark `seen`.
// A negative mark asks nothing (a new record): the row counts as unchanged.
enum class RowCheck { Unchanged, Changed, Gone };
RowCheck check_row_version(Database& db, std::string_view table, int id, int seen);

// The texts of the statements above (Registry::prepare).
std::vector<std::string> row_version_statements();

}  // namespace velmora::store
