#pragma once
// Who holds an embedded store's write lock, and the name a write transaction
// gives itself for those who wait for it. SQLite keeps no record of either:
// the lock's holder is read off the system's table of file locks, and what
// it does off the name its thread took for the transaction.

#include <string>

#include "store/sql/driver.h"

namespace velmora::store {

// The holder of the write lock of the store file `path` in WAL mode, when a
// process of this machine holds it; nothing known otherwise.
WriteLockHolder sqlite_write_lock_holder(const std::string& path);

// The calling thread named `work` for as long as the object lives, then
// named as it was.
class ThreadWorkName {
  public:
    explicit ThreadWorkName(const std::string& work);
    ~ThreadWorkName();
    ThreadWorkName(const ThreadWorkName&) = delete;
    ThreadWorkName& operator=(const ThreadWorkName&) = delete;

  private:
    char before_[16] = {};
    bool named_ = false;
};

}  // namespace velmora::store
