/*
 * Walks the folders above a path from its root down and returns the first one that is a file or
 * that this user cannot enter.
 */
#include "platform/files/path_way.h"

#include <unistd.h>

namespace velmora::files {

namespace fs = std::filesystem;

fs::path stop_on_the_way(const fs::path& path) {
    std::error_code ec;
    fs::path way;
    for (const fs::path& part : fs::absolute(path, ec).parent_path()) {
        way /= part;
        const fs::file_status status = fs::status(way, ec);
        // The walk ends with no answer at a missing folder; a path that fails to become absolute
        // gives no parts at all.
        if (!fs::exists(status)) return {};
        if (!fs::is_directory(status) || ::access(way.c_str(), X_OK) != 0) return way;
    }
    return {};
}

}  // namespace velmora::files
