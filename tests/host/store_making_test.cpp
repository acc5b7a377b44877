// A store the program makes itself is there whole or not at all: the demo at
// a first start and a --copy-store's new file, on a disk that fills while
// they are made, and a copy killed part-way. No half-made store is left where
// a clerk's host would take it (and later call it damaged); once there is
// room, the next start or copy makes it whole.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A small file system of its own (tmpfs) at a folder, as a disk nearly full.
struct SmallDisk {
    fs::path folder;
    SmallDisk(fs::path at, const std::string& size) : folder(std::move(at)) {
        fs::create_directories(folder);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size + ",mode=700").c_str()) != 0)
            throw std::runtime_error("no small file system at " + folder.string() + " (tests run as root)");
    }
    void grow(const std::string& size) const {
        if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT, ("size=" + size).c_str()) != 0)
            throw std::runtime_error("the small file system did not grow");
    }
    ~SmallDisk() { umount2(folder.c_str(), MNT_DETACH); }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
};

// Every file in a folder and below it.
std::vector<std::string> files_in(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder).string());
    return names;
}

bool holds_part(const fs::path& folder) {
    for (const std::string& name : files_in(folder))
        if (name.ends_with(".part")) return true;
    return false;
}

using StoreMaking = Host;

TEST_F(StoreMaking, OnADiskThatFillsTheDemoAndACopyLeaveNothingAndAreMadeOnceThereIsRoom) {
    const std::string source = dir.file("velmora.db");
    store::create_demo_database(source);
    const SmallDisk disk(dir / "data", "96k");
    const fs::path demo = dir / "data" / "velmora" / "demo.db";
    const std::string copy = (dir / "data" / "kopija.db").string();
    // The disk fills at each step of the making: its first pages, its rows,
    // the log's last emptying into the file. Twice at the first size: a start
    // that failed leaves nothing a second calls damaged.
    for (const char* size : {"96k", "96k", "320k", "448k", "576k"}) {
        SCOPED_TRACE(size);
        disk.grow(size);
        const auto r = run({"--text"});
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find("Diske, kuriame yra aplankas „" + demo.parent_path().string() +
                                "“, nebėra vietos failui „demo.db“, todėl jis nesukurtas"),
                  std::string::npos)
            << r.output;
        EXPECT_EQ(r.output.find("Atkurkite"), std::string::npos) << r.output;
        // Told once, in the person's words.
        EXPECT_EQ(r.output.find("Atlaisvinkite"), r.output.rfind("Atlaisvinkite")) << r.output;
        EXPECT_EQ(r.output.find("database"), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(demo));
        const auto c = run({"--copy-store", source, copy});
        EXPECT_EQ(c.exit_code, 1) << c.output;
        EXPECT_NE(c.output.find("Diske, kuriame yra aplankas „" + disk.folder.string() +
                                "“, nebėra vietos failui „kopija.db“"),
                  std::string::npos)
            << c.output;
        EXPECT_EQ(c.output.find("disk is full"), std::string::npos) << c.output;
        EXPECT_FALSE(fs::exists(copy));
        EXPECT_FALSE(holds_part(dir / "data")) << ::testing::PrintToString(files_in(dir / "data"));
    }

    disk.grow("16m");
    const auto r = run({"--text"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("frm_reg_Registras"), std::string::npos) << r.output;
    const auto c = run({"--copy-store", source, copy});
    EXPECT_EQ(c.exit_code, 0) << c.output;
    store::Database made = store::open_database(copy);
    EXPECT_GT(made.scalar("SELECT COUNT(*) FROM entries").to_long(), 0);
    EXPECT_FALSE(holds_part(dir / "data")) << ::testing::PrintToString(files_in(dir / "data"));
}

