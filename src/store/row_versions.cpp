#include "store/row_versions.h"

#include <string>

#include "store/values.h"

namespace velmora::store {

int next_row_version(Database& db) {
    return whole(
        db.scalar("UPDATE row_versions SET last_version = last_version + 1 WHERE id = 1"
                  " RETURNING last_version"));
}

int last_row_version(Database& db) {
    return whole(db.scalar("SELECT last_version FROM row_versions WHERE id = 1"));
}

RowCheck check_row_version(Database& db, std::string_view table, int id, int seen) {
    if (seen < 0) return RowCheck::Unchanged;
    // `table` is one of the store's own names, never a client's text.
    const Variant stamp = db.scalar("SELECT row_version FROM " + std::string(table) + " WHERE id = $1", {id});
    if (stamp.is_empty() || stamp.is_null()) return RowCheck::Gone;
    return whole(stamp) <= seen ? RowCheck::Unchanged : RowCheck::Changed;
}

}  // namespace velmora::store
