/*
 * Tells whether a regular file is free by checking signs of use in turn, cheapest first: the file
 * cannot be opened for reading and writing, another process holds a record lock on it, an office
 * lock file lies beside it, and finally a scan of /proc for another process that has it open. Also
 * gives the modification time as UTC text with nanoseconds.
 */
#include "platform/shell/file_use.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <system_error>

namespace velmora::shell {

namespace {

// Another process (same user; others are not visible) has the file open.
bool open_elsewhere(const std::filesystem::path& file) {
    std::error_code ec;
    // Resolving the path lets it match the absolute targets of /proc/<pid>/fd links; an
    // unresolvable file counts as not open.
    const auto target = std::filesystem::canonical(file, ec);
    if (ec) return false;
    const std::string self = std::to_string(getpid());
    for (const auto& proc : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string pid = proc.path().filename().string();
        // Only numeric entries are processes. Our own pid is skipped, so this process's own
        // descriptors never count.
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos || pid == self) continue;
        std::error_code fd_ec;
        // Descriptor folders that cannot be read (other users' processes) set fd_ec and are
        // skipped instead of throwing.
        for (const auto& fd : std::filesystem::directory_iterator(proc.path() / "fd", fd_ec)) {
            std::error_code link_ec;
            if (std::filesystem::read_symlink(fd.path(), link_ec) == target && !link_ec) return true;
        }
    }
    return false;
}

}  // namespace

FileUse file_use(const std::filesystem::path& file) {
    struct stat st {};
    // A directory or any other non-regular file counts as Missing.
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return FileUse::Missing;
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return FileUse::InUse;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // F_GETLK reports only a conflicting lock held by another process. A zero l_len covers the
    // whole file.
    const bool locked = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    if (locked) return FileUse::InUse;
    std::error_code ec;
    const auto office_lock = file.parent_path() / (".~lock." + file.filename().string() + "#");
    if (std::filesystem::exists(office_lock, ec)) return FileUse::InUse;
    return open_elsewhere(file) ? FileUse::InUse : FileUse::Free;
}

std::string modification_text(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return "";
    std::tm tm{};
    if (!::gmtime_r(&st.st_mtim.tv_sec, &tm)) return "";
    char buf[64];
    // Example: a tv_nsec of 5 prints as ".000000005", so texts of the same second still differ.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%09ld", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<long>(st.st_mtim.tv_nsec));
    return buf;
}

}  // namespace velmora::shell
