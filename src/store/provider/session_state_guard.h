#pragma once
// What a plain SQL text may not leave behind on a server connection, which
// the store's procedures, and through a pooler other clients' transactions,
// use after it: a transaction begun or ended, a savepoint, a setting changed
// (SET, RESET, set_config()), a prepared statement, a cursor, a listener or a
// copy in progress. An embedded store refuses the same through its
// authorizer (plain_sql_authorizer.h); there this guard does nothing.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/sql/database.h"

namespace velmora::store {

class SessionStateGuard {
  public:
    // Refuses (ado::Error, errors in the command) a text whose command does
    // so by its kind, before it runs.
    SessionStateGuard(Database& db, std::string_view sql);
    // After the text ran: a transaction it began is rolled back, a reported
    // setting it changed all the same (through a function) is set back, and
    // the text fails.
    void check_after();

  private:
    Database& db_;
    bool server_;
    bool in_transaction_ = false;
    std::vector<std::pair<const char*, std::string>> settings_;
};

}  // namespace velmora::store
