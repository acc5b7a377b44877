// velmora-host: creates "Velmora.cMain", hands it a connection and the user's
// values, calls Paleisti_DLL and runs the windows that open: on the display
// (or off screen for a picture), or headless as a scenario file's transcript
// or the text picture of the open windows.

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/executors.h"
#include "platform/ado/connection.h"
#include "platform/ado/errors.h"
#include "platform/com/dispatch.h"
#include "platform/com/error.h"
#include "platform/com/registry.h"
#include "platform/files/private_files.h"
#include "platform/log/log.h"
#include "platform/settings/store.h"
#include "platform/text/text.h"
#include "platform/ui/driver.h"
#include "platform/ui/ending.h"
#include "platform/ui/form.h"
#include "platform/ui/scenario.h"
#include "platform/ui/toolkit.h"
#include "registration/documents/demo_templates.h"
#include "store/demo/demo_database.h"
#include "store/provider/postgres_provider.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/values.h"

#include "path_faults.h"
#include "start_failure.h"
#include "store_commands.h"
#include "usage_error.h"

#ifdef VELMORA_HOST_QT
#include "platform/ui/qt/desktop.h"
#endif

namespace fs = std::filesystem;
using namespace velmora;
using host::UsageError;

namespace {

constexpr const char* kClass = "Velmora.cMain";
constexpr const char* kLibrary = "libvelmora.so";

const char* const kUsage = R"(usage: velmora-host [options]
  --connection STRING    connection string of the database (default: the first
                         line of the user's ~/.config/velmora/connection, else
                         of the machine's /etc/xdg/velmora/connection (under
                         XDG_CONFIG_HOME, XDG_CONFIG_DIRS), else the demo
                         database in the user's data folder, made when missing)
                         e.g. "Provider=VelmoraPostgreSQL;Host=db;Port=5432;
                         Database=velmora;User=clerk"; the password from
                         PGPASSWORD, "Password File=FILE" or ~/.pgpass (a
                         "Password=" here is refused: others can read a
                         process's arguments)
  --connection-file FILE the connection string from the file's first line
                         (it may hold "Password="); else the environment
                         variable VELMORA_CONNECTION, when --connection is not
                         given
  --demo-data            writes the demo data into the --connection server
                         database when it holds no company yet (hosts
                         started together write it once), and takes the
                         demo's templates as the demo database does
  --user ID              the user's employee ID (mmydarid; default 1)
  --window N             the window to open (0 plan, 1 registration, 2 register
                         list, 4 employment contracts; default 1)
  --company NAME         Kompanija_t of Paleisti_DLL (default "NORQ", which
                         gives the built-in company name)
  --employer-id N        Vartotojo_imones_ID_l of Paleisti_DLL, the employer of
                         employment contracts (default: the company the start
                         opens, 1; 0 with --employer-name)
  --employer-name NAME   Vartotojo_imones_pavadinimas_t of Paleisti_DLL
  --app-path DIR         mAppPath_Dir, the base folder of templates
  --app-name NAME        mREG_AppName, the settings' application name
                         (default Velmora)
  --ftp-server HOST[:PORT]  mDD_FTP_SERV, the FTP server of attachments (port
                         21 unless given); ftps://HOST[:PORT] for FTP over
                         TLS, its certificate verified; otherwise plain FTP
  --ftp-user NAME        mDD_FTP_PAR0, the FTP user
  --ftp-folder DIR       mDD_FTP_IMG_DIR, the server's folder of attachments
                         (files go to its sub-folder "docs")
  --ftp-address URL      mDD_FTP_IMG_ADR, the address of that folder as links
                         name it (default: mHTTP1 before the folder)
  --ftp-password-file FILE  mDD_FTP_PAR1, the FTP password: the file's first
                         line; else the environment variable
                         VELMORA_FTP_PASSWORD (never an argument: others can
                         read a process's arguments)
  --component FILE       the component library (default: libvelmora.so beside
                         the program, or in ../lib or ../lib/velmora)
  --script FILE          runs a scenario and prints its transcript; its
                         "start N [KOMPANIJA [ID [NAME]]]" calls Paleisti_DLL
                         and "picture FILE.png" writes a picture of the
                         windows shown at that point
  --screenshot FILE.png  opens the window off screen, writes a picture of the
                         open windows to FILE.png and exits
  --text                 prints the text picture of the open windows even
                         when a display is there
  --register             registers the component for other hosts (its
                         DllRegisterServer writes the per-user class registry)
                         and exits; --unregister removes it again
  --backup FILE          copies the embedded store (--connection's, else the
                         demo database) to the new file FILE while it may be
                         in use, and exits; FILE must not exist yet (a server
                         database is backed up with pg_dump)
  --copy-store FROM TO   copies every row of the store FROM into the new or
                         empty store TO and exits (each a connection string
                         or the path of an embedded store file; either engine
                         both ways, e.g. from the embedded file to a server
                         database); a TO that holds data is refused
  --upgrade-store        brings the schema of the store (--connection's, else
                         the connection files', else the demo database) up to
                         date and exits: on a server, run it as the
                         database's owner before the clerks start the new
                         version
  --version              prints the program's version and exits
  --help
An option's value may also follow it after "=" (--window=2).
Without --script the host calls Paleisti_DLL once and shows the windows that
opened on the display (until the last one closes), or, without a display or
with --text, prints their text picture.
)";

struct Options {
    std::string connection;
    std::string backup;
    std::string copy_from, copy_to;
    std::string connection_file;
    std::string user = "1";
    std::string window = "1";
    std::string company = "NORQ";
    // Not given: the company the start opens (employer_default).
    std::string employer_id;
    std::string employer_name;
    std::string app_path;
    std::string app_name = "Velmora";
    std::string ftp_server;
    std::string ftp_user;
    std::string ftp_folder;
    std::string ftp_address;
    std::string ftp_password_file;
    std::string component;
    std::string script;
    std::string screenshot;
    bool text = false;
    bool demo_data = false;
    bool register_server = false, unregister_server = false;
    bool upgrade_store = false;
    // Given, even with an empty value (refused then, never passed over).
    bool backup_given = false, copy_given = false;
};

// An optional minus and digits that fit an int, as Paleisti_DLL takes them.
bool whole_number(const std::string& text) {
    if (text.empty() || text.size() > 10) return false;
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    if (digits == text.size()) return false;
    for (std::size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const long long value = std::stoll(text);
    return value >= INT32_MIN && value <= INT32_MAX;
}

// A password in an argument stays readable by every user (ps, /proc) for as
// long as the host runs: it is blanked at once and refused.
void refuse_secret_argument(const std::string& name, char* value) {
    const std::string given = value;
    if (log::without_secrets(given) == given) return;
    std::fill(value, value + given.size(), '*');
    throw UsageError(name +
                     " takes no password (others can read a process's arguments): give it in a password "
                     "file (\"Password File=FILE\"), in PGPASSWORD, or give the whole connection string in "
                     "--connection-file FILE or VELMORA_CONNECTION");
}

// The employer of the contracts a clerk enters is the company the start
// opens: without a company name that is company 1, with one company 0.
std::string employer_default(const Options& o) {
    return o.employer_name.empty() ? "1" : "0";
}

Options parse(int argc, char** argv) {
    Options o;
    const std::vector<std::pair<std::string, std::string*>> valued = {
        {"--connection", &o.connection},
        {"--user", &o.user},
        {"--window", &o.window},
        {"--company", &o.company},
        {"--employer-id", &o.employer_id},
        {"--employer-name", &o.employer_name},
        {"--app-path", &o.app_path},
        {"--app-name", &o.app_name},
        {"--component", &o.component},
        {"--script", &o.script},
        {"--screenshot", &o.screenshot},
        {"--ftp-server", &o.ftp_server},
        {"--ftp-user", &o.ftp_user},
        {"--ftp-folder", &o.ftp_folder},
        {"--ftp-address", &o.ftp_address},
        {"--ftp-password-file", &o.ftp_password_file},
        {"--connection-file", &o.connection_file},
        {"--backup", &o.backup},
    };
    const std::vector<std::pair<std::string, bool*>> flags = {
        {"--text", &o.text},
        {"--demo-data", &o.demo_data},
        {"--register", &o.register_server},
        {"--unregister", &o.unregister_server},
        {"--upgrade-store", &o.upgrade_store},
    };
    std::set<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            std::exit(0);
        }
        // The one option with two values; the first may follow it after '='.
        if (arg == "--copy-store" || arg.rfind("--copy-store=", 0) == 0) {
            std::vector<std::string*> values = {&o.copy_from, &o.copy_to};
            if (arg != "--copy-store") {
                refuse_secret_argument("--copy-store", argv[i]);
                o.copy_from = arg.substr(arg.find('=') + 1);
                values.erase(values.begin());
            }
            if (i + static_cast<int>(values.size()) >= argc)
                throw UsageError("--copy-store takes two values: FROM TO");
            for (std::string* value : values) {
                refuse_secret_argument("--copy-store", argv[++i]);
                *value = argv[i];
            }
            o.copy_given = true;
            continue;
        }
        if (arg == "--version") {
            std::cout << "velmora-host " << VELMORA_VERSION << "\n";
            std::exit(0);
        }
        // "--opt=value" as well as "--opt value".
        const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const auto flag =
            std::find_if(flags.begin(), flags.end(), [&](const auto& f) { return f.first == name; });
        if (flag != flags.end()) {
            if (equals != std::string::npos) throw UsageError(name + " takes no value");
            *flag->second = true;
            continue;
        }
        const auto option =
            std::find_if(valued.begin(), valued.end(), [&](const auto& v) { return v.first == name; });
        if (option == valued.end()) throw UsageError("unknown option " + arg);
        if (equals == std::string::npos && i + 1 >= argc) throw UsageError(name + " takes a value");
        char* value = equals == std::string::npos ? argv[++i] : argv[i] + equals + 1;
        *option->second = value;
        given.insert(name);
        if (name == "--connection") refuse_secret_argument(name, value);
    }
    o.backup_given = given.count("--backup") > 0;
    if (!given.count("--employer-id")) o.employer_id = employer_default(o);
    for (const auto& [name, value] : {std::pair{"--user", &o.user}, std::pair{"--window", &o.window},
                                      std::pair{"--employer-id", &o.employer_id}})
        if (!whole_number(*value))
            throw UsageError(std::string(name) + " takes a whole number, not \"" + *value + "\"");
    if (!o.connection.empty() && !o.connection_file.empty())
        throw UsageError("--connection and --connection-file name the database twice");
    return o;
}

// The first line of a file that holds a secret that is not blank (a person
// may leave an empty line above it); `what` names the file in messages, in
// the genitive ("ryšio").
std::string first_line(const std::string& file, const std::string& what) {
    const auto unreadable = [&](int error) {
        return host::Told("Nepavyko perskaityti " + what + " failo „" + file + "“ (" +
                          (error == EACCES ? std::string("jūsų naudotojui neleidžiama jo skaityti")
                                           : std::string(std::strerror(error))) +
                          "), todėl programa nepaleista. Kreipkitės į administratorių.");
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) throw unreadable(errno);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw unreadable(errno);
    // Saved in a code page or as UTF-16 without its mark, its settings would
    // be read as garbled names; UTF-8 and marked UTF-16 ("Unicode") are read.
    const auto not_utf8 = [&] {
        return host::Told(std::string(1, static_cast<char>(std::toupper(what[0]))) + what.substr(1) +
                          " failas „" + file +
                          "“ įrašytas ne UTF-8 tekstu (pvz. UTF-16 be baitų tvarkos žymės), todėl programa "
                          "nepaleista. Įrašykite jį UTF-8 koduote arba kreipkitės į administratorių.");
    };
    std::string text;
    try {
        text = text::from_marked_text(bytes);
    } catch (const text::ConversionError&) {
        throw not_utf8();
    }
    if (!text::is_valid_utf8(text) || text.find('\0') != std::string::npos) throw not_utf8();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos) return line;
    }
    return {};
}

