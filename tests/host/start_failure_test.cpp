// A start that fails, as a clerk starts the program from the desktop's menu
// (no terminal to read): on the display a Lithuanian box says why, the
// program waits for the clerk to close it and then ends; the same line goes
// to the errors and into the clerk's log. A wrong password, the server down,
// a refused store file, the machine's connection file the clerk may not
// read, and a connection file with a mistyped provider or a foreign key.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host_fixture.h"
#include "store/provider/postgres_provider.h"
#include "store/values.h"
#include "support/patience.h"
#include "support/pg_cluster.h"
#include "support/placed_host.h"
#include "support/x_server.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct StartFailure : Host {
    // The clerk's own folders, which a user other than root may write.
    const fs::path clerk = dir / "clerk";

    StartFailure() {
        fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        for (const char* folder : {"data", "config", "state"}) {
            fs::create_directories(clerk / folder);
            fs::permissions(clerk / folder, fs::perms::all);
        }
        fs::permissions(clerk, fs::perms::all);
    }

    // The host started on the display as the desktop starts it: no option
    // but those given, its connection from the files the machine has;
    // `unprivileged`: as a user other than root (the tests' own user, unless
    // they run as root).
    pid_t start(const testing::XServer& x, const std::vector<std::string>& options, bool unprivileged) {
        std::vector<std::string> args = {VELMORA_HOST_PATH};
        std::vector<std::string> env = {"DISPLAY=" + x.display(),
                                        "QT_QPA_PLATFORM=xcb",
                                        "HOME=" + clerk.string(),
                                        "XDG_DATA_HOME=" + (clerk / "data").string(),
                                        "XDG_CONFIG_HOME=" + (clerk / "config").string(),
                                        "XDG_STATE_HOME=" + (clerk / "state").string(),
                                        "XDG_CONFIG_DIRS=" + (dir / "xdg").string(),
                                        "LSAN_OPTIONS=suppressions=" VELMORA_SOURCE_DIR
                                        "/tests/desktop/lsan.supp"};
        if (unprivileged && geteuid() == 0) {
            if (!placed_) placed_.emplace(VELMORA_HOST_PATH);
            args = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                    placed_->program().string()};
            env.push_back("LD_LIBRARY_PATH=" + placed_->libraries().string());
        }
        args.insert(args.end(), options.begin(), options.end());
        return testing::spawn_program(args, dir.file("host.out"), true, testing::environment_with(env));
    }

    // The window of the box the host shows, once it is on the screen; empty
    // when none came.
    static std::string box_of(const testing::XServer& x, pid_t host) {
        const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(60));
        while (std::chrono::steady_clock::now() < until) {
            try {
                x.xdotool({"search", "--onlyvisible", "--pid", std::to_string(host), "--name", "^KLAIDA$"});
                return "KLAIDA";
            } catch (const std::exception&) {
                int status = 0;
                if (waitpid(host, &status, WNOHANG) == host) return "";  // ended without one
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        return "";
    }

    // The host's exit code once it ended; -1 when it had to be killed.
    static int ended(pid_t host) {
        const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(30));
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (waitpid(host, &status, WNOHANG) == host) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(host, SIGKILL);
        waitpid(host, &status, 0);
        return -1;
    }

    // The host where the user it runs as may reach it, once one is needed.
    std::optional<testing::PlacedHost> placed_;
};

TEST_F(StartFailure, OnTheDisplayABoxSaysWhyThenTheProgramEnds) {
    testing::PgCluster& cluster = testing::PgCluster::shared();
    const store::ServerAddress server = cluster.create_demo_database(store::local_now().year);
    store::ServerAddress wrong =
        cluster.role_with_password(server.database, server.database + "_jonas", "Teisingas1");
    wrong.password = "Neteisingas";
    store::ServerAddress down = server;
    down.port = "1";
    const std::string empty = (clerk / "data" / "tuscias.db").string();
    std::ofstream(empty).close();
    // The machine's connection file, for its clerks' group alone.
    fs::create_directories(dir / "xdg" / "velmora");
    std::ofstream(dir / "xdg" / "velmora" / "connection")
        << store::postgres_connection_string(server) << "\n";
    // Root's alone, or nobody's when the tests run as another user.
    fs::permissions(dir / "xdg" / "velmora" / "connection",
                    geteuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
    std::ofstream(clerk / "config" / "slaptas") << store::postgres_connection_string(wrong) << "\n";
    fs::permissions(clerk / "config" / "slaptas", fs::perms::owner_read | fs::perms::owner_write);
    // Connection files typed by hand: a provider's name mistyped, a key
    // another program's strings use.
    std::ofstream(clerk / "config" / "tiekejas") << "Provider=VelmoraSQLit;Data Source=" << empty << "\n";
    std::ofstream(clerk / "config" / "raktas")
        << "Provider=VelmoraPostgreSQL;Server=" << server.host << ";Database=" << server.database << "\n";

    const struct {
        const char* name;
        std::vector<std::string> options;
        bool unprivileged;
        const char* told;
    } cases[] = {
        {"a wrong password",
         {"--connection-file", (clerk / "config" / "slaptas").string()},
         false,
         "Nepavyko prisijungti prie duomenų bazės"},
        {"the server down",
         {"--connection", store::postgres_connection_string(down)},
         false,
         "Nepavyko prisijungti prie duomenų bazės"},
        {"a refused store file",
         {"--connection", store::sqlite_connection_string(empty)},
         false,
         "tuščias: tai ne šios programos duomenų bazė"},
        {"the machine's connection file unreadable", {}, true, "Nepavyko perskaityti ryšio failo"},
        {"a provider's name mistyped",
         {"--connection-file", (clerk / "config" / "tiekejas").string()},
         false,
         "Ryšio eilutėje nurodytas duomenų bazės tiekėjas „VelmoraSQLit“ šiai programai nežinomas"},
        {"a key the provider does not know",
         {"--connection-file", (clerk / "config" / "raktas").string()},
         false,
         "Ryšio eilutė netinka, todėl programa nepaleista"},
    };
    const fs::path log = clerk / "state" / "velmora" / "velmora.log";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each start makes its log's folder afresh, as the user it runs as.
        std::error_code ec;
        fs::remove_all(log.parent_path(), ec);
        testing::XServer x;
        const pid_t host = start(x, c.options, c.unprivileged);
        ASSERT_GT(host, 0);
        const std::string box = box_of(x, host);
        EXPECT_EQ(box, "KLAIDA") << testing::file_text(dir.file("host.out"));
        if (!box.empty()) {
            // The box waits for the clerk, who closes it with Enter.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            EXPECT_EQ(waitpid(host, nullptr, WNOHANG), 0) << "the program ended under the box";
            x.xdotool({"search", "--onlyvisible", "--pid", std::to_string(host), "--name", "^KLAIDA$",
                       "windowactivate", "--sync", "%1"});
            x.xdotool({"key", "Return"});
        }
        EXPECT_EQ(ended(host), 1);
        const std::string out = testing::file_text(dir.file("host.out"));
        EXPECT_NE(out.find(c.told), std::string::npos) << out;
        EXPECT_NE(testing::file_text(log.string()).find(c.told), std::string::npos)
            << testing::file_text(log.string());
        EXPECT_EQ(out.find("Neteisingas"), std::string::npos) << out;
    }
}

