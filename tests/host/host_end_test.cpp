// What a host leaves held in the numbering when it ends: nothing when it ends
// by itself (its windows are closed as a person closes them), and nothing
// lasting when it is killed (its reservation expires, and the next new record
// takes the number again). The hosts here hold a reservation for
// VELMORA_RESERVATION_LIFETIME seconds, and work on fixed dates of one year so
// that the real date (a new year's night) changes nothing.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/host_fixture.h"
#include "host/host_process.h"
#include "store/demo/demo_database.h"
#include "store/provider/postgres_provider.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "store/values.h"
#include "support/patience.h"
#include "support/pg_cluster.h"
#include "support/temp_dir.h"
#include "support/x_server.h"

namespace velmora {
namespace {

constexpr int kLifetime = 2;  // seconds
constexpr int kYear = 2024;

struct HostEnd : ::testing::Test {
    testing::TempDir dir;
    std::string db = dir.file("velmora.db");
    int orders = 0;

    HostEnd() {
        ::setenv("VELMORA_RESERVATION_LIFETIME", std::to_string(kLifetime).c_str(), 1);
        store::register_sqlite_provider();
        store::create_demo_database(db, kYear);
        orders = sql("SELECT id FROM registers WHERE kind = 1").to_long();
    }
    ~HostEnd() override { ::unsetenv("VELMORA_RESERVATION_LIFETIME"); }