// A secret from the environment variable, which is then dropped from the
// host's own environment too (the programs the component starts never get it:
// their start withholds every secret variable, PGPASSWORD included).
std::string taken_from_environment(const char* variable, bool wanted) {
    const char* value = std::getenv(variable);
    std::string secret = value && wanted ? value : "";
    ::unsetenv(variable);
    return secret;
}

// A secret file that the group or others may read is still taken, but the
// person is told so once, as ssh and libpq tell of a key or a password file.
void warn_when_open_to_others(const std::string& file) {
    if (file.empty() || !files::open_to_others(file)) return;
    if (log::file().empty()) log::set_file(log::default_file());
    log::warning("Failą su slaptažodžiu \"" + file +
                 "\" gali skaityti ir kiti naudotojai: palikite jį tik sau (chmod 600)");
}

// The connection string that may hold a password: the first line of the file
// named, else the environment variable.
std::string secret_connection(const Options& o) {
    if (o.connection_file.empty()) return taken_from_environment("VELMORA_CONNECTION", o.connection.empty());
    ::unsetenv("VELMORA_CONNECTION");
    std::string connection = first_line(o.connection_file, "ryšio");
    if (connection.empty())
        throw host::Told("Ryšio failas „" + o.connection_file + "“ tuščias, todėl programa nepaleista.");
    return connection;
}

