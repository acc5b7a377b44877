#pragma once
// What keeps the host from a path of its own (the demo's folder and
// database, the component's library), in the person's words: the folder
// where the way stops and the right the user lacks there, a disk that is
// full or only read, a file where a folder should be.

#include <filesystem>
#include <string>
#include <system_error>

namespace velmora::host {

// Why `path` could not be reached (`making`: nor made), from the system's
// answer `error`: "jūsų naudotojui neleidžiama patekti į aplanką „/srv“".
std::string path_fault(const std::filesystem::path& path, std::error_code error, bool making);

// Why the library `library` could not be loaded; `said`: the loader's text,
// given where the file itself is sound to look at.
std::string library_fault(const std::filesystem::path& library, const std::string& said);

}  // namespace velmora::host
