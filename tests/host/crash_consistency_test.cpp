// Hosts killed at random moments while they save records and attach files.
// After every kill the store is intact, no number is given twice, every save
// the host announced is there whole, no record is half written and every
// attachment a record names is on the FTP server whole; a download killed
// leaves nothing the next opening takes for the file. (An import killed at
// random calls: import_test.cpp.) The kill moments come from a seed that each
// test prints; VELMORA_CRASH_SEED=N runs them again from seed N.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "host_process.h"
#include "platform/text/text.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/ftp_server.h"
#include "support/patience.h"
#include "support/temp_dir.h"

extern char** environ;

namespace velmora {
namespace {

constexpr int kSaveRounds = 20;
constexpr int kAttachRounds = 12;

// The seed of the kill moments: VELMORA_CRASH_SEED when set, else a new one.
std::uint32_t crash_seed() {
    const char* given = std::getenv("VELMORA_CRASH_SEED");
    if (given && *given) return static_cast<std::uint32_t>(std::stoul(given));
    return std::random_device{}();
}

struct CrashConsistency : ::testing::Test {
    testing::TempDir dir;
    std::string db = dir.file("velmora.db");
    const std::uint32_t seed = crash_seed();
    std::mt19937 random{seed};
    ::testing::ScopedTrace seed_trace{__FILE__, __LINE__, "VELMORA_CRASH_SEED=" + std::to_string(seed)};

    CrashConsistency() {
        std::cout << "[ SEED     ] VELMORA_CRASH_SEED=" << seed << "\n";
        store::register_sqlite_provider();
        store::create_demo_database(db, 2024);
    }

    // The host's options for the FTP server, its password given by a file;
    // downloads go under `app`.
    std::vector<std::string> ftp_options(const testing::FtpServer& server, const testing::TempDir& app) {
        std::ofstream(dir.file("slaptazodis")) << server.password() << "\n";
        return {"--ftp-server",         server.host(),       "--ftp-user",
                server.user(),          "--ftp-folder",      "/priedai",
                "--app-path",           app.path().string(), "--ftp-password-file",
                dir.file("slaptazodis")};
    }

    // Runs the host on the script and kills it after `after`; its transcript.
    std::string run_killed(const std::string& script_text, std::chrono::milliseconds after,
                           const std::vector<std::string>& options = {}) {
        const std::string script = dir.file("script.txt"), out = dir.file("transcript.txt");
        std::ofstream(script) << script_text;
        const pid_t pid = testing::start_host(store::sqlite_connection_string(db), script, out, options);
        EXPECT_GT(pid, 0);
        // Killed at the moment, unless it ended before.
        int status = 0;
        const auto until = std::chrono::steady_clock::now() + after;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= until) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Variant sql(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database d = store::open_database(db);
        return d.scalar(statement, values);
    }
    std::set<std::string> titles(int register_id) {
        store::Database d = store::open_database(db);
        std::set<std::string> out;
        for (const auto& row :
             d.query("SELECT antraste FROM entries WHERE register_id = $1 AND state = 1", {register_id}).rows)
            out.insert(row[0].to_string());
        return out;
    }

    static int count_announced(const std::string& transcript) {
        int n = 0;
        for (auto at = transcript.find("Naujas įrašas užregistruotas"); at != std::string::npos;
             at = transcript.find("Naujas įrašas užregistruotas", at + 1))
            ++n;
        return n;
    }

    // What holds after any kill.
    void check_store(int register_id) {
        EXPECT_EQ(sql("PRAGMA integrity_check").to_string(), "ok");
        EXPECT_EQ(
            sql("SELECT COUNT(*) FROM (SELECT 1 FROM entries WHERE number_main > 0 GROUP BY register_id,"
                " number_year, number_main, number_sub HAVING COUNT(*) > 1)")
                .to_long(),
            0)
            << "a number given twice";
        EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND state = 1 AND"
                      " (registration_date = '' OR number_text = '' OR antraste = '')",
                      {register_id})
                      .to_long(),
                  0)
            << "a record half written";
    }
};

