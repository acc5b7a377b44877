/*
 * Links the host and its .so libraries into a temporary folder, as bin/ and lib/, that other users
 * may enter.
 */
#include "support/placed_host.h"

namespace velmora::testing {

namespace fs = std::filesystem;

PlacedHost::PlacedHost(const fs::path& host) {
    // Group and others may read and enter, so another user reaches the files.
    fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    fs::create_directories(program().parent_path());
    fs::create_directories(libraries());
    const auto place = [](const fs::path& from, const fs::path& to) {
        std::error_code linked;
        fs::create_hard_link(from, to, linked);
        // When the link fails, as across file systems, the file is copied instead.
        if (linked) fs::copy_file(from, to);
    };
    place(host, program());
    for (const auto& library : fs::directory_iterator(host.parent_path().parent_path() / "lib"))
        if (library.path().extension() == ".so")
            place(library.path(), libraries() / library.path().filename());
}

}  // namespace velmora::testing
