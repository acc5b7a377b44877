// The date index of entries holds the number's year and the entry's ID.
//
// The next number of a record dated before others reads the numbers of the
// entries dated after it (the lowest of them) and of the one dated just before
// it, each of its year only and leaving one entry out. Without the year and
// the ID in the index every entry it walked was read again from the table (in
// a busy register thousands per save, the entries of the year's last weeks);
// with them the index answers alone. The ID comes before the year, so that
// the index still gives the year listing's order (date, number, sub-number,
// ID) as it is; SQLite keeps it in every index anyway, the server does not.
// SQLite forgets a dropped index's statistics: the new one's are taken at
// once (sampled, milliseconds at any size), or its planner would weigh the
// index by guesses until the store's statistics are next taken. The server
// keeps its statistics per column.

#include "store/schema/migrations.h"

namespace velmora::store::schema {

extern const char* const kSchemaV12 = R"sql(
DROP INDEX entries_register_date;
CREATE INDEX entries_register_date ON entries
    (register_id, state, registration_date, number_main, number_sub, id, number_year);
)sql";

extern const char* const kSchemaV12Sqlite = R"sql(
PRAGMA analysis_limit = 400;
ANALYZE entries;
)sql";

}  // namespace velmora::store::schema