// The organisation's connection file, for every user of the machine: the
// first of $XDG_CONFIG_DIRS (else /etc/xdg) that holds velmora/connection.
std::optional<fs::path> system_connection_file() {
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    std::string list = dirs && *dirs ? dirs : "/etc/xdg";
    for (std::size_t from = 0; from <= list.size();) {
        const std::size_t end = std::min(list.find(':', from), list.size());
        const fs::path dir = list.substr(from, end - from);
        from = end + 1;
        // The base directory specification ignores relative paths.
        if (!dir.is_absolute()) continue;
        if (std::error_code ec; fs::exists(dir / "velmora" / "connection", ec))
            return dir / "velmora" / "connection";
    }
    return std::nullopt;
}

// The connection named by no option nor the environment: the user's own
// connection file ($XDG_CONFIG_HOME/velmora/connection), which is read after
// the organisation's and so goes before it; empty: the demo database.
std::string configured_connection() {
    std::optional<fs::path> file = settings::config_folder() / "connection";
    if (std::error_code ec; !fs::exists(*file, ec)) file = system_connection_file();
    if (!file) return {};
    std::string connection = first_line(file->string(), "ryšio");
    if (connection.empty())
        throw host::Told("Ryšio failas „" + file->string() +
                         "“ tuščias, todėl programa nepaleista. Kreipkitės į administratorių.");
    // A string without a password is no secret: the organisation's file is
    // meant for the clerks' group to read.
    if (log::without_secrets(connection) != connection) warn_when_open_to_others(file->string());
    return connection;
}

