#pragma once
// Memory for one large block of bytes made at once and read a few times (a
// year's sort keys): mapped on its own with the kernel asked for huge pages,
// so that writing tens of megabytes into it the first time takes tens of page
// faults, not tens of thousands. Its bytes are not set when it is made.

#include <cstddef>

namespace velmora::memory {

class LargeBlock {
  public:
    LargeBlock() = default;
    LargeBlock(const LargeBlock&) = delete;
    LargeBlock& operator=(const LargeBlock&) = delete;
    LargeBlock(LargeBlock&& other) noexcept;
    LargeBlock& operator=(LargeBlock&& other) noexcept;
    ~LargeBlock();

    char* data() { return data_; }
    const char* data() const { return data_; }
    std::size_t capacity() const { return capacity_; }
    // Room for at least `bytes`, the first `kept` of them as they were.
    void reserve(std::size_t bytes, std::size_t kept);

  private:
    void release();

    char* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t mapped_ = 0;  // the whole mapping, from data_
};

}  // namespace velmora::memory
