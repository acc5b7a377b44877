/*
 * Takes the title index's insert trigger out for the length of an import's transaction, then
 * indexes the import's new entries in one INSERT … SELECT. start() keeps the trigger's own SQL and
 * the highest entry ID given so far, then drops the trigger. finish() indexes the entries above
 * that ID and runs the kept SQL to make the trigger again. trigger_sql_ joins the two calls: it
 * holds text only after a drop that succeeded.
 */
#include "store/sql/sqlite_title_index.h"

#include <memory>

#include "store/sql/sqlite_errors.h"

namespace velmora::store {

namespace {

constexpr const char* kTrigger = "entry_titles_insert";

using Stmt = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Stmt prepared(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) raw = nullptr;
    return Stmt(raw, sqlite3_finalize);
}

void run(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        raise_sqlite_error(db, sqlite3_errcode(db));
}

}  // namespace

void DeferredTitleIndex::start(sqlite3* db) noexcept {
    trigger_sql_.clear();
    const Stmt trigger = prepared(db, "SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?1");
    // AUTOINCREMENT gives every new entry an ID above the highest ever given.
    const Stmt highest = prepared(db, "SELECT seq FROM sqlite_sequence WHERE name = 'entries'");
    // Either query failing to prepare leaves trigger_sql_ empty, so finish() does nothing and the
    // rows are indexed by the trigger as usual.
    if (!trigger || !highest) return;
    sqlite3_bind_text(trigger.get(), 1, kTrigger, -1, SQLITE_STATIC);
    if (sqlite3_step(trigger.get()) != SQLITE_ROW) return;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(trigger.get(), 0));
    if (!text) return;
    last_id_ = sqlite3_step(highest.get()) == SQLITE_ROW ? sqlite3_column_int64(highest.get(), 0) : 0;
    const std::string drop = std::string("DROP TRIGGER ") + kTrigger;
    // text stays valid here because the trigger statement is only finalized when the function
    // returns. It is copied into trigger_sql_ only when the drop succeeded.
    if (sqlite3_exec(db, drop.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) trigger_sql_ = text;
}

void DeferredTitleIndex::finish(sqlite3* db) {
    if (trigger_sql_.empty()) return;
    const std::string sql = trigger_sql_;
    // Cleared before anything can throw, so a later call never repeats a finish() that failed.
    trigger_sql_.clear();
    // The transaction given up (rolled back by SQLite) took the drop with it.
    if (sqlite3_get_autocommit(db)) return;
    const Stmt add = prepared(
        db,
        "INSERT INTO entry_titles (rowid, title) SELECT id, fold_case(antraste) FROM entries WHERE id > ?1");
    if (!add) raise_sqlite_error(db, sqlite3_errcode(db));
    sqlite3_bind_int64(add.get(), 1, last_id_);
    if (sqlite3_step(add.get()) != SQLITE_DONE) raise_sqlite_error(db, sqlite3_errcode(db));
    run(db, sql.c_str());
}

}  // namespace velmora::store
