// Deleted groups, case files and register-list entries are kept as tombstones.
//
// The register list and the plan change an entry's number, or a case file's
// index or group, by deleting the old row and then saving under the new key,
// with no ID sent. A deleted row therefore stays in its table: deleted_at and
// deleted_by say when and by whom, and replace_pending marks the row that the
// same user's next save may continue (same ID, years and popularity) under its
// new key. Every read and every key skips rows whose deleted_at is not ''.

#include "store/schema/migrations.h"

namespace velmora::store::schema {

extern const char* const kSchemaV2 = R"sql(
ALTER TABLE registers ADD COLUMN deleted_at VARCHAR(19) NOT NULL DEFAULT '';
ALTER TABLE registers ADD COLUMN deleted_by INTEGER NOT NULL DEFAULT 0;
ALTER TABLE registers ADD COLUMN replace_pending INTEGER NOT NULL DEFAULT 0;

ALTER TABLE plan_nodes ADD COLUMN deleted_at VARCHAR(19) NOT NULL DEFAULT '';
ALTER TABLE plan_nodes ADD COLUMN deleted_by INTEGER NOT NULL DEFAULT 0;
ALTER TABLE plan_nodes ADD COLUMN replace_pending INTEGER NOT NULL DEFAULT 0;

-- A tombstone no longer holds its index.
DROP INDEX plan_nodes_index;
CREATE UNIQUE INDEX plan_nodes_index ON plan_nodes (company_id, node_kind, index_text)
    WHERE node_kind >= 0 AND deleted_at = '';
)sql";

}  // namespace velmora::store::schema
