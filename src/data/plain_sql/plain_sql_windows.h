#pragma once
// What the plain-SQL executor asks of the window services above it, so that
// the data floor names none of their windows: the wait before a lost
// connection is reopened (the progress window steps aside meanwhile) and the
// translation of the database messages. The window services set it when their
// library loads (common/plain_sql_windows.cpp); unset, nothing waits and the
// messages stay Lithuanian.

#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

struct PlainSqlWindows {
    // The restore-wait window counting the seconds down.
    std::function<void(std::int16_t seconds)> restore_wait;
    // The same wait with the progress window, when shown, hidden meanwhile.
    std::function<void(std::int16_t seconds)> wait_before_reopening;
    // The message's translation under its key; "" when there is none.
    std::function<std::string(const std::string& key, const std::string& lithuanian)> translated;
};

// Answers true, so that a file may set it while its library loads.
bool set_plain_sql_windows(PlainSqlWindows windows);
const PlainSqlWindows& plain_sql_windows();

}  // namespace velmora
