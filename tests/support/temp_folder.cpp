/*
 * Creates a unique velmora-test- folder with mkdtemp, throwing errno as a system_error on failure,
 * and removes it recursively on destruction.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace velmora::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace velmora::testing
