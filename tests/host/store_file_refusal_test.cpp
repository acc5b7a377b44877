// Files that are not a store this program may use, given to the host as its
// store: each is refused with its own Lithuanian message naming it, and the
// file (and a write-ahead log beside it) is byte for byte as it was.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "host_fixture.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/small_disk.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct StoreFileRefusal : Host {
    std::string db = dir.file("velmora.db");

    // A database of another program, in WAL mode as SQLite leaves many.
    void foreign_database(const std::string& path) {
        store::Database other(path, store::Database::Open::Create);
        other.execute("CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL)");
        other.execute("INSERT INTO invoices (total) VALUES (12.5)");
    }

    // The log and its index beside `file`, left by the administrator's program
    // (root's), with the rights `rights`.
    void leave_roots_log_and_index(const std::string& file, fs::perms rights) {
        sqlite3* admin = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &admin), SQLITE_OK);
        int persist = 1;
        sqlite3_file_control(admin, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
        sqlite3_exec(admin, "SELECT COUNT(*) FROM entries", nullptr, nullptr, nullptr);
        sqlite3_close(admin);
        // SQLite run by root gives them the store's owner: root's again.
        for (const std::string& beside : {file + "-wal", file + "-shm"}) {
            ASSERT_EQ(::chown(beside.c_str(), 0, 0), 0);
            fs::permissions(beside, rights);
        }
    }

    // A store with its log emptied, and another database's log beside it.
    void store_with_foreign_log() {
        store::create_demo_database(db, 2024);
        const std::string other = dir.file("kita.db");
        store::Database writer(other, store::Database::Open::Create);
        writer.execute("CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL)");
        writer.execute("INSERT INTO invoices (total) VALUES (12.5)");
        // Its log copied while it is open, before a close empties it.
        fs::copy_file(other + "-wal", db + "-wal");
    }
};

TEST_F(StoreFileRefusal, EachFileIsRefusedWithItsMessageAndLeftAsItWas) {
    struct Case {
        std::string name;
        std::function<void(StoreFileRefusal&)> make;
        std::string message;
        bool damaged;  // a restore from a backup is advised for a store known damaged alone
    };
    const Case cases[] = {
        {"another program's database", [](StoreFileRefusal& t) { t.foreign_database(t.db); },
         "yra kitos programos duomenų bazė", false},
        {"an empty file", [](StoreFileRefusal& t) { std::ofstream(t.db).close(); }, "tuščias", false},
        {"a file that is no database", [](StoreFileRefusal& t) { std::ofstream(t.db) << "Sveiki\n"; },
         "nėra šios programos duomenų bazė", false},
        {"a store with another database's log", [](StoreFileRefusal& t) { t.store_with_foreign_log(); },
         "lentelės dingo", true},
        {"a store cut to half its length",
         [](StoreFileRefusal& t) {
             store::create_demo_database(t.db, 2024);
             fs::resize_file(t.db, fs::file_size(t.db) / 2);
         },
         "Duomenų bazės failas „" + db + "“ sugadintas (nukirstas: jo ilgis ", true},
        {"a store a newer program wrote",
         [](StoreFileRefusal& t) {
             store::create_demo_database(t.db, 2024);
             store::Database d = store::open_database(t.db);
             d.execute("INSERT INTO store_migrations (version, name, applied_at) VALUES ($1, 'next', '')",
                       {store::latest_schema_version() + 1});
             d.execute_script("PRAGMA wal_checkpoint(TRUNCATE)");
         },
         "yra naujesnės programos versijos (schemos versija " +
             std::to_string(store::latest_schema_version() + 1) + ", o ši programa dirba su " +
             std::to_string(store::latest_schema_version()) +
             "), todėl ši programa jos neatvėrė ir nekeitė. Įdiekite naujesnę programos versiją",
         false},
        {"a file that is not there", [](StoreFileRefusal&) {},
         "Duomenų bazės failo „" + db +
             "“ nėra, todėl programa jo neatvėrė. Patikrinkite, ar teisingai nurodytas kelias",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db + suffix);
        c.make(*this);
        const std::string before = bytes_of(db), log_before = bytes_of(db + "-wal");
        const bool there = fs::exists(db);
        const auto r = run({"--text", "--connection", store::sqlite_connection_string(db), "--script",
                            script("start 1 NORQ\n")});
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(db), std::string::npos) << "the file is named: " << r.output;
        EXPECT_EQ(r.output.find("Registrų sąraše"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("iš atsarginės kopijos") != std::string::npos, c.damaged) << r.output;
        EXPECT_TRUE(bytes_of(db) == before) << "the file is as it was";
        EXPECT_EQ(fs::exists(db), there);
        EXPECT_TRUE(bytes_of(db + "-wal") == log_before) << "the log beside it is as it was";
    }
}

