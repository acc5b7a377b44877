/*
 * Keeps the fixed list of versioned tables and the SQL that advances or reads the single counter
 * row (id 1) of row_versions. Writers stamp rows through next_row_version, readers note
 * last_row_version, and check_row_version compares a row's stamp with that mark. A table name
 * reaches SQL only as a name taken from the list.
 */
#include "store/row_versions.h"

#include <array>
#include <string>

#include "store/values.h"

namespace velmora::store {

namespace {

// The live conditions hide tombstoned registers and plan nodes, so a deleted one is reported Gone.
constexpr std::array<VersionedTable, 5> kVersioned{{
    {"entries", ""},
    {"registers", "deleted_at = ''"},
    {"plan_nodes", "deleted_at = ''"},
    {"aux_items", ""},
    {"contracts", ""},
}};

constexpr const char* kNextVersionSql =
    "UPDATE row_versions SET last_version = last_version + 1 WHERE id = 1 RETURNING last_version";
constexpr const char* kLastVersionSql = "SELECT last_version FROM row_versions WHERE id = 1";
// $1 a row's ID: its row version, while it lives.
std::string version_sql(const VersionedTable& t) {
    // For registers this gives "... WHERE id = $1 AND deleted_at = ''"; entries get no AND clause.
    const std::string live = *t.live ? std::string(" AND ") + t.live : std::string();
    return "SELECT row_version FROM " + std::string(t.name) + " WHERE id = $1" + live;
}
}  // namespace

std::vector<std::string> row_version_statements() {
    std::vector<std::string> texts{kNextVersionSql, kLastVersionSql};
    for (const VersionedTable& t : kVersioned) texts.push_back(version_sql(t));
    return texts;
}

int next_row_version(Database& db) {
    // With writes not serialised, the counter row is not locked; the last number is handed out
    // again.
    if (!db.driver().writes_serialised()) return last_row_version(db);
    return whole(db.scalar(kNextVersionSql));
}

int last_row_version(Database& db) {
    return whole(db.scalar(kLastVersionSql));
}

const VersionedTable* versioned_table(std::string_view name) {
    for (const VersionedTable& t : kVersioned)
        if (name == t.name) return &t;
    return nullptr;
}

RowCheck check_row_version(Database& db, std::string_view table, int id, int seen) {
    if (seen < 0) return RowCheck::Unchanged;
    const VersionedTable* t = versioned_table(table);
    if (!t) throw SqlError(1, "no row versions in table " + std::string(table));
    const Variant stamp = db.scalar(version_sql(*t), {id});
    // No row, or a NULL stamp, means the row was deleted or is a tombstone.
    if (stamp.is_empty() || stamp.is_null()) return RowCheck::Gone;
    return whole(stamp) <= seen ? RowCheck::Unchanged : RowCheck::Changed;
}

}  // namespace velmora::store