// $XDG_DATA_HOME/velmora/demo.db, or ~/.local/share/velmora/demo.db.
fs::path demo_database_path() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data && fs::path(data).is_absolute()) return fs::path(data) / "velmora" / "demo.db";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set");
    return fs::path(home) / ".local" / "share" / "velmora" / "demo.db";
}

// The demo data written into an empty server database, so that a person can
// try the server in one step.
void load_demo_data(const std::string& connection_string) {
    const auto settings = ado::ConnectionString::parse(connection_string);
    if (settings.provider() != store::kPostgresProviderName)
        throw UsageError("--demo-data takes a --connection to a server database");
    store::Database db = store::open_server_database(store::server_address(settings));
    if (!store::fill_demo_data_when_empty(db, store::local_now().year)) return;
    std::cerr << "velmora-host: demonstraciniai duomenys įrašyti į " << db.path() << "\n";
}

std::string demo_connection_string() {
    const fs::path path = demo_database_path();
    std::error_code ec;
    const bool there = fs::exists(path, ec);
    if (ec)
        throw host::Told("Demonstracinės duomenų bazės „" + path.string() + "“ pasiekti negalima (" +
                         host::path_fault(path, ec, false) +
                         "), todėl programa nepaleista. Kreipkitės į administratorių.");
    if (!there) {
        // The demo's folder holds the user's records: the owner's alone.
        files::create_private_folders(path.parent_path(), ec);
        if (ec)
            throw host::Told("Nepavyko sukurti demonstracinės duomenų bazės aplanko „" +
                             path.parent_path().string() + "“ (" +
                             host::path_fault(path.parent_path(), ec, true) +
                             "), todėl programa nepaleista. Kreipkitės į administratorių.");
        try {
            store::create_demo_database(path.string());
            std::cerr << "velmora-host: sukurta demonstracinė duomenų bazė " << path.string() << "\n";
        } catch (const store::SqlError&) {
            // Another host starting at the same time made it first.
            if (!fs::exists(path)) throw;
        }
    }
    return store::sqlite_connection_string(path.string());
}

