#pragma once
// An import's rows enter the title index (the FTS5 table entry_titles) at the
// end of its transaction, all in one statement, instead of one by one through
// the insert trigger. Fed row by row, FTS5 writes its pending terms out as a
// segment of their own at each savepoint and statement end of a row's write
// (and merges them), and on a file every page those writes touch goes to the
// statement journal, which spills to disk: most of an import's write time.
// The trigger is dropped and made again from its own text inside the
// import's transaction, so that no other connection ever sees the store
// without it, and a rollback brings it back with the rest.

#include <sqlite3.h>

#include <string>

namespace velmora::store {

class DeferredTitleIndex {
  public:
    // Inside the import's open write transaction. When the trigger cannot be
    // dropped (an older store, a failure), the rows are indexed as they come.
    void start(sqlite3* db) noexcept;
    // Before the commit: the entries added since start() indexed, the trigger
    // made again. Throws SqlError when either fails: the commit must not go on.
    void finish(sqlite3* db);
    // After a rollback, which brought the trigger back by itself.
    void forget() noexcept { trigger_sql_.clear(); }

  private:
    std::string trigger_sql_;    // the dropped trigger's own text; "" while none is
    sqlite3_int64 last_id_ = 0;  // the highest entry ID given before the import
};

}  // namespace velmora::store
