/*
 * Passes a register's lock, claimed by register or by an entry's register, to the database's
 * driver.
 */
#include "store/register_claim.h"

namespace velmora::store {

void claim_register(Database& db, int register_id) {
    db.driver().claim_register(register_id);
}

void claim_register_of_entry(Database& db, int entry_id) {
    db.driver().claim_register_of_entry(entry_id);
}

}  // namespace velmora::store
