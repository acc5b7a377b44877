#include "store/provider/postgres_provider.h"

#include "platform/ado/errors.h"
#include "platform/text/text.h"
#include "store/errors.h"
#include "store/provider/store_session.h"
#include "store/schema/migrations.h"

namespace velmora::store {

namespace {
// A value that holds ";" or a quote travels quoted.
std::string setting(const std::string& key, const std::string& value) {
    if (value.empty()) return "";
    std::string v = value;
    if (value.find_first_of(";\"'") != std::string::npos)
        v = "\"" + text::replace_all(value, "\"", "\"\"") + "\"";
    return ";" + key + "=" + v;
}
}  // namespace

ServerAddress server_address(const ado::ConnectionString& settings) {
    ServerAddress a;
    a.host = settings.get("host");
    a.port = settings.get("port");
    a.database = settings.get("database");
    a.user = settings.get("user");
    a.password = settings.get("password");
    a.password_file = settings.get("password file");
    return a;
}

std::string postgres_connection_string(const ServerAddress& a) {
    return std::string("Provider=") + kPostgresProviderName + setting("Host", a.host) +
           setting("Port", a.port) + setting("Database", a.database) + setting("User", a.user) +
           setting("Password", a.password) + setting("Password File", a.password_file);
}

Database open_server_database(const ServerAddress& address) {
    Database db = connect_server(address);
    apply_migrations(db);
    return db;
}

std::unique_ptr<ado::Session> PostgresProvider::open(const ado::ConnectionString& settings) {
    const ServerAddress address = server_address(settings);
    if (address.database.empty())
        throw ado::Error(kWrongParameters, "the connection string names no Database");
    return make_store_session(open_server_database(address), registry_);
}

void register_postgres_provider() {
    ado::register_provider(kPostgresProviderName, std::make_shared<PostgresProvider>());
}

}  // namespace velmora::store
