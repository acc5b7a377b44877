// velmora-host --backup: the embedded store copied while a clerk's connection
// holds it open with a write not yet checkpointed; a file already there is
// never overwritten; a server database is sent to pg_dump.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_fixture.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "store/values.h"
#include "support/small_disk.h"

namespace velmora {
namespace {

TEST_F(Host, BackupCopiesTheStoreInUseAndNeverOverwrites) {
    store::register_sqlite_provider();
    const std::string db = dir.file("velmora.db");
    store::create_demo_database(db);
    // A clerk's connection is open, its last write still in the write-ahead log.
    store::Database clerk = store::open_database(db);
    clerk.execute("UPDATE companies SET name = 'Po pakeitimo'");
    const std::string connection = store::sqlite_connection_string(db);

    const std::string copy = dir.file("kopija.db");
    const auto made = run({"--connection", connection, "--backup", copy});
    ASSERT_EQ(made.exit_code, 0) << made.output;
    EXPECT_NE(made.output.find("atsarginė kopija padaryta: " + db + " nukopijuota į " + copy),
              std::string::npos)
        << made.output;
    EXPECT_FALSE(std::filesystem::exists(copy + "-wal")) << "the copy is one file";
    {
        store::Database restored = store::open_database(copy);
        EXPECT_EQ(restored.scalar("PRAGMA integrity_check").to_string(), "ok");
        EXPECT_EQ(restored.scalar("SELECT name FROM companies").to_string(), "Po pakeitimo");
        EXPECT_EQ(restored.scalar("SELECT COUNT(*) FROM entries").to_long(),
                  clerk.scalar("SELECT COUNT(*) FROM entries").to_long());
    }
    // The copy opens in the host as a store of its own.
    const auto shown = run({"--connection", store::sqlite_connection_string(copy), "--text"});
    EXPECT_EQ(shown.exit_code, 0) << shown.output;
    EXPECT_NE(shown.output.find("frm_reg_Registras \"Dokumentų registravimas"), std::string::npos)
        << shown.output;

    // Whatever is at the target stays as it was.
    const auto size = std::filesystem::file_size(copy);
    clerk.execute("UPDATE companies SET name = 'Dar kartą'");
    const auto again = run({"--connection", connection, "--backup=" + copy});
    EXPECT_EQ(again.exit_code, 1) << again.output;
    EXPECT_NE(again.output.find("„" + copy + "“ jau yra: atsarginė kopija jo neperrašo"), std::string::npos)
        << again.output;
    EXPECT_EQ(std::filesystem::file_size(copy), size);
    EXPECT_EQ(store::open_database(copy).scalar("SELECT name FROM companies").to_string(), "Po pakeitimo");

    // A store that is not there is not made, nor is a copy of nothing.
    const std::string none = dir.file("nera.db");
    const auto missing =
        run({"--connection", store::sqlite_connection_string(none), "--backup", dir.file("kopija2.db")});
    EXPECT_EQ(missing.exit_code, 1) << missing.output;
    EXPECT_FALSE(std::filesystem::exists(none));
    EXPECT_FALSE(std::filesystem::exists(dir.file("kopija2.db")));

    // A server database has its own road.
    const auto server = run({"--connection", "Provider=VelmoraPostgreSQL;Host=localhost;Database=velmora",
                             "--backup", dir.file("kopija3.db")});
    EXPECT_EQ(server.exit_code, 2) << server.output;
    EXPECT_NE(server.output.find("pg_dump"), std::string::npos) << server.output;
    EXPECT_FALSE(std::filesystem::exists(dir.file("kopija3.db")));
}

// A backup onto a disk that fills part-way is told as a full disk, naming the
// target's folder, and leaves nothing there (no file, no journal of its write).
TEST_F(Host, ABackupOntoAFullDiskIsToldSoAndLeavesNothing) {
    const std::string db = dir.file("velmora.db");
    store::create_demo_database(db);
    const testing::SmallDisk disk(dir / "kopijos", "96k");
    const auto r =
        run({"--connection", store::sqlite_connection_string(db), "--backup", (disk / "kopija.db").string()});
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find("Diske, kuriame yra aplankas „" + disk.folder().string() +
                            "“, nebėra vietos failui „kopija.db“, todėl jis nesukurtas"),
              std::string::npos)
        << r.output;
    EXPECT_TRUE(std::filesystem::is_empty(disk.folder()));
}

}  // namespace
}  // namespace velmora