// A store another client holds a moment (a writer in exclusive mode, a
// checkpoint, the recovery of its log as many hosts start at once) is no
// damaged store: the start waits for it as an opening does, and works.
TEST_F(StoreFileRefusal, AStoreAnotherClientHoldsAMomentIsWaitedFor) {
    store::create_demo_database(db, 2024);
    auto holder = std::make_unique<store::Database>(db, store::Database::Open::Existing);
    holder->execute("PRAGMA locking_mode = EXCLUSIVE");
    holder->execute("BEGIN IMMEDIATE");
    holder->execute("UPDATE store_migrations SET version = version");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        holder->execute("COMMIT");
        holder->execute("PRAGMA locking_mode = NORMAL");
        holder->execute("SELECT 1 FROM store_migrations");
        holder.reset();
    });
    const auto r = run({"--text", "--connection", store::sqlite_connection_string(db), "--script",
                        script("start 1 NORQ\n")});
    release.join();
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("lentelės dingo"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("neatvertas"), std::string::npos) << r.output;
}

// A sound store on a disk with little room left. Its reading needs room
// beside it (the log's index): below that the start is refused, and the
// refusal says the disk is full, never that the store is damaged or that a
// backup should be restored over it; just above it the start's first write
// is told as a full disk. Nothing stored changes; with room freed the same
// store starts with every record it held.
TEST_F(StoreFileRefusal, ASoundStoreOnAFullDiskIsToldAsAFullDisk) {
    testing::SmallDisk disk(dir / "disk", "2m");
    const std::string file = (disk / "velmora.db").string();
    store::create_demo_database(file, 2024);
    const auto records = [&] {
        std::string all;
        for (const auto& row : store::open_database(file).query("SELECT * FROM entries ORDER BY id").rows)
            for (const Variant& v : row) all += (v.is_null() ? "NULL" : v.to_string()) + "|";
        return all;
    };
    const std::string held = records();
    bool refused = false;
    for (const std::uintmax_t left : {0, 8, 12, 16, 24, 32, 40}) {
        SCOPED_TRACE(std::to_string(left) + " KiB left");
        disk.fill(left);
        const std::string before = bytes_of(file);
        const auto r = run({"--text", "--connection", store::sqlite_connection_string(file), "--script",
                            script("start 1 NORQ\n")});
        if (r.exit_code == 1) {
            refused = true;
            EXPECT_NE(r.output.find("Diske, kuriame laikoma duomenų bazė „" + file + "“, nebėra vietos"),
                      std::string::npos)
                << r.output;
            EXPECT_TRUE(bytes_of(file) == before) << "the store is as it was";
        } else {
            EXPECT_EQ(r.exit_code, 0) << r.output;
            if (r.output.find("BOX") != std::string::npos)
                EXPECT_NE(r.output.find("diskas, kuriame ji laikoma, pilnas"), std::string::npos) << r.output;
        }
        for (const char* wrong : {"dingo", "sugadint", "atsarginės kopijos", "kitos programos"})
            EXPECT_EQ(r.output.find(wrong), std::string::npos) << r.output;
        disk.free_room();
        EXPECT_EQ(records(), held);
    }
    EXPECT_TRUE(refused) << "a disk this full refuses the start";
    const auto r = run({"--text", "--connection", store::sqlite_connection_string(file), "--script",
                        script("start 1 NORQ\n")});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("BOX"), std::string::npos) << r.output;
    EXPECT_EQ(records(), held);
}

