#include "support/pg_cluster.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/shell/process.h"
#include "store/demo/demo_database.h"
#include "store/provider/postgres_provider.h"
#include "support/temp_dir.h"

namespace velmora::testing {

namespace fs = std::filesystem;

namespace {

const fs::path kBin = "/usr/lib/postgresql/15/bin";
constexpr const char* kUser = "velmora";

[[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error("the test database server cannot start: " + why);
}

// initdb refuses root: the server's programs then run as `postgres`.
std::vector<std::string> as_server_user(std::vector<std::string> argv) {
    if (geteuid() != 0) return argv;
    argv.insert(argv.begin(), {"runuser", "-u", "postgres", "--"});
    return argv;
}

void run_server_program(const std::vector<std::string>& argv, const fs::path& folder, bool capture = true) {
    shell::ProcessOptions options;
    options.capture_output = capture;
    const shell::ProcessResult r = shell::run(as_server_user(argv), options);
    if (r.exit_code != 0)
        fail(argv[0] + " ended with " + std::to_string(r.exit_code) + ": " + r.output +
             read_file(folder / "log"));
}

void give_to_server_user(const fs::path& folder) {
    if (geteuid() != 0) return;
    const passwd* user = getpwnam("postgres");
    if (!user) fail("there is no `postgres` system user to run it as (tests run as root)");
    if (chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0)
        fail("cannot hand " + folder.string() + " to postgres");
}

std::string free_port() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) != 0)
        fail("no free port on 127.0.0.1");
    close(s);
    return std::to_string(ntohs(a.sin_port));
}

void pg_ctl_start(const fs::path& folder, const std::string& port) {
    // Durability is not what these tests are about: no fsync keeps them fast;
    // no autovacuum, which would visit the short-lived databases and hold up
    // the copies of the model database.
    const std::string options = "-p " + port + " -k " + folder.string() +
                                " -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off"
                                " -c full_page_writes=off -c max_connections=200"
                                " -c autovacuum=off";
    run_server_program({(kBin / "pg_ctl").string(), "-D", (folder / "data").string(), "-l",
                        (folder / "log").string(), "-w", "-t", "60", "-o", options, "start"},
                       folder, false);
}

// "fast" keeps the databases whole for a start again; "immediate" skips the
// shutdown checkpoint of a server whose files are removed next.
void pg_ctl_stop(const fs::path& folder, const char* mode) {
    shell::run(as_server_user(
        {(kBin / "pg_ctl").string(), "-D", (folder / "data").string(), "-w", "-m", mode, "stop"}));
}

}  // namespace

bool testing_on_server() {
    const char* engine = std::getenv("VELMORA_TEST_ENGINE");
    return (engine && std::string(engine) == "postgres") || std::getenv("VELMORA_PG_CLUSTER");
}

void PgCluster::start_in(const fs::path& folder) {
    if (!fs::exists(kBin / "initdb"))
        fail((kBin / "initdb").string() +
             " is missing: install the postgresql package (scripts/install-deps.sh)");
    fs::remove_all(folder);
    fs::create_directories(folder);
    give_to_server_user(folder);
    run_server_program({(kBin / "initdb").string(), "-D", (folder / "data").string(), "-A", "trust", "-U",
                        kUser, "-E", "UTF8", "--locale=C.UTF-8", "--no-sync", "--no-instructions"},
                       folder);
    const std::string port = free_port();
    write_file(folder / "port", port);
    pg_ctl_start(folder, port);
}

void PgCluster::stop_in(const fs::path& folder) {
    if (fs::exists(folder / "data")) pg_ctl_stop(folder, "immediate");
    fs::remove_all(folder);
}

std::string PgCluster::test_databases_in(const fs::path& folder) {
    const PgCluster server(folder, false);
    return store::connect_server(server.address("postgres"))
        .scalar(
            "SELECT COALESCE(string_agg(datname, ' ' ORDER BY datname), '') FROM pg_database"
            " WHERE datname ~ '^t[0-9]+_'")
        .to_string();
}

namespace {
fs::path temporary_folder() {
    char name[] = "/tmp/velmora-pg-XXXXXX";
    if (!mkdtemp(name)) fail("no temporary folder");
    return name;
}
}  // namespace

std::unique_ptr<PgCluster> PgCluster::start_private() {
    const fs::path folder = temporary_folder();
    start_in(folder);
    return std::unique_ptr<PgCluster>(new PgCluster(folder, true));
}

// initdb's pg_hba.conf lets local replication connections in, and the
// server's WAL is kept at the replica level by default: a copy of the
// running server streams from it.
std::unique_ptr<PgCluster> PgCluster::start_standby() const {
    const fs::path folder = temporary_folder();
    give_to_server_user(folder);
    run_server_program({(kBin / "pg_basebackup").string(), "-h", "127.0.0.1", "-p", port_, "-U", kUser, "-D",
                        (folder / "data").string(), "-R", "-X", "stream", "-c", "fast", "--no-sync"},
                       folder);
    const std::string port = free_port();
    write_file(folder / "port", port);
    pg_ctl_start(folder, port);
    return std::unique_ptr<PgCluster>(new PgCluster(folder, true));
}

