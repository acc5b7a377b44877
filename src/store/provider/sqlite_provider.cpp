#include "store/provider/sqlite_provider.h"

#include "store/errors.h"
#include "store/schema/migrations.h"
#include "store/values.h"

namespace velmora::store {

namespace {

class SqliteSession : public ado::Session {
  public:
    SqliteSession(Database db, const Registry& registry) : db_(std::move(db)), registry_(registry) {}

    std::optional<ado::Rowset> call_procedure(const std::string& name,
                                              const std::vector<ado::Parameter>& parameters) override {
        return registry_.call(db_, name, parameters, local_now());
    }

  private:
    Database db_;
    const Registry& registry_;
};

}  // namespace

std::unique_ptr<ado::Session> SqliteProvider::open(const ado::ConnectionString& settings) {
    const std::string path = settings.get("data source");
    if (path.empty()) throw ado::Error(kWrongParameters, "the connection string names no Data Source");
    return std::make_unique<SqliteSession>(open_database(path, Database::Open::Existing), registry_);
}

void register_sqlite_provider() {
    ado::register_provider(kSqliteProviderName, std::make_shared<SqliteProvider>());
}

std::string sqlite_connection_string(const std::string& path) {
    // A path with ";" travels in quotes.
    std::string value = path;
    if (path.find(';') != std::string::npos)
        value = (path.find('"') == std::string::npos ? "\"" + path + "\"" : "'" + path + "'");
    return std::string("Provider=") + kSqliteProviderName + ";Data Source=" + value;
}

}  // namespace velmora::store
