/*
 * Finds the folder of the loaded file that holds an address through dladdr, resolving links where
 * it can.
 */
#include "platform/com/library_folder.h"

#include <dlfcn.h>

#include <system_error>

namespace velmora::com {

std::filesystem::path library_folder(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname || !*info.dli_fname) return {};
    std::error_code ec;
    const auto file = std::filesystem::weakly_canonical(info.dli_fname, ec);
    // When the path cannot be resolved, the name dladdr gave is used as it stands.
    return (ec ? std::filesystem::path(info.dli_fname) : file).parent_path();
}

}  // namespace velmora::com
