#pragma once
// The statements that find who holds a number, shared by the write, the
// import's check and the test of their plans: each is served by a key of the
// number (unique per register and year) rather than by reading the register.
// "number_main > 0" in a statement is what lets the planner take the number
// key, a partial index, with the number given as a bound value. The number is
// compared as CAST($n AS INTEGER): SQLite weighs a plain `number_main = $n`
// against the text-number index's condition (`number_main = 0`) by the value
// bound, which ties the prepared statement to that value and prepares it again
// for every new number; a cast it cannot weigh so keeps the statement prepared,
// still searched through the number key. The same holds for `number_main > $n`
// against the number key's own condition (`number_main > 0`), where an OR
// offers it to the planner alone (the neighbour after a number).

#include <string>
#include <vector>

#include "store/numbering.h"
#include "store/sql/database.h"

namespace velmora::store {

// $1 register, $2 number year, $3 main, $4 sub, $5 the entry left out: the
// ID of an entry that holds the number.
extern const char* const kNumberHolderSql;
// The entry that holds `number` in its register, other than `self` (a
// placeholder past its lifetime too); 0 when none.
int number_holder(Database& db, int register_id, const EntryNumber& number, int self);

// $1 register, $2 the date, $3 the year's last day, $4 its year, $5 a main
// number left out, $6 an entry left out: a written entry dated after the
// date (1), or none. Ordered by the register-date index's own order, so that
// the server walks the index from the date and stops at its first row; with
// the date bound as a value its planner otherwise scans the whole table for
// a row that is seldom there.
extern const char* const kLaterEntrySql;

// The same values: the lowest main number of the written entries dated after
// the date (kFirstLaterNumberSql), and the main number of the written entry
// dated last on or before it, $3 then being the year's first day
// (kNumberDatedBeforeSql); none when there is no such entry. Both are
// answered from the register-date index alone, which holds the number's year
// and the ID beside the date and the number: read from the table, the first
// took every entry dated after the date (thousands in a busy year's last
// weeks) at every save of a record dated before others.
extern const char* const kFirstLaterNumberSql;
extern const char* const kNumberDatedBeforeSql;

// $1 register, $2 number year, $3 main, $4 sub, $5 the entry left out: the
// registration date of the written entry numbered just before the number
// (kNumberBeforeSql) or just after it (kNumberAfterSql), or none. Asked at
// every save and "Naujas" of a record holding its number. They walk the
// number key from the number: of two lower bounds of one column SQLite seeks
// by the first written, so the number's bound comes before "number_main > 0"
// (which only lets the partial key be used); the other way round the walk
// starts at the year's first number, and the plan reads the same.
extern const char* const kNumberBeforeSql;
extern const char* const kNumberAfterSql;

// How the number is matched: a number of the numbering (main and sub), a
// supply contract's running number (main alone), a number kept as text.
enum class NumberForm { Numbered, Running, Text };

// $1 register, $2 number year, $3 live reservations since, $4 the main
// number (the text for NumberForm::Text), $5 the sub-number (Numbered):
// the written entries and live reservations that hold it, by ID (a number
// retired from an entry is held by that entry).
std::string number_holders_sql(NumberForm form);

// The texts of the statements above, every form's (Registry::prepare).
std::vector<std::string> number_lookup_statements();

}  // namespace velmora::store
