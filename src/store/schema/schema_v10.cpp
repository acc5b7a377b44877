// One form of number texts on both engines.
//
// The embedded store's triggers read a number text as SQLite's CAST does and
// took "+4" and " +4" for number 4; the server's constraint read at most nine
// digits and refused "0000000004". A store copied from one engine to the
// other then failed on rows its own engine had taken. Both now test the one
// rule of entry_forms.h: blanks and leading zeros, then the number's digits.
// Rows the new rule finds broken that the old one took are named in the log,
// to be mended.

#include <string>

#include "store/schema/entry_forms.h"
#include "store/schema/migrations.h"

// The conditions once, each over a row named by its prefix ("new." in a
// trigger, nothing in a query).
#define VELMORA_DATE_BROKEN_SQLITE(row)          \
    "NOT (" row "registration_date = '' OR " row \
    "registration_date GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]')"
#define VELMORA_NUMBER_BROKEN_SQLITE(row)                                                        \
    "(" row "number_main > 0 AND " row "supply_flag = 0 AND NOT (ltrim(" row                     \
    "number_text, ' ') GLOB '[0-9]*' AND CAST(ltrim(" row "number_text, ' ') AS INTEGER) = " row \
    "number_main))"
#define VELMORA_DATE_BROKEN_POSTGRES \
    "NOT (registration_date = '' OR registration_date ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}$')"
#define VELMORA_NUMBER_BROKEN_POSTGRES                                                   \
    "(number_main > 0 AND supply_flag = 0 AND COALESCE(CAST(substring(number_text from " \
    "'^ *0*([0-9]{1,18})') AS BIGINT), -1) <> number_main)"

namespace velmora::store {

EntryFormChecks entry_form_checks(Engine engine) {
    if (engine == Engine::Sqlite) return {VELMORA_DATE_BROKEN_SQLITE(""), VELMORA_NUMBER_BROKEN_SQLITE("")};
    return {VELMORA_DATE_BROKEN_POSTGRES, VELMORA_NUMBER_BROKEN_POSTGRES};
}

namespace schema {

extern const char* const kBrokenV6Sqlite;
extern const char* const kBrokenV6Postgres;
void report_broken_entries(Database& db, const std::string& broken);

extern const char* const kSchemaV10Sqlite =
    "DROP TRIGGER entries_forms_insert;"
    "DROP TRIGGER entries_forms_update;"
    "CREATE TRIGGER entries_forms_insert BEFORE INSERT ON entries"
    " WHEN " VELMORA_DATE_BROKEN_SQLITE("new.") " OR " VELMORA_NUMBER_BROKEN_SQLITE("new.")
    " BEGIN SELECT RAISE(ABORT, 'entries: a registration date is YYYY-MM-DD, a number text begins with its "
    "number'); END;"
    "CREATE TRIGGER entries_forms_update"
    " BEFORE UPDATE OF registration_date, number_text, number_main, supply_flag ON entries"
    " WHEN " VELMORA_DATE_BROKEN_SQLITE("new.") " OR " VELMORA_NUMBER_BROKEN_SQLITE("new.")
    " BEGIN SELECT RAISE(ABORT, 'entries: a registration date is YYYY-MM-DD, a number text begins with its "
    "number'); END;";

extern const char* const kSchemaV10Postgres =
    "ALTER TABLE entries DROP CONSTRAINT entries_number_text_form;"
    "ALTER TABLE entries ADD CONSTRAINT entries_number_text_form CHECK (NOT " VELMORA_NUMBER_BROKEN_POSTGRES
    ") NOT VALID;";

void report_v10(Database& db) {
    const EntryFormChecks now = entry_form_checks(db.engine());
    report_broken_entries(
        db, "(" + std::string(now.date_broken) + " OR " + std::string(now.number_broken) + ") AND NOT (" +
                (db.engine() == Engine::Sqlite ? kBrokenV6Sqlite : kBrokenV6Postgres) + ")");
}

}  // namespace schema

}  // namespace velmora::store
