/*
 * Mounts a tmpfs of a given size on a folder inside a mount namespace of the calling thread's own.
 * A test then fills it to a chosen free room, frees it again, and reads the free room through
 * statvfs.
 */
#include "support/small_disk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cstdio>
#include <stdexcept>

namespace velmora::testing {

namespace {
const char* const kFiller = "filler";
}

SmallDisk::SmallDisk(std::filesystem::path folder, const std::string& size) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    // Root is made private first, recursively, so the tmpfs mount does not spread back to the
    // namespace other processes share; a failure at any of the three steps throws.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0)
        throw std::runtime_error("cannot mount a small disk on " + folder_.string() +
                                 " (a tmpfs in a mount namespace of its own: the tests run as root)");
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH unmounts even while files stay open; a failure is ignored.
    umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill(std::uintmax_t left_kib) {
    const std::filesystem::path filler = folder_ / kFiller;
    std::FILE* f = std::fopen(filler.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write the filler of " + folder_.string());
    const std::string block(4096, 'x');
    // Writes 4096-byte blocks until a write comes up short, which the full disk causes.
    while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
    }
    std::fclose(f);
    const std::uintmax_t size = std::filesystem::file_size(filler);
    // Shrinking the filler by left_kib*1024 bytes gives that room back: left_kib 4 cuts 4096
    // bytes.
    if (left_kib * 1024 > size) throw std::runtime_error("the disk holds less than the room to leave");
    std::filesystem::resize_file(filler, size - left_kib * 1024);
}

void SmallDisk::free_room() {
    std::filesystem::remove(folder_ / kFiller);
}

std::uintmax_t SmallDisk::free_kib() const {
    struct statvfs s {};
    if (statvfs(folder_.c_str(), &s) != 0) return 0;
    return static_cast<std::uintmax_t>(s.f_bavail) * s.f_frsize / 1024;
}

}  // namespace velmora::testing
