#pragma once
// The user's regional short-date pattern ("yyyy-MM-dd", "dd.MM.yyyy", ...).

#include <optional>
#include <string>

namespace velmora::settings {

// The first ten characters of the pattern: setting "sShortDate" of section
// "Intl" of application "velmora", "yyyy-MM-dd" when it is not set. Throws
// SettingsError when the settings cannot be read.
std::string short_date_format();
// Replaces the pattern (before the cut) for tests; nullopt reads the settings again.
void set_short_date_format(std::optional<std::string> format);

}  // namespace velmora::settings
