/*
 * Runs a plain SQL text on the server in a transaction of its own, or in a savepoint inside the
 * caller's open one, and counts the rows written to the system catalogs before and after it. The
 * constructor opens that transaction or savepoint and check_after closes it after the text's last
 * row. The destructor rolls back an own transaction that a failure left open.
 */
#include "store/provider/schema_change_guard.h"

#include "platform/ado/errors.h"

namespace velmora::store {

namespace {

constexpr const char* kSavepoint = "velmora_plain_schema";

// The rows the open transaction wrote to the system catalogs so far; -1 when
// the server counts none (track_counts off), which no text then passes.
constexpr const char* kCatalogWrites =
    "SELECT CASE WHEN pg_catalog.current_setting('track_counts')::boolean"
    " THEN COALESCE(pg_catalog.sum(n_tup_ins + n_tup_upd + n_tup_del), 0)::bigint ELSE -1 END"
    " FROM pg_catalog.pg_stat_xact_sys_tables";

[[noreturn]] void refuse() {
    throw ado::Error(ado::kErrorsInCommand,
                     "not authorized: a plain SQL text may not change the store's schema nor empty a table "
                     "(TRUNCATE); what it did was undone");
}

}  // namespace

SchemaChangeGuard::SchemaChangeGuard(Database& db) : db_(db), server_(db.engine() == Engine::Postgres) {
    if (!server_) return;
    own_transaction_ = !db_.in_transaction();
    db_.execute_script(own_transaction_ ? std::string("BEGIN") : std::string("SAVEPOINT ") + kSavepoint);
    open_ = true;
    before_ = catalog_writes();
    // With track_counts off there is no count to compare, so every text is refused at once.
    if (before_ < 0) check_after();  // refuses: nothing would be seen
}

SchemaChangeGuard::~SchemaChangeGuard() {
    if (open_ && own_transaction_) db_.driver().rollback(TransactionKind::Read);
}

long long SchemaChangeGuard::catalog_writes() {
    return db_.scalar(kCatalogWrites).to_long();
}

void SchemaChangeGuard::check_after() {
    if (!server_ || !open_) return;
    const long long after = before_ < 0 ? -1 : catalog_writes();
    // Say the count is 12 before and 13 after a CREATE INDEX: that is a change. open_ is cleared
    // first so the destructor cannot roll back again once refuse() throws.
    const bool changed = after < 0 || after > before_;
    open_ = false;
    if (own_transaction_) {
        if (changed) {
            db_.driver().rollback(TransactionKind::Read);
            refuse();
        }
        db_.execute_script("COMMIT");
        return;
    }
    const std::string savepoint = kSavepoint;
    if (changed) db_.execute_script("ROLLBACK TO SAVEPOINT " + savepoint);
    // The savepoint is released either way, so the caller's transaction goes on without it.
    db_.execute_script("RELEASE SAVEPOINT " + savepoint);
    if (changed) refuse();
}

}  // namespace velmora::store
