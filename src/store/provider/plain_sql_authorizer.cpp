#include "store/provider/plain_sql_authorizer.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/text/text.h"

namespace velmora::store {

namespace {

// Pragmas that only read, whatever they are asked about.
constexpr std::array<std::string_view, 9> kReadingPragmas = {
    "table_info",       "table_xinfo", "index_list",      "index_info",       "index_xinfo",
    "foreign_key_list", "quick_check", "integrity_check", "foreign_key_check"};

// What is refused whatever it names: another file attached, the transaction
// controlled, the schema changed (a table, index, trigger or view made,
// altered or dropped, temporary ones too; the planner's figures or an index
// made again).
constexpr std::array<int, 25> kRefusedActions = {SQLITE_ATTACH,         SQLITE_DETACH,
                                                 SQLITE_TRANSACTION,    SQLITE_SAVEPOINT,
                                                 SQLITE_CREATE_VTABLE,  SQLITE_DROP_VTABLE,
                                                 SQLITE_CREATE_TABLE,   SQLITE_CREATE_TEMP_TABLE,
                                                 SQLITE_CREATE_INDEX,   SQLITE_CREATE_TEMP_INDEX,
                                                 SQLITE_CREATE_TRIGGER, SQLITE_CREATE_TEMP_TRIGGER,
                                                 SQLITE_CREATE_VIEW,    SQLITE_CREATE_TEMP_VIEW,
                                                 SQLITE_DROP_TABLE,     SQLITE_DROP_TEMP_TABLE,
                                                 SQLITE_DROP_INDEX,     SQLITE_DROP_TEMP_INDEX,
                                                 SQLITE_DROP_TRIGGER,   SQLITE_DROP_TEMP_TRIGGER,
                                                 SQLITE_DROP_VIEW,      SQLITE_DROP_TEMP_VIEW,
                                                 SQLITE_ALTER_TABLE,    SQLITE_REINDEX,
                                                 SQLITE_ANALYZE};

bool reading_pragma(const char* name) {
    if (!name) return false;
    for (const auto allowed : kReadingPragmas)
        if (text::equal_nocase(name, allowed)) return true;
    return false;
}

int authorize(void*, int action, const char* first, const char* second, const char*, const char*) {
    if (std::ranges::find(kRefusedActions, action) != kRefusedActions.end()) return SQLITE_DENY;
    // first and second: a pragma's name and argument, a function's name second.
    switch (action) {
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
