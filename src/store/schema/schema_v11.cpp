// Numbers retired by re-dated or renumbered entries (store/numbering.h): the
// placeholder that keeps one names the entry that bore it, which alone may
// take it back.

#include "store/schema/migrations.h"

namespace velmora::store::schema {

extern const char* const kSchemaV11 = R"sql(
ALTER TABLE entries ADD COLUMN retired_from INTEGER NOT NULL DEFAULT 0;
)sql";

}  // namespace velmora::store::schema
