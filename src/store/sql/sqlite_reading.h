#pragma once
// A store file read as it stands, never written. SQLite makes the file's log
// and the log's index beside it for a reading too; where it cannot (a
// read-only medium, a disk without room for the index), no client can be
// writing the file in WAL mode, and the file is read as it is, unless a log
// beside it holds what the file lacks. What such a failed opening made beside
// the file is removed: no other client can be using it.

#include <string>

struct sqlite3;

namespace velmora::store {

// The log and its index beside a store file, noted before an opening so that
// those the opening made and left empty can be removed after it failed for
// want of them (read_as_it_is_after).
class MadeBeside {
  public:
    explicit MadeBeside(std::string path);
    // Removes what was not there before: the index, and the log when empty.
    void remove() const;

  private:
    std::string path_;
    bool log_ = false, index_ = false;
};

// A log beside the file with something in it: a reading that left it out
// would miss what was written last.
bool log_beside(const std::string& path);

// Whether a reading of the file alone stands in for one that failed for
// `code` (SQLite's result code): the failure was the log's or its index's
// making, and no log holds anything.
bool read_as_it_is_after(int code, const std::string& path);

// Opens the file at `absolute_path` for reading as above, its first page
// read: the connection (the caller closes it), or SqlError.
sqlite3* open_sqlite_for_reading(const std::string& absolute_path, int flags);

}  // namespace velmora::store
