#pragma once
// The way to a path, folder by folder: where a person's path stops before
// its last part (a folder this user may not enter, or a file standing where
// a folder should be) is what a message names, not the folder at the end
// the system's answer is about.

#include <filesystem>

namespace velmora::files {

// The first folder on the way to `path` (its last part left out) that this
// user may not enter, or that is a file; empty when none is, or when the way
// ends first at a folder that is not there.
std::filesystem::path stop_on_the_way(const std::filesystem::path& path);

}  // namespace velmora::files
