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

bool there(const std::string& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

void remove_when_empty(const std::string& file) {
    std::error_code ec;
    if (fs::file_size(file, ec) == 0 && !ec) fs::remove(file, ec);
}

// A file as /proc/locks names it: " MAJOR:MINOR:INODE " (the device's
// numbers in hex); empty when it is not there.
std::string lock_name(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {};
    char name[64];
    std::snprintf(name, sizeof name, " %02x:%02x:%llu ", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    return name;
}

// Whether any process, this one too, holds a lock on one of the files: a
// connection to a file in WAL mode holds one on the file and one on its index
// for as long as it is open. Held when the locks cannot be read.
bool held(const std::vector<std::string>& files) {
    std::vector<std::string> names;
    for (const std::string& file : files)
        if (std::string name = lock_name(file); !name.empty()) names.push_back(std::move(name));
    std::ifstream locks("/proc/locks");
    if (!locks) return true;
    for (std::string line; std::getline(locks, line);)
        for (const std::string& name : names)
            if (line.find(name) != std::string::npos) return true;
    return false;
}

bool own(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && st.st_uid == ::geteuid();
}

// A writer's connection opened and closed: as the last, it takes the log and
// its index away under SQLite's own lock, which no other connection holds
// then; an empty log leaves nothing for its checkpoint to write.
void close_as_a_writer(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(sqlite_uri(path, "").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK)
        sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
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

RemovedAfterReading::RemovedAfterReading(std::string path)
    : path_(std::move(path)), index_was_there_(there(path_ + "-shm")) {}

void leave_nothing_beside(const std::string& path, bool index_was_there) {
    const std::string log = path + "-wal", index = path + "-shm";
    if ((!there(log) && !there(index)) || held({path, index})) return;
    std::error_code ec;
    const auto writable = [](const std::string& file) { return ::access(file.c_str(), W_OK) == 0; };
    if (writable(path) && (!there(log) || writable(log)) && (!there(index) || writable(index))) {
        if (!log_beside(path))
            close_as_a_writer(path);
        else if (!index_was_there)
            fs::remove(index, ec);
        return;
    }
    // This user's, made by its readings: no program that may not write
    // them all loses a write with them.
    if (own(log)) remove_when_empty(log);
    if (own(index)) fs::remove(index, ec);
}

bool log_beside(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path + "-wal", ec);
    return !ec && size > 0;
}

bool made_for_want_of_index(int code) {
    switch (code & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_IOERR:
            return true;
        default:
            return false;
    }
}

bool read_as_it_is_after(int code, const std::string& path) {
    return made_for_want_of_index(code) && !log_beside(path);
}

sqlite3* open_sqlite_for_reading(const std::string& absolute_path, int flags) {
    const MadeBeside before(absolute_path);
    sqlite3* db = opened(absolute_path, "mode=ro", flags | SQLITE_OPEN_READONLY);
    const int rc = sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return db;
    const int code = sqlite3_extended_errcode(db);
    const SqlError failure(sqlite_error_number(db, code), sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    if (made_for_want_of_index(code)) before.remove();
    if (!read_as_it_is_after(code, absolute_path)) throw failure;
    return opened(absolute_path, "immutable=1", flags | SQLITE_OPEN_READONLY);
}

}  // namespace velmora::store
