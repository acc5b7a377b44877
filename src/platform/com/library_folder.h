#pragma once
// Where a loaded component lives: the folder of the shared library (or
// program) whose code holds a given address.

#include <filesystem>

namespace velmora::com {

// Empty when the address lies in no loaded file.
std::filesystem::path library_folder(const void* address);

}  // namespace velmora::com
