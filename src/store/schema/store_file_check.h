#pragma once
// Before an existing file is opened as a store (and its schema brought up to
// date), it is looked at without writing a byte of it: a file that is not this
// system's store is refused, never given a schema. Refused are an empty file,
// another program's database or any other file, a store whose schema is gone
// (its pages overwritten, or a write-ahead log beside it from another
// database that would replace them: SQLite would empty that log into the
// file), and, unless it is only to be read, a file this user may not write;
// a file cut short or with pages that do not read is refused as a damaged
// store. The failure (SqlError, number ado::kStoreRefused) says in Lithuanian
// what is wrong and names the file; a restore from a backup is advised only
// for a store known damaged. A disk too full for the reading (it needs room
// for the log's index) is told as a full disk (number ado::kStoreFull), never
// as a damaged file.

#include <string>

#include "store/sql/database.h"

namespace velmora::store {

// A store file's failure worded for the person, naming the file (the
// refusals below, a disk without room to open or to make it): told as it is.
// Its number says what it is: ado::kStoreRefused, or ado::kStoreFull.
struct StoreFileFailure : SqlError {
    using SqlError::SqlError;
};

enum class StoreUse { Writing, Reading };

void check_store_file(const std::string& path, StoreUse use = StoreUse::Writing);

// The message of a store that cannot be opened for want of room on its disk.
std::string full_disk_text(const std::string& path);
// The message of a store file, or a copy of one, that could not be made at
// `path` for want of room on its disk: nothing of it is left.
std::string no_room_to_make_text(const std::string& path);
// The message of a store file that could not be made at `path` as its
// folder may not be written: by this user, or by anyone (`read_only_disk`).
std::string unwritable_folder_text(const std::string& path, bool read_only_disk);
// What is wrong with `path` as the path of a file to be made (a store, a
// backup, a copy's target), whatever the system answers: a file or a closed
// folder on the way, a path that names a folder (with the right missing in
// it) or something other than a file. Empty when nothing is.
std::string path_named_wrong(const std::string& path);
// The message of a file (a store, a backup) that could not be made at `path`
// for the system's answer `error` (errno): a disk without room, a folder
// that may not be written or is not there, or the system's own words.
std::string unmade_file_text(const std::string& path, int error);

}  // namespace velmora::store
