#pragma once
// A store file read as it stands, never written. SQLite makes the file's log
// and the log's index beside it for a reading too, and a connection that only
// reads never takes them away again, as the last writer's closing does: left
// behind, a reader's files (another user's) keep the store's owner from
// writing. Once a reading is over and no connection holds the file, they are
// removed. Where the index cannot be made (a read-only medium, a disk
// without room for it), no client can be writing the file in WAL mode, and
// the file is read as it is, unless a log beside it holds what the file lacks.

#include <string>

struct sqlite3;

namespace velmora::store {

// Removes the log beside a store file when it is empty, and the log's
// index, once no connection (of this process or another) holds the file or
// the index, as the last writer's closing would; only files of this user or
// of the store file's owner. A log with something in it is always kept.
void remove_left_beside(const std::string& path);

// remove_left_beside at its end: declared before a reading's connection, it
// outlives it.
class RemovedAfterReading {
  public:
    explicit RemovedAfterReading(std::string path) : path_(std::move(path)) {}
    ~RemovedAfterReading() { remove_left_beside(path_); }
    RemovedAfterReading(const RemovedAfterReading&) = delete;
    RemovedAfterReading& operator=(const RemovedAfterReading&) = delete;

  private:
    std::string path_;
};

// A log beside the file with something in it: a reading that left it out
// would miss what was written last.
bool log_beside(const std::string& path);

// Whether a reading of the file alone stands in for one that failed for
// `code` (SQLite's result code): the failure was the log's or its index's
// making, and no log holds anything.
bool read_as_it_is_after(int code, const std::string& path);

// Opens the file at `absolute_path` for reading as above, its first page
// read: the connection (the caller closes it, under a RemovedAfterReading),
// or SqlError.
sqlite3* open_sqlite_for_reading(const std::string& absolute_path, int flags);

}  // namespace velmora::store