// The FTP password: the first line of the file named, else the environment
// variable.
std::string ftp_password(const Options& o) {
    if (o.ftp_password_file.empty()) return taken_from_environment("VELMORA_FTP_PASSWORD", true);
    ::unsetenv("VELMORA_FTP_PASSWORD");
    return first_line(o.ftp_password_file, "FTP slaptažodžio");
}

// The folder of the running program; empty when it cannot be told.
fs::path program_folder() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program.parent_path();
}

std::optional<fs::path> component_library(const Options& o) {
    if (!o.component.empty()) return fs::absolute(o.component);
    const fs::path here = program_folder();
    if (here.empty()) return std::nullopt;
    for (const fs::path& candidate :
         {here / kLibrary, here / ".." / "lib" / kLibrary, here / ".." / "lib" / "velmora" / kLibrary})
        if (fs::exists(candidate)) return candidate.lexically_normal();
    return std::nullopt;
}

// The component, by its class name; a library that does not load is named
// with what is wrong with it.
ObjectRef created_component(const Options& o) {
    try {
        return com::CreateObject(kClass);
    } catch (const com::ComponentLoadError& e) {
        const auto library = component_library(o);
        if (!library) throw;
        throw host::Told("Nepavyko įkelti programos komponento „" + library->string() + "“ (" +
                         host::library_fault(*library, e.what()) +
                         "), todėl programa nepaleista. Įdiekite programą iš naujo arba kreipkitės į "
                         "administratorių.");
    }
}

