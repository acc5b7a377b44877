#include "start_failure.h"

#include <filesystem>
#include <iostream>

#include "data/executors.h"
#include "path_faults.h"
#include "platform/ado/errors.h"
#include "platform/ado/provider.h"
#include "platform/log/log.h"
#include "platform/ui/ending.h"
#include "platform/ui/message_box.h"
#include "store/errors.h"
#include "store/schema/store_file_check.h"
#include "store/sql/database.h"

#ifdef VELMORA_HOST_QT
#include "platform/ui/qt/desktop.h"
#endif

namespace velmora::host {

namespace {

// A server's text of several lines, on one.
std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

// The provider a connection string names; empty when it cannot be read.
std::string provider_named(const std::string& connection) {
    try {
        return ado::ConnectionString::parse(connection).provider();
    } catch (const std::exception&) {
        return "";
    }
}

// A wait for another program's lock that ran out: a store file another
// client writes (an import, a program stopped mid-write), or on a server the
// tables an upgrade would change, which other clerks' sessions are reading.
bool held_by_another(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const ado::Error*>(&failure);
        error && error->number == ado::kStoreHeld)
        return true;
    const auto* sql = dynamic_cast<const store::SqlError*>(&failure);
    return sql && sql->lock_wait();
}

constexpr const char* kHeldAtStart =
    "Duomenų bazę šiuo metu užėmusi kito naudotojo programa, todėl ši programa nepaleista ir duomenų bazėje "
    "nieko nepakeista. Paleiskite ją vėliau; jei duomenų bazė lieka užimta, paprašykite kitų naudotojų "
    "užverti programą arba kreipkitės į duomenų bazės administratorių.";
constexpr const char* kHeldAtCommand =
    "Duomenų bazę šiuo metu naudoja kito naudotojo programa, todėl komanda neatlikta ir duomenų bazėje nieko "
    "nepakeista. Pakartokite ją, kai kiti naudotojai užvers programą.";

}  // namespace

std::string store_command_failure_text(const std::exception& failure) {
    const auto* error = dynamic_cast<const ado::Error*>(&failure);
    if (error && error->number == ado::kPermissionDenied) return refused_right_text(error->description());
    if (held_by_another(failure)) return std::string(kHeldAtCommand) + " (" + one_line(failure.what()) + ")";
    return failure.what();
}

std::string start_failure_text(const std::exception& failure, const std::string& connection) {
    const auto* error = dynamic_cast<const ado::Error*>(&failure);
    const std::string said = one_line(failure.what());
    if (dynamic_cast<const Told*>(&failure) || dynamic_cast<const store::StoreFileFailure*>(&failure) ||
        (error && error->number == ado::kStoreRefused))
        return said;
    if (held_by_another(failure)) return std::string(kHeldAtStart) + " (" + said + ")";
    // A folder or file of its own the start could not make or reach (the
    // templates' folder beside the demo): the path and what is wrong with it.
    if (const auto* path = dynamic_cast<const std::filesystem::filesystem_error*>(&failure))
        return "Programa nepaleista: nepavyko sukurti ar pasiekti „" + path->path1().string() + "“ (" +
               path_fault(path->path1(), path->code(), true) + "). Kreipkitės į administratorių.";
    if (!error) return "Programa nepaleista: " + said;
    switch (error->number) {
        case ado::kPermissionDenied:
            return refused_right_text(error->description());
        case ado::kConnectionUnusable:
            return "Nepavyko prisijungti prie duomenų bazės: serveris neatsako arba nepriėmė naudotojo ar jo "
                   "slaptažodžio, todėl programa nepaleista. Kreipkitės į administratorių (" +
                   said + ")";
        case ado::kProviderNotFound:
            // A mistyped name reads as a program not installed in ADO's own
            // words; the clerk is told the string is wrong and what it takes.
            return "Ryšio eilutėje nurodytas duomenų bazės tiekėjas „" + provider_named(connection) +
                   "“ šiai programai nežinomas (tinka „VelmoraSQLite“ arba „VelmoraPostgreSQL“), todėl "
                   "programa nepaleista. Pataisykite ryšio eilutę arba kreipkitės į administratorių.";
        case store::kWrongParameters:
            return "Ryšio eilutė netinka, todėl programa nepaleista. Pataisykite ją arba kreipkitės į "
                   "administratorių (" +
                   said + ")";
        case ado::kStoreFull:
            return "Diske nebėra vietos duomenų bazei, todėl programa nepaleista. Atlaisvinkite vietos ir "
                   "paleiskite programą iš naujo arba kreipkitės į administratorių (" +
                   said + ")";
        default: {
            // A database in another encoding is refused in the person's words.
            const auto* sql = dynamic_cast<const store::SqlError*>(&failure);
            return sql && sql->state == "22021" ? said : "Programa nepaleista: " + said;
        }
    }
}

void tell_start_failure(const std::string& text, bool on_display, int& argc, char** argv,
                        const std::filesystem::path& icon) {
    std::cerr << "velmora-host: " << text << "\n";
    // Into the log alone: the line above is the one on the errors.
    log::set_sink([](log::Level, std::string_view) {});
    if (log::file().empty()) log::set_file(log::default_file());
    log::error("start: " + text);
#ifdef VELMORA_HOST_QT
    if (!on_display || ui::ending_requested()) return;
    ui::qt::Desktop desktop(argc, argv, ui::qt::Screen::Display);
    desktop.window_icon(icon);
    ui::MessageBoxRequest box;
    box.text = text;
    box.icon = ui::Icon::Critical;
    box.title = "KLAIDA";
    ui::message_box(box);
#else
    (void)on_display, (void)argc, (void)argv, (void)icon;
#endif
}

}  // namespace velmora::host
