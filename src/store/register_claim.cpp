#include "store/register_claim.h"

namespace velmora::store {

void claim_register(Database& db, int register_id) {
    db.driver().claim_register(register_id);
}

void claim_register_of_entry(Database& db, int entry_id) {
    if (entry_id <= 0) return;
    const Variant register_id = db.scalar("SELECT register_id FROM entries WHERE id = $1", {entry_id});
    if (!register_id.is_empty() && !register_id.is_null()) claim_register(db, register_id.to_long());
}

}  // namespace velmora::store
