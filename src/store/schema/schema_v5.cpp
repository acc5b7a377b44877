// Row versions: two clerks editing one record.
//
// A window saves an edited row only when nobody wrote it since the window read
// it. Every write of a row stamps it with the next number of one store-wide
// counter (row_versions), under the store's write lock, so the numbers rise in
// the order the writes commit. A window notes the counter before it reads its
// rows: a row stamped at or below that mark is still the row it shows, a row
// stamped above it was written by someone else meanwhile. Existing rows get
// the counter's first value.

#include "store/schema/migrations.h"

namespace velmora::store::schema {

extern const char* const kSchemaV5 = R"sql(
CREATE TABLE row_versions (
    id INTEGER PRIMARY KEY,
    last_version INTEGER NOT NULL
);
INSERT INTO row_versions (id, last_version) VALUES (1, 1);
ALTER TABLE entries ADD COLUMN row_version INTEGER NOT NULL DEFAULT 1;
)sql";

}  // namespace velmora::store::schema
