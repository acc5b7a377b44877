#include "registration/values/sort_key_block.h"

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

constexpr std::uint32_t kGoesOn = UINT32_MAX;

// The keys whose sizes judge the room for the rest, and the margin over them.
constexpr std::size_t kSampleKeys = 256;
constexpr std::size_t kMarginEighths = 10;

// A year's keys grown by doubling from nothing were copied and their fresh
// pages touched about three times over (most of a column click at 10^5):
// once a few keys are made, the block takes room for all the rows (the room
// clear() made for their ends) at their average size and a margin, so it is
// rarely moved again.
std::size_t room_for(std::size_t used, std::size_t need, std::size_t made, std::size_t rows) {
    // Keys longer than judged grow it by half at a time, not by a key.
    if (made >= kSampleKeys && rows > made)
        return std::max(need * 3 / 2, used / made * rows * kMarginEighths / 8 + (need - used));
    return 2 * need;
}

}  // namespace

// Sixteen bytes of a key, from the depth its run of keys agrees to, as two
// numbers, and where the key ends if it ends within them. Most comparisons
// end there without reading the block; keys that agree on them too (titles
// that begin alike: "Dėl ... Nr. ") are ordered by their next sixteen bytes,
// run by run, so that each key's bytes are read in turn, not at random.
struct SortKeyBlock::Entry {
    std::uint64_t head;
    std::uint64_t next;
    std::uint32_t ends;  // the key's length if it ends within the sixteen bytes, else kGoesOn
    std::uint32_t row;
};
void SortKeyBlock::clear(std::size_t rows) {
    used_ = 0;
    ends_.clear();
    ends_.reserve(rows);
}

// The keys are written straight into the block: a key appended to a string
// set its bytes twice, and growing it touched fresh pages one by one.
void SortKeyBlock::add(std::string_view key_text) {
    const std::size_t most = text::most_collation_bytes(key_text.size());
    if (bytes_.capacity() - used_ < most)
        bytes_.reserve(room_for(used_, used_ + most, ends_.size(), ends_.capacity()), used_);
    used_ += text::write_collation_bytes(key_text, bytes_.data() + used_);
    ends_.push_back(static_cast<std::uint32_t>(used_));
}

std::string_view SortKeyBlock::key(std::size_t row) const {
    const std::uint32_t from = row == 0 ? 0 : ends_[row - 1];
    return std::string_view(bytes_.data() + from, ends_[row] - from);
}

std::vector<std::uint32_t> SortKeyBlock::order(bool descending) const {
    std::vector<Entry> entries(size());
    for (std::size_t r = 0; r < entries.size(); ++r) entries[r].row = static_cast<std::uint32_t>(r);
    sort_from(entries.data(), entries.data() + entries.size(), 0, descending);
    std::vector<std::uint32_t> rows(entries.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = entries[i].row;
    return rows;
}

// Keys that agree on their first `depth` bytes, ordered by what follows: a
// key that ends first stands first (its bytes are the other's beginning),
// keys alike to their end by row in both directions.
void SortKeyBlock::sort_from(Entry* first, Entry* last, std::size_t depth, bool descending) const {
    for (Entry* e = first; e != last; ++e) {
        const std::string_view k = key(e->row);
        e->head = word_of(k, depth);
        e->next = word_of(k, depth + 8);
        e->ends = k.size() <= depth + kHead ? static_cast<std::uint32_t>(k.size()) : kGoesOn;
    }
    const auto same = [](const Entry& a, const Entry& b) {
        return a.head == b.head && a.next == b.next && a.ends == b.ends;
    };
    std::sort(first, last, [&](const Entry& a, const Entry& b) {
        if (!same(a, b)) {
            const bool less = a.head != b.head   ? a.head < b.head
                              : a.next != b.next ? a.next < b.next
                                                 : a.ends < b.ends;
            return descending ? !less : less;
        }
        return a.row < b.row;
    });
    for (Entry* run = first; run != last;) {
        Entry* end = run + 1;
        while (end != last && same(*run, *end)) ++end;
        if (run->ends == kGoesOn && end - run > 1) sort_from(run, end, depth + kHead, descending);
        run = end;
    }
}

bool SortKeyBlock::in_order(bool descending) const {
    for (std::size_t r = 1; r < size(); ++r) {
        const int c = key(r - 1).compare(key(r));
        if (descending ? c < 0 : c > 0) return false;
    }
    return true;
}

}  // namespace velmora::registration
