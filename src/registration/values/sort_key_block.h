#pragma once
// The sort keys of a whole listing in one block of memory: each row's key as
// collation bytes (platform/text/collation.h), one after another, and the
// order of the rows by them, made without an allocation per row.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/memory/large_block.h"

namespace velmora::registration {

class SortKeyBlock {
  public:
    // Forgets the keys and makes room for `rows` of them.
    void clear(std::size_t rows);
    // The key of the next row, from its text.
    void add(std::string_view key_text);
    std::size_t size() const { return ends_.size(); }
    std::string_view key(std::size_t row) const;

    // The rows (from 0) in key order; rows with equal keys keep their own
    // order in both directions, as a stable sort leaves them.
    std::vector<std::uint32_t> order(bool descending) const;
    // Whether the rows stand in that order already.
    bool in_order(bool descending) const;

  private:
    struct Entry;
    void sort_from(Entry* first, Entry* last, std::size_t depth, bool descending) const;

    memory::LargeBlock bytes_;
    std::size_t used_ = 0;             // bytes of bytes_ holding keys
    std::vector<std::uint32_t> ends_;  // where each row's key ends in bytes_
};

}  // namespace velmora::registration
