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

void set_short_date_format(std::optional<std::string> format) {
    std::lock_guard lock(mutex);
    format_override() = std::move(format);
}

}  // namespace velmora::settings