// A store the user may not write (a folder mounted read-only; for another
// user than root, a file and folder without write permission).
TEST_F(StoreFileRefusal, AStoreThatCannotBeWrittenIsRefused) {
    const fs::path folder = dir / "ro";
    fs::create_directory(folder);
    const std::string file = (folder / "velmora.db").string();
    store::create_demo_database(file, 2024);
    std::string path = file;
    const fs::path view = dir / "ro-view";
    if (geteuid() == 0) {
        fs::create_directory(view);
        ASSERT_EQ(mount(folder.c_str(), view.c_str(), nullptr, MS_BIND, nullptr), 0);
        ASSERT_EQ(mount(nullptr, view.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
        path = (view / "velmora.db").string();
    } else {
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    }
    const std::string before = bytes_of(file);
    const auto r = run({"--text", "--connection", store::sqlite_connection_string(path), "--script",
                        script("start 1 NORQ\n")});
    if (geteuid() == 0) {
        umount(view.c_str());
    } else {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find("negalima rašyti"), std::string::npos) << r.output;
    if (geteuid() == 0)
        EXPECT_NE(r.output.find("diskas, kuriame ji laikoma, tik skaitomas"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(path), std::string::npos) << r.output;
    EXPECT_TRUE(bytes_of(file) == before);
}

// A store a clerk may not reach (its folder kept from him) or may not read
// is told as such, named, not as the engine's "unable to open" nor as a
// store that is only read-only.
TEST_F(StoreFileRefusal, AStoreTheClerkMayNotReachOrReadIsToldSo) {
    const fs::path folder = dir / "kita";
    fs::create_directory(folder);
    const std::string closed = (folder / "velmora.db").string();
    store::create_demo_database(closed, 2024);
    store::create_demo_database(db, 2024);
    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
    struct Case {
        std::string store, told;
    };
    for (const Case& c :
         {Case{closed, "Duomenų bazės failo „" + closed +
                           "“ pasiekti negalima (jūsų naudotojui neleidžiama patekti į jo "
                           "aplanką)"},
          Case{db, "Duomenų bazės „" + db + "“ negalima skaityti (jūsų naudotojui neleidžiama)"}}) {
        SCOPED_TRACE(c.store);
        const auto r = run_as_clerk({"--text", "--connection", store::sqlite_connection_string(c.store)},
                                    {folder, closed, fs::path(db)});
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find(c.told), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("unable to open"), std::string::npos) << r.output;
    }
}

// A store the clerk may read but not write (a wrong owner, a share given to
// read): the start and the clerk's --upgrade-store tell the right that is
// missing and on what, the file or its folder, never that another user's
// program holds the store.
TEST_F(StoreFileRefusal, AStoreTheClerkMayNotWriteIsToldAsAMissingRight) {
    const fs::path theirs = dir / "svetimas", own = dir / "savas";
    for (const fs::path& folder : {theirs, own}) {
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        store::create_demo_database((folder / "velmora.db").string(), 2024);
        fs::permissions(folder / "velmora.db", fs::perms::owner_read | fs::perms::owner_write |
                                                   fs::perms::group_read | fs::perms::others_read);
    }
    // Root's: the file in the clerk's own folder, and the other folder.
    const std::vector<fs::path> kept = {own / "velmora.db", theirs};
    const std::string file_refused = "Į duomenų bazę „" + (own / "velmora.db").string() +
                                     "“ negalima rašyti (jūsų naudotojui neleidžiama rašyti į šį failą)";
    const std::string folder_refused =
        "Į duomenų bazę „" + (theirs / "velmora.db").string() +
        "“ negalima rašyti (jūsų naudotojui neleidžiama rašyti į jos aplanką „" + theirs.string() + "“";
    struct Case {
        std::vector<std::string> args;
        std::string told;
        fs::path folder;
    };
    const Case cases[] = {
        {{"--text", "--connection", store::sqlite_connection_string((own / "velmora.db").string())},
         file_refused,
         own},
        {{"--text", "--connection", store::sqlite_connection_string((theirs / "velmora.db").string())},
         folder_refused,
         theirs},
        {{"--upgrade-store", "--connection", store::sqlite_connection_string((own / "velmora.db").string())},
         file_refused,
         own},
        {{"--upgrade-store", "--connection",
          store::sqlite_connection_string((theirs / "velmora.db").string())},
         folder_refused,
         theirs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[2]);
        const auto r = run_as_clerk(c.args, kept);
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find(c.told), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("kito naudotojo programa"), std::string::npos) << r.output;
        EXPECT_EQ(testing::file_names(c.folder), std::vector<std::string>{"velmora.db"})
            << "nothing is left beside the store";
    }
}

// A store the clerk may read but not write, in the clerk's own folder: a
// backup and a copy of it are made, and leave beside it neither the log nor
// its index, which, the clerk's, would keep the store's owner from writing.
TEST_F(StoreFileRefusal, AStoreTheClerkMayOnlyReadIsCopiedAndNothingIsLeftBesideIt) {
    const fs::path own = dir / "savas";
    fs::create_directory(own);
    const std::string file = (own / "velmora.db").string();
    store::create_demo_database(file, 2024);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    const std::string connection = store::sqlite_connection_string(file);
    for (const auto& [args, made] :
         {std::pair{std::vector<std::string>{"--backup", dir.file("kopija.db"), "--connection", connection},
                    dir.file("kopija.db")},
          std::pair{std::vector<std::string>{"--copy-store", file, dir.file("perkelta.db")},
                    dir.file("perkelta.db")}}) {
        SCOPED_TRACE(args.front());
        const auto r = run_as_clerk(args, {fs::path(file)});
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_TRUE(fs::exists(made)) << r.output;
        EXPECT_EQ(testing::file_names(own), std::vector<std::string>{"velmora.db"});
    }
    // While the owner's program holds the store, its log and index stay:
    // the copy takes its last write, and its writes after are seen.
    store::Database owner = store::open_database(file);
    owner.execute_script("PRAGMA wal_autocheckpoint = 0");
    owner.execute("UPDATE companies SET name = 'Tik žurnale'");
    const auto r = run_as_clerk({"--copy-store", file, dir.file("kol-dirba.db")},
                                {fs::path(file), fs::path(file + "-wal"), fs::path(file + "-shm")});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(store::open_database(dir.file("kol-dirba.db")).scalar("SELECT name FROM companies").to_string(),
              "Tik žurnale");
    EXPECT_EQ(testing::file_names(own),
              (std::vector<std::string>{"velmora.db", "velmora.db-shm", "velmora.db-wal"}));
    owner.execute("UPDATE companies SET name = 'Po kopijos'");
    EXPECT_EQ(store::open_database_for_reading(file).scalar("SELECT name FROM companies").to_string(),
              "Po kopijos");
}

// A log and its index beside the store that the clerk may not write (left
// by the administrator's program, root's): the start and --upgrade-store name
// each file, and the folder only where it may not be written either; the
// start says nothing of typed work, as nothing was typed. The files stay.
TEST_F(StoreFileRefusal, ALogTheClerkMayNotWriteIsNamedWithTheMissingRight) {
    const fs::path folder = dir / "bendras";
    fs::create_directory(folder);
    const std::string file = (folder / "velmora.db").string(), log = file + "-wal", index = file + "-shm";
    store::create_demo_database(file, 2024);
    const auto leave_log_and_index = [&] {
        leave_roots_log_and_index(file, fs::perms::owner_read | fs::perms::owner_write |
                                            fs::perms::group_read | fs::perms::others_read);
    };
    const std::string log_named = "šalia jos esantį jos žurnalą „" + log + "“";
    const std::string index_named = "jos žurnalo rodyklės failą „" + index + "“";
    const std::string folder_named = "jos aplanką „" + folder.string() + "“";
    struct Case {
        std::string name;
        bool folder_theirs, with_index;
        std::string told;
    };
    const Case cases[] = {
        {"the folder root's too", true, true,
         "jūsų naudotojui neleidžiama rašyti į " + log_named + ", " + index_named + " ir " + folder_named},
        {"the folder the clerk's", false, true,
         "jūsų naudotojui neleidžiama rašyti į " + log_named + " ir " + index_named + ")"},
        {"the log alone, the folder the clerk's", false, false,
         "jūsų naudotojui neleidžiama rašyti į " + log_named + ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& beside : {log, index}) fs::remove(beside);
        ASSERT_NO_FATAL_FAILURE(leave_log_and_index());
        if (!c.with_index) fs::remove(index);
        std::vector<fs::path> kept = {log, index};
        if (c.folder_theirs) kept.push_back(folder);
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        const std::vector<std::string> before = testing::file_names(folder);
        for (const char* command : {"--text", "--upgrade-store"}) {
            SCOPED_TRACE(command);
            const auto r =
                run_as_clerk({command, "--connection", store::sqlite_connection_string(file)}, kept);
            EXPECT_EQ(r.exit_code, 1) << r.output;
            EXPECT_NE(r.output.find("Į duomenų bazę „" + file + "“ negalima rašyti (" + c.told),
                      std::string::npos)
                << r.output;
            EXPECT_EQ(r.output.find(folder_named) != std::string::npos, c.folder_theirs) << r.output;
            EXPECT_EQ(r.output.find("ką įvedėte"), std::string::npos) << r.output;
            EXPECT_EQ(testing::file_names(folder), before);
        }
        ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);
    }
}

