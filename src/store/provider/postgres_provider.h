#pragma once
// The provider "VelmoraPostgreSQL": the store on a PostgreSQL server.
// Connection string:
//   Provider=VelmoraPostgreSQL;Host=db.example.lt;Port=5432;Database=velmora;User=clerk
// with the password as "Password=...", or left to libpq's own sources: the
// PGPASSWORD environment variable or a password file ("Password File=...",
// else PGPASSFILE or ~/.pgpass). The password is never logged nor shown: a
// failure names the server as host:port/database. A session is one server
// connection; the schema is brought up to date on open.

#include <memory>
#include <string>

#include "platform/ado/provider.h"
#include "store/procedures/registry.h"
#include "store/sql/postgres_driver.h"

namespace velmora::store {

inline constexpr const char* kPostgresProviderName = "VelmoraPostgreSQL";

class PostgresProvider : public ado::Provider {
  public:
    explicit PostgresProvider(const Registry& registry = system_procedures()) : registry_(registry) {}
    // Fails (ado::Error) on a key it does not know (named), without
    // "Database", on a "Password File" that is not there (named), or when the
    // server cannot be reached.
    std::unique_ptr<ado::Session> open(const ado::ConnectionString& settings) override;

  private:
    const Registry& registry_;
};

void register_postgres_provider();

// The server named by a connection string of this provider.
ServerAddress server_address(const ado::ConnectionString& settings);
// The connection string of a server database (its password included when set).
std::string postgres_connection_string(const ServerAddress& address);
// Connects and brings the schema up to date.
Database open_server_database(const ServerAddress& address);

}  // namespace velmora::store
