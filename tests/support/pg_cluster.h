#pragma once
// A private PostgreSQL 15 server for tests: initdb and pg_ctl from Debian's
// postgresql package, in a temporary folder, on a free port of 127.0.0.1, run
// as the `postgres` system user when the tests run as root (initdb refuses
// root). Each test takes a database of its own on it.
//
// The test programs share one server when ctest runs them: its setup test
// starts it (`test_pg_cluster start FOLDER`) and VELMORA_PG_CLUSTER names the
// folder; a program run alone starts its own and stops it at exit. When the
// server cannot start, the failure says why (the server's log included).

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "store/sql/postgres_driver.h"

namespace velmora::testing {

class PgCluster {
  public:
    // The server of this process (started on first use); throws when it
    // cannot start.
    static PgCluster& shared();
    // A server of the caller's own (for a test that stops it), stopped and
    // removed with the object.
    static std::unique_ptr<PgCluster> start_private();

    // Starts a new server whose files live in `folder` (created, emptied).
    static void start_in(const std::filesystem::path& folder);
    // Stops the server whose files live in `folder`.
    static void stop_in(const std::filesystem::path& folder);
    // The tests' databases still on the server in `folder` (ones their
    // processes could not drop: a session still held them), by name.
    static std::string test_databases_in(const std::filesystem::path& folder);

    // A new empty database; its address. The databases a process makes on the
    // shared server are dropped when it ends (see ~PgCluster).
    store::ServerAddress create_database();
    // A new database holding the demo data of `year`: a copy of the model
    // database of that year, which the first caller on the server makes (the
    // schema and demo written once per server, not once per test).
    store::ServerAddress create_demo_database(int year);
    // Stops and starts the server (its databases kept), for reconnect tests.
    void stop();
    void start();

    // A streaming standby of this server (pg_basebackup -R) on a port of its
    // own, read-only until promoted; stopped and removed with the object.
    std::unique_ptr<PgCluster> start_standby() const;
    // Makes a standby a server that takes writes (pg_ctl promote), waiting
    // until it does.
    void promote();

    store::ServerAddress address(const std::string& database) const;
    // A new login role that connects to `database` only with its password
    // (the server lets every other role in on loopback without one).
    store::ServerAddress role_with_password(const std::string& database, const std::string& role,
                                            const std::string& password);

  private:
    PgCluster(std::filesystem::path folder, bool owned);
    store::ServerAddress made_here(const std::string& name);
    void drop_made_here() noexcept;

  public:
    ~PgCluster();
    PgCluster(PgCluster&& other) noexcept
        : folder_(std::move(other.folder_)),
          port_(std::move(other.port_)),
          owned_(std::exchange(other.owned_, false)),
          made_(std::move(other.made_)) {}

  private:
    std::filesystem::path folder_;
    std::string port_;
    bool owned_;
    // The databases this process made, each named after its process.
    std::vector<std::string> made_;
};

// The engine the store's tests run on: "sqlite" (the default) or "postgres",
// from VELMORA_TEST_ENGINE; a shared server named by VELMORA_PG_CLUSTER means
// "postgres" too.
bool testing_on_server();

}  // namespace velmora::testing
