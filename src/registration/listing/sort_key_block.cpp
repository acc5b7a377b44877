#include "registration/listing/sort_key_block.h"

#include <algorithm>
#include <cstring>

#include "platform/text/collation.h"

namespace velmora::registration {

namespace {

// The key's first eight bytes as a number that compares as they do: most
// comparisons of the sort end here, without reading the block.
std::uint64_t head_of(std::string_view key) {
    unsigned char head[8] = {};
    std::memcpy(head, key.data(), std::min<std::size_t>(key.size(), 8));
    std::uint64_t n = 0;
    for (const unsigned char b : head) n = n << 8 | b;
    return n;
}

struct Entry {
    std::uint64_t head;
    std::uint32_t row;
};

}  // namespace

void SortKeyBlock::clear(std::size_t rows) {
    bytes_.clear();
    ends_.clear();
    ends_.reserve(rows);
}

void SortKeyBlock::add(std::string_view key_text) {
    text::append_collation_bytes(key_text, bytes_);
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

std::string_view SortKeyBlock::key(std::size_t row) const {
    const std::uint32_t from = row == 0 ? 0 : ends_[row - 1];
    return std::string_view(bytes_).substr(from, ends_[row] - from);
}

std::vector<std::uint32_t> SortKeyBlock::order(bool descending) const {
    std::vector<Entry> entries(size());
    for (std::size_t r = 0; r < entries.size(); ++r)
        entries[r] = {head_of(key(r)), static_cast<std::uint32_t>(r)};
    const auto before = [&](const Entry& a, const Entry& b) {
        if (a.head != b.head) return descending ? b.head < a.head : a.head < b.head;
        const int c = key(a.row).compare(key(b.row));
        if (c != 0) return descending ? c > 0 : c < 0;
        return a.row < b.row;
    };
    std::sort(entries.begin(), entries.end(), before);
    std::vector<std::uint32_t> rows(entries.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = entries[i].row;
    return rows;
}

bool SortKeyBlock::in_order(bool descending) const {
    for (std::size_t r = 1; r < size(); ++r) {
        const int c = key(r - 1).compare(key(r));
        if (descending ? c < 0 : c > 0) return false;
    }
    return true;
}

}  // namespace velmora::registration
