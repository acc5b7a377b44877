#pragma once
// On a server, a plain SQL text may not change the store's schema nor empty a
// table at one stroke: no table, column, function, rule, trigger, view, index
// or other object made, altered or dropped, no TRUNCATE, no rights granted.
// Each of these writes the server's system catalogs, and the server counts
// the rows every transaction writes to each of its tables, the catalogs
// among them: so what the text did is known whoever did it (the text, a DO
// block, a function or a trigger it ran). The text runs in a transaction of
// its own (in a savepoint of the caller's open one), undone when the count
// rose. An embedded store refuses the same through its authorizer
// (plain_sql_authorizer.h); there this guard does nothing.

#include "store/sql/database.h"

namespace velmora::store {

class SchemaChangeGuard {
  public:
    // Begins the text's transaction or savepoint and reads the count.
    explicit SchemaChangeGuard(Database& db);
    // A text that failed: its own transaction rolled back (the caller's
    // failed one is the caller's to end).
    ~SchemaChangeGuard();
    SchemaChangeGuard(const SchemaChangeGuard&) = delete;
    SchemaChangeGuard& operator=(const SchemaChangeGuard&) = delete;

    // After the text ran to its end: kept when the catalogs took no row;
    // else undone, and the text fails (ado::Error, errors in the command).
    void check_after();

  private:
    long long catalog_writes();

    Database& db_;
    bool server_;
    bool own_transaction_ = false;
    bool open_ = false;
    long long before_ = 0;
};

}  // namespace velmora::store
