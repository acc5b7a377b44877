#pragma once
// A file of text values by section and key that the program itself writes: an
// INI file whose names and values are escaped ("\xHH") where the INI form would
// change them, so that any text comes back as it was saved. Every change
// rewrites the whole file atomically: a temporary file beside it is written,
// flushed to disk and renamed over it, under a lock on the folder, so readers
// see the old or the new file, never a part, and a failed or interrupted write
// leaves the old file.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/ini.h"

namespace velmora::settings {

class IniStore {
  public:
    explicit IniStore(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }

    // The whole content, unescaped; empty when the file does not exist.
    IniDocument load() const;
    std::optional<std::string> get(std::string_view section, std::string_view key) const;

    // Applies `change` to the current content and writes the result. Throws
    // SettingsError when the file cannot be read or written; the old file stays.
    void update(const std::function<void(IniDocument&)>& change) const;
    void set(std::string_view section, std::string_view key, std::string value) const;

  private:
    std::filesystem::path file_;
};

}  // namespace velmora::settings