void PgCluster::promote() {
    run_server_program(
        {(kBin / "pg_ctl").string(), "-D", (folder_ / "data").string(), "-w", "-t", "60", "promote"},
        folder_);
}

PgCluster& PgCluster::shared() {
    static std::unique_ptr<PgCluster> cluster = [] {
        if (const char* folder = std::getenv("VELMORA_PG_CLUSTER"))
            return std::unique_ptr<PgCluster>(new PgCluster(folder, false));
        return start_private();
    }();
    return *cluster;
}

PgCluster::PgCluster(fs::path folder, bool owned) : folder_(std::move(folder)), owned_(owned) {
    port_ = read_file(folder_ / "port");
    if (port_.empty())
        fail("the shared server in " + folder_.string() + " was not started (its setup test failed?)");
}

// A test's databases are dropped when its process ends, so that the shared
// server holds only the model databases at the end of a run (hundreds of
// copies left behind took minutes to remove with the server's folder). A
// database a session still holds is not dropped: the server's stop lists it.
PgCluster::~PgCluster() {
    if (owned_)
        stop_in(folder_);
    else
        drop_made_here();
}

void PgCluster::drop_made_here() noexcept {
    const std::string prefix = "t" + std::to_string(getpid()) + "_";
    for (const std::string& name : made_) {
        // A child that a test forked ends with a copy of the list it does not own.
        if (name.rfind(prefix, 0) != 0) continue;
        try {
            store::connect_server(address("postgres")).execute_script("DROP DATABASE IF EXISTS " + name);
        } catch (const std::exception& e) {
            std::cerr << "the test database " << name << " stays on the server: " << e.what() << "\n";
        }
    }
}

store::ServerAddress PgCluster::made_here(const std::string& name) {
    made_.push_back(name);
    return address(name);
}

store::ServerAddress PgCluster::address(const std::string& database) const {
    return {"127.0.0.1", port_, database, kUser, "", "", {}};
}

namespace {
std::string new_database_name() {
    static std::atomic<int> counter{0};
    return "t" + std::to_string(getpid()) + "_" + std::to_string(++counter);
}
}  // namespace

store::ServerAddress PgCluster::create_database() {
    const std::string name = new_database_name();
    store::connect_server(address("postgres")).execute_script("CREATE DATABASE " + name);
    return made_here(name);
}

store::ServerAddress PgCluster::create_demo_database(int year) {
    const std::string model = "demo_" + std::to_string(year);
    store::Database admin = store::connect_server(address("postgres"));
    // One process makes the model of a year while the others wait for it; a
    // model is only named so once it is whole.
    admin.execute_script("SELECT pg_advisory_lock(7652100002)");
    if (admin.scalar("SELECT COUNT(*) FROM pg_database WHERE datname = $1", {model}).to_long() == 0) {
        const std::string draft = model + "_draft";
        admin.execute_script("DROP DATABASE IF EXISTS " + draft);
        admin.execute_script("CREATE DATABASE " + draft);
        {
            store::Database db = store::open_server_database(address(draft));
            store::fill_demo_data(db, year);
        }
        admin.execute_script("ALTER DATABASE " + draft + " RENAME TO " + model);
    }
    admin.execute_script("SELECT pg_advisory_unlock(7652100002)");
    const std::string name = new_database_name();
    admin.execute_script("CREATE DATABASE " + name + " TEMPLATE " + model);
    return made_here(name);
}

store::ServerAddress PgCluster::role_with_password(const std::string& database, const std::string& role,
                                                   const std::string& password) {
    store::Database admin = store::connect_server(address("postgres"));
    admin.execute_script("CREATE ROLE " + role + " LOGIN PASSWORD '" + password + "'");
    // The role's line goes before the lines that trust every role.
    const fs::path rules = folder_ / "data" / "pg_hba.conf";
    write_file(rules, "host all " + role + " 127.0.0.1/32 scram-sha-256\n" + read_file(rules));
    admin.execute_script("SELECT pg_reload_conf()");
    store::ServerAddress as = address(database);
    as.user = role;
    // The server reads its rules again a moment after it is told to.
    for (int tries = 0; tries < 100; ++tries) {
        try {
            store::connect_server(as);
        } catch (const store::SqlError&) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    as.password = password;
    return as;
}

void PgCluster::stop() {
    pg_ctl_stop(folder_, "fast");
}

void PgCluster::start() {
    pg_ctl_start(folder_, port_);
}

}  // namespace velmora::testing
