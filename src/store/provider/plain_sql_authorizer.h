#pragma once
// While a plain SQL statement is prepared and runs on an embedded store, SQLite
// asks this authorizer about each thing it would do. What could leave the
// store unreadable or write the store elsewhere is refused: another database
// file attached (VACUUM INTO attaches its target), a pragma that changes the
// connection or the file, an extension loaded, a transaction begun or ended
// past the connection's own. Reading pragmas (a table's columns, indexes and
// keys, the integrity check) stay allowed. Nothing is asked on a server.

#include "store/sql/database.h"

namespace velmora::store {

class PlainSqlAuthorizer {
  public:
    explicit PlainSqlAuthorizer(Database& db);
    ~PlainSqlAuthorizer();
    PlainSqlAuthorizer(const PlainSqlAuthorizer&) = delete;
    PlainSqlAuthorizer& operator=(const PlainSqlAuthorizer&) = delete;

  private:
    Database& db_;
};

}  // namespace velmora::store
