/*
 * Asks open and mkdir for the private modes, then sets them explicitly, since the umask can only
 * narrow them. Parent chains are built one level at a time, so each level made here is 0700. A
 * stat check tells whether group or others hold any permission bit.
 */
#include "platform/files/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace velmora::files {

namespace {
constexpr mode_t kFile = S_IRUSR | S_IWUSR;
constexpr mode_t kFolder = S_IRWXU;
}  // namespace

// The mode open(2) and mkdir(2) take is narrowed by the umask, never widened:
// the exact mode is set afterwards on what was opened or made.
int open_private(const std::filesystem::path& file, int flags) {
    const int fd = ::open(file.c_str(), flags | O_CREAT | O_CLOEXEC, kFile);
    if (fd < 0) return -1;
    if (::fchmod(fd, kFile) != 0) {
        // errno is saved across close so that the caller sees why fchmod failed, not what close
        // did.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool create_private_folder(const std::filesystem::path& folder, std::error_code& ec) {
    ec.clear();
    if (::mkdir(folder.c_str(), kFolder) != 0) {
        const int error = errno;
        std::error_code kind;
        // EEXIST is forgiven only when a folder stands there; a file by that name stays an error.
        if (error != EEXIST || !std::filesystem::is_directory(folder, kind))
            ec = std::error_code(error, std::generic_category());
        return false;
    }
    if (::chmod(folder.c_str(), kFolder) != 0) ec = std::error_code(errno, std::generic_category());
    return !ec;
}

void create_private_folders(const std::filesystem::path& folder, std::error_code& ec) {
    ec.clear();
    std::filesystem::path made;
    for (const auto& part : folder.lexically_normal()) {
        made /= part;
        // Skips the root and the empty last part a trailing slash gives: "/a/b/" yields "/", "a",
        // "b", "".
        if (part.empty() || made == made.root_path()) continue;
        create_private_folder(made, ec);
        if (ec) return;
    }
}

bool open_to_others(const std::filesystem::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0;
}

}  // namespace velmora::files
