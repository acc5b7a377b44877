#include "store/sql/sqlite_reading.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "store/sql/database.h"
#include "store/sql/sqlite_errors.h"
#include "store/sql/sqlite_uri.h"

namespace velmora::store {

namespace fs = std::filesystem;

namespace {

// A file as /proc/locks names it: " MAJOR:MINOR:INODE " (the device's
// numbers in hex).
std::string lock_name(const struct stat& st) {
    char name[64];
    std::snprintf(name, sizeof name, " %02x:%02x:%llu ", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    return name;
}

// Whether any process, this one too, holds a lock on one of the files named:
// a connection to a file in WAL mode holds one on the file and one on its
// index for as long as it is open. Held when the locks cannot be read.
bool held(const std::vector<std::string>& names) {
    std::ifstream locks("/proc/locks");
    if (!locks) return true;
    for (std::string line; std::getline(locks, line);)
        for (const std::string& name : names)
            if (line.find(name) != std::string::npos) return true;
    return false;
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

void remove_left_beside(const std::string& path) {
    struct stat store {};
    if (::stat(path.c_str(), &store) != 0) return;
    struct Beside {
        std::string file;
        struct stat st {};
        bool there = false;
    };
    Beside log{path + "-wal"}, index{path + "-shm"};
    for (Beside* b : {&log, &index}) b->there = ::stat(b->file.c_str(), &b->st) == 0;
    if (!log.there && !index.there) return;
    std::vector<std::string> names = {lock_name(store)};
    if (index.there) names.push_back(lock_name(index.st));
    if (held(names)) return;
    const auto removable = [&](const Beside& b) {
        return b.there && (b.st.st_uid == ::geteuid() || b.st.st_uid == store.st_uid);
    };
    std::error_code ec;
    if (removable(log) && log.st.st_size == 0) fs::remove(log.file, ec);
    // The index holds nothing a next opening cannot make again from the log.
    if (removable(index)) fs::remove(index.file, ec);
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
    sqlite3* db = opened(absolute_path, "mode=ro", flags | SQLITE_OPEN_READONLY);
    const int rc = sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return db;
    const int code = sqlite3_extended_errcode(db);
    const SqlError failure(sqlite_error_number(db, code), sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    remove_left_beside(absolute_path);
    if (!read_as_it_is_after(code, absolute_path)) throw failure;
    return opened(absolute_path, "immutable=1", flags | SQLITE_OPEN_READONLY);
}

}  // namespace velmora::store
