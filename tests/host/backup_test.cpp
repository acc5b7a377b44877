// velmora-host --backup: the embedded store copied while a clerk's connection
// holds it open with a write not yet checkpointed; a file already there is
// never overwritten; a server database is sent to pg_dump.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "store/values.h"
#include "support/small_disk.h"

namespace velmora {
namespace {

// The two commands that read a store and write its copy elsewhere.
struct Copying {
    std::vector<std::string> args;
    std::string made;
};
std::vector<Copying> backup_and_copy(const std::string& db, const testing::TempDir& dir) {
    return {
        {{"--connection", store::sqlite_connection_string(db), "--backup", dir.file("kopija.db")},
         dir.file("kopija.db")},
        {{"--copy-store", db, dir.file("perkelta.db")}, dir.file("perkelta.db")},
    };
}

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

// A store on a disk that has filled, its hosts stopped (nothing beside it):
// a backup and a copy read it as a read-only medium is read, since no room is
// left for its log's index, and leave nothing beside it.
TEST_F(Host, AStoreOnAFullDiskIsBackedUpAndCopiedAndLeftAlone) {
    testing::SmallDisk disk(dir / "pilnas", "2m");
    const std::string db = (disk / "velmora.db").string();
    store::create_demo_database(db);
    const long long entries = store::open_database(db).scalar("SELECT COUNT(*) FROM entries").to_long();
    for (const char* beside : {"-wal", "-shm"}) std::filesystem::remove(db + beside);
    disk.fill();
    const auto beside_the_store = [&] { return testing::file_names(disk.folder()); };
    const std::vector<std::string> before = beside_the_store();
    for (const Copying& c : backup_and_copy(db, dir)) {
        SCOPED_TRACE(c.args.front());
        const auto r = run(c.args);
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_EQ(beside_the_store(), before);
        ASSERT_TRUE(std::filesystem::exists(c.made)) << r.output;
        EXPECT_EQ(store::open_database(c.made).scalar("SELECT COUNT(*) FROM entries").to_long(), entries);
    }
}

// A backup or a copy into a folder that is not there, or that the clerk may
// not write: told in the person's words, naming the file and the folder.
TEST_F(Host, ABackupOrCopyIntoAFolderItCannotWriteSaysWhy) {
    const std::string db = dir.file("velmora.db");
    store::create_demo_database(db);
    const std::filesystem::path closed = dir / "svetimas";
    std::filesystem::create_directory(closed);
    std::filesystem::permissions(closed, std::filesystem::perms::owner_all |
                                             std::filesystem::perms::others_read |
                                             std::filesystem::perms::others_exec);
    struct Case {
        std::string folder, told;
    };
    const Case cases[] = {
        {dir.file("nera"), "Failo „kopija.db“ sukurti negalima: aplanko „" + dir.file("nera") + "“ nėra"},
        {closed.string(), "Failo „kopija.db“ aplanke „" + closed.string() +
                              "“ sukurti negalima (jūsų naudotojui neleidžiama rašyti į šį aplanką)"},
    };
    for (const Case& c : cases) {
        const std::string to = c.folder + "/kopija.db";
        for (const auto& args :
             {std::vector<std::string>{"--connection", store::sqlite_connection_string(db), "--backup", to},
              std::vector<std::string>{"--copy-store", db, to}}) {
            SCOPED_TRACE(args[2] + " " + c.folder);
            const auto r = run_as_clerk(args, {closed});
            EXPECT_EQ(r.exit_code, 1) << r.output;
            EXPECT_NE(r.output.find(c.told), std::string::npos) << r.output;
            EXPECT_TRUE(testing::file_names(closed).empty());
        }
    }
}

// A backup or a copy to a path that names no new file in a folder the clerk
// may write: a folder (given with or without its closing "/", there or not,
// or one that may not be written or entered), a device, a file standing where a folder
// should be, a folder on the way the clerk may not enter. Each is told as
// what it is, in Lithuanian, and nothing is made anywhere.
TEST_F(Host, ABackupOrCopyToAPathThatNamesNoNewFileSaysWhatStandsThere) {
    namespace fs = std::filesystem;
    const std::string db = dir.file("velmora.db");
    store::create_demo_database(db);
    for (const char* folder : {"bk", "ro555", "noenter/sub"}) fs::create_directories(dir / folder);
    std::ofstream(dir / "afile") << "ne aplankas\n";
    // Root's: a folder to be read alone, and one holding a folder open to all.
    fs::permissions(dir / "ro555", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    fs::permissions(dir / "noenter", fs::perms::owner_all);
    fs::permissions(dir / "noenter/sub", fs::perms::all);
    const std::vector<fs::path> kept = {dir / "ro555", dir / "noenter", dir / "noenter/sub"};
    const std::string folder_named = "“ nurodo aplanką, o ne failą";
    const std::string unwritable = ", ir į tą aplanką jūsų naudotojui neleidžiama rašyti";
    struct Case {
        std::string to, told;
    };
    const Case cases[] = {
        {dir.file("bk") + "/", "Kelias „" + dir.file("bk") + "/" + folder_named +
                                   ", todėl failas nesukurtas. Nurodykite failo kelią su jo vardu (pvz., „" +
                                   dir.file("bk") + "/kopija.db“)"},
        {dir.file("bk"), "Kelias „" + dir.file("bk") + folder_named},
        {dir.file("nothere") + "/", "Kelias „" + dir.file("nothere") + "/" + folder_named +
                                        ", ir tokio aplanko nėra, todėl failas nesukurtas. Nurodykite failo "
                                        "kelią su jo vardu aplanke, į kurį galite rašyti."},
        {dir.file("ro555") + "/", "Kelias „" + dir.file("ro555") + "/" + folder_named + unwritable},
        {dir.file("ro555"), "Kelias „" + dir.file("ro555") + folder_named + unwritable},
        {"/", "Kelias „/" + folder_named + unwritable},
        {dir.file("noenter"), "Kelias „" + dir.file("noenter") + folder_named + unwritable},
        {dir.file("noenter") + "/",
         "Failo „" + dir.file("noenter") +
             "/“ sukurti negalima: jūsų naudotojui neleidžiama patekti į aplanką „" + dir.file("noenter") +
             "“"},
        {"/dev/null", "Kelias „/dev/null“ nurodo ne paprastą failą (įrenginį ar kanalą)"},
        {dir.file("afile") + "/x.db", "Failo „" + dir.file("afile") + "/x.db“ sukurti negalima: „" +
                                          dir.file("afile") + "“ yra failas, o ne aplankas"},
        {dir.file("noenter") + "/sub/x.db",
         "Failo „" + dir.file("noenter") +
             "/sub/x.db“ sukurti negalima: jūsų naudotojui neleidžiama patekti "
             "į aplanką „" +
             dir.file("noenter") + "“"},
    };
    const auto names = [&] {
        std::vector<std::string> all;
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            if (e.path().filename() != "host-run.out") all.push_back(e.path().string());
        std::sort(all.begin(), all.end());
        return all;
    };
    for (const Case& c : cases) {
        const std::vector<std::vector<std::string>> runs = {
            {"--connection", store::sqlite_connection_string(db), "--backup", c.to},
            {"--copy-store", db, c.to}};
        for (const auto& args : runs) {
            SCOPED_TRACE(args[0] + " " + c.to);
            const std::vector<std::string> before = names();
            const auto r = run_as_clerk(args, kept);
            EXPECT_EQ(r.exit_code, 1) << r.output;
            EXPECT_NE(r.output.find(c.told), std::string::npos) << r.output;
            // Nor a new file suggested where it could not be made.
            for (const std::string& wrong :
                 {std::string("directory"), std::string("jau yra"),
                  "aplanko „" + dir.file("noenter") + "/sub“", std::string("Duomenų bazės kelias"),
                  dir.file("ro555") + "/kopija.db", dir.file("nothere") + "/kopija.db",
                  std::string("„/kopija.db")})
                EXPECT_EQ(r.output.find(wrong), std::string::npos) << r.output;
            EXPECT_EQ(names(), before) << "nothing is made";
        }
    }
}

// A store whose program ended without closing it: its log beside it holds
// the last writes, the log's index is gone. A copy and a backup take those
// writes and leave beside the store no index of their own; neither writes
// the store: the file and its log stay byte for byte, for the next writer.
TEST_F(Host, ABackupOrCopyOfAStoreWithALogLeftByACrashLeavesNoIndexBehind) {
    namespace fs = std::filesystem;
    const std::string clerks = dir.file("darbo.db");
    fs::create_directory(dir / "paliktas");
    const std::string db = (dir / "paliktas" / "velmora.db").string();
    const auto left_by_a_crash = [&] {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(db + suffix);
            fs::remove(clerks + suffix);
        }
        store::create_demo_database(clerks);
        copy_with_write_in_log(clerks, db, "UPDATE companies SET name = 'Tik žurnale'");
    };
    for (const Copying& c : backup_and_copy(db, dir)) {
        SCOPED_TRACE(c.args.front());
        left_by_a_crash();
        ASSERT_GT(fs::file_size(db + "-wal"), 0u);
        const std::string file = testing::read_file(db), log = testing::read_file(db + "-wal");
        const auto r = run(c.args);
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_TRUE(testing::read_file(db) == file) << "the store's file is left as it was";
        ASSERT_TRUE(fs::exists(db + "-wal"));
        EXPECT_TRUE(testing::read_file(db + "-wal") == log) << "its log is left as it was";
        for (const std::string& name : testing::file_names(dir / "paliktas"))
            EXPECT_NE(name, "velmora.db-shm") << r.output;
        ASSERT_TRUE(fs::exists(c.made)) << r.output;
        EXPECT_EQ(store::open_database(c.made).scalar("SELECT name FROM companies").to_string(),
                  "Tik žurnale");
    }
}

// A path left empty (a variable not set, quotes with nothing in them) is
// refused, saying no path was given: nothing is copied, made or started.
TEST_F(Host, ABackupOrCopyWithAnEmptyPathSaysNoPathWasGiven) {
    const std::string db = dir.file("velmora.db");
    store::create_demo_database(db);
    const std::string connection = store::sqlite_connection_string(db);
    const std::string no_path = "nenurodytas kelias (jis tuščias), todėl nieko nepadaryta",
                      no_file = "jungties eilutėje nenurodytas failo kelias (Data Source tuščias)";
    const struct {
        std::vector<std::string> args;
        const std::string& told;
    } runs[] = {
        {{"--connection", connection, "--backup", ""}, no_path},
        {{"--connection", connection, "--backup="}, no_path},
        {{"--connection", connection, "--backup", "  "}, no_path},
        {{"--copy-store", db, ""}, no_path},
        {{"--copy-store", "", dir.file("kopija.db")}, no_path},
        {{"--copy-store=", dir.file("kopija.db")}, no_path},
        {{"--copy-store", db, " "}, no_path},
        {{"--copy-store", db, "Provider=VelmoraSQLite;Data Source="}, no_file},
        {{"--connection", "Provider=VelmoraSQLite;Data Source=", "--backup", dir.file("kopija.db")}, no_file},
    };
    const auto names = [&] {
        std::vector<std::string> all = testing::file_names(dir.path());
        std::erase(all, "host-run.out");
        return all;
    };
    const std::vector<std::string> before = names();
    for (const auto& [args, told] : runs) {
        SCOPED_TRACE(args[args.size() - 2] + " " + args.back());
        const auto r = run(args);
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find(told), std::string::npos) << r.output;
        EXPECT_EQ(names(), before) << r.output;
    }
}

// A store on a disk that has filled, with its log beside it (written while a
// clerk's host ran) but not the log's index: the log cannot be read without
// the index, which the disk has no room for. A backup, a copy and a start say
// that the store's disk is full, naming the store, and leave nothing beside it.
TEST_F(Host, AStoreWithItsLogOnAFullDiskIsToldAsAFullDiskAndLeftAlone) {
    const std::string clerks = dir.file("velmora.db");
    store::create_demo_database(clerks);
    testing::SmallDisk disk(dir / "pilnas", "2m");
    const std::string db = (disk / "velmora.db").string();
    copy_with_write_in_log(clerks, db, "UPDATE companies SET name = 'Tik žurnale'");
    ASSERT_GT(std::filesystem::file_size(db + "-wal"), 0u);
    disk.fill();
    const std::vector<std::string> before = testing::file_names(disk.folder());
    const std::string connection = store::sqlite_connection_string(db);
    std::ofstream(dir / "script.txt") << "start 1 NORQ\n";
    for (const auto& args :
         {std::vector<std::string>{"--connection", connection, "--backup", dir.file("kopija.db")},
          std::vector<std::string>{"--copy-store", db, dir.file("perkelta.db")},
          std::vector<std::string>{"--text", "--connection", connection, "--script",
                                   dir.file("script.txt")}}) {
        SCOPED_TRACE(args.front() + " " + args[2]);
        const auto r = run(args);
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find("Diske, kuriame laikoma duomenų bazė „" + db + "“, nebėra vietos"),
                  std::string::npos)
            << r.output;
        EXPECT_EQ(testing::file_names(disk.folder()), before);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "kopija.db"));
    EXPECT_FALSE(std::filesystem::exists(dir / "perkelta.db"));
}

}  // namespace
}  // namespace velmora
