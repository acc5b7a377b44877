#include "store/schema/migrations.h"

#include <array>

#include "platform/ado/errors.h"
#include "platform/files/disk_full.h"
#include "store/schema/new_store_file.h"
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
extern const char* const kSchemaV10Sqlite;
extern const char* const kSchemaV10Postgres;
void report_v10(Database& db);
extern const char* const kSchemaV11;
extern const char* const kSchemaV12;
extern const char* const kSchemaV12Sqlite;
extern const char* const kSchemaV13;
}  // namespace schema

namespace {

const std::array<Migration, 12> kMigrations{{
    {1, "entities of the procedures", schema::kSchemaV1},
    {2, "tombstones of deleted registers and plan nodes", schema::kSchemaV2},
    {3, "the number in the date index of entries", schema::kSchemaV3},
    {4, "trigram index of entry titles", "", schema::kSchemaV4Sqlite, schema::kSchemaV4Postgres},
    {5, "row versions of entries", schema::kSchemaV5},
    {6, "one form of registration dates and numbers", "", schema::kSchemaV6Sqlite, schema::kSchemaV6Postgres,
     schema::report_v6},
    {8, "the key of numbers kept as text", schema::kSchemaV8},
    {9, "row versions of registers, plan nodes, list items and contracts", schema::kSchemaV9},
    {10, "one form of number texts on both engines", "", schema::kSchemaV10Sqlite, schema::kSchemaV10Postgres,
     schema::report_v10},
    {11, "numbers retired from re-dated entries", schema::kSchemaV11},
    {12, "the number's year and the ID in the date index of entries", schema::kSchemaV12,
     schema::kSchemaV12Sqlite},
    {13, "the imports that run", schema::kSchemaV13},
}};

constexpr std::string_view kLedger =
    "CREATE TABLE IF NOT EXISTS store_migrations ("
    " version INTEGER PRIMARY KEY,"
    " name VARCHAR(100) NOT NULL,"
    " applied_at VARCHAR(19) NOT NULL)";

}  // namespace

int latest_schema_version() {
    return kMigrations.back().version;
}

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

namespace {

// A store a newer program wrote: this one would misread it, and the ledger's
// table is not for it to create (a clerk's role may not).
[[noreturn]] void refuse_newer(Database& db, int found) {
    throw SqlError(ado::kStoreRefused,
                   "Duomenų bazė " + db.path() + " yra naujesnės programos versijos (schemos versija " +
                       std::to_string(found) + ", o ši programa dirba su " +
                       std::to_string(latest_schema_version()) +
                       "), todėl ši programa jos neatvėrė ir nekeitė. Įdiekite naujesnę programos versiją "
                       "arba kreipkitės į administratorių.");
}

}  // namespace

int apply_migrations(Database& db) {
    // Fast path without the write lock: sessions that open a connection per
    // call pass here every time.
    const int found = schema_version(db);
    if (found == latest_schema_version()) return 0;
    if (found > latest_schema_version()) refuse_newer(db, found);
    // An older store on a server is brought up to date by its owner, once, not
    // by the first clerk who starts a newer program: a clerk's role may not
    // change the tables (and should not own what a change would make).
    if (found > 0 && found < latest_schema_version() && !db.driver().may_change_schema())
        throw SqlError(
            ado::kStoreRefused,
            "Duomenų bazė " + db.path() + " yra senesnės versijos (schemos versija " + std::to_string(found) +
                ", o ši programa dirba su " + std::to_string(latest_schema_version()) +
                "): ją atnaujinti gali tik jos savininkas. Duomenų bazės administratorius turi ją "
                "atnaujinti, savininko vardu paleidęs „velmora-host --upgrade-store“; tada programa "
                "vėl veiks.");

    // The write lock makes a second client starting at the same time wait here
    // and then find the versions applied.
    Transaction tx(db, Transaction::Kind::Write);
    db.execute(kLedger);
    db.driver().prepare_schema();
    // Read again under the lock: another connection may have migrated meanwhile.
    const int current = schema_version(db);
    if (current > latest_schema_version()) refuse_newer(db, current);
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
    if (!make_store_file(path, [](Database& db) { apply_migrations(db); }))
        throw SqlError(1, "cannot create database " + path + ": the file exists");
    return open_database(path);
}

Database open_database(const std::string& path, Database::Open mode) {
    if (mode == Database::Open::Existing) check_store_file(path);
    try {
        Database db(path, mode);
        apply_migrations(db);
        return db;
    } catch (const SqlError& e) {
        // The log's first pages, or a schema's update, that found no room.
        if (mode == Database::Open::Existing && files::disk_full(e))
            throw StoreFileFailure(ado::kStoreFull, full_disk_text(path));
        throw;
    }
}

Database open_database_for_reading(const std::string& path) {
    check_store_file(path, StoreUse::Reading);
    return Database(path, Database::Open::ReadOnly);
}

}  // namespace velmora::store
