#include "store/procedures/number_lookups.h"

#include "store/values.h"

namespace velmora::store {

const char* const kNumberHolderSql =
    "SELECT id FROM entries WHERE register_id = $1 AND number_year = $2 AND number_main = CAST($3 AS INTEGER)"
    " AND number_main > 0 AND number_sub = $4 AND id <> $5 LIMIT 1";

int number_holder(Database& db, int register_id, const EntryNumber& number, int self) {
    const Variant id = db.scalar(kNumberHolderSql, {register_id, number.year, number.main, number.sub, self});
    return id.is_empty() ? 0 : whole(id);
}

const char* const kLaterEntrySql =
    "SELECT 1 FROM entries WHERE register_id = $1 AND state = 1 AND registration_date > $2"
    " AND registration_date <= $3 AND number_year = $4 AND number_main > 0 AND number_main <> $5"
    " AND id <> $6 ORDER BY registration_date LIMIT 1";

// "+ 0": the server's planner would take the lowest number from the number
// key, counting on meeting an entry of the later days early, and read the
// year's numbers up from its first; over an expression no key serves it walks
// the date index over the later days.
const char* const kFirstLaterNumberSql =
    "SELECT MIN(number_main + 0) FROM entries WHERE register_id = $1 AND state = 1 AND registration_date > $2"
    " AND registration_date <= $3 AND number_year = $4 AND number_main > 0 AND number_main <> $5"
    " AND id <> $6";

const char* const kNumberDatedBeforeSql =
    "SELECT number_main FROM entries WHERE register_id = $1 AND state = 1 AND registration_date <= $2"
    " AND registration_date >= $3 AND number_year = $4 AND number_main > 0 AND number_main <> $5"
    " AND id <> $6 ORDER BY registration_date DESC, number_main DESC LIMIT 1";

const char* const kNumberBeforeSql =
    "SELECT registration_date FROM entries WHERE register_id = $1 AND number_year = $2 AND number_main <= $3"
    " AND number_main > 0 AND (number_main < $3 OR number_sub < $4) AND state = 1 AND id <> $5"
    " ORDER BY number_main DESC, number_sub DESC LIMIT 1";

const char* const kNumberAfterSql =
    "SELECT registration_date FROM entries WHERE register_id = $1 AND number_year = $2 AND number_main >= $3"
    " AND number_main > 0 AND (number_main > $3 OR number_sub > $4) AND state = 1 AND id <> $5"
    " ORDER BY number_main, number_sub LIMIT 1";

std::string number_holders_sql(NumberForm form) {
    const char* which = form == NumberForm::Numbered
                            ? "number_main = CAST($4 AS INTEGER) AND number_main > 0 AND number_sub = $5"
                        : form == NumberForm::Running
                            ? "number_main = CAST($4 AS INTEGER) AND number_main > 0"
                            : "number_main = 0 AND number_text = $4";
    return std::string(
               "SELECT CASE WHEN retired_from > 0 THEN retired_from ELSE id END AS id, state,"
               " registration_date, antraste, nedarbingumo_numeris, number_text FROM entries"
               " WHERE register_id = $1 AND number_year = $2 AND (state = 1 OR reserved_at >= $3) AND ") +
           which + " ORDER BY id";
}

}  // namespace velmora::store
