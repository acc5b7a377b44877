#pragma once
// The per-user application-settings store: text values keyed by application
// name, section and key, all three matched without regard to case. Each
// application's settings are one INI file (see IniStore) in the "settings"
// folder of the configuration folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::settings {

// The override when set, else $XDG_CONFIG_HOME/velmora, else ~/.config/velmora.
std::filesystem::path config_folder();
// Points every per-user file at another folder (tests); an empty path restores
// the default. Returns the previous override.
std::filesystem::path set_config_folder(std::filesystem::path folder);

// The file of one application. The name is lower-cased and every character
// other than a-z, 0-9, "_", "-" and a "." after the first is written as %HH,
// so no application name reaches outside the folder.
std::filesystem::path settings_file(std::string_view app);

// The saved value (an empty text included), or `default_value` when none.
// Throws SettingsError on an empty name or a file that cannot be read.
std::string get_setting(std::string_view app, std::string_view section, std::string_view key,
                        std::string_view default_value = "");
// Throws SettingsError on an empty name or a failed write; the old file stays.
void save_setting(std::string_view app, std::string_view section, std::string_view key,
                  std::string_view value);

}  // namespace velmora::settings
