#include "platform/memory/large_block.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace velmora::memory {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t rounded_up(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

}  // namespace

LargeBlock::LargeBlock(LargeBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

LargeBlock& LargeBlock::operator=(LargeBlock&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

LargeBlock::~LargeBlock() {
    release();
}

void LargeBlock::release() {
    if (data_) munmap(data_, mapped_);
    data_ = nullptr;
    capacity_ = mapped_ = 0;
}

// A huge page serves only a range aligned to its size: the mapping is made a
// page larger and its unaligned head and tail given back.
void LargeBlock::reserve(std::size_t bytes, std::size_t kept) {
    if (bytes <= capacity_) return;
    const std::size_t size = rounded_up(bytes, kHugePage);
    const std::size_t asked = size + kHugePage;
    void* const mapping = mmap(nullptr, asked, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    char* const start = static_cast<char*>(mapping);
    char* const aligned =
        reinterpret_cast<char*>(rounded_up(reinterpret_cast<std::size_t>(start), kHugePage));
    if (aligned > start) munmap(start, static_cast<std::size_t>(aligned - start));
    const std::size_t tail = asked - static_cast<std::size_t>(aligned - start) - size;
    if (tail > 0) munmap(aligned + size, tail);
    // Advice only: without huge pages the block works as well, more slowly.
    madvise(aligned, size, MADV_HUGEPAGE);
    if (kept > 0) std::memcpy(aligned, data_, std::min(kept, capacity_));
    release();
    data_ = aligned;
    capacity_ = mapped_ = size;
}

}  // namespace velmora::memory
