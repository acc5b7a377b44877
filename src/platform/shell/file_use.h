#pragma once
// Whether a file is free, held by another program, or gone; and the time of
// its last change as a stable text.

#include <filesystem>
#include <string>

namespace velmora::shell {

enum class FileUse { Free, InUse, Missing };

// Missing: the file cannot be reached. In use: it cannot be opened for reading
// and writing, another process holds a lock on it or has it open, or an
// office program's lock file (".~lock.<name>#") lies beside it.
FileUse file_use(const std::filesystem::path& file);

// "YYYY-MM-DD hh:mm:ss.nnnnnnnnn" in UTC, to the nanosecond, so that a change
// within the same second still shows; "" when the file cannot be reached.
std::string modification_text(const std::filesystem::path& file);

}  // namespace velmora::shell
