#pragma once
// What a plain SQL statement does, read as its engine reads it: the engine's
// own rules for blanks, comments, literals and quoted names (SQLite: a byte
// order mark is a blank, /* */ does not nest; PostgreSQL: /* */ nests, E''
// literals take backslash escapes, $tag$ quotes), and the statement's top
// level apart from what stands in parentheses. The plain-SQL guard asks it, so
// a comment, a WITH before the verb or a WHERE inside a subquery cannot pass
// an UPDATE or DELETE of every row as a limited one.

#include <string_view>

#include "store/sql/driver.h"

namespace velmora::store {

// Whether the text (in the engine's own form) holds an UPDATE or DELETE
// whose own level has no WHERE: the statement's verb, or, on PostgreSQL, one
// inside a WITH. A text that does not read to its end (an unclosed literal or
// quoted name) counts as one when either word stands anywhere in it.
bool changes_every_row(std::string_view sql, Engine engine);

}  // namespace velmora::store
