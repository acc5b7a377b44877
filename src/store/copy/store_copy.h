#pragma once
// One store's rows copied into another, on either engine: the embedded file
// grown into a server database, or a server database taken back into a file.
// The target's schema is made before (opening a store makes it); its rows
// come in one transaction, read from one snapshot of the source, so a failed
// copy leaves the target as empty as it was.

#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "store/sql/database.h"

namespace velmora::store {

struct CopiedTable {
    std::string_view name;
    // The order the rows are read in: the table's key.
    std::string_view key;
    // Its IDs are the dialect's identity key, given out past the copied ones.
    bool identity;
    // The schema itself writes its first rows (the counter of row versions):
    // they give way to the source's.
    bool seeded;
    // The schema version that made the table: a source of an older version
    // has none to copy (a seeded table then keeps its first rows).
    int since = 1;
};

// Every table of the store that holds data, parents before the rows that
// name them.
std::span<const CopiedTable> copied_tables();

struct CopyProgress {
    std::string_view table;
    long long done;
    long long total;
};

struct CopyResult {
    long long rows = 0;
    int tables = 0;
};

// Rows between two progress reports of one table.
inline constexpr long long kCopyProgressRows = 20000;

// Copies every row of `from` into `to`, keeping the IDs; the identity keys of
// `to` then go on past every ID `from` ever gave out, and the title search is
// made again from the copied titles. `from` is only read, as it stands: a
// source of an older schema version is read by the columns it has (the newer
// ones take their first values in `to`, as an update of the source would give
// them); `to` must be at the newest version. Refuses (CopyRefused, in
// Lithuanian, before writing anything) a source that is no store or of a
// newer version, a source whose entries break the form `to` keeps (each named
// with what to mend), and a target that holds data; fails (and rolls the
// target back) when the rows counted in the target differ from the source's.
CopyResult copy_store(Database& from, Database& to,
                      const std::function<void(const CopyProgress&)>& progress = {});

// The source's refusals of copy_store, for a caller that asks before it
// makes or opens the target: nothing is written anywhere when it throws.
void check_copy_source(Database& from);

struct CopyRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace velmora::store
