// The schema's versions, applied when a store is opened.

#include <gtest/gtest.h>

#include "store/demo/demo_database.h"
#include "store/schema/migrations.h"
#include "support/temp_dir.h"
#include "support/test_store.h"

namespace velmora::store {
namespace {

// The tables whose rows carry a row version.
constexpr const char* kVersionedTables[] = {"entries", "registers", "plan_nodes", "aux_items", "contracts"};

// Everything the schema consists of, as SQLite keeps it.
ado::Rowset schema_of(Database& db) {
    return db.query("SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
}

class Migrations : public ::testing::Test {
  protected:
    velmora::testing::TempDir folder;
    std::string path = folder.file("store.db");
};

TEST_F(Migrations, ANewStoreGetsEveryVersionAndReopeningAppliesNothing) {
    ado::Rowset created;
    {
        Database db = create_database(path);
        EXPECT_EQ(schema_version(db), migrations().back().version);
        created = schema_of(db);
    }
    Database db(path, Database::Open::Existing);
    EXPECT_EQ(apply_migrations(db), 0);
    EXPECT_EQ(schema_of(db).rows, created.rows);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM store_migrations").to_long(),
              static_cast<int>(migrations().size()));
}

TEST_F(Migrations, TheDemoStoreOpensAtTheNewestVersionWithItsData) {
    create_demo_database(path, 2024);
    Database db(path, Database::Open::Existing);
    const ado::Rowset before = schema_of(db);
    const Variant documents = db.scalar("SELECT COUNT(*) FROM entries");
    EXPECT_EQ(apply_migrations(db), 0);
    EXPECT_EQ(schema_of(db).rows, before.rows);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM entries"), documents);
    EXPECT_GT(documents.to_long(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM register_years WHERE year = 2024").to_long(), 13);
    EXPECT_EQ(db.scalar("SELECT name FROM companies WHERE id = 1"), Variant("UAB \"Norq\""));
}

TEST_F(Migrations, AStoreOfANewerProgramIsRefused) {
    {
        Database db = create_database(path);
        db.execute("INSERT INTO store_migrations (version, name, applied_at) VALUES (999, 'ateitis', '')");
    }
    EXPECT_THROW(open_database(path), SqlError);
}

TEST_F(Migrations, AnExistingFileIsNeverCreatedAnew) {
    create_demo_database(path, 2024);
    EXPECT_THROW(create_database(path), SqlError);
    EXPECT_THROW(create_demo_database(path, 2024), SqlError);
    EXPECT_EQ(open_database(path).scalar("SELECT COUNT(*) FROM companies"), Variant(1));
}

// A store of the version before row versions: its entries get the counter's
// first value, so that a window's first mark covers them.
TEST_F(Migrations, EntriesOfAnOlderStoreGetAVersion) {
    create_demo_database(path, 2024);
    {
        Database db = open_database(path);
        // The versions after it are undone too, as a store of that time lacks them.
        db.execute("DROP TRIGGER entries_forms_insert");
        db.execute("DROP TRIGGER entries_forms_update");
        for (const char* table : kVersionedTables)
            db.execute("ALTER TABLE " + std::string(table) + " DROP COLUMN row_version");
        db.execute("DROP TABLE row_versions");
        db.execute("ALTER TABLE entries DROP COLUMN retired_from");
        db.execute("DROP TABLE running_imports");
        db.execute("DELETE FROM store_migrations WHERE version >= 5");
    }
    Database db = open_database(path);
    EXPECT_EQ(schema_version(db), migrations().back().version);
    EXPECT_GT(db.scalar("SELECT COUNT(*) FROM entries").to_long(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM entries WHERE row_version <> 1").to_long(), 0);
    EXPECT_EQ(db.scalar("SELECT last_version FROM row_versions").to_long(), 1);
}

// A store at version 8 (entries versioned, the other rows two clerks edit
// not yet): its registers, plan nodes, list items and contracts get the
// counter's first value, under every mark a window can have noted.
TEST_F(Migrations, OtherRowsOfAStoreAtEightGetAVersion) {
    create_demo_database(path, 2024);
    {
        Database db = open_database(path);
        testing::make_store_older(db);
    }
    Database db = open_database(path);
    EXPECT_EQ(schema_version(db), latest_schema_version());
    for (const char* table : kVersionedTables) {
        EXPECT_GT(db.scalar("SELECT COUNT(*) FROM " + std::string(table)).to_long(), 0) << table;
        EXPECT_EQ(
            db.scalar("SELECT COUNT(*) FROM " + std::string(table) + " WHERE row_version <> 1").to_long(), 0)
            << table;
    }
}

TEST_F(Migrations, UniqueKeysGuardNumbersAndItems) {
    create_demo_database(path, 2024);
    Database db = open_database(path);
    const Variant reg = db.scalar("SELECT id FROM registers WHERE kind = 1");
    // Demo document 001 of 2024 holds (register, 2024, 1, 0).
    EXPECT_THROW(
        db.execute("INSERT INTO entries (company_id, register_id, number_text, number_year, number_main)"
                   " VALUES (1, $1, '001', 2024, 1)",
                   {reg}),
        SqlError);
    // Numbers outside the numbering (main 0) are not guarded.
    for (int i = 0; i < 2; ++i)
        db.execute(
            "INSERT INTO entries (company_id, register_id, number_text, number_year) VALUES (1, $1, 'A', "
            "2024)",
            {reg});
    EXPECT_THROW(db.execute("INSERT INTO aux_items (company_id, list_no, text, text_key)"
                            " SELECT company_id, list_no, text, text_key FROM aux_items WHERE list_no = 7"),
                 SqlError);
}

}  // namespace
}  // namespace velmora::store
