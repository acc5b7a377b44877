#include "store/provider/postgres_provider.h"

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>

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

namespace {
// The keys this provider reads: a key it does not know (a misspelt one, or
// another provider's "Server" or "Pwd") would be ignored and the connection
// made to another server or as another user.
constexpr std::array<std::string_view, 7> kKeys{"provider", "host",     "port",         "database",
                                                "user",     "password", "password file"};

// libpq's own keywords pass through as they are (failover's
// target_session_attrs, sslmode, a service file's service, keepalives...),
// save those the provider names itself or must fix: the address and the
// user by its own keys, a password only by its own key (never a key's
// passphrase in the string), the client encoding UTF8.
bool libpq_keyword(const std::string& key) {
    static const std::set<std::string> keywords = [] {
        std::set<std::string> all;
        PQconninfoOption* options = PQconndefaults();
        for (const PQconninfoOption* o = options; o && o->keyword; ++o) all.insert(o->keyword);
        PQconninfoFree(options);
        for (const char* own :
             {"host", "port", "dbname", "user", "password", "sslpassword", "client_encoding", "replication"})
            all.erase(own);
        return all;
    }();
    return keywords.contains(key);
}

void check_keys(const ado::ConnectionString& settings) {
    for (const auto& [key, value] : settings.settings)
        if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end() && !libpq_keyword(key))
            throw ado::Error(kWrongParameters, "the connection string has the key \"" + key +
                                                   "\", which this provider does not know");
}

// libpq passes over a password file it cannot read without a word.
void check_password_file(const ServerAddress& address) {
    if (address.password_file.empty()) return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(address.password_file, ec))
        throw ado::Error(kWrongParameters, "the password file " + address.password_file +
                                               " is missing (connecting to " + address.label() + ")");
}
}  // namespace

namespace {
std::string passed_through(const ServerAddress& a) {
    std::string text;
    for (const auto& [key, value] : a.options) text += setting(key, value);
    return text;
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
    for (const auto& [key, value] : settings.settings)
        if (libpq_keyword(key)) a.options.emplace_back(key, value);
    return a;
}

std::string postgres_connection_string(const ServerAddress& a) {
    return std::string("Provider=") + kPostgresProviderName + setting("Host", a.host) +
           setting("Port", a.port) + setting("Database", a.database) + setting("User", a.user) +
           setting("Password", a.password) + setting("Password File", a.password_file) + passed_through(a);
}

Database open_server_database(const ServerAddress& address) {
    Database db = connect_server(address);
    apply_migrations(db);
    return db;
}

std::unique_ptr<ado::Session> PostgresProvider::open(const ado::ConnectionString& settings) {
    check_keys(settings);
    const ServerAddress address = server_address(settings);
    // A service names its database in the service file: given here, or by
    // libpq's PGSERVICE.
    const char* service_of_environment = std::getenv("PGSERVICE");
    if (address.database.empty() && settings.get("service").empty() &&
        !(service_of_environment && *service_of_environment))
        throw ado::Error(kWrongParameters, "the connection string names no Database");
    check_password_file(address);
    return make_store_session(open_server_database(address), registry_);
}

void register_postgres_provider() {
    ado::register_provider(kPostgresProviderName, std::make_shared<PostgresProvider>());
}

}  // namespace velmora::store
