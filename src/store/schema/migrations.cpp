#include "store/schema/migrations.h"

#include <array>
#include <filesystem>

#include "store/schema/store_file_check.h"
#include "store/values.h"

namespace velmora::store {

namespace schema {
extern const char* const kSchemaV1;
extern const char* const kSchemaV2;
extern const char* const kSchemaV3;
extern const char* const kSchemaV4Sqlite;
extern const char* const kSchemaV4Postgres;
extern const char* const kSchemaV5;
extern const char* const kSchemaV6Sqlite;
extern const char* const kSchemaV6Postgres;
void report_v6(Database& db);
extern const char* const kSchemaV8;
extern const char* const kSchemaV9;
extern const char* const kSchemaV10;
}  // namespace schema

namespace {

const std::array<Migration, 9> kMigrations{{
    {1, "entities of the procedures", schema::kSchemaV1},
    {2, "tombstones of deleted registers and plan nodes", schema::kSchemaV2},
    {3, "the number in the date index of entries", schema::kSchemaV3},
    {4, "trigram index of entry titles", "", schema::kSchemaV4Sqlite, schema::kSchemaV4Postgres},
    {5, "row versions of entries", schema::kSchemaV5},
    {6, "one form of registration dates and numbers", "", schema::kSchemaV6Sqlite, schema::kSchemaV6Postgres,
     schema::report_v6},
    {8, "the key of numbers kept as text", schema::kSchemaV8},
    {9, "row versions of registers, plan nodes, list items and contracts", schema::kSchemaV9},
    {10, "numbers retired from re-dated entries", schema::kSchemaV10},
}};

constexpr std::string_view kLedger =
    "CREATE TABLE IF NOT EXISTS store_migrations ("
    " version INTEGER PRIMARY KEY,"
    " name VARCHAR(100) NOT NULL,"
    " applied_at VARCHAR(19) NOT NULL)";

int latest_known() {
    return kMigrations.back().version;
}

}  // namespace

std::span<const Migration> migrations() {
    return kMigrations;
}

int schema_version(Database& db) {
    try {
        const Variant v = db.scalar("SELECT MAX(version) FROM store_migrations");
        return v.is_null() || v.is_empty() ? 0 : v.to_long();
    } catch (const SqlError& e) {
        // Only a database without the ledger is empty: a ledger the user may
        // not read is not one to create again.
        if (!e.no_such_table()) throw;
        return 0;
    }
}

int apply_migrations(Database& db) {
    // Fast path without the write lock: sessions that open a connection per
    // call pass here every time.
    if (schema_version(db) == latest_known()) return 0;

    // The write lock makes a second client starting at the same time wait here
    // and then find the versions applied.
    Transaction tx(db, Transaction::Kind::Write);
    db.execute(kLedger);
    db.driver().prepare_schema();
    // Read again under the lock: another connection may have migrated meanwhile.
    const int current = schema_version(db);
    if (current > latest_known())
        throw SqlError(1, "the database " + db.path() + " has schema version " + std::to_string(current) +
                              ", newer than this program knows (" + std::to_string(latest_known()) + ")");
    int applied = 0;
    for (const Migration& m : kMigrations) {
        if (m.version <= current) continue;
        const std::string_view own = db.engine() == Engine::Sqlite ? m.sqlite_script : m.postgres_script;
        for (const std::string_view script : {m.script, own})
            if (!script.empty()) db.execute_script(db.driver().schema_script(script));
        if (m.report) m.report(db);
        db.execute("INSERT INTO store_migrations (version, name, applied_at) VALUES ($1, $2, $3)",
                   {m.version, std::string(m.name), moment_text(local_now())});
        ++applied;
    }
    tx.commit();
    return applied;
}

Database create_database(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) || ec)
        throw SqlError(1, "cannot create database " + path + ": the file exists");
    return open_database(path, Database::Open::Create);
}

Database open_database(const std::string& path, Database::Open mode) {
    if (mode == Database::Open::Existing) check_store_file(path);
    Database db(path, mode);
    apply_migrations(db);
    return db;
}

}  // namespace velmora::store
