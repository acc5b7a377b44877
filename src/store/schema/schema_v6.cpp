// The one form of an entry's registration date and number, for every program
// that writes into the store.
//
// A year's records are listed by the text of their registration dates and the
// years offered by its first four characters, so a date in another form
// ("2026.01.05", "09/01/2026") drops its record out of its year. The next
// number is read from number_main, so a number text that names another number
// (text "007" on number 2) makes the next number jump past the one shown. A
// date is "YYYY-MM-DD" (empty while a reservation holds no date yet); the text
// of a sequential number begins with its main number (a supply contract keeps
// its running number apart from its text).
//
// PostgreSQL checks both with constraints. SQLite adds no constraint to a
// table that exists: triggers refuse the same writes. Rows written before keep
// what they hold; the migration names each of them in the log, to be mended.

#include <string>

#include "platform/log/log.h"
#include "store/schema/migrations.h"

namespace velmora::store::schema {

namespace {

constexpr const char* kRefused =
    "entries: a registration date is YYYY-MM-DD, a number text begins with its number";

}  // namespace

// Rows that break the forms, per engine, as the triggers and constraints test them.
extern const char* const kBrokenV6Sqlite =
    "NOT (registration_date = '' OR registration_date GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]')"
    " OR (number_main > 0 AND supply_flag = 0 AND CAST(number_text AS INTEGER) <> number_main)";
extern const char* const kBrokenV6Postgres =
    "NOT (registration_date = '' OR registration_date ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}$')"
    " OR (number_main > 0 AND supply_flag = 0"
    " AND COALESCE(CAST(substring(number_text from '^ *([0-9]{1,9})') AS INTEGER), -1) <> number_main)";

extern const char* const kSchemaV6Sqlite = R"sql(
CREATE TRIGGER entries_forms_insert BEFORE INSERT ON entries
WHEN NOT (new.registration_date = '' OR new.registration_date GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]')
    OR (new.number_main > 0 AND new.supply_flag = 0 AND CAST(new.number_text AS INTEGER) <> new.number_main)
BEGIN
    SELECT RAISE(ABORT, 'entries: a registration date is YYYY-MM-DD, a number text begins with its number');
END;
CREATE TRIGGER entries_forms_update BEFORE UPDATE OF registration_date, number_text, number_main, supply_flag
ON entries
WHEN NOT (new.registration_date = '' OR new.registration_date GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]')
    OR (new.number_main > 0 AND new.supply_flag = 0 AND CAST(new.number_text AS INTEGER) <> new.number_main)
BEGIN
    SELECT RAISE(ABORT, 'entries: a registration date is YYYY-MM-DD, a number text begins with its number');
END;
)sql";

extern const char* const kSchemaV6Postgres = R"sql(
ALTER TABLE entries ADD CONSTRAINT entries_registration_date_form
    CHECK (registration_date = '' OR registration_date ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}$') NOT VALID;
ALTER TABLE entries ADD CONSTRAINT entries_number_text_form
    CHECK (number_main <= 0 OR supply_flag <> 0
           OR COALESCE(CAST(substring(number_text from '^ *([0-9]{1,9})') AS INTEGER), -1) = number_main) NOT VALID;
)sql";

void report_broken_entries(Database& db, const std::string& broken) {
    const ado::Rowset rows =
        db.query("SELECT id, registration_date, number_text, number_main FROM entries WHERE " + broken +
                 " ORDER BY id");
    for (const auto& row : rows.rows)
        log::warning("store: entry " + row[0].to_string() + " breaks the forms written from now on (" +
                     kRefused + "): registration date \"" + row[1].to_string() + "\", number text \"" +
                     row[2].to_string() + "\" on number " + row[3].to_string() + "; mend it by hand");
}

void report_v6(Database& db) {
    report_broken_entries(db, db.engine() == Engine::Sqlite ? kBrokenV6Sqlite : kBrokenV6Postgres);
}

}  // namespace velmora::store::schema
