#include "data/plain_sql/plain_sql_windows.h"

#include <utility>

namespace velmora {

namespace {

// Set once while the libraries load, read by every thread after.
PlainSqlWindows& windows() {
    static PlainSqlWindows set;
    return set;
}

}  // namespace

bool set_plain_sql_windows(PlainSqlWindows set) {
    windows() = std::move(set);
    return true;
}

const PlainSqlWindows& plain_sql_windows() {
    return windows();
}

}  // namespace velmora
