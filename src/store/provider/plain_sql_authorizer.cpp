#include "store/provider/plain_sql_authorizer.h"

#include <sqlite3.h>

#include <array>
#include <string_view>

#include "platform/text/text.h"

namespace velmora::store {

namespace {

// Pragmas that only read, whatever they are asked about.
constexpr std::array<std::string_view, 9> kReadingPragmas = {
    "table_info",       "table_xinfo", "index_list",      "index_info",       "index_xinfo",
    "foreign_key_list", "quick_check", "integrity_check", "foreign_key_check"};

bool reading_pragma(const char* name) {
    if (!name) return false;
    for (const auto allowed : kReadingPragmas)
        if (text::equal_nocase(name, allowed)) return true;
    return false;
}

int authorize(void*, int action, const char* first, const char* second, const char*, const char*) {
    // first and second: a pragma's name and argument, a function's name second.
    switch (action) {
        case SQLITE_ATTACH:
        case SQLITE_DETACH:
        case SQLITE_TRANSACTION:
        case SQLITE_SAVEPOINT:
        case SQLITE_CREATE_VTABLE:
        case SQLITE_DROP_VTABLE:
            return SQLITE_DENY;
        case SQLITE_PRAGMA:
            return reading_pragma(first) ? SQLITE_OK : SQLITE_DENY;
        case SQLITE_FUNCTION:
            return second && text::equal_nocase(second, "load_extension") ? SQLITE_DENY : SQLITE_OK;
        default:
            return SQLITE_OK;
    }
}

}  // namespace

PlainSqlAuthorizer::PlainSqlAuthorizer(Database& db) : db_(db) {
    if (sqlite3* handle = db_.native_handle()) sqlite3_set_authorizer(handle, authorize, nullptr);
}

PlainSqlAuthorizer::~PlainSqlAuthorizer() {
    if (sqlite3* handle = db_.native_handle()) sqlite3_set_authorizer(handle, nullptr, nullptr);
}

}  // namespace velmora::store
