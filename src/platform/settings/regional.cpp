#include "platform/settings/regional.h"

#include <mutex>

#include "platform/settings/store.h"
#include "platform/text/text.h"

namespace velmora::settings {

namespace {
std::mutex mutex;
std::optional<std::string>& format_override() {
    static std::optional<std::string> format;
    return format;
}

// The window takes a pattern whatever the case of its letters ("YYYY-MM-DD",
// the form its own message names): the year's, month's and day's letters are
// written as the date texts read them. A quoted literal stays as it is.
std::string canonical_letters(std::string pattern) {
    bool literal = false;
    for (char& c : pattern) {
        if (c == '\'') literal = !literal;
        if (literal) continue;
        if (c == 'Y') c = 'y';
        if (c == 'D') c = 'd';
        if (c == 'm') c = 'M';
    }
    return pattern;
}

}  // namespace

std::string short_date_format() {
    std::optional<std::string> format;
    {
        std::lock_guard lock(mutex);
        format = format_override();
    }
    if (!format) format = get_setting("velmora", "Intl", "sShortDate", "yyyy-MM-dd");
    return text::left(*format, 10);
}

std::string short_date_pattern() {
    return canonical_letters(short_date_format());
}

void set_short_date_format(std::optional<std::string> format) {
    std::lock_guard lock(mutex);
    format_override() = std::move(format);
}

}  // namespace velmora::settings
