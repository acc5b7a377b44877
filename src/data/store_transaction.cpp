#include "data/store_transaction.h"

#include "data/data_values.h"
#include "platform/log/log.h"

namespace velmora {

StoreTransaction::StoreTransaction() {
    try {
        auto connection = ensure_mJungtis();
        if (!connection->is_open()) connection->open();
        // Inside another's transaction (an import's rows): that one commits.
        if (connection->in_transaction()) return;
        connection->begin_trans();
        connection_ = std::move(connection);
    } catch (const std::exception& e) {
        log::warning(std::string("StoreTransaction: the calls run one by one: ") + e.what());
    }
}

StoreTransaction::~StoreTransaction() {
    if (!connection_) return;
    try {
        connection_->rollback_trans();
    } catch (const std::exception& e) {
        log::warning(std::string("StoreTransaction: ") + e.what());
    }
}

bool StoreTransaction::intact() const {
    return !connection_ || !connection_->transaction_lost();
}

bool StoreTransaction::commit() {
    if (!connection_) return true;
    try {
        connection_->commit_trans();
        connection_.reset();
        return true;
    } catch (const std::exception& e) {
        log::warning(std::string("StoreTransaction: not stored: ") + e.what());
        return false;
    }
}

}  // namespace velmora
