#pragma once
// A disk of its own for a test's files: a small tmpfs mounted in a mount
// namespace of this thread (no other process sees it, and the programs the
// test starts from this thread inherit it), filled to a few kibibytes or to
// its last page. Needs root (the tests run as root); the constructor fails
// with a message otherwise, so that such a test fails rather than skips.

#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora::testing {

class SmallDisk {
  public:
    // Mounts a tmpfs of `size` (as mount takes it: "16m") on `folder`, made when missing.
    explicit SmallDisk(std::filesystem::path folder, const std::string& size = "16m");
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }

    // Writes a file until the disk takes no more, then gives `left_kib` back.
    void fill(std::uintmax_t left_kib = 0);
    // Removes what fill() wrote.
    void free_room();
    // The kibibytes free, as the file system counts them.
    std::uintmax_t free_kib() const;

  private:
    std::filesystem::path folder_;
};

}  // namespace velmora::testing
