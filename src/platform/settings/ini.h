#pragma once
// INI files as the platform's profile-string reader sees them: "[section]" lines,
// "key=value" lines, ";" comment lines. Names and values are trimmed of blanks and
// tabs; sections and keys match without regard to case (Lithuanian letters fold
// too); of duplicates the first wins. A file is read as UTF-8 when it is valid
// UTF-8, else as code page 1257.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::settings {

struct IniEntry {
    std::string key;
    std::string value;
};

struct IniSection {
    std::string name;
    std::vector<IniEntry> entries;
    const IniEntry* find(std::string_view key) const;
};

struct IniDocument {
    std::vector<IniSection> sections;

    const IniSection* find(std::string_view section) const;
    const std::string* value(std::string_view section, std::string_view key) const;
    // Changes the first matching key, else adds it (and its section) at the end.
    void set(std::string_view section, std::string_view key, std::string value);
    // Removes every section of that name.
    void erase(std::string_view section);
};

IniDocument parse_ini(std::string_view text);

// The file's text in UTF-8 (a byte-order mark dropped, UTF-16 with one
// decoded, code page 1257 converted); nullopt when there is no such regular
// file. Throws SettingsError when it cannot be read or decoded.
std::optional<std::string> read_text_file(const std::filesystem::path& path);

// The reader's buffer holds 127 characters with the terminator.
inline constexpr std::size_t kIniValueLimit = 126;

// The value of `key` in `section` of the file, one pair of enclosing quotes
// removed and cut to its first 126 characters; `default_value` when the file,
// section or key is missing or the value is empty. Throws SettingsError when the
// file exists but cannot be read or decoded.
std::string read_ini(const std::filesystem::path& path, std::string_view section, std::string_view key,
                     std::string_view default_value = "");

}  // namespace velmora::settings
