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

// The lowest number over a range of days is served by no order of the date
// index, and a walk over the range reads every entry dated after the date (tens
// of thousands in a large year's last weeks, at every save of a record dated
// before them). The index holds each day's entries in number order, so the
// days are skipped through instead: each later day found by one seek past the
// one before, its lowest number that counts by one seek into it, the lowest of
// those taken (a seek or two a day, at most the year's days).
const char* const kFirstLaterNumberSql =
    "WITH RECURSIVE later_days (day) AS ("
    " SELECT (SELECT registration_date FROM entries WHERE register_id = $1 AND state = 1"
    " AND registration_date > $2 AND registration_date <= $3 ORDER BY registration_date LIMIT 1)"
    " UNION ALL"
    " SELECT (SELECT registration_date FROM entries WHERE register_id = $1 AND state = 1"
    " AND registration_date > later_days.day AND registration_date <= $3 ORDER BY registration_date LIMIT 1)"
    " FROM later_days WHERE later_days.day IS NOT NULL)"
    " SELECT MIN((SELECT number_main FROM entries WHERE register_id = $1 AND state = 1"
    " AND registration_date = later_days.day AND number_main > 0 AND number_year = $4 AND number_main <> $5"
    " AND id <> $6 ORDER BY number_main LIMIT 1)) FROM later_days WHERE later_days.day IS NOT NULL";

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
    " AND number_main > 0 AND (number_main > CAST($3 AS INTEGER) OR number_sub > $4) AND state = 1 AND id <> "
    "$5"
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

std::vector<std::string> number_lookup_statements() {
    std::vector<std::string> texts{kNumberHolderSql,      kLaterEntrySql,   kFirstLaterNumberSql,
                                   kNumberDatedBeforeSql, kNumberBeforeSql, kNumberAfterSql};
    for (const NumberForm form : {NumberForm::Numbered, NumberForm::Running, NumberForm::Text})
        texts.push_back(number_holders_sql(form));
    return texts;
}

}  // namespace velmora::store
