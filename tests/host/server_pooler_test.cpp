// velmora-host through PgBouncer, as organisations put a pooler before the
// server: in transaction mode (no session state lasts from one transaction
// to the next) and in session mode, each with a pool of one server
// connection, the size for one clerk. The clerk starts, saves, imports and
// searches; nothing waits for a second connection.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "host_fixture.h"
#include "host_process.h"
#include "orders_workbook.h"
#include "store/provider/postgres_provider.h"
#include "store/sql/database.h"
#include "store/values.h"
#include "support/office_fixtures.h"
#include "support/patience.h"
#include "support/pg_cluster.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The pooler test fails rather than skips when this program is missing (see the check at the start
// of the test), so a machine without PgBouncer reports a failure.
constexpr const char* kPgBouncer = "/usr/sbin/pgbouncer";

// A port of 127.0.0.1 that no one listens on now.
int free_port() {
    // The zero-initialised address leaves sin_port at 0, so bind lets the kernel choose a free
    // loopback port. getsockname then reads that port back into `a`.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // `size` is passed in as the buffer length, and getsockname writes the actual address length
    // back into it.
    socklen_t size = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), size);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &size);
    ::close(s);
    // The port comes back in network byte order, so ntohs converts it before it is returned as an
    // int.
    return ntohs(a.sin_port);
}

