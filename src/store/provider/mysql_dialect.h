#pragma once
// SQL texts written for a MySQL server, run on the store. Plain SQL texts that
// reach the provider are read in that dialect, and translated here, in one
// place:
// - string literals in single or double quotes with backslash escapes
//   ('O\'Brien', "a\\b", '\n') become standard literals ('O''Brien', 'a\b');
//   "\%" and "\_" keep their backslash, as MySQL keeps it; literals with only
//   blanks between them are one ('a' 'b' is 'ab');
// - a LIKE pattern given as a literal gets ESCAPE '\' unless it names its
//   own escape, as MySQL's LIKE takes the backslash as its escape character;
// - a "#" comment becomes a "--" comment;
// - now() becomes the store's local time as a literal "yyyy-mm-dd hh:mm:ss"
//   (the server's own now() would give a timestamp of its own clock);
// - FIND_IN_SET(value, list) gives the 1-based place of the value in the
//   comma-separated list, letter case ignored (as MySQL's default collation),
//   0 when absent, NULL when either is NULL: a function added to each SQLite
//   connection here, and created on a server by its migrations
//   (sql/postgres_driver.h);
// - a name in backquotes becomes a name in double quotes.
// Other MySQL-only syntax (LIMIT a,b; ON DUPLICATE KEY; functions other than these
// two) is not translated.

#include <string>
#include <string_view>

#include "store/sql/database.h"

namespace velmora::store {

// The text in the form both engines read.
std::string from_mysql_dialect(std::string_view sql);

// Adds FIND_IN_SET() and the translation's text_of_hex() to an embedded
// store's connection.
void add_mysql_functions(Database& db);

// The place of `value` in the comma-separated `list` as FIND_IN_SET gives it.
int find_in_set(std::string_view value, std::string_view list);

}  // namespace velmora::store
