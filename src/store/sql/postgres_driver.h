#pragma once
// The store on a PostgreSQL server, through libpq. One Database is one server
// connection. The server's own forms of the portable SQL live here:
// - {{id}} is an identity column; short VARCHAR(n) columns are TEXT, since the
//   server enforces a length the embedded store never did;
// - fold_case(text) is a SQL function that the migrations create, folding the
//   same letters as platform/text (a translate() table built from it); so is
//   MySQL's FIND_IN_SET, for plain SQL texts;
// - a write transaction is READ COMMITTED with a transaction-scoped advisory
//   lock taken at its start (the embedded store's BEGIN IMMEDIATE), so the
//   next number is read and taken by one writer at a time; a read transaction
//   is a read-only REPEATABLE READ snapshot;
// - a lock waited for longer than the busy timeout, a serialization failure or
//   a deadlock is busy(); a lost connection fails with
//   ado::kConnectionUnusable, and the client reconnects.
// Values travel as text with their type left to the server to infer from the
// statement.

#include <string>
#include <utility>
#include <vector>

#include "store/sql/database.h"

namespace velmora::store {

struct ServerAddress {
    std::string host;  // a name, an address, or a folder of a local socket
    std::string port;
    std::string database;
    std::string user;
    // Empty: libpq's own sources (PGPASSWORD, the password file).
    std::string password;
    std::string password_file;
    // libpq's own keywords and their values (target_session_attrs, sslmode,
    // service...), passed through as given.
    std::vector<std::pair<std::string, std::string>> options;
    // host:port/database, for messages: never the password; what the string
    // leaves out, as libpq's environment gives it. A connection's own label
    // names the server it reached.
    std::string label() const;
};

Database connect_server(const ServerAddress& address);

// The SQL text of the server's fold_case function.
std::string server_fold_case_function();

}  // namespace velmora::store
