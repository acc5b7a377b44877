#include "store/schema/store_file_check.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ado/errors.h"
#include "platform/files/disk_full.h"
#include "platform/files/path_way.h"
#include "platform/log/log.h"
#include "store/sql/database.h"
#include "store/sql/sqlite_errors.h"
#include "store/sql/sqlite_reading.h"
#include "store/sql/sqlite_uri.h"

namespace velmora::store {

namespace {

namespace fs = std::filesystem;

// What a reading of the schema table found.
struct Schema {
    bool read = false;     // the schema table was read
    bool ledger = false;   // the store's table of migrations
    bool tables = false;   // any table at all
    std::string damage;    // what SQLite's quick check found wrong; empty when nothing
    bool busy = false;     // another client held the file longer than an opening waits
    int code = SQLITE_OK;  // SQLite's extended result code when it was not read
    long failure = 0;      // that failure as the layer above numbers it (a full disk...)
    std::string said;      // SQLite's text of it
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
// true reads it with the log, as an opening would.
Schema read_schema(const std::string& path, bool with_log, bool check_pages = true) {
    const std::string uri = sqlite_uri(path, with_log ? "mode=ro" : "immutable=1");
    const MadeBeside before(path);
    sqlite3* db = nullptr;
    Schema schema;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        // Another client writing, checkpointing or recovering the log holds
        // its lock a moment: the reading waits for it as an opening does.
        sqlite3_busy_timeout(db, Database::kBusyTimeoutMs);
        sqlite3_stmt* s = nullptr;
        const char* sql =
            "SELECT COALESCE(SUM(name = 'store_migrations'), 0), COUNT(*) FROM sqlite_master WHERE type = "
            "'table'";
        rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        if (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
            schema.ledger = sqlite3_column_int(s, 0) > 0;
            schema.tables = sqlite3_column_int(s, 1) > 0;
            schema.read = true;
        } else if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            schema.busy = true;
        }
        sqlite3_finalize(s);
        if (schema.read && with_log && check_pages && schema.ledger) schema.damage = damage_of(db);
    }
    if (!schema.read && !schema.busy) {
        schema.code = db ? sqlite3_extended_errcode(db) : rc;
        schema.failure = sqlite_error_number(db, schema.code);
        schema.said = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    sqlite3_close_v2(db);
    // A reading that could not make the log's index leaves nothing beside
    // the file (no other client can be using them); any other, nothing that
    // no other connection uses.
    if (!schema.read && !schema.busy && made_for_want_of_index(schema.code)) before.remove();
    leave_nothing_beside(path, before.index_was_there());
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

[[noreturn]] void refuse(const std::string& why, long number = ado::kStoreRefused) {
    throw StoreFileFailure(number, why);
}

std::uintmax_t size_of(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

// The length the file's header gives it (its pages times their size); none
// when the header does not say (not SQLite's, or a count an older SQLite left
// unkept).
std::optional<std::uintmax_t> header_length(const std::string& path) {
    unsigned char h[100] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static constexpr char kMagic[] = "SQLite format 3";
    if (std::memcmp(h, kMagic, sizeof kMagic) != 0) return std::nullopt;
    const auto number = [&](int at) {
        return std::uint32_t{h[at]} << 24 | std::uint32_t{h[at + 1]} << 16 | std::uint32_t{h[at + 2]} << 8 |
               h[at + 3];
    };
    const std::uint32_t size = std::uint32_t{h[16]} << 8 | h[17];
    const std::uint32_t pages = number(28);
    // The count holds only when it was written with the file's change counter.
    if (pages == 0 || number(24) != number(92)) return std::nullopt;
    return std::uintmax_t{size == 1 ? 65536u : size} * pages;
}

// What SQLite's "malformed" means here, when the file says more: a file cut
// short of the length its header gives.
std::string damage_detail(const std::string& path) {
    const auto whole = header_length(path);
    const std::uintmax_t size = size_of(path);
    if (!whole || size >= *whole) return "";
    return " (nukirstas: jo ilgis " + std::to_string(size) + " B, o turi būti " + std::to_string(*whole) +
           " B)";
}

// A store file that is not there (a mistyped path, a share not mounted) or
// whose folder this user may not enter.
[[noreturn]] void refuse_unreached(const std::string& named, int error) {
    if (error == ENOENT || error == ENOTDIR)
        refuse("Duomenų bazės failo " + named +
               " nėra, todėl programa jo neatvėrė. Patikrinkite, ar teisingai nurodytas kelias ir ar "
               "pasiekiamas (prijungtas) diskas ar tinklo aplankas, kuriame jis laikomas, arba kreipkitės į "
               "administratorių.");
    refuse("Duomenų bazės failo " + named + " pasiekti negalima (" +
           (error == EACCES ? std::string("jūsų naudotojui neleidžiama patekti į jo aplanką")
                            : std::string(std::strerror(error))) +
           "), todėl programa jo neatvėrė. Kreipkitės į administratorių.");
}

std::string unwritable_text(const std::string& path, const std::string& why) {
    return "Į duomenų bazę „" + path + "“ negalima rašyti (" + why +
           "), todėl niekas nebūtų išsaugota. Kreipkitės į administratorių, kad leistų rašyti.";
}

// A store this user may not write: the file, the log and its index beside
// it (left by another user's program), or its folder, where they are made;
// each named with the right that is missing, or the disk that is only read.
void refuse_unwritable(const std::string& path, const fs::path& folder) {
    const std::pair<std::string, std::string> parts[] = {
        {path, "šį failą"},
        {path + "-wal", "šalia jos esantį jos žurnalą „" + path + "-wal“"},
        {path + "-shm", "jos žurnalo rodyklės failą „" + path + "-shm“"},
        {folder.string(), "jos aplanką „" + folder.string() + "“, kuriame kuriamas jos žurnalas"},
    };
    std::vector<std::string> denied;
    for (const auto& [file, named] : parts) {
        // A log or index not there is made when the store opens.
        if (::access(file.c_str(), W_OK) == 0 || errno == ENOENT) continue;
        if (errno == EROFS) refuse(unwritable_text(path, "diskas, kuriame ji laikoma, tik skaitomas"));
        denied.push_back(named);
    }
    if (denied.empty()) return;
    std::string why = "jūsų naudotojui neleidžiama rašyti į " + denied.front();
    for (std::size_t i = 1; i < denied.size(); ++i)
        why += (i + 1 == denied.size() ? " ir " : ", ") + denied[i];
    refuse(unwritable_text(path, why));
}

// The log and its index beside the store that this user may not read (left
// by another user's program with the right to read kept to its owner):
// SQLite reads both for every reading, and would say only that it cannot open
// the database. Each is named, with the right that is missing.
void refuse_unreadable_beside(const std::string& path, StoreUse use) {
    const std::pair<std::string, std::string> parts[] = {
        {path + "-wal", "šalia jos esančio jos žurnalo „" + path + "-wal“"},
        {path + "-shm", "jos žurnalo rodyklės failo „" + path + "-shm“"},
    };
    std::vector<std::string> denied;
    for (const auto& [file, named] : parts)
        if (::access(file.c_str(), R_OK) != 0 && errno == EACCES) denied.push_back(named);
    if (denied.empty()) return;
    const bool both = denied.size() == 2;
    refuse("Duomenų bazės „" + path + "“ perskaityti negalima (jūsų naudotojui neleidžiama skaityti " +
           denied.front() + (both ? " ir " + denied.back() : std::string()) +
           "), todėl ji neatverta ir nekeista. Kreipkitės į administratorių, kad leistų " +
           (both ? "juos" : "jį") + " skaityti" +
           (use == StoreUse::Writing ? (both ? " ir į juos rašyti." : " ir į jį rašyti.") : "."));
}

}  // namespace

std::string full_disk_text(const std::string& path) {
    return "Diske, kuriame laikoma duomenų bazė „" + path +
           "“, nebėra vietos, todėl ji neatverta. Failas nekeistas. Atlaisvinkite vietos diske arba "
           "kreipkitės į administratorių ir paleiskite programą dar kartą.";
}

std::string no_room_to_make_text(const std::string& path) {
    std::error_code ec;
    const fs::path folder = fs::absolute(path, ec).parent_path();
    return "Diske, kuriame yra aplankas „" + folder.string() + "“, nebėra vietos failui „" +
           fs::path(path).filename().string() +
           "“, todėl jis nesukurtas ir nieko iš jo neliko. Atlaisvinkite vietos diske arba kreipkitės į "
           "administratorių ir bandykite dar kartą.";
}

std::string unwritable_folder_text(const std::string& path, bool read_only_disk) {
    std::error_code ec;
    const fs::path folder = fs::absolute(path, ec).parent_path();
    return "Failo „" + fs::path(path).filename().string() + "“ aplanke „" + folder.string() +
           "“ sukurti negalima (" +
           (read_only_disk ? std::string("aplankas yra tik skaitomame diske")
                           : std::string("jūsų naudotojui neleidžiama rašyti į šį aplanką")) +
           "), todėl jis nesukurtas. Nurodykite aplanką, į kurį galite rašyti, arba kreipkitės į "
           "administratorių.";
}

std::string path_named_wrong(const std::string& path) {
    const fs::path named(path);
    std::error_code ec;
    const std::string unmade = "Failo „" + path + "“ sukurti negalima: ";
    const std::string advice =
        ", todėl jis nesukurtas. Nurodykite kitą kelią arba kreipkitės į administratorių.";
    if (const fs::path stop = files::stop_on_the_way(named); !stop.empty())
        return unmade +
               (fs::is_directory(stop, ec)
                    ? "jūsų naudotojui neleidžiama patekti į aplanką „" + stop.string() + "“"
                    : "„" + stop.string() + "“ yra failas, o ne aplankas") +
               advice;
    const fs::file_status status = fs::status(named, ec);
    if (!named.has_filename() || fs::is_directory(status)) {
        std::string folder;
        if (!fs::exists(status))
            folder = ", ir tokio aplanko nėra";
        else if (::access(path.c_str(), W_OK) != 0)
            folder = errno == EROFS ? ", ir tas aplankas yra tik skaitomame diske"
                                    : ", ir į tą aplanką jūsų naudotojui neleidžiama rašyti";
        // A path in that folder is suggested only where it would work.
        const std::string example =
            folder.empty() ? " (pvz., „" + (fs::absolute(named, ec) / "kopija.db").string() + "“)"
                           : " aplanke, į kurį galite rašyti";
        return "Kelias „" + path + "“ nurodo aplanką, o ne failą" + folder +
               ", todėl failas nesukurtas. Nurodykite failo kelią su jo vardu" + example + ".";
    }
    if (fs::exists(status) && !fs::is_regular_file(status))
        return "Kelias „" + path + "“ nurodo ne paprastą failą (įrenginį ar kanalą)" +
               ", todėl failas nesukurtas. Nurodykite naują failą arba kreipkitės į administratorių.";
    return {};
}

std::string unmade_file_text(const std::string& path, int error) {
    if (std::string told = path_named_wrong(path); !told.empty()) return told;
    if (files::disk_full(error)) return no_room_to_make_text(path);
    if (error == EACCES || error == EPERM || error == EROFS)
        return unwritable_folder_text(path, error == EROFS);
    std::error_code ec;
    const fs::path folder = fs::absolute(path, ec).parent_path();
    if (error == ENOENT || error == ENOTDIR)
        return "Failo „" + fs::path(path).filename().string() + "“ sukurti negalima: aplanko „" +
               folder.string() +
               "“ nėra, todėl jis nesukurtas. Nurodykite esamą aplanką arba kreipkitės į administratorių.";
    return "Failo „" + path + "“ sukurti nepavyko (" + std::strerror(error) +
           "), todėl jis nesukurtas ir nieko iš jo neliko. Kreipkitės į administratorių.";
}

void check_store_file(const std::string& path, StoreUse use) {
    const std::string named = "„" + path + "“";
    if (struct stat st{}; ::stat(path.c_str(), &st) != 0)
        refuse_unreached(named, errno);
    else if (S_ISDIR(st.st_mode))
        refuse("Duomenų bazės kelias " + named +
               " nurodo aplanką, o ne failą, todėl programa jo neatvėrė. Nurodykite duomenų bazės failą "
               "arba kreipkitės į administratorių.");
    else if (!S_ISREG(st.st_mode))
        refuse("Duomenų bazės kelias " + named +
               " nurodo ne failą (įrenginį ar kanalą), todėl programa jo neatvėrė. Nurodykite duomenų bazės "
               "failą arba kreipkitės į administratorių.");
    std::error_code ec;
    // A restore is advised only for a store known damaged: restoring a
    // backup over a sound store loses every record since.
    const std::string backup =
        " Atkurkite duomenų bazę iš atsarginės kopijos arba kreipkitės į administratorių.";
    const std::string check = " Patikrinkite, ar nurodytas tas failas, arba kreipkitės į administratorių.";
    if (size_of(path) == 0 && size_of(path + "-wal") == 0)
        refuse("Failas " + named + " tuščias: tai ne šios programos duomenų bazė, todėl jis neatvertas." +
               check);
    const fs::path folder = fs::absolute(path, ec).parent_path();
    if (::access(path.c_str(), R_OK) != 0)
        refuse("Duomenų bazės " + named +
               " negalima skaityti (jūsų naudotojui neleidžiama), todėl ji neatverta. Kreipkitės į "
               "administratorių, kad leistų ją skaityti ir į ją rašyti.");
    refuse_unreadable_beside(path, use);
    if (use == StoreUse::Writing) refuse_unwritable(path, folder);
    // Read as an opening reads it first (with its log, under the usual
    // locks): a store is known at once. The file alone is read only to tell
    // why another is refused.
    const std::string absolute = fs::absolute(path, ec).string();
    const std::optional<FileState> state = state_of(path);
    Schema with_log = read_schema(absolute, true, !found_whole(state));
    // A read-only medium, or a disk without room, cannot take the log's
    // index: a file without a log beside it is read alone, as it is. One
    // with its log is read only where the index can be made.
    if (!with_log.read && !with_log.busy && use == StoreUse::Reading) {
        if (read_as_it_is_after(with_log.code, absolute))
            with_log = read_schema(absolute, false);
        else if (log_beside(absolute) && ::access(folder.c_str(), W_OK) != 0)
            refuse("Šalia duomenų bazės " + named + " yra jos žurnalas (" + path +
                   "-wal), kurį perskaityti galima tik aplanke, į kurį galima rašyti, o aplankas „" +
                   folder.string() +
                   "“ tik skaitomas. Nukopijuokite duomenų bazę kartu su žurnalu į aplanką, į kurį galite "
                   "rašyti, ir nurodykite ją iš ten.");
    }
    // Held by another client past an opening's wait: nothing is known of the
    // file, so nothing is said of it; the opening itself then tells it is busy.
    if (with_log.busy) return;
    // A reading needs room beside the file (the log's index): a full disk is
    // no sign of a damaged or foreign file.
    if (with_log.failure == ado::kStoreFull) refuse(full_disk_text(path), ado::kStoreFull);
    if (!with_log.read || !with_log.ledger) {
        const int failed = with_log.code & 0xff;
        const bool malformed = failed == SQLITE_CORRUPT || failed == SQLITE_NOTADB;
        const Schema alone = read_schema(absolute, false);
        if (alone.ledger && (with_log.read || malformed))
            refuse("Duomenų bazės " + named +
                   " lentelės dingo: šalia jos liko kitos duomenų bazės žurnalas (" + path +
                   "-wal), kuris jas perrašytų. Failas neatvertas ir nekeistas." + backup);
        if (failed == SQLITE_CORRUPT)
            refuse("Duomenų bazės failas " + named + " sugadintas" + damage_detail(path) +
                   ", todėl jis neatvertas ir nekeistas." + backup);
        if (failed == SQLITE_NOTADB)
            refuse("Failas " + named + " nėra šios programos duomenų bazė, todėl jis neatvertas." + check);
        if (!with_log.read)
            refuse("Duomenų bazės " + named + " perskaityti nepavyko (" + with_log.said +
                   "), todėl ji neatverta ir nekeista. Kreipkitės į administratorių.");
        if (!with_log.tables)
            refuse("Duomenų bazėje " + named +
                   " nebėra jos lentelių: ji sugadinta. Failas neatvertas ir nekeistas." + backup);
        refuse("Failas " + named +
               " yra kitos programos duomenų bazė, ne šios programos, todėl jis neatvertas ir nekeistas.");
    }
    if (!with_log.damage.empty()) {
        // The log is named only when the check's result is in it.
        const bool logged =
            log::error("database: the store file " + path + " is damaged; quick check:" + with_log.damage);
        refuse("Duomenų bazės failas " + named + " sugadintas, todėl jis neatvertas ir nekeistas" +
               (logged ? "; patikros rezultatas įrašytas į programos žurnalą." : ".") + backup);
    }
    remember_whole(state);
}

}  // namespace velmora::store