// A text as a scenario writes it between double quotes.
std::string quoted_argument(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

void print_open_windows(const ui::Driver& driver) {
    bool any = false;
    for (ui::Form* window : ui::Forms()) {
        if (!window->Visible()) continue;
        std::cout << driver.picture(*window);
        any = true;
    }
    if (!any) std::cout << "Neatvertas nė vienas langas.\n";
}

// The host's end closes what is still open as a person's close would, so that
// a window gives back what it holds (a new record's number) instead of
// leaving it held until it expires. A window may refuse and only hide.
void unload_windows() {
    for (ui::Form* window : ui::Forms()) window->Unload();
}

// SIGTERM and SIGHUP (a logout, a service stop, a closed terminal) end the
// host as its own end does: the windows are closed first. The handler only
// notes the signal; the windows' thread looks at it between its steps.
volatile std::sig_atomic_t ending_signal = 0;

extern "C" void note_ending(int signal) {
    ending_signal = signal;
}

void close_windows_on_ending_signals() {
    struct sigaction action {};
    action.sa_handler = note_ending;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    // A peer that went away (the display, the server, the FTP server) is a
    // failed write the step reports, never a silent end of the host.
    std::signal(SIGPIPE, SIG_IGN);
}

bool ending_asked() {
    return ending_signal != 0;
}

// A display that is named but does not answer leaves the text picture, with
// the reason on one line.
bool on_display() {
#ifdef VELMORA_HOST_QT
    const auto display = ui::qt::find_display();
    if (!display.why_not.empty()) std::cerr << "velmora-host: " << display.why_not << "\n";
    return display.available;
#else
    return false;
#endif
}

// A command on a whole store, run instead of the windows.
bool store_command(const Options& o) {
    return o.register_server || o.unregister_server || o.backup_given || o.copy_given || o.upgrade_store;
}

// The start opens its windows on the display, not as a transcript or a
// picture; asked once (the check says why a display does not answer).
bool start_on_display(const Options& o) {
    static const bool shown =
        !store_command(o) && o.script.empty() && o.screenshot.empty() && !o.text && on_display();
    return shown;
}

fs::path window_icon() {
    // Installed and in the build tree alike, the icon lies in ../share.
    return program_folder() / ".." / "share" / "icons" / "hicolor" / "128x128" / "apps" / "velmora.png";
}

// Opens the windows through `start` on the display (or off screen for a
// picture) and runs them until the last one closes.
int show_on_desktop(const Options& o, int& argc, char** argv, const std::function<int()>& start) {
#ifdef VELMORA_HOST_QT
    ui::qt::Desktop desktop(argc, argv,
                            o.screenshot.empty() ? ui::qt::Screen::Display : ui::qt::Screen::Offscreen);
    if (!o.screenshot.empty()) desktop.screenshot_when_waiting(o.screenshot);
    desktop.close_windows_when(ending_asked);
    desktop.window_icon(window_icon());
    if (const int r = start(); r != 0) return r;
    return desktop.run();
#else
    (void)argc, (void)argv, (void)start;
    if (!o.screenshot.empty()) throw std::runtime_error("this build has no Qt renderer for --screenshot");
    return 1;
#endif
}

// What a system's server-registration command does for another host: the
// library's DllRegisterServer (or DllUnregisterServer) writes the per-user
// class registry.
int register_component(const Options& o) {
    const auto library = component_library(o);
    if (!library)
        throw std::runtime_error("šalia programos nėra komponento bibliotekos: nurodykite ją su --component");
    if (!com::register_server(*library, o.unregister_server)) {
        std::cerr << "velmora-host: " << (o.unregister_server ? "DllUnregisterServer" : "DllRegisterServer")
                  << " bibliotekoje „" << library->string() << "“ nepavyko\n";
        return 1;
    }
    std::cout << kClass << (o.unregister_server ? " išregistruotas iš „" : " užregistruotas „")
              << com::registry_file().string() << "“ (biblioteka „" << library->string() << "“)\n";
    return 0;
}

int run(const Options& o, int& argc, char** argv) {
    if (o.register_server || o.unregister_server) return register_component(o);
    if (o.backup_given)
        return host::backup_store(o.connection.empty() ? demo_database_path().string() : o.connection,
                                  o.backup);
    if (o.copy_given) return host::copy_store(o.copy_from, o.copy_to);
    if (o.upgrade_store)
        return host::upgrade_store(o.connection.empty() ? demo_connection_string() : o.connection);
    store::register_sqlite_provider();
    store::register_postgres_provider();
    const std::string connection_string = o.connection.empty() ? demo_connection_string() : o.connection;
    // The clerk sees in every window's title that nothing typed there goes
    // into the organisation's records.
    if (o.connection.empty()) ui::set_caption_note("demonstracinė duomenų bazė");
    if (o.demo_data) load_demo_data(connection_string);
    // The demo keeps its templates in the user's data folder (beside the
    // embedded demo's database), made when missing; a server database with
    // the demo data takes them from there too.
    std::string app_path = o.app_path;
    if ((o.connection.empty() || o.demo_data) && app_path.empty()) {
        app_path = demo_database_path().parent_path().string();
        registration::install_demo_templates(app_path);
    }

    // The library beside the host is the one it was built with; without it the
    // per-user registry of classes names the component.
    if (const auto library = component_library(o))
        com::register_class(kClass, [path = *library] { return com::create_from_library(kClass, path); });
    ObjectRef component = created_component(o);

    // Opened to fail at once on a store that cannot be reached, then let go
    // before the component opens a connection of its own from it: a clerk
    // holds one server connection, never two (a pool sized for the clerks
    // would keep the second waiting).
    auto connection = std::make_shared<ado::Connection>(connection_string);
    connection->open();
    connection->close();
    com::set(component, "Connectionas", connection);
    com::let(component, "mmydarid", o.user);
    com::let(component, "mAppPath_Dir", app_path);
    com::let(component, "mREG_AppName", o.app_name);
    com::let(component, "mDD_FTP_SERV", o.ftp_server);
    com::let(component, "mDD_FTP_PAR0", o.ftp_user);
    com::let(component, "mDD_FTP_PAR1", ftp_password(o));
    com::let(component, "mDD_FTP_IMG_DIR", o.ftp_folder);
    com::let(component, "mDD_FTP_IMG_ADR", o.ftp_address);

    ui::Driver driver;
    ui::Scenario scenario(driver, std::cout);
    scenario.stop_when(ending_asked);
    scenario.define("start", [&](const std::vector<std::string>& args) {
        if (args.empty() || args.size() > 4)
            throw std::invalid_argument("usage: start N [KOMPANIJA [ID [NAME]]]");
        for (std::size_t i : {std::size_t{0}, std::size_t{2}})
            if (i < args.size() && !whole_number(args[i]))
                throw std::invalid_argument("N and ID take whole numbers, not \"" + args[i] + "\"");
        std::vector<Variant> call_args = {Variant(std::stoi(args[0])),
                                          Variant(args.size() > 1 ? args[1] : "")};
        if (args.size() > 2) call_args.emplace_back(std::stoi(args[2]));
        if (args.size() > 3) call_args.emplace_back(args[3]);
        com::call(component, "Paleisti_DLL", call_args);
    });

    scenario.define("picture", [](const std::vector<std::string>& args) {
        if (args.size() != 1) throw std::invalid_argument("usage: picture FILE.png");
#ifdef VELMORA_HOST_QT
        if (!ui::qt::picture_of_shown_windows(args[0]))
            throw std::runtime_error("no picture of the shown windows was written to " + args[0]);
#else
        throw std::runtime_error("this build has no Qt renderer for pictures");
#endif
    });

    const std::string start = "start " + o.window + " " + quoted_argument(o.company) + " " + o.employer_id +
                              " " + quoted_argument(o.employer_name);
    // Only a scenario's transcript echoes its commands: a person who starts
    // the program sees its windows (or their text picture), not the command
    // that opened them, and a desktop's start would leave it in the session log.
    scenario.echo_commands(!o.script.empty());
    int result = 0;
    if (!o.script.empty()) {
        result = scenario.run_file(o.script);
    } else if (!o.screenshot.empty() || start_on_display(o)) {
        // No one reads a desktop start's output (it ends in the session's
        // log): what the component notes goes to its own log alone.
        if (start_on_display(o)) log::set_sink([](log::Level, std::string_view) {});
        result = show_on_desktop(o, argc, argv, [&] { return scenario.run(start); });
    } else {
        result = scenario.run(start);
        print_open_windows(driver);
    }
    unload_windows();
    component.reset();
    // Ended by a signal: the exit code says which, as a shell's would.
    return ending_signal != 0 ? 128 + ending_signal : result;
}

}  // namespace

