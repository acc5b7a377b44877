#include "store/schema/store_file_check.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

#include "platform/ado/errors.h"
#include "platform/log/log.h"
#include "store/sql/database.h"
#include "store/sql/sqlite_uri.h"

namespace velmora::store {

namespace {

namespace fs = std::filesystem;

// What a reading of the schema table found.
struct Schema {
    bool ledger = false;  // the store's table of migrations
    bool tables = false;  // any table at all
    std::string damage;   // what SQLite's quick check found wrong; empty when nothing
    bool busy = false;    // another client held the file longer than an opening waits
};

// SQLite's quick check of every page: "ok", or what it found wrong.
std::string damage_of(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    std::string found;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(20)", -1, &s, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db);
    for (int rc = sqlite3_step(s); rc == SQLITE_ROW; rc = sqlite3_step(s)) {
        const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        const std::string text = line ? line : "";
        if (text != "ok") found += "\n" + text;
    }
    sqlite3_finalize(s);
    return found;
}

// The file's schema as SQLite reads it, without locks and without writing:
// `with_log` false reads the file alone (its write-ahead log left aside);
// true reads it with the log, as an opening would. Nothing when the file is
// not a database.
std::optional<Schema> read_schema(const std::string& path, bool with_log, bool check_pages = true) {
    const std::string uri = sqlite_uri(path, with_log ? "mode=ro" : "immutable=1");
    sqlite3* db = nullptr;
    Schema schema;
    bool read = false;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        // Another client writing, checkpointing or recovering the log holds
        // its lock a moment: the reading waits for it as an opening does.
        sqlite3_busy_timeout(db, Database::kBusyTimeoutMs);
        sqlite3_stmt* s = nullptr;
        const char* sql =
            "SELECT COALESCE(SUM(name = 'store_migrations'), 0), COUNT(*) FROM sqlite_master WHERE type = "
            "'table'";
        int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        if (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
            schema.ledger = sqlite3_column_int(s, 0) > 0;
            schema.tables = sqlite3_column_int(s, 1) > 0;
            read = true;
        } else if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            schema.busy = true;
            read = true;
        }
        sqlite3_finalize(s);
        if (read && with_log && check_pages && schema.ledger) schema.damage = damage_of(db);
    }
    sqlite3_close_v2(db);
    if (!read) return std::nullopt;
    return schema;
}

// The files whose pages were found whole in this process, as they stood:
// device, inode and the time of their last change. The check reads every page,
// and a client opens a connection for many a call: a file is checked again
// only once something wrote into it (in WAL mode that is a checkpoint), or
// another file took its path.
using FileState = std::tuple<dev_t, ino_t, long long, long long>;

std::optional<FileState> state_of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileState{st.st_dev, st.st_ino, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

std::mutex whole_files_lock;
std::set<FileState> whole_files;

bool found_whole(const std::optional<FileState>& state) {
    std::lock_guard lock(whole_files_lock);
    return state && whole_files.count(*state) > 0;
}

void remember_whole(const std::optional<FileState>& state) {
    if (!state) return;
    std::lock_guard lock(whole_files_lock);
    whole_files.insert(*state);
}

[[noreturn]] void refuse(const std::string& why) {
    throw SqlError(ado::kStoreRefused, why);
}

std::uintmax_t size_of(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

}  // namespace

void check_store_file(const std::string& path, StoreUse use) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return;  // opening it fails as it is
    const std::string named = "„" + path + "“";
    const std::string backup =
        " Atkurkite duomenų bazę iš atsarginės kopijos arba kreipkitės į administratorių.";
    if (size_of(path) == 0 && size_of(path + "-wal") == 0)
        refuse("Failas " + named + " tuščias: tai ne šios programos duomenų bazė, todėl jis neatvertas." +
               backup);
    const fs::path folder = fs::absolute(path, ec).parent_path();
    if (use == StoreUse::Writing &&
        (::access(path.c_str(), W_OK) != 0 || ::access(folder.c_str(), W_OK) != 0))
        refuse("Į duomenų bazę " + named +
               " negalima rašyti (failas ar jo aplankas tik skaitomas), todėl niekas nebūtų išsaugota. "
               "Kreipkitės į administratorių, kad leistų rašyti.");
    // Read as an opening reads it first (with its log, under the usual
    // locks): a store is known at once. The file alone is read only to tell
    // why another is refused.
    const std::string absolute = fs::absolute(path, ec).string();
    const std::optional<FileState> state = state_of(path);
    auto with_log = read_schema(absolute, true, !found_whole(state));
    // A read-only medium cannot take the log's index: a file without a log
    // beside it is read alone, as it is.
    if (!with_log && use == StoreUse::Reading && size_of(path + "-wal") == 0)
        with_log = read_schema(absolute, false);
    // Held by another client past an opening's wait: nothing is known of the
    // file, so nothing is said of it; the opening itself then tells it is busy.
    if (with_log && with_log->busy) return;
    if (!with_log || !with_log->ledger) {
        const auto alone = read_schema(absolute, false);
        if (alone && alone->ledger)
            refuse("Duomenų bazės " + named +
                   " lentelės dingo: šalia jos liko kitos duomenų bazės žurnalas (" + path +
                   "-wal), kuris jas perrašytų. Failas neatvertas ir nekeistas." + backup);
        if (!with_log)
            refuse("Failas " + named + " nėra šios programos duomenų bazė, todėl jis neatvertas." + backup);
        if (!with_log->tables)
            refuse("Duomenų bazėje " + named +
                   " nebėra jos lentelių: ji sugadinta. Failas neatvertas ir nekeistas." + backup);
        refuse("Failas " + named +
               " yra kitos programos duomenų bazė, ne šios programos, todėl jis neatvertas ir nekeistas.");
    }
    if (!with_log->damage.empty()) {
        log::error("database: the store file " + path + " is damaged; quick check:" + with_log->damage);
        refuse("Duomenų bazės failas " + named +
               " sugadintas, todėl jis neatvertas ir nekeistas; patikros rezultatas įrašytas į programos "
               "žurnalą." +
               backup);
    }
    remember_whole(state);
}

}  // namespace velmora::store
