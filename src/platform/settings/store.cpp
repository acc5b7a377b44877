/*
 * Finds where per-user settings live and reads or writes single values through IniStore.
 * config_folder takes a test override first (guarded by the mutex), then XDG_CONFIG_HOME when it
 * is absolute, then the home folder. settings_file turns the application name into a file name
 * that stays inside the "settings" subfolder. get_setting and save_setting check the names, then
 * open a new IniStore on that file for each call, so nothing read from the file is kept between
 * calls.
 */
#include "platform/settings/store.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/settings/error.h"
#include "platform/settings/ini_store.h"
#include "platform/text/text.h"

namespace velmora::settings {

namespace {

std::mutex mutex;
// Function-local static, set and read only under the mutex; an empty path means no override.
std::filesystem::path& folder_override() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path home_folder() {
    // HOME wins when it is set and non-empty; otherwise the password entry of the real user id is
    // used. A failed lookup, a missing entry or a missing directory all end in SettingsError.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    struct passwd pw {};
    struct passwd* found = nullptr;
    char buf[4096];
    if (::getpwuid_r(::getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    throw SettingsError("no home folder for the settings");
}

void check_names(std::string_view app, std::string_view section, std::string_view key) {
    if (app.empty() || section.empty() || key.empty())
        throw SettingsError("a setting needs an application name, a section and a key");
}

}  // namespace

std::filesystem::path config_folder() {
    {
        std::lock_guard lock(mutex);
        // The lock is released before the environment is read; the override is returned as a copy.
        if (!folder_override().empty()) return folder_override();
    }
    // The base directory specification ignores relative paths.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "velmora";
    return home_folder() / ".config" / "velmora";
}

std::filesystem::path set_config_folder(std::filesystem::path folder) {
    std::lock_guard lock(mutex);
    return std::exchange(folder_override(), std::move(folder));
}

std::filesystem::path settings_file(std::string_view app) {
    std::string name;
    // Example: "My App" becomes "my%20app.ini" and ".." becomes "%2E.". A dot is escaped only as
    // the first output character, so the name can never be "." or "..". Each byte of a multibyte
    // character is escaped on its own: "é" becomes "%C3%A9".
    for (const char c : text::lower(app)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                           (c == '.' && !name.empty());
        if (plain) {
            name += c;
        } else {
            char buf[4];
            // Four bytes hold "%" and two hex digits plus the terminating NUL.
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            name += buf;
        }
    }
    return config_folder() / "settings" / (name + ".ini");
}

std::string get_setting(std::string_view app, std::string_view section, std::string_view key,
                        std::string_view default_value) {
    check_names(app, section, key);
    // value_or keeps a saved empty value apart from a missing one.
    return IniStore(settings_file(app)).get(section, key).value_or(std::string(default_value));
}

void save_setting(std::string_view app, std::string_view section, std::string_view key,
                  std::string_view value) {
    check_names(app, section, key);
    IniStore(settings_file(app)).set(section, key, std::string(value));
}

}  // namespace velmora::settings
