#include "store_commands.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/ado/connection.h"
#include "platform/files/disk_full.h"
#include "start_failure.h"
#include "store/copy/store_copy.h"
#include "store/provider/postgres_provider.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/schema/new_store_file.h"
#include "store/schema/store_file_check.h"
#include "store/sql/sqlite_backup.h"
#include "usage_error.h"

namespace velmora::host {

namespace fs = std::filesystem;

namespace {

// A store as its connection string or path names it: a server's address, or
// a file's path.
struct NamedStore {
    std::optional<store::ServerAddress> server;
    std::string file;
};

// An empty path (a variable that was not set, quotes left empty, spaces
// alone) names no file: refused before anything is read or made.
void refuse_empty_path(const std::string& path, const std::string& option) {
    if (path.find_first_not_of(" \t") == std::string::npos)
        throw Told("Po " + option +
                   " nenurodytas kelias (jis tuščias), todėl nieko nepadaryta. Nurodykite failo kelią su "
                   "jo vardu.");
}

NamedStore named_store(const std::string& named, const std::string& option) {
    refuse_empty_path(named, option);
    if (named.find('=') == std::string::npos) return {std::nullopt, named};
    const auto settings = ado::ConnectionString::parse(named);
    if (settings.provider() == store::kPostgresProviderName) return {store::server_address(settings), {}};
    if (settings.provider() != store::kSqliteProviderName)
        throw UsageError(option + " takes a store of VelmoraSQLite or VelmoraPostgreSQL, not " + named);
    const std::string file = settings.get("data source");
    if (file.find_first_not_of(" \t") == std::string::npos)
        throw Told(
            "Duomenų bazės jungties eilutėje nenurodytas failo kelias (Data Source tuščias), todėl nieko "
            "nepadaryta. Nurodykite duomenų bazės failo kelią.");
    return {std::nullopt, file};
}

// As a store file's full disk is told, naming the server's database.
std::string server_without_room_text(const std::string& server) {
    return "Duomenų bazės serverio „" + server +
           "“ diske nebėra vietos, todėl kopija nepadaryta ir į serverio duomenų bazę nieko neįrašyta. "
           "Atlaisvinkite vietos serverio diske arba kreipkitės į serverio administratorių ir kopijuokite "
           "dar "
           "kartą.";
}

// A new file's path that another program (another copy run at once) took
// while the copy ran.
std::string taken_meanwhile_text(const std::string& path) {
    return "Kol buvo daroma ši kopija, failą „" + path +
           "“ sukūrė kita programa (pvz., tuo pat metu paleista kita kopija), todėl ši kopija jo neperrašė "
           "ir iš jos nieko neliko. Patikrinkite, kas yra faile „" +
           path + "“, arba kopijuokite į kitą failą.";
}

std::string seconds_text(std::chrono::steady_clock::duration d) {
    const auto tenths = std::chrono::duration_cast<std::chrono::milliseconds>(d).count() / 100;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " s";
}

}  // namespace

int backup_store(const std::string& named, const std::string& to) {
    const NamedStore from = named_store(named, "--backup");
    if (from.server)
        throw UsageError("--backup copies an embedded store; back a server database up with pg_dump");
    refuse_empty_path(to, "--backup");
    // A store not there, damaged or another program's is told as a start tells it.
    store::check_store_file(from.file, store::StoreUse::Reading);
    try {
        store::backup_sqlite_store(from.file, to);
    } catch (const std::system_error& e) {
        // The new file's own: its folder full, not to be written or not there.
        throw Told(store::unmade_file_text(to, e.code().value()));
    } catch (const std::exception& e) {
        if (files::disk_full(e)) throw Told(store::no_room_to_make_text(to));
        throw;
    }
    std::cout << "velmora-host: atsarginė kopija padaryta: " << from.file << " nukopijuota į " << to << "\n";
    return 0;
}

int upgrade_store(const std::string& named) {
    const NamedStore to = named_store(named, "--upgrade-store");
    int before = 0;
    std::string label;
    if (to.server) {
        store::Database db = store::connect_server(*to.server);
        before = store::schema_version(db);
        store::apply_migrations(db);
        label = db.path();
    } else {
        // An upgrade writes: the store's rights are asked for as a start asks.
        store::check_store_file(to.file);
        {
            // Closed before the upgrade: its closing, the last, then takes
            // the log and its index away.
            store::Database as_it_is = store::open_database_for_reading(to.file);
            before = store::schema_version(as_it_is);
        }
        label = store::open_database(to.file).path();
    }
    const int now = store::latest_schema_version();
    if (before == now)
        std::cout << "velmora-host: duomenų bazės " << label << " schema jau naujausia (versija " << now
                  << ")\n";
    else
        std::cout << "velmora-host: duomenų bazės " << label << " schema atnaujinta iš versijos " << before
                  << " į " << now << "\n";
    return 0;
}

int copy_store(const std::string& from_named, const std::string& to_named) {
    const auto began = std::chrono::steady_clock::now();
    const NamedStore source = named_store(from_named, "--copy-store"),
                     target = named_store(to_named, "--copy-store");
    // The source is only read, as it stands: a snapshot or a backup disk is
    // taken, and the backup kept for a roll-back still opens in the version
    // that wrote it.
    store::Database from =
        source.server ? store::connect_server(*source.server) : store::open_database_for_reading(source.file);
    // A source the copy would refuse is told before the target is touched.
    store::check_copy_source(from);
    const auto copy_into = [&](store::Database& to) {
        return store::copy_store(from, to, [](const store::CopyProgress& p) {
            std::cerr << "velmora-host: kopijuojama lentelė " << p.table << ": " << p.done << " iš "
                      << p.total << "\n";
        });
    };
    // A target that names no new file nor a store there is told in the
    // words a backup's is.
    if (!target.server)
        if (std::string told = store::path_named_wrong(target.file); !told.empty()) throw Told(told);
    store::CopyResult copied;
    std::string into;
    if (target.server) {
        try {
            store::Database to = store::open_server_database(*target.server);
            into = to.path();
            copied = copy_into(to);
        } catch (const std::exception& e) {
            // The copy's one transaction is gone whole: nothing of it is left.
            if (files::disk_full(e))
                throw Told(server_without_room_text(into.empty() ? target.server->label() : into));
            throw;
        }
    } else if (std::error_code ec; fs::exists(target.file, ec)) {
        store::Database to = store::open_database(target.file);
        copied = copy_into(to);
        into = to.path();
    } else {
        // A new file is the store once the copy is whole in it, never before.
        const bool made = store::make_store_file(target.file, [&](store::Database& to) {
            store::apply_migrations(to);
            copied = copy_into(to);
        });
        // Not there when the copy began: another program made it since.
        if (!made) throw Told(taken_meanwhile_text(target.file));
        into = target.file;
    }
    std::cout << "velmora-host: nukopijuota iš " << from.path() << " į " << into << ": eilučių "
              << copied.rows << ", lentelių " << copied.tables << ", per "
              << seconds_text(std::chrono::steady_clock::now() - began) << "\n";
    return 0;
}

}  // namespace velmora::host
