#include "store/sql/sqlite_backup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "store/sql/database.h"
#include "store/sql/sqlite_errors.h"
#include "store/sql/sqlite_reading.h"

namespace velmora::store {

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// Pages copied per step: between steps the writers get the store back.
constexpr int kPagesPerStep = 256;
// How long one step waits for a writer before it gives up on the copy.
constexpr int kBusyMilliseconds = 30000;

Connection open(const std::filesystem::path& path, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Connection db(raw, sqlite3_close);
    if (rc != SQLITE_OK)
        throw SqlError(sqlite_error_number(raw, raw ? sqlite3_extended_errcode(raw) : rc),
                       "failo „" + path.string() + "“ atverti nepavyko (" +
                           (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)) + ")");
    sqlite3_busy_timeout(db.get(), kBusyMilliseconds);
    return db;
}

// The store copied from, only read (sqlite_reading.h): a backup never writes
// its source, nor empties a log a crashed program left beside it into the
// file; it copies the log's writes and leaves the log for the next writer.
// Without SQLITE_OPEN_CREATE: a mistyped store name is refused, never made
// empty.
Connection open_source(const std::string& path) {
    Connection reading(open_sqlite_for_reading(path, 0), sqlite3_close);
    sqlite3_busy_timeout(reading.get(), kBusyMilliseconds);
    return reading;
}

// Made here, not by SQLite, so that no file already there is ever taken
// over, even one that appears between a check and the copy.
void create_new(const std::filesystem::path& to) {
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        std::error_code ec;
        if (error == EEXIST && std::filesystem::is_regular_file(to, ec))
            throw std::runtime_error("failas „" + to.string() +
                                     "“ jau yra: atsarginė kopija jo neperrašo. Nurodykite naują failą");
        throw std::system_error(error, std::generic_category(),
                                "atsarginės kopijos failo „" + to.string() + "“ sukurti nepavyko");
    }
    ::close(fd);
}

void copy(sqlite3* source, sqlite3* target) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        throw SqlError(sqlite_error_number(target, sqlite3_extended_errcode(target)),
                       std::string("atsarginė kopija nepadaryta: ") + sqlite3_errmsg(target));
    int rc = SQLITE_OK;
    do {
        rc = sqlite3_backup_step(backup, kPagesPerStep);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        throw SqlError(sqlite_error_number(target, rc),
                       std::string("atsarginė kopija nepadaryta: ") + sqlite3_errstr(rc));
}

}  // namespace

void backup_sqlite_store(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code unresolved;
    const std::string path = std::filesystem::absolute(from, unresolved).string();
    const RemovedAfterReading left_beside(path);
    Connection source = open_source(path);
    create_new(to);
    try {
        Connection target = open(to, SQLITE_OPEN_READWRITE);
        copy(source.get(), target.get());
        // The copy stands alone: one file, without a write-ahead log beside it.
        sqlite3_exec(target.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    } catch (...) {
        // With the journal its failed write left (a disk that filled).
        std::error_code ec;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            std::filesystem::remove(to.string() + suffix, ec);
        throw;
    }
}

}  // namespace velmora::store