TEST_F(CrashConsistency, KilledHostsLeaveAWholeStore) {
    const int register_id = sql("SELECT id FROM registers WHERE kind = 1").to_long();
    const std::string head = "today 2024-06-15\nstart 1 NORQ\nclick frm_reg_Registras.v_Nauja\n";

    // Saves: every title the host announced as saved is stored, whole.
    std::uniform_int_distribution<int> save_time(300, 2500);
    int announced = 0;
    for (int round = 0; round < kSaveRounds; ++round) {
        std::string script = head;
        for (int k = 0; k < 200; ++k)
            script += "type frm_reg_Registras.t_Antraste \"Kill " + std::to_string(round) + " " +
                      std::to_string(k) + "\"\nclick frm_reg_Registras.m_Issaugoti\n";
        const std::string transcript = run_killed(script, std::chrono::milliseconds(save_time(random)));
        SCOPED_TRACE("save round " + std::to_string(round));
        check_store(register_id);
        const std::set<std::string> stored = titles(register_id);
        announced += count_announced(transcript);
        std::istringstream lines(transcript);
        std::string line, typed;
        while (std::getline(lines, line)) {
            if (line.rfind("> type frm_reg_Registras.t_Antraste \"", 0) == 0)
                typed = line.substr(37, line.size() - 38);
            if (line.find("\"Naujas įrašas užregistruotas\"") != std::string::npos) {
                EXPECT_TRUE(stored.count(typed)) << "announced but missing: " << typed;
            }
        }
        // Titles are whole as typed: "Kill ROUND K".
        for (const std::string& t : stored) {
            if (t.rfind("Kill ", 0) == 0) {
                EXPECT_EQ(t.find_first_not_of("Kilpres 0123456789"), std::string::npos) << t;
            }
        }
    }

    std::cout << "[ KILLS    ] " << kSaveRounds << " hosts killed; " << announced << " saves announced\n";
}

TEST_F(CrashConsistency, KilledWhileAttachingEveryNamedFileIsOnTheServerWhole) {
    const int register_id = sql("SELECT id FROM registers WHERE kind = 1").to_long();
    testing::FtpServer server;
    testing::TempDir app;
    const std::vector<std::string> ftp = ftp_options(server, app);
    // A file big enough that a kill can fall inside its upload.
    std::string bytes;
    for (int i = 0; i < 400000; ++i) bytes += static_cast<char>((i * 13) % 251);
    testing::write_file(dir / "Priedas.pdf", bytes);

    const auto script = [&](int round, int saves) {
        std::string text = "today 2024-06-15\nstart 1 NORQ\nclick frm_reg_Registras.v_Nauja\n";
        for (int k = 0; k < saves; ++k)
            text += "file \"" + dir.file("Priedas.pdf") +
                    "\"\nclick frm_reg_Registras.m_Prisegti_faila\n"
                    "type frm_reg_Registras.t_Antraste \"Priedas " +
                    std::to_string(round) + " " + std::to_string(k) +
                    "\"\nclick frm_reg_Registras.m_Issaugoti\n";
        return text;
    };
    // How long a host takes to start and attach twice here and now (a busy
    // machine or a sanitizer build is many times slower): kills fall from a
    // quarter of that to three times it, so some land before, inside and after
    // saves. The rounds stop early once they have run for four minutes (three
    // rounds at least), so that a slow machine makes the test shorter in
    // rounds, not longer than ctest allows.
    const auto started = std::chrono::steady_clock::now();
    const std::string calibration = run_killed(script(-1, 2), std::chrono::minutes(5), ftp);
    ASSERT_EQ(count_announced(calibration), 2) << calibration;
    const int unit = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count());
    std::uniform_int_distribution<int> kill_time(unit / 4, unit * 3);
    int announced = 0, rounds = 0;
    const auto budget = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    for (int round = 0; round < kAttachRounds && (round < 3 || std::chrono::steady_clock::now() < budget);
         ++round, ++rounds) {
        const std::string transcript =
            run_killed(script(round, 40), std::chrono::milliseconds(kill_time(random)), ftp);
        SCOPED_TRACE("attach round " + std::to_string(round));
        EXPECT_EQ(transcript.find("BOX \"KLAIDA\""), std::string::npos) << transcript;
        check_store(register_id);
        announced += count_announced(transcript);

        // Every attachment a saved record names is registered and its file is
        // on the server, whole.
        store::Database d = store::open_database(db);
        const auto rows = d.query(
            "SELECT ftp_file_ids FROM entries WHERE register_id = $1 AND state = 1 AND ftp_file_ids <> ''",
            {register_id});
        for (const auto& row : rows.rows)
            for (const std::string& id : text::split(row[0].to_string(), ";")) {
                const auto name =
                    d.scalar("SELECT stored_name FROM file_registrations WHERE id = $1", {std::stoi(id)});
                ASSERT_FALSE(name.is_null()) << "registration " << id << " missing";
                EXPECT_EQ(testing::read_file(server.root() / "priedai" / "docs" / name.to_string()), bytes)
                    << name.to_string();
            }
    }
    const long named = sql("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND state = 1 AND"
                           " ftp_file_ids <> '' AND antraste NOT LIKE 'Priedas -1 %'",
                           {register_id})
                           .to_long();
    EXPECT_GT(named, 0) << "no record with an attachment was saved before its kill";
    std::cout << "[ KILLS    ] " << rounds << " attaching hosts killed within " << unit / 4 << "-" << unit * 3
              << " ms; " << announced << " saves announced, " << named << " records with attachments\n";
}