// A log and its index beside the store that the clerk may not even read
// (root's, kept to their owner): a backup, a copy, an upgrade and a start
// name each and the right to read them (an upgrade and a start, which write,
// the right to write them too), in Lithuanian, and leave the files as they
// were.
TEST_F(StoreFileRefusal, ALogTheClerkMayNotReadIsNamedWithTheMissingRight) {
    const fs::path folder = dir / "bendras";
    fs::create_directory(folder);
    const std::string file = (folder / "velmora.db").string();
    store::create_demo_database(file, 2024);
    ASSERT_NO_FATAL_FAILURE(leave_roots_log_and_index(file, fs::perms::owner_read | fs::perms::owner_write));
    const std::string told = "Duomenų bazės „" + file +
                             "“ perskaityti negalima (jūsų naudotojui neleidžiama skaityti šalia jos esančio "
                             "jos žurnalo „" +
                             file + "-wal“ ir jos žurnalo rodyklės failo „" + file + "-shm“)";
    const std::string connection = store::sqlite_connection_string(file);
    const std::string read = "kad leistų juos skaityti.",
                      write = "kad leistų juos skaityti ir į juos rašyti.";
    const std::vector<std::pair<std::vector<std::string>, std::string>> runs = {
        {{"--connection", connection, "--backup", dir.file("kopija.db")}, read},
        {{"--copy-store", file, dir.file("perkelta.db")}, read},
        {{"--upgrade-store", "--connection", connection}, write},
        {{"--text", "--connection", connection}, write},
    };
    const std::vector<std::string> before = testing::file_names(folder);
    for (const auto& [args, asked] : runs) {
        SCOPED_TRACE(args[0] + " " + args[2]);
        const auto r = run_as_clerk(args, {fs::path(file + "-wal"), fs::path(file + "-shm")});
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find(told), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(asked), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("unable to open"), std::string::npos) << r.output;
        EXPECT_EQ(testing::file_names(folder), before);
    }
    EXPECT_FALSE(fs::exists(dir / "kopija.db"));
    EXPECT_FALSE(fs::exists(dir / "perkelta.db"));
}

