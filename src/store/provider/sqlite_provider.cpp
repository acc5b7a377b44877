/*
 * Opens sessions on existing SQLite store files and writes the connection string that names one.
 */
#include "store/provider/sqlite_provider.h"

#include "platform/ado/errors.h"
#include "store/errors.h"
#include "store/provider/store_session.h"
#include "store/schema/migrations.h"

namespace velmora::store {

std::unique_ptr<ado::Session> SqliteProvider::open(const ado::ConnectionString& settings) {
    const std::string path = settings.get("data source");
    if (path.empty()) throw ado::Error(kWrongParameters, "the connection string names no Data Source");
    // A path that a session found removed or replaced is marked lost for the rest of the process,
    // so a new session on it fails the same way.
    if (store_file_lost(path))
        throw ado::Error(ado::kStoreLost,
                         "the store file " + path + " was removed or replaced while it was open");
    return make_store_session(open_database(path, Database::Open::Existing), registry_);
}

void register_sqlite_provider() {
    ado::register_provider(kSqliteProviderName, std::make_shared<SqliteProvider>());
}

std::string sqlite_connection_string(const std::string& path) {
    // A path with ";" travels in quotes.
    std::string value = path;
    // For example, a;b travels as "a;b", and a path holding both ; and a double quote goes in
    // single quotes instead.
    if (path.find(';') != std::string::npos)
        value = (path.find('"') == std::string::npos ? "\"" + path + "\"" : "'" + path + "'");
    return std::string("Provider=") + kSqliteProviderName + ";Data Source=" + value;
}

}  // namespace velmora::store
