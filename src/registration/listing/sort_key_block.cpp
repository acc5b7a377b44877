#include "registration/listing/sort_key_block.h"

#include <algorithm>
#include <cstring>

#include "platform/text/collation.h"

namespace velmora::registration {

namespace {

constexpr std::size_t kHead = 16;

// Eight bytes of the key from `from` as a number that compares as they do.
std::uint64_t word_of(std::string_view key, std::size_t from) {
    unsigned char bytes[8] = {};
    if (from < key.size()) std::memcpy(bytes, key.data() + from, std::min<std::size_t>(key.size() - from, 8));
    std::uint64_t n = 0;
    for (const unsigned char b : bytes) n = n << 8 | b;
    return n;
}

// The key's first sixteen bytes as two numbers: most comparisons of the sort
// end there, without reading the block, titles that begin alike ("Dėl ...")
// included.
struct Entry {
    std::uint64_t head;
    std::uint64_t next;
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
    for (std::size_t r = 0; r < entries.size(); ++r) {
        const std::string_view k = key(r);
        entries[r] = {word_of(k, 0), word_of(k, 8), static_cast<std::uint32_t>(r)};
    }
    // Past equal heads the keys are compared from where the heads end, when
    // both reach that far.
    const auto compare = [&](const Entry& a, const Entry& b) {
        if (a.head != b.head) return a.head < b.head ? -1 : 1;
        if (a.next != b.next) return a.next < b.next ? -1 : 1;
        const std::string_view x = key(a.row), y = key(b.row);
        if (x.size() >= kHead && y.size() >= kHead) return x.substr(kHead).compare(y.substr(kHead));
        return x.compare(y);
    };
    const auto before = [&](const Entry& a, const Entry& b) {
        const int c = compare(a, b);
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