// A page of the records damaged: the store is refused as damaged, SQLite's
// check of its pages in the log, and the file stays as it was. With the log's
// disk full, the message sends nobody to the log the check is not in.
TEST_F(StoreFileRefusal, ADamagedPageIsRefusedAsADamagedStore) {
    store::create_demo_database(db, 2024);
    {
        store::Database d = store::open_database(db);
        const long root = d.scalar("SELECT rootpage FROM sqlite_master WHERE name = 'entries'").to_long();
        const long page = d.scalar("PRAGMA page_size").to_long();
        d.execute_script("PRAGMA wal_checkpoint(TRUNCATE)");
        std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp((root - 1) * page);
        const std::string junk(static_cast<std::size_t>(page), '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(db + suffix);
    const std::string before = bytes_of(db);
    const std::string log_file = (dir / "state/velmora/velmora.log").string();
    for (const bool log_disk_full : {false, true}) {
        SCOPED_TRACE(log_disk_full ? "the log's disk full" : "the log written");
        std::optional<testing::SmallDisk> log_disk;
        if (log_disk_full) {
            log_disk.emplace(dir / "state", "1m");
            fs::create_directories(dir / "state/velmora");
            log_disk->fill();
        }
        const auto r = run({"--text", "--connection", store::sqlite_connection_string(db), "--script",
                            script("start 1 NORQ\n")});
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find("sugadintas"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(db), std::string::npos) << r.output;
        // The check's verdict, where the message says it is in the log, is
        // there on one line, its breaks folded.
        const std::string log = testing::file_text(log_file);
        EXPECT_EQ(r.output.find("įrašytas į programos žurnalą") != std::string::npos, !log_disk_full)
            << r.output;
        EXPECT_EQ(log.find("is damaged; quick check: | ") != std::string::npos, !log_disk_full) << log;
        EXPECT_TRUE(bytes_of(db) == before);
    }
}

}  // namespace
}  // namespace velmora
