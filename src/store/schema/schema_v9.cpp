// Row versions of the other rows two clerks can edit: the register list, the
// plan's groups and case files, the auxiliary lists' items and the employment
// contracts. They take their numbers from the one counter the entries use
// (row_versions), so a window's single mark covers whatever it reads. Existing
// rows get the counter's first value, as the entries did.

#include "store/schema/migrations.h"

namespace velmora::store::schema {

extern const char* const kSchemaV9 = R"sql(
ALTER TABLE registers ADD COLUMN row_version INTEGER NOT NULL DEFAULT 1;
ALTER TABLE plan_nodes ADD COLUMN row_version INTEGER NOT NULL DEFAULT 1;
ALTER TABLE aux_items ADD COLUMN row_version INTEGER NOT NULL DEFAULT 1;
ALTER TABLE contracts ADD COLUMN row_version INTEGER NOT NULL DEFAULT 1;
)sql";

}  // namespace velmora::store::schema