int main(int argc, char** argv) {
    close_windows_on_ending_signals();
    ui::set_ending_check(ending_asked);
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const host::UsageError& e) {
        std::cerr << "velmora-host: " << e.what() << "\n" << kUsage;
        return 2;
    }
    try {
        if (std::string secret = secret_connection(options); !secret.empty()) options.connection = secret;
        if (options.connection.empty()) options.connection = configured_connection();
        // Before the transcript takes the log's sink: these warnings go to
        // the errors (and the log), not into a transcript.
        for (const std::string* file : {&options.connection_file, &options.ftp_password_file})
            warn_when_open_to_others(*file);
        // The log takes what the store's checks note before the component
        // starts (a damaged file's check), as it takes the component's.
        if (log::file().empty()) log::set_file(log::default_file());
        // What the component reports in its log (a window this build does not
        // hold, a routine not built yet) goes into the transcript.
        log::set_sink([](log::Level level, std::string_view message) {
            if (level >= log::Level::Warning) std::cout << "NOTE " << message << "\n";
        });

        return run(options, argc, argv);
    } catch (const host::UsageError& e) {
        std::cerr << "velmora-host: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        if (store_command(options)) {
            std::cerr << "velmora-host: " << host::store_command_failure_text(e) << "\n";
            return 1;
        }
        host::tell_start_failure(host::start_failure_text(e, options.connection), start_on_display(options),
                                 argc, argv, window_icon());
        return 1;
    }
}