    Variant sql(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database d = store::open_database(db);
        return d.scalar(statement, values);
    }
    int held() { return sql("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(); }

    pid_t start(const std::string& name, const std::string& script) {
        std::ofstream(dir.file(name + ".txt")) << script;
        return testing::start_host(store::sqlite_connection_string(db), dir.file(name + ".txt"),
                                   dir.file(name + ".out"));
    }
    std::string transcript(const std::string& name) { return testing::file_text(dir.file(name + ".out")); }
    // The number a host's window showed.
    static int shown(const std::string& transcript) { return testing::shown_number(transcript); }
};

const std::string kOpen =
    "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\nshow frm_reg_Registras t_Iraso_numeris\n";
const std::string kNew = "today 2024-06-15\n" + kOpen;

TEST_F(HostEnd, AHostThatEndsGivesBackTheNumberItsWindowHeld) {
    ASSERT_EQ(testing::wait_host(start("left", kNew)), 0) << transcript("left");
    EXPECT_GT(shown(transcript("left")), 0) << transcript("left");
    EXPECT_EQ(held(), 0) << "the window left in new mode gave its number back";
}

TEST_F(HostEnd, AKilledHostLeavesNoLastingHole) {
    // Killed while its window holds a number, the day before.
    std::string busy = "today 2024-06-14\n" + kOpen;
    for (int i = 0; i < 100000; ++i) busy += "show frm_reg_Registras t_Iraso_numeris\n";
    const pid_t killed = start("killed", busy);
    const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(60));
    while (shown(transcript("killed")) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(killed, SIGKILL);
    testing::wait_host(killed);
    const int lost = shown(transcript("killed"));
    ASSERT_GT(lost, 0);
    ASSERT_EQ(held(), 1) << "the killed host's reservation is left";

    // Expired a day later, it no longer counts: the next new record is saved under it.
    const std::string save = kNew +
                             "type frm_reg_Registras.t_Antraste \"Po avarijos\"\n"
                             "click frm_reg_Registras.m_Issaugoti\n";
    ASSERT_EQ(testing::wait_host(start("late", save)), 0) << transcript("late");
    EXPECT_EQ(shown(transcript("late")), lost);
    const int year = sql("SELECT number_year FROM entries WHERE antraste = 'Po avarijos'").to_long();
    EXPECT_EQ(sql("SELECT number_main FROM entries WHERE antraste = 'Po avarijos'").to_long(), lost);
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND number_year = $2 AND state = 1",
                  {orders, year})
                  .to_long(),
              sql("SELECT MAX(number_main) FROM entries WHERE register_id = $1 AND number_year = $2",
                  {orders, year})
                  .to_long())
        << "no hole";
}

// A host ended by SIGTERM or SIGHUP (a logout, a service stop, a closed
// terminal) while its window holds a new record's number closes the window as
// a person would, on either engine: nothing stays held.
TEST_F(HostEnd, AHostEndedBySignalGivesBackTheNumberItsWindowHeld) {
    std::string busy = kNew;
    for (int i = 0; i < 100000; ++i) busy += "show frm_reg_Registras t_Iraso_numeris\n";
    std::ofstream(dir.file("busy.txt")) << busy;
    const store::ServerAddress server = testing::PgCluster::shared().create_demo_database(kYear);
    struct Engine {
        std::string connection;
        std::function<long()> held;
    };
    const std::vector<Engine> engines = {
        {store::sqlite_connection_string(db), [this] { return held(); }},
        {store::postgres_connection_string(server), [&] {
             store::Database d = store::open_server_database(server);
             return d.scalar("SELECT COUNT(*) FROM entries WHERE state = 0").to_long();
         }}};
    for (const Engine& engine : engines) {
        for (const int signal : {SIGTERM, SIGHUP}) {
            SCOPED_TRACE(engine.connection + " signal " + std::to_string(signal));
            const std::string out = dir.file("ended.out");
            const pid_t host = testing::start_host(engine.connection, dir.file("busy.txt"), out);
            const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(60));
            while (shown(testing::file_text(out)) == 0 && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ASSERT_GT(shown(testing::file_text(out)), 0) << testing::file_text(out);
            ASSERT_EQ(engine.held(), 1) << "the window holds its number";
            ::kill(host, signal);
            EXPECT_EQ(testing::wait_host(host), 128 + signal);
            EXPECT_EQ(engine.held(), 0) << "the window closed gave its number back";
        }
    }
}

// SIGTERM while one long step runs (a title typed key by key for minutes):
// the step ends at once, and the window closes as a person's close would,
// giving its number back, within seconds rather than at the step's end.
TEST_F(HostEnd, ASignalEndsTheStepInProgress) {
    const std::string title(300000, 'a');
    const pid_t host = start("typing", kNew + "type frm_reg_Registras.t_Antraste \"" + title + "\"\n");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (shown(transcript("typing")) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_GT(shown(transcript("typing")), 0) << transcript("typing");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // into the typing
    const auto signalled = std::chrono::steady_clock::now();
    ::kill(host, SIGTERM);
    EXPECT_EQ(testing::wait_host(host), 128 + SIGTERM);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(30));
    EXPECT_EQ(held(), 0) << "the window closed gave its number back";
}

// SIGTERM while the list editor is up over the register list, whose entry is
// being edited: closing the editor activates the list, which reads its rows
// again, and the edit given up then selects a row of the list read anew. The
// host ends by the signal, and the register keeps its stored name.
TEST_F(HostEnd, ASignalWhileTheListEditorIsUpOverAnEditedRegisterEndsByTheSignal) {
    std::string script =
        "today 2024-06-15\nstart 2 NORQ\n"
        "click frm_reg_Registru_sarasas.m_Redaguoti\n"
        "type frm_reg_Registru_sarasas.t_Pavadinimas \"Įsakymai – pakeista\"\n"
        "click frm_reg_Registru_sarasas.z_Atsakingas\n";
    for (int i = 0; i < 100000; ++i) script += "show frm_reg_Pagalbines t_Tekstas\n";
    const std::string before = sql("SELECT name FROM registers WHERE number = 1").to_string();
    const pid_t host = start("editor", script);
    const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(60));
    while (transcript("editor").find("> show frm_reg_Pagalbines") == std::string::npos &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(transcript("editor").find("> show frm_reg_Pagalbines"), std::string::npos)
        << transcript("editor");
    ::kill(host, SIGTERM);
    EXPECT_EQ(testing::wait_host(host), 128 + SIGTERM) << transcript("editor");
    EXPECT_EQ(sql("SELECT name FROM registers WHERE number = 1").to_string(), before);
}

// A host on a display of its own whose window holds a new record's number,
// ended by SIGTERM, SIGHUP or the loss of its display (the X server killed):
// the window closes as a person's close would and gives the number back, on
// either engine. Its connection comes from a file or the environment,
// password included, which shows neither among its arguments nor in its
// output or log.
struct OnScreenEnd : Host {
    static constexpr const char* kPassword = "Sl4ptas-ekrane";

