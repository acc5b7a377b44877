#pragma once
// Several procedure calls on mJungtis that are stored together or not at all
// (the import clears a register and writes its rows in one). A crash or a lost
// connection before commit() leaves the store as it was before the first
// call. A provider without transactions runs the calls one by one; inside a
// transaction already open on mJungtis the calls are that one's. A transaction
// that cannot begin (the connection lost and not mended) is not intact: the
// calls are not to be made.

#include <memory>
#include <string>

#include "platform/ado/connection.h"

namespace velmora {

// The name an import gives its transaction; the store knows it by this name
// and tells a clerk who waits for it that an import is running.
inline constexpr const char* kImportWork = "importas";

class StoreTransaction {
  public:
    // `work`: what the calls do, for the clerks who wait for them ("" none).
    explicit StoreTransaction(const std::string& work = "");
    // Rolls back what was not committed.
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    // Whether the calls are in a transaction at all.
    bool active() const { return connection_ != nullptr; }
    // False once the connection closed under the transaction (its commit's
    // among them), or the database gave it up after a failure (the calls made
    // so far were rolled back and those that follow fail), or when it never
    // began.
    bool intact() const;
    // True when every call since the start is stored (always, without a transaction).
    bool commit();
    // The commit failed for want of room on the store's disk (met by the
    // commit, or by a call after which the database gave the transaction up).
    bool disk_full() const { return disk_full_; }

  private:
    std::shared_ptr<ado::Connection> connection_;
    bool not_begun_ = false;
    bool commit_lost_ = false;
    bool disk_full_ = false;
};

}  // namespace velmora
