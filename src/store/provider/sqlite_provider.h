#pragma once
// The provider "VelmoraSQLite": the data-access layer's road to the store.
// Connection string: "Provider=VelmoraSQLite;Data Source=/path/file.db". A
// session is one SQLite connection to an existing store file (its schema
// brought up to date on open); it runs procedures of a registry by name with
// positional values, and single SQL statements given as text, read in MySQL's
// dialect (mysql_dialect.h). The host and the tests call register_sqlite_provider()
// once at start.

#include <memory>

#include "platform/ado/provider.h"
#include "store/procedures/registry.h"

namespace velmora::store {

inline constexpr const char* kSqliteProviderName = "VelmoraSQLite";

class SqliteProvider : public ado::Provider {
  public:
    // The registry must outlive the provider and its sessions.
    explicit SqliteProvider(const Registry& registry = system_procedures()) : registry_(registry) {}
    // Fails (ado::Error) without "Data Source", or when the file does not exist
    // or cannot be opened.
    std::unique_ptr<ado::Session> open(const ado::ConnectionString& settings) override;

  private:
    const Registry& registry_;
};

// Registers SqliteProvider over every procedure of the system as "VelmoraSQLite".
void register_sqlite_provider();

// The connection string of a store file.
std::string sqlite_connection_string(const std::string& path);

}  // namespace velmora::store