    struct Engine {
        const char* name;
        std::string connection;
        std::function<long()> held;
    };
    struct Ending {
        const char* name;
        int signal;  // 0: the display is lost
        int exit_code;
        bool by_environment;  // the connection in VELMORA_CONNECTION, else in a file
    };

    // Starts the host on the display, its connection string in a file or, with
    // `by_environment`, in VELMORA_CONNECTION, as the README says.
    pid_t start_on(const testing::XServer& x, const std::string& connection, bool by_environment,
                   const std::vector<std::string>& options = {}) {
        std::vector<std::string> env = {"DISPLAY=" + x.display(), "QT_QPA_PLATFORM=xcb"};
        std::vector<std::string> args = {VELMORA_HOST_PATH};
        args.insert(args.end(), options.begin(), options.end());
        if (by_environment) {
            env.push_back("VELMORA_CONNECTION=" + connection);
        } else {
            std::ofstream(dir / "connection.txt") << connection << "\n";
            args.insert(args.end(), {"--connection-file", dir.file("connection.txt")});
        }
        return testing::spawn_program(args, dir.file("host.out"), true, testing::environment_with(env));
    }

    // "Naujas" clicked as a person clicks it (the window's first button, at
    // its top left) once the host's window is on the screen; true once the
    // store holds the window's reservation.
    bool press_new(const testing::XServer& x, pid_t host, const Engine& engine) {
        const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(120));
        while (std::chrono::steady_clock::now() < until) {
            try {
                x.xdotool({"search", "--sync", "--all", "--onlyvisible", "--pid", std::to_string(host),
                           "--name", ".", "mousemove", "--window", "%1", "20", "12", "click", "1"});
            } catch (const std::exception&) {
                continue;  // not shown yet
            }
            const auto clicked = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - clicked < testing::patience(std::chrono::seconds(15))) {
                if (engine.held() == 1) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        return false;
    }

    // The host's exit code once it ended by itself; minus the signal's number
    // when a signal ended it; -1000 when it had to be killed, as it did not end.
    static int ended(pid_t host) {
        const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(60));
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (waitpid(host, &status, WNOHANG) == host)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(host, SIGKILL);
        waitpid(host, &status, 0);
        return -1000;
    }
};

TEST_F(OnScreenEnd, AHostEndedBySignalOrALostDisplayGivesBackTheNumberItsWindowHeld) {
    const std::string db = dir.file("velmora.db");
    store::register_sqlite_provider();
    store::create_demo_database(db);
    store::ServerAddress server = testing::PgCluster::shared().create_demo_database(store::local_now().year);
    const auto held_on_server = [server] {
        store::Database d = store::open_server_database(server);
        return d.scalar("SELECT COUNT(*) FROM entries WHERE state = 0").to_long();
    };
    server.password = kPassword;
    const std::vector<Engine> engines = {
        {"SQLite", store::sqlite_connection_string(db),
         [db] {
             store::Database d = store::open_database(db);
             return d.scalar("SELECT COUNT(*) FROM entries WHERE state = 0").to_long();
         }},
        {"PostgreSQL", store::postgres_connection_string(server), held_on_server}};
    const std::vector<Ending> endings = {{"SIGTERM", SIGTERM, 128 + SIGTERM, false},
                                         {"SIGHUP", SIGHUP, 128 + SIGHUP, true},
                                         {"display lost", 0, 1, false}};
    const std::string log_file = (dir / "state" / "velmora" / "velmora.log").string();
    for (const Engine& engine : engines) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(std::string(ending.name) + " on " + engine.name);
            testing::XServer x;
            const pid_t host = start_on(x, engine.connection, ending.by_environment);
            ASSERT_GT(host, 0);
            const bool reserved = press_new(x, host, engine);
            const std::string arguments = testing::file_text("/proc/" + std::to_string(host) + "/cmdline");
            if (!reserved) ::kill(host, SIGKILL);
            ASSERT_TRUE(reserved) << testing::file_text(dir.file("host.out"));
            EXPECT_NE(arguments.find(VELMORA_HOST_PATH), std::string::npos) << arguments;
            EXPECT_EQ(arguments.find(kPassword), std::string::npos) << arguments;

            if (ending.signal)
                ::kill(host, ending.signal);
            else
                x.kill_server();
            const std::string out = dir.file("host.out");
            EXPECT_EQ(ended(host), ending.exit_code) << testing::file_text(out);
            EXPECT_EQ(engine.held(), 0) << "the window closed gave its number back\n"
                                        << testing::file_text(out);
            EXPECT_EQ(testing::file_text(out).find(kPassword), std::string::npos) << testing::file_text(out);
            EXPECT_EQ(testing::file_text(log_file).find(kPassword), std::string::npos);
        }
    }
}