// A copy into a new file killed part-way (a power cut, a closed terminal):
// no store at the path for a clerk's host to take as the organisation's, only
// the temporary file with its log, which the next copy to that path removes;
// that copy is whole.
TEST_F(StoreMaking, ACopyKilledPartWayLeavesNoStoreAndTheNextCopyMakesIt) {
    const std::string source = dir.file("velmora.db");
    store::create_demo_database(source);
    add_letters(source, 60000);
    const long long entries = store::open_database(source).scalar("SELECT COUNT(*) FROM entries").to_long();
    const fs::path folder = dir / "kopijos";
    fs::create_directories(folder);
    const std::string target = (folder / "velmora.db").string();
    const std::string out = dir.file("copy.out");
    const pid_t copying =
        testing::spawn_program({VELMORA_HOST_PATH, "--copy-store", source, target}, out, true);
    ASSERT_GT(copying, 0);
    ASSERT_NE(testing::wait_for(out, "kopijuojama lentelė entries: 20000"), std::string::npos)
        << testing::file_text(out);
    ::kill(copying, SIGKILL);
    testing::wait_host(copying);

    EXPECT_FALSE(fs::exists(target));
    ASSERT_TRUE(holds_part(folder)) << ::testing::PrintToString(files_in(folder));
    const auto clerk = run({"--text", "--connection", store::sqlite_connection_string(target)});
    EXPECT_EQ(clerk.exit_code, 1) << clerk.output;
    EXPECT_FALSE(fs::exists(target)) << "a clerk's start makes no store";

    // At once, as a person tries again.
    const auto again = run({"--copy-store", source, target});
    ASSERT_EQ(again.exit_code, 0) << again.output;
    EXPECT_EQ(files_in(folder), std::vector<std::string>{"velmora.db"});
    store::Database copy = store::open_database(target);
    EXPECT_EQ(copy.scalar("SELECT COUNT(*) FROM entries").to_long(), entries);
}

// Three copies into one new file at once (an administrator's command run
// thrice): one makes it, whole; each other says, in Lithuanian and naming the
// path, that another copy made the file meanwhile, and ends as a failure.
// Nothing else is left beside the target or the source.
TEST_F(StoreMaking, CopiesIntoOneFileAtOnceLeaveOneWholeCopyAndTellTheOthersWhy) {
    const fs::path from = dir / "saltinis", into = dir / "kopijos";
    fs::create_directories(from);
    fs::create_directories(into);
    const std::string source = (from / "velmora.db").string(), target = (into / "velmora.db").string();
    store::create_demo_database(source);
    add_letters(source, 20000);
    std::vector<pid_t> copies;
    for (int i = 0; i < 3; ++i)
        copies.push_back(testing::spawn_program({VELMORA_HOST_PATH, "--copy-store", source, target},
                                                dir.file("copy" + std::to_string(i) + ".out"), true));
    int made = 0;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        ASSERT_GT(copies[i], 0);
        const int exit_code = testing::wait_host(copies[i]);
        const std::string output = testing::file_text(dir.file("copy" + std::to_string(i) + ".out"));
        if (exit_code == 0) {
            ++made;
            continue;
        }
        EXPECT_EQ(exit_code, 1) << output;
        EXPECT_NE(output.find("Kol buvo daroma ši kopija, failą „" + target +
                              "“ sukūrė kita programa (pvz., tuo pat metu paleista kita kopija), todėl ši "
                              "kopija jo neperrašė ir iš jos nieko neliko"),
                  std::string::npos)
            << output;
        EXPECT_EQ(output.find("while"), std::string::npos) << output;
    }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(files_in(into), std::vector<std::string>{"velmora.db"});
    EXPECT_EQ(files_in(from), std::vector<std::string>{"velmora.db"});
    EXPECT_EQ(store::open_database(target).scalar("SELECT COUNT(*) FROM entries").to_long(),
              store::open_database(source).scalar("SELECT COUNT(*) FROM entries").to_long());
}

// A making killed before its file turned to WAL (a power cut at its first
// pages) leaves the temporary file with SQLite's rollback journal beside it;
// one killed as it removed them may leave the journal alone. The next copy to
// that path removes both, and its store is whole.
TEST_F(StoreMaking, AMakingKilledAtItsFirstPagesLeavesAJournalTheNextMakingRemoves) {
    const std::string source = dir.file("velmora.db");
    store::create_demo_database(source);
    const fs::path folder = dir / "kopijos";
    fs::create_directories(folder);
    const std::string target = (folder / "velmora.db").string();
    const std::string killed = target + ".AbCdEf.part";
    // A process writing the temporary file's first pages, killed mid-write.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(killed.c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode = DELETE; CREATE TABLE t (x); BEGIN; INSERT INTO t VALUES (1);",
                     nullptr, nullptr, nullptr);
        ::kill(::getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(killed + "-journal")) << ::testing::PrintToString(files_in(folder));
    // And a journal whose temporary file is gone.
    fs::copy_file(killed + "-journal", target + ".GhIjKl.part-journal");

    const auto r = run({"--copy-store", source, target});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(files_in(folder), std::vector<std::string>{"velmora.db"});
    store::Database copy = store::open_database(target);
    EXPECT_GT(copy.scalar("SELECT COUNT(*) FROM entries").to_long(), 0);
}

}  // namespace
}  // namespace velmora
