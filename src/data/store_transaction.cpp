#include "data/store_transaction.h"

#include "data/data_values.h"
#include "data/executors.h"
#include "platform/ado/errors.h"
#include "platform/files/disk_full.h"
#include "platform/log/log.h"

namespace velmora {

// A transaction that cannot begin (the server away) is never taken for a
// provider without transactions: the calls would then be stored one by one,
// part of them once the server is back. The begin goes the reconnecting road
// of every call; when it gives up, the calls are not made at all.
StoreTransaction::StoreTransaction(const std::string& work) {
    auto connection = ensure_mJungtis();
    const bool ran = Veiksmas_su_atkurimu([&] {
        if (!connection->is_open()) connection->open();
        // Inside another's transaction (an import's rows): that one commits.
        if (connection->in_transaction()) return;
        try {
            connection->begin_trans(work);
        } catch (const ado::Error& e) {
            if (e.number != ado::kNotSupported) throw;
            log::warning(std::string("StoreTransaction: the calls run one by one: ") + e.what());
            return;
        }
        connection_ = connection;
    });
    if (!ran) {
        not_begun_ = true;
        log::warning("StoreTransaction: not begun: the calls are not made");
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
    return !not_begun_ && !commit_lost_ && (!connection_ || !connection_->transaction_lost());
}

bool StoreTransaction::commit() {
    if (not_begun_) return false;
    if (!connection_) return true;
    try {
        connection_->commit_trans();
        connection_.reset();
        return true;
    } catch (const std::exception& e) {
        log::warning(std::string("StoreTransaction: not stored: ") + e.what());
        disk_full_ = files::disk_full(e);
        const auto* error = dynamic_cast<const ado::Error*>(&e);
        commit_lost_ = error != nullptr && error->number == ado::kConnectionUnusable;
        return false;
    }
}

}  // namespace velmora
