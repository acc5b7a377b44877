// The key of numbers kept as text.
//
// A free-form number, or one imported as it stands, has no number in the
// numbering (number_main 0): who holds it is found by its text. Without a key
// that lookup read the whole register once per call, and an import makes it
// once per row. A store that had its later versions undone by hand may hold
// the key already.

#include "store/schema/migrations.h"

namespace velmora::store::schema {

extern const char* const kSchemaV8 = R"sql(
CREATE INDEX IF NOT EXISTS entries_text_number ON entries (register_id, number_year, number_text) WHERE number_main = 0;
)sql";

}  // namespace velmora::store::schema