// A host killed while it downloads leaves its partial file beside the copy;
// the next host that opens the attachment removes it and opens the file whole.
TEST_F(CrashConsistency, KilledWhileDownloadingThePartialFileGoesWithTheNextOpening) {
    testing::FtpServer server;
    testing::TempDir app;
    const std::vector<std::string> ftp = ftp_options(server, app);
    // The desktop's opener: succeeds and opens nothing.
    std::filesystem::create_directories(dir / "bin");
    std::ofstream(dir / "bin" / "xdg-open") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(dir / "bin" / "xdg-open", std::filesystem::perms::owner_all);
    struct Path {
        std::string before = std::getenv("PATH");
        explicit Path(const std::string& first) { ::setenv("PATH", (first + ":" + before).c_str(), 1); }
        ~Path() { ::setenv("PATH", before.c_str(), 1); }
    } with_opener{dir.file("bin")};
    const std::string bytes(300000, 'p');
    testing::write_file(dir / "Priedas.pdf", bytes);

    const std::string attached = run_killed(
        "today 2024-06-15\nstart 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
        "file \"" +
            dir.file("Priedas.pdf") +
            "\"\nclick frm_reg_Registras.m_Prisegti_faila\n"
            "type frm_reg_Registras.t_Antraste \"Su priedu\"\n"
            "click frm_reg_Registras.m_Issaugoti\n",
        std::chrono::minutes(5), ftp);
    const std::string id = sql("SELECT ftp_file_ids FROM entries WHERE antraste = 'Su priedu'").to_string();
    ASSERT_FALSE(id.empty()) << attached;
    const std::filesystem::path folder = app.path() / "Ataskaitos" / "_WorkingFiles" / "Downloaded" / id;
    const auto files = [&] {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec))
            out.push_back(e.path().filename().string());
        return out;
    };
    const std::string open =
        "today 2024-06-15\nstart 1 NORQ\nchoose frm_reg_Registras.lv_Sarasas 1\n"
        "click frm_reg_Registras.m_Redaguoti\ndblclick frm_reg_Registras.f_Failas\n";

    // Killed once its partial file is there.
    server.misbehave(testing::Hostility::Trickle);
    std::ofstream(dir.file("open.txt")) << open;
    const pid_t pid = testing::start_host(store::sqlite_connection_string(db), dir.file("open.txt"),
                                          dir.file("killed.txt"), ftp);
    ASSERT_GT(pid, 0);
    const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::minutes(2));
    while (files().empty() && std::chrono::steady_clock::now() < until && waitpid(pid, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const auto left = files();
    ASSERT_EQ(left.size(), 1u) << testing::file_text(dir.file("killed.txt"));
    EXPECT_EQ(left[0].rfind("Priedas.pdf.", 0), 0u) << left[0];
    EXPECT_EQ(left[0].substr(left[0].size() - 5), ".part") << left[0];

    server.misbehave(testing::Hostility::None);
    const std::string reopened = run_killed(open, std::chrono::minutes(5), ftp);
    EXPECT_EQ(reopened.find("BOX \"KLAIDA\""), std::string::npos) << reopened;
    EXPECT_EQ(files(), std::vector<std::string>{"Priedas.pdf"});
    EXPECT_EQ(testing::read_file(folder / "Priedas.pdf"), bytes);
}

}  // namespace
}  // namespace velmora
