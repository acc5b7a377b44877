#include "store/provider/engine_writes.h"

#include <sqlite3.h>

#include <array>
#include <string>

namespace velmora::store {

namespace {

// The plan's operations that change or remove rows already there, as EXPLAIN
// (FORMAT JSON) names them: a text inside the plan (a literal, a name) has
// its quotes escaped, so it never reads as one of these.
constexpr std::array<std::string_view, 4> kPlanWrites = {
    "\"Operation\": \"Update\"", "\"Operation\": \"Delete\"", "\"Operation\": \"Merge\"",
    "\"Conflict Resolution\": \"UPDATE\""};

int count_in(std::string_view plan, std::string_view what) {
    int n = 0;
    for (std::size_t at = plan.find(what); at != std::string_view::npos; at = plan.find(what, at + 1)) ++n;
    return n;
}

// Explained, not run. Within the client's transaction a savepoint keeps a
// failing EXPLAIN from failing the transaction.
int plan_writes(Database& db, std::string_view sql, const std::vector<Variant>& values) {
    const bool inside = db.in_transaction();
    if (inside) db.execute_script("SAVEPOINT velmora_plain_guard");
    std::string plan;
    try {
        Statement explain = db.prepare_single("EXPLAIN (FORMAT JSON) " + std::string(sql));
        explain.bind_all(values);
        if (explain.step()) plan = explain.column(0).to_string();
    } catch (const SqlError&) {
        if (inside) db.execute_script("ROLLBACK TO SAVEPOINT velmora_plain_guard");
    }
    if (inside) db.execute_script("RELEASE SAVEPOINT velmora_plain_guard");
    int writes = 0;
    for (const std::string_view what : kPlanWrites) writes += count_in(plan, what);
    return writes;
}

// Asked while the statement is prepared: an update or delete of the
// statement's own (not of a trigger it fires, which the schema holds).
int note_write(void* found, int action, const char*, const char*, const char*, const char* trigger) {
    if ((action == SQLITE_UPDATE || action == SQLITE_DELETE) && !trigger) *static_cast<bool*>(found) = true;
    return SQLITE_OK;
}

int prepared_writes(Database& db, std::string_view sql) {
    sqlite3* handle = db.native_handle();
    bool found = false;
    sqlite3_set_authorizer(handle, note_write, &found);
    try {
        db.prepare_single(sql);
    } catch (const SqlError&) {
        found = false;
    }
    sqlite3_set_authorizer(handle, nullptr, nullptr);
    return found ? 1 : 0;
}

}  // namespace

int writes_read_by_engine(Database& db, std::string_view sql, const std::vector<Variant>& values) {
    return db.engine() == Engine::Postgres ? plan_writes(db, sql, values) : prepared_writes(db, sql);
}

}  // namespace velmora::store
