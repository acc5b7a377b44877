#pragma once
// Versioned migrations of the store's schema. Opening a database applies the
// versions it lacks, in order, each in one write transaction with its row in
// store_migrations; a database already at the newest version is left as it is.
// A later change of the schema is a new entry at the end of the list in
// migrations.cpp (never an edit of an applied one).

#include <span>
#include <string>
#include <string_view>

#include "store/sql/database.h"

namespace velmora::store {

struct Migration {
    int version;
    std::string_view name;
    // Statements that take no values; {{id}} stands for the dialect's
    // never-reused identity key.
    std::string_view script;
    // Statements of one engine's own (its kinds of index), run after script.
    std::string_view sqlite_script = {};
    std::string_view postgres_script = {};
    // Run after the scripts: tells of rows the new rules find broken.
    void (*report)(Database& db) = nullptr;
};

std::span<const Migration> migrations();

// The newest version this program knows.
int latest_schema_version();
// The newest version applied to the database; 0 for an empty one.
int schema_version(Database& db);
// Applies the missing versions; answers how many were applied. Refuses
// (ado::kStoreRefused, in Lithuanian, before anything is written) a database
// written by a newer program (a version this one does not know), and, saying
// who may, an older store whose schema may not be changed by this
// connection's user (a clerk's role on a server).
int apply_migrations(Database& db);

// Creates a new store file with the newest schema; fails when the file exists.
Database create_database(const std::string& path);
// Opens a store file and brings its schema up to date; an existing file that
// is not a store this program may write is refused untouched
// (store_file_check.h).
Database open_database(const std::string& path, Database::Open mode = Database::Open::Existing);
// Opens a store file only to read it as it stands: its schema is left at its
// version and nothing is written to the file. A file on a read-only medium (a
// snapshot, a backup disk) is taken; one that is not a store is refused as
// open_database refuses it.
Database open_database_for_reading(const std::string& path);

}  // namespace velmora::store
