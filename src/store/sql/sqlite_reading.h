#pragma once
// A store file read as it stands, never written. SQLite makes the file's log
// and the log's index beside it for a reading too, and a connection that only
// reads never takes them away again, as the last writer's closing does: left
// behind, a reader's files (another user's) keep the store's owner from
// writing. So a reading, once over, leaves nothing beside the file that no
// other connection uses. Where the index cannot be made (a read-only medium,
// a disk without room for it), no client can be writing the file in WAL
// mode, and the file is read as it is, unless a log beside it holds what the
// file lacks; what such a failed opening made beside the file is removed.

#include <string>

struct sqlite3;

namespace velmora::store {

// The log and its index beside a store file, noted before an opening so that
// those the opening made can be removed after it failed for want of them
// (made_for_want_of_index).
class MadeBeside {
  public:
    explicit MadeBeside(std::string path);
    // Removes what was not there before: the index, and the log when empty.
    void remove() const;
    bool index_was_there() const { return index_; }

  private:
    std::string path_;
    bool log_ = false, index_ = false;
};

// Once a reading of the store file at `path` is closed: an empty log and its
// index beside it go, unless another connection holds the file. Where this
// user may write the file and them, SQLite's own last closing takes them,
// under its locks; where not, what is this user's own (made by its
// readings), once no process holds a lock on the file or the index. A log
// with something in it (a program that ended without closing) stays for the
// next writer, and with it the index, unless this reading made it
// (`index_was_there` false) and may remove it: that writer's opening makes
// the index again from the log.
void leave_nothing_beside(const std::string& path, bool index_was_there = true);

// leave_nothing_beside at its end: declared before a reading's connection, it
// outlives it.
class RemovedAfterReading {
  public:
    explicit RemovedAfterReading(std::string path);
    ~RemovedAfterReading() { leave_nothing_beside(path_, index_was_there_); }
    RemovedAfterReading(const RemovedAfterReading&) = delete;
    RemovedAfterReading& operator=(const RemovedAfterReading&) = delete;

  private:
    std::string path_;
    bool index_was_there_;
};

// A log beside the file with something in it: a reading that left it out
// would miss what was written last.
bool log_beside(const std::string& path);

// Whether an opening failed for `code` (SQLite's result code) as the log or
// its index could not be made.
bool made_for_want_of_index(int code);

// Whether a reading of the file alone stands in for one that failed for
// `code`: the failure was the log's or its index's making, and no log holds
// anything.
bool read_as_it_is_after(int code, const std::string& path);

// Opens the file at `absolute_path` for reading as above, its first page
// read: the connection (the caller closes it, under a RemovedAfterReading),
// or SqlError.
sqlite3* open_sqlite_for_reading(const std::string& absolute_path, int flags);

}  // namespace velmora::store