// PgBouncer on a free port before `server`, every database through it with
// a pool of one server connection; stopped with the object. Run as the
// server's system user when the tests run as root (it refuses root).
class PgBouncer {
  public:
    // The folder name carries the pid and the pool mode, so the "transaction" and "session"
    // instances never share a config, log or pid file. The config sends every database name ("*")
    // to `server`. A default pool of 1, with no minimum or reserve, lets at most one server
    // connection exist. A client waiting for it fails after query_wait_timeout (20 s) instead of
    // hanging. An empty unix_socket_dir leaves only the TCP listener.
    PgBouncer(const store::ServerAddress& server, const std::string& mode)
        : folder_("/tmp/velmora-pgbouncer-" + std::to_string(::getpid()) + "-" + mode), port_(free_port()) {
        // Clears anything left in a folder of the same name, so the config is written into an
        // empty directory.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::ofstream(folder_ / "pgbouncer.ini")
            << "[databases]\n* = host=127.0.0.1 port=" << server.port << " user=" << server.user << "\n"
            << "[pgbouncer]\nlisten_addr = 127.0.0.1\nlisten_port = " << port_ << "\nunix_socket_dir =\n"
            << "auth_type = any\npool_mode = " << mode << "\ndefault_pool_size = 1\nmin_pool_size = 0\n"
            << "reserve_pool_size = 0\nmax_client_conn = 50\nquery_wait_timeout = 20\n"
            << "logfile = " << (folder_ / "pgbouncer.log").string() << "\n"
            << "pidfile = " << (folder_ / "pgbouncer.pid").string() << "\n";
        // "-d" makes PgBouncer detach, so the starter's exit status only reports whether startup
        // succeeded. The running daemon is found later through the pid file.
        std::vector<std::string> args{kPgBouncer, "-d", (folder_ / "pgbouncer.ini").string()};
        // Under root, the folder and every file in it are given to `postgres`, so PgBouncer
        // running as that user can write its log and pid file. The command is then prefixed with
        // runuser.
        if (::getuid() == 0) {
            const passwd* user = ::getpwnam("postgres");
            if (!user) throw std::runtime_error("no `postgres` system user to run PgBouncer as");
            for (const auto& entry : fs::recursive_directory_iterator(folder_))
                (void)::chown(entry.path().c_str(), user->pw_uid, user->pw_gid);
            (void)::chown(folder_.c_str(), user->pw_uid, user->pw_gid);
            args.insert(args.begin(), {"/usr/sbin/runuser", "-u", "postgres", "--"});
        }
        const pid_t starter = testing::spawn_program(args, (folder_ / "start.out").string(), true);
        if (testing::wait_host(starter) != 0)
            throw std::runtime_error("PgBouncer did not start: " +
                                     testing::file_text((folder_ / "start.out")));
    }
    // The pid file is written by the daemon. If it is empty there is no process to signal. The
    // error_code overload keeps remove_all from throwing out of a destructor.
    ~PgBouncer() {
        const std::string pid = testing::file_text((folder_ / "pgbouncer.pid").string());
        if (!pid.empty()) ::kill(std::stoi(pid), SIGTERM);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // Copies are deleted so that only one destructor signals the daemon and removes the folder.
    PgBouncer(const PgBouncer&) = delete;
    PgBouncer& operator=(const PgBouncer&) = delete;

    // The database `server` names, reached through the pooler.
    store::ServerAddress address(store::ServerAddress server) const {
        server.host = "127.0.0.1";
        server.port = std::to_string(port_);
        return server;
    }
    std::string log() const { return testing::file_text((folder_ / "pgbouncer.log").string()); }

  private:
    fs::path folder_;
    int port_;
};

// A workbook of the orders register, one order a row.
std::string orders_workbook(const testing::TempDir& dir, int rows) {
    // The date falls in the current year, the same year the test's demo database is created for.
    return testing::orders_workbook(dir, rows, std::to_string(store::local_now().year) + "-01-20", 500,
                                    "Per telkinį");
}

// Combines the Host fixture with the pool mode string that INSTANTIATE_TEST_SUITE_P supplies.
struct ServerPooler : Host, ::testing::WithParamInterface<const char*> {};

TEST_P(ServerPooler, AClerkWorksThroughAPoolOfOneConnection) {
    if (!fs::exists(kPgBouncer)) FAIL() << "PgBouncer is not installed (scripts/install-deps.sh installs it)";
    constexpr int kRows = 40;
    const store::ServerAddress server =
        testing::PgCluster::shared().create_demo_database(store::local_now().year);
    // The pooler is built after the database exists and lives until the test ends. The final
    // checks still connect to `server` directly.
    const PgBouncer pooler(server, GetParam());
    const std::string workbook = orders_workbook(dir, kRows);
    // One host process runs the whole script through the pooler: start, type and save a record,
    // cancel, import the workbook, filter, search for "inventorizacijos" and list the result.
    const auto r =
        run({"--connection", store::postgres_connection_string(pooler.address(server)), "--text", "--script",
             script("start 1 NORQ\n"
                    "click frm_reg_Registras.v_Nauja\n"
                    "type frm_reg_Registras.t_Antraste \"Per telkinį įrašytas\"\n"
                    "click frm_reg_Registras.m_Issaugoti\n"
                    "click frm_reg_Registras.m_Atsaukti\n"
                    "answer no ok\nfile \"" +
                    workbook +
                    "\"\nanswer ok\nclick frm_reg_Registras.m_Importas_is_xls\n"
                    "click frm_reg_Registras.v_Filtras\n"
                    "click frm_reg_Registras.v_Viskas(3)\n"
                    "type frm_reg_Registras.t_Antraste \"inventorizacijos\"\n"
                    "click frm_reg_Registras.m_Paieska\n"
                    "show frm_reg_Registras lv_Sarasas\n"
                    "close frm_reg_Registras\n")});
    // The pooler's log is appended so that a wait on the single connection shows up beside the
    // host's output.
    ASSERT_EQ(r.exit_code, 0) << r.output << pooler.log();
    EXPECT_EQ(r.output.find("KLAIDA"), std::string::npos) << r.output << pooler.log();
    EXPECT_NE(r.output.find("Naujas įrašas užregistruotas"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Duomenys gauti sėkmingai"), std::string::npos) << r.output;
    // The list checks search only after the echo of the show command, so earlier output cannot
    // satisfy them.
    const std::size_t listed = r.output.find("> show frm_reg_Registras lv_Sarasas");
    ASSERT_NE(listed, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Dėl metinės inventorizacijos", listed), std::string::npos) << r.output;
    // Imported titles begin "Per telkinį", so "Per telkinį 1" after the show would mean more than
    // the search hit was listed.
    EXPECT_EQ(r.output.find("Per telkinį 1", listed), std::string::npos) << "only the hit is listed";

    store::Database db = store::open_server_database(server);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM entries WHERE antraste = 'Per telkinį įrašytas' AND state = 1")
                  .to_long(),
              1);
    // With 40 rows imported, 40 distinct number_main values mean each row got its own main number.
    // The typed record is excluded by its title.
    EXPECT_EQ(db.scalar("SELECT COUNT(DISTINCT number_main) FROM entries WHERE antraste LIKE 'Per telkinį %'"
                        " AND antraste <> 'Per telkinį įrašytas' AND state = 1")
                  .to_long(),
              kRows);
    // After the script, no entry may remain in state 0.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ServerPooler, ::testing::Values("transaction", "session"));

// A clerk holds one server connection, from the start on, and the start
// opens no more than it needs.
TEST_F(Host, AClerkHoldsOneServerConnection) {
    const store::ServerAddress server =
        testing::PgCluster::shared().create_demo_database(store::local_now().year);
    // A separate connection used only for observing. The queries exclude it through
    // pg_backend_pid().
    store::Database watcher = store::connect_server(server);
    // pg_stat_database.sessions is cumulative, so the difference from `before` counts sessions
    // opened during the test.
    const auto sessions = [&] {
        return watcher.scalar("SELECT sessions FROM pg_stat_database WHERE datname = $1", {server.database})
            .to_long();
    };
    // Counts the host's live backends, recognised by application_name 'velmora'.
    const auto held = [&] {
        return watcher
            .scalar(
                "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = $1 AND application_name = 'velmora' "
                "AND pid <> pg_backend_pid()",
                {server.database})
            .to_long();
    };
    // Drops the cached statistics snapshot so the next reads see current counters.
    watcher.execute_script("SELECT pg_stat_clear_snapshot()");
    const long before = sessions();
    std::string busy;
    // The 2000 show commands keep the host running after the save, so its connection can be
    // observed while it is still held.
    for (int i = 0; i < 2000; ++i) busy += "show frm_reg_Registras t_Antraste\n";
    std::ofstream(dir / "held.txt") << "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
                                    << "type frm_reg_Registras.t_Antraste \"Vienas ryšys\"\n"
                                    << "click frm_reg_Registras.m_Issaugoti\nshow frm_reg_Registras v_Nauja\n"
                                    << busy << "close frm_reg_Registras\n";
    const std::string out = dir.file("held.out");
    const pid_t host =
        testing::start_host(store::postgres_connection_string(server), dir.file("held.txt"), out);
    // Returns the offset of the echo that follows the save, or npos if it never appears.
    const std::size_t saved = testing::wait_for(out, "> show frm_reg_Registras v_Nauja");
    long most = 0;
    std::string seen;
    // The count and each connection's state and query are collected inside this callback, so a
    // failure can print what was held.
    testing::with_host_stopped(host, [&] {
        watcher.execute_script("SELECT pg_stat_clear_snapshot()");
        most = held();
        for (const auto& row : watcher
                                   .query("SELECT state, query FROM pg_stat_activity WHERE datname = $1"
                                          " AND application_name = 'velmora' AND pid <> pg_backend_pid()",
                                          {server.database})
                                   .rows)
            seen += row[0].to_string() + ": " + row[1].to_string() + "\n";
    });
    ASSERT_EQ(testing::wait_host(host), 0) << testing::file_text(out);
    ASSERT_NE(saved, std::string::npos);
    // One held connection means the start and the save went through the same session.
    EXPECT_EQ(most, 1) << "server connections the clerk holds:\n" << seen;
    // A session is counted once its server process has ended.
    const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(60));
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        watcher.execute_script("SELECT pg_stat_clear_snapshot()");
    } while (held() > 0 && std::chrono::steady_clock::now() < until);
    // The host's check that the server answers, and the component's own.
    EXPECT_LE(sessions() - before, 2) << "server connections opened by a start and a save";
}

}  // namespace
}  // namespace velmora