// A start on the clerk's own machine that fails on a path of its own: the
// demo's folder that cannot be made or reached, the component's library the
// clerk may not read, a folder where the store file should be. Each is told
// in Lithuanian, naming the path and what is wrong with it.
TEST_F(StartFailure, APathOfItsOwnIsNamedWithWhatIsWrong) {
    const fs::path theirs = dir / "svetimi", closed = dir / "uzdaras";
    for (const fs::path& folder : {theirs, closed / "duomenys", dir / "aplankas.db"})
        fs::create_directories(folder);
    fs::permissions(theirs, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                                fs::perms::group_read | fs::perms::others_read);
    fs::permissions(closed, fs::perms::owner_all);
    const fs::path library = dir / "libvelmora.so";
    fs::copy_file(fs::path(VELMORA_HOST_PATH).parent_path().parent_path() / "lib" / "libvelmora.so", library);
    fs::permissions(library, fs::perms::owner_read | fs::perms::owner_write);
    // A file where the demo's folder should be; a demo folder the clerk may
    // not write, holding its store but not yet the templates' folder.
    const fs::path filed = dir / "failas", fixed = dir / "svetimas";
    fs::create_directories(filed);
    testing::write_file(filed / "velmora", "ne aplankas");
    fs::create_directories(fixed / "velmora");
    store::create_demo_database((fixed / "velmora" / "demo.db").string());
    fs::permissions(fixed / "velmora" / "demo.db", fs::perms::all);
    fs::permissions(fixed / "velmora", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                                           fs::perms::group_read | fs::perms::others_read);
    const std::vector<fs::path> kept = {theirs, closed, library, fixed / "velmora"};
    struct Case {
        std::string data;  // XDG_DATA_HOME
        std::vector<std::string> options;
        std::string told;
    };
    const Case cases[] = {
        {theirs.string(),
         {},
         "Nepavyko sukurti demonstracinės duomenų bazės aplanko „" + (theirs / "velmora").string() +
             "“ (jūsų naudotojui neleidžiama rašyti į aplanką „" + theirs.string() + "“)"},
        {(closed / "duomenys").string(),
         {},
         "Demonstracinės duomenų bazės „" + (closed / "duomenys" / "velmora" / "demo.db").string() +
             "“ pasiekti negalima (jūsų naudotojui neleidžiama patekti į aplanką „" + closed.string() + "“)"},
        {filed.string(),
         {},
         "Nepavyko sukurti demonstracinės duomenų bazės aplanko „" + (filed / "velmora").string() + "“ („" +
             (filed / "velmora").string() + "“ yra failas, o ne aplankas)"},
        {fixed.string(), {}, "Programa nepaleista: nepavyko sukurti ar pasiekti „"},
        {(dir / "data").string(),
         {"--component", library.string()},
         "Nepavyko įkelti programos komponento „" + library.string() +
             "“ (jūsų naudotojui neleidžiama jo skaityti)"},
        {(dir / "data").string(),
         {"--connection", store::sqlite_connection_string((dir / "aplankas.db").string())},
         "Duomenų bazės kelias „" + (dir / "aplankas.db").string() + "“ nurodo aplanką, o ne failą"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        const ScopedEnv data("XDG_DATA_HOME", c.data);
        std::vector<std::string> args = {"--text"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto r = run_as_clerk(args, kept);
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find(c.told), std::string::npos) << r.output;
        for (const char* english : {"filesystem error", "cannot ", "unable to open"})
            EXPECT_EQ(r.output.find(english), std::string::npos) << r.output;
    }
}

}  // namespace
}  // namespace velmora
