/*
 * Turns SQLite's result codes into the numbers the layer above uses, and throws them as SqlError
 * with SQLite's own message.
 */
#include "store/sql/sqlite_errors.h"

#include <sqlite3.h>

#include "platform/ado/errors.h"
#include "platform/files/disk_full.h"
#include "store/sql/database.h"

namespace velmora::store {

long sqlite_error_number(sqlite3* db, int code) {
    // Masking keeps the primary part of an extended code, so SQLITE_IOERR_WRITE (778) falls to
    // SQLITE_IOERR (10); a code that matches no case returns unmasked.
    switch (code & 0xff) {
        case SQLITE_FULL:
            return ado::kStoreFull;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            // The system's own answer to the write, the shared-memory file's
            // growth or the log's creation that failed.
            return db && files::disk_full(sqlite3_system_errno(db)) ? ado::kStoreFull : code;
        case SQLITE_READONLY:
            return ado::kStoreReadOnly;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return ado::kStoreDamaged;
        default:
            return code;
    }
}

void raise_sqlite_error(sqlite3* db, int code) {
    // With no connection, both the message and the number come from `code` alone.
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int number = db ? sqlite3_extended_errcode(db) : code;
    throw SqlError(sqlite_error_number(db, number), message ? message : "database error");
}

}  // namespace velmora::store
