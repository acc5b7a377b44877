#pragma once
// What a plain SQL statement does, read as its engine reads it: the engine's
// own rules for blanks, comments, literals and quoted names (SQLite: a byte
// order mark is a blank, /* */ does not nest; PostgreSQL: /* */ nests, E''
// literals take backslash escapes, $tag$ quotes), and the statement's top
// level apart from what stands in parentheses. The plain-SQL guard asks it, so
// a comment, a WITH before the verb, a WHERE inside a subquery or a name
// spelt "where" cannot pass an UPDATE or DELETE of every row as a limited one.

#include <string>
#include <string_view>

#include "store/sql/driver.h"

namespace velmora::store {

struct StatementShape {
    // An UPDATE or DELETE whose own level has no WHERE: the statement's verb,
    // one inside a WITH, a trigger's or a rule's body, an upsert's DO UPDATE,
    // a MERGE's THEN UPDATE or THEN DELETE; or a REPLACE whose rows come from
    // a query without a WHERE. A text that does not read to its end (an
    // unclosed literal or quoted name), or the server's DO (a block of code
    // in a literal, run at once), counts as one when either word stands
    // anywhere in it.
    bool changes_every_row = false;
    // How many writes to existing rows were read (UPDATE, DELETE, MERGE, an
    // upsert's DO UPDATE): the engine's own plan holds no more than these.
    int writes = 0;
};

StatementShape read_statement_shape(std::string_view sql, Engine engine);

// The statement's first word, lower-cased (its command); "" when it starts
// otherwise (a parenthesis).
std::string first_word(std::string_view sql, Engine engine);

}  // namespace velmora::store
