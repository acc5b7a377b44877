// The imports that run: one row per import from its first step to its end,
// so that a register is not switched off for a year while an import reads
// its workbook into it (store/running_imports.h).

#include "store/schema/migrations.h"

namespace velmora::store::schema {

extern const char* const kSchemaV13 = R"sql(
CREATE TABLE running_imports (
    id {{id}},
    register_id INTEGER NOT NULL,
    user_id INTEGER NOT NULL,
    started_at VARCHAR(19) NOT NULL
);
CREATE INDEX running_imports_register ON running_imports (register_id);
)sql";

}  // namespace velmora::store::schema