// SIGTERM while a box is up: the one the start shows a company without
// electronic registers, and an error box over the window that holds a new
// record's number. The box closes as its OK would, the window as a person's
// close would, and the host ends by the signal within seconds rather than
// waiting for somebody to answer.
TEST_F(OnScreenEnd, ASignalWhileABoxIsUpClosesItAndEnds) {
    const std::string db = dir.file("velmora.db");
    store::register_sqlite_provider();
    store::create_demo_database(db);
    const Engine engine{"SQLite", store::sqlite_connection_string(db), [db] {
                            store::Database d = store::open_database(db);
                            return d.scalar("SELECT COUNT(*) FROM entries WHERE state = 0").to_long();
                        }};
    struct Case {
        const char* name;
        std::vector<std::string> options;
        const char* box_title;
        bool new_record;  // "Naujas", then "Išsaugoti" beside it with no title typed
    } const cases[] = {
        {"at the start", {"--company", "", "--employer-name", "Kita įmonė"}, "Velmora", false},
        {"over a new record", {}, "KLAIDA", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::XServer x;
        const pid_t host = start_on(x, engine.connection, false, c.options);
        ASSERT_GT(host, 0);
        if (c.new_record) {
            const bool reserved = press_new(x, host, engine);
            if (!reserved) ::kill(host, SIGKILL);
            ASSERT_TRUE(reserved) << testing::file_text(dir.file("host.out"));
        }
        const auto box_up = [&] {
            try {
                x.xdotool({"search", "--onlyvisible", "--pid", std::to_string(host), "--name", c.box_title});
                return true;
            } catch (const std::exception&) {
                return false;
            }
        };
        const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(60));
        while (!box_up() && std::chrono::steady_clock::now() < until) {
            if (c.new_record)
                x.xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(host), "--name",
                           "registravimas", "mousemove", "--window", "%1", "104", "12", "click", "1"});
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        if (!box_up()) ::kill(host, SIGKILL);
        ASSERT_TRUE(box_up()) << testing::file_text(dir.file("host.out"));

        const auto signalled = std::chrono::steady_clock::now();
        ::kill(host, SIGTERM);
        EXPECT_EQ(ended(host), 128 + SIGTERM) << testing::file_text(dir.file("host.out"));
        EXPECT_LT(std::chrono::steady_clock::now() - signalled, testing::patience(std::chrono::seconds(10)));
        EXPECT_EQ(engine.held(), 0) << "the window closed gave its number back";
    }
}

}  // namespace
}  // namespace velmora
