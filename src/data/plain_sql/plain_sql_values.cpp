/*
 * Keeps one set of plain-SQL module values per thread and hands out its three executor
 * connections, creating each empty on first request. It also reads and saves settings of section
 * "PARAMETRAI" under the module's app name, turning any store exception into the default value or
 * into false plus a log warning. The number given to connection_number, SQL_jungtis and
 * connection_lost is folded to 0..2 the same way, so all three agree on which slot a number names.
 */
#include "data/plain_sql/plain_sql_values.h"

#include "data/module_values.h"
#include "data/plain_sql/connection_loss_window.h"
#include "platform/log/log.h"
#include "platform/settings/store.h"
#include "platform/text/text.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {
constexpr std::string_view kSection = "PARAMETRAI";
}  // namespace

PlainSqlValues& plain_sql_values() {
    // The toolkit's state is made first, so that it outlives the window kept here.
    ui::windows();
    // thread_local gives each thread its own connections, counters and window. Nothing set on one
    // thread is seen by another.
    thread_local PlainSqlValues values;
    return values;
}

void reset_plain_sql_values() {
    // A default-constructed set drops this thread's references to the three connections and the
    // window, and clears every state field.
    plain_sql_values() = PlainSqlValues{};
}

std::uint8_t connection_number(std::uint8_t n) {
    // For example, 3 and 255 both read as 0, while 1 stays 1.
    return n > 2 ? 0 : n;
}

std::shared_ptr<ado::Connection>& SQL_jungtis(std::uint8_t n) {
    auto& m = plain_sql_values();
    // A reference to the slot itself is returned, so a caller that assigns to it replaces the
    // module's connection.
    auto& c = connection_number(n) == 0   ? m.mSQL_jungtis0
              : connection_number(n) == 1 ? m.mSQL_jungtis1
                                          : m.mSQL_jungtis2;
    // A new object has no connection string until the embedding opens it.
    if (!c) c = std::make_shared<ado::Connection>();
    return c;
}

bool connection_lost(std::uint8_t n) {
    // Only "nera" counts as lost; "" or any other text counts as working.
    return text::equal_nocase(plain_sql_values().mJungties_busena[connection_number(n)], "nera");
}

std::string plain_sql_setting(std::string_view key, std::string_view default_value,
                              std::string_view fallback_app) {
    const std::string& own = module_values().mREG_AppName;
    // The module's own name wins; `fallback_app` is used only when that name is empty.
    const std::string app = own.empty() ? std::string(fallback_app) : own;
    // With both names empty, the store is not read at all.
    if (app.empty()) return std::string(default_value);
    try {
        return settings::get_setting(app, kSection, key, default_value);
    } catch (const std::exception& e) {
        log::warning("setting " + std::string(key) + " cannot be read: " + e.what());
        return std::string(default_value);
    }
}

bool save_plain_sql_setting(std::string_view key, std::string_view value) {
    try {
        settings::save_setting(module_values().mREG_AppName, kSection, key, value);
        return true;
    } catch (const std::exception& e) {
        log::warning("setting " + std::string(key) + " cannot be saved: " + e.what());
        return false;
    }
}

}  // namespace velmora
