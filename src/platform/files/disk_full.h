#pragma once
// One rule for "the disk is full", whoever met it: the operating system's
// answer for a file (no space left, or the user's quota used up, which the
// user mends alike: by freeing room), and a database's own word for it
// (ado::kStoreFull, which each engine's driver gives its full-disk failure).
// A full disk is told as what it is, never as a damaged or foreign file, a
// broken transfer or a failed row.

#include <exception>
#include <system_error>

namespace velmora::files {

// An errno value of a file's system call.
bool disk_full(int error_number);
bool disk_full(const std::error_code& ec);
// A failure: the store's (ado::Error kStoreFull) or a file's (std::system_error,
// std::filesystem::filesystem_error).
bool disk_full(const std::exception& failure);

}  // namespace velmora::files
