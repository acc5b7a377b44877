// The date index of entries goes on with the number.
//
// The next number of a back-dated record is the highest number dated on or
// before its date: with the number in the index the lookup walks it backwards
// from that date and stops at its first row, where it sorted every entry of
// the day before. The year listing's order (date, number, sub-number, ID)
// comes straight from the same index.

#include "store/schema/migrations.h"

namespace velmora::store::schema {

extern const char* const kSchemaV3 = R"sql(
DROP INDEX entries_register_date;
CREATE INDEX entries_register_date ON entries (register_id, state, registration_date, number_main, number_sub);
)sql";

}  // namespace velmora::store::schema
