#include "store/sql/sqlite_reading.h"

#include <sqlite3.h>

#include <filesystem>

#include "store/sql/database.h"
#include "store/sql/sqlite_errors.h"
#include "store/sql/sqlite_uri.h"

namespace velmora::store {

namespace fs = std::filesystem;

namespace {

bool there(const std::string& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

void remove_when_empty(const std::string& file) {
    std::error_code ec;
    if (fs::file_size(file, ec) == 0 && !ec) fs::remove(file, ec);
}

sqlite3* opened(const std::string& path, const std::string& parameters, int flags) {
    const std::string uri = sqlite_uri(path, parameters);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(uri.c_str(), &db, flags | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        const long number = sqlite_error_number(db, db ? sqlite3_extended_errcode(db) : rc);
        sqlite3_close_v2(db);
        throw SqlError(number, "cannot open database " + path + ": " + message);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, Database::kBusyTimeoutMs);
    return db;
}

}  // namespace

MadeBeside::MadeBeside(std::string path)
    : path_(std::move(path)), log_(there(path_ + "-wal")), index_(there(path_ + "-shm")) {}

void MadeBeside::remove() const {
    if (!log_) remove_when_empty(path_ + "-wal");
    // The index is sized before it is written: one the disk had no room for
    // has its length, and nothing in it.
    std::error_code ec;
    if (!index_) fs::remove(path_ + "-shm", ec);
}

bool log_beside(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path + "-wal", ec);
    return !ec && size > 0;
}

bool read_as_it_is_after(int code, const std::string& path) {
    switch (code & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_IOERR:
            return !log_beside(path);
        default:
            return false;
    }
}

sqlite3* open_sqlite_for_reading(const std::string& absolute_path, int flags) {
    const MadeBeside before(absolute_path);
    sqlite3* db = opened(absolute_path, "mode=ro", flags | SQLITE_OPEN_READONLY);
    const int rc = sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return db;
    const int code = sqlite3_extended_errcode(db);
    const SqlError failure(sqlite_error_number(db, code), sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    if (!read_as_it_is_after(code, absolute_path)) throw failure;
    before.remove();
    return opened(absolute_path, "immutable=1", flags | SQLITE_OPEN_READONLY);
}

}  // namespace velmora::store
