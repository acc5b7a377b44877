/*
 * Stores the elements in blocks_, with starts_ holding each block's first position and size_ the
 * total, and every change updates all three together, so starts_ stays sorted, begins at 0 and
 * matches the blocks' sizes. Appends fill the last block up to kBlock before opening a new one,
 * while inserts grow a block in place, splitting it past 2*kBlock. A block that empties is
 * dropped, so no block is ever empty. Iterators hold a position and cache the block they last
 * read.
 */
#pragma once
// A long sequence that takes an element in or out in the middle without
// moving the rest: it is held in blocks of a few thousand elements, so one
// insert into an order of a million moves a block's worth, not half of it.
// Reading by position finds the block by a binary search over the blocks'
// starts; an iterator walks block by block, finding a block again only when
// it steps out of the one it read last.

#include <algorithm>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora::memory {

template <class T>
class BlockSequence {
  public:
    // A block is split in two when it grows past twice this.
    static constexpr std::size_t kBlock = 4096;

    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;

    template <bool Const>
    class Iterator;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    BlockSequence() = default;
    BlockSequence(std::size_t count, const T& value) { assign(count, value); }
    BlockSequence(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
    template <std::input_iterator It>
    BlockSequence(It first, It last) {
        assign(first, last);
    }
    BlockSequence(const BlockSequence&) = default;
    BlockSequence& operator=(const BlockSequence&) = default;
    // A sequence moved from is left empty, its count too.
    BlockSequence(BlockSequence&& other) noexcept
        : blocks_(std::move(other.blocks_)), starts_(std::move(other.starts_)), size_(other.size_) {
        // size_ was copied, not moved, so without this clear the source would report elements its
        // emptied vectors no longer hold.
        other.clear();
    }
    BlockSequence& operator=(BlockSequence&& other) noexcept {
        // Without this check, moving a sequence onto itself would end in clear() and lose every
        // element.
        if (this == &other) return *this;
        blocks_ = std::move(other.blocks_);
        starts_ = std::move(other.starts_);
        size_ = other.size_;
        other.clear();
        return *this;
    }
    BlockSequence& operator=(std::initializer_list<T> values) {
        assign(values.begin(), values.end());
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    const T& operator[](std::size_t i) const {
        const auto [b, offset] = locate(i);
        return blocks_[b][offset];
    }
    T& operator[](std::size_t i) {
        const auto [b, offset] = locate(i);
        return blocks_[b][offset];
    }
    const T& front() const { return blocks_.front().front(); }
    const T& back() const { return blocks_.back().back(); }

    void clear() {
        blocks_.clear();
        starts_.clear();
        size_ = 0;
    }
    template <std::input_iterator It>
    void assign(It first, It last) {
        clear();
        // A contiguous range goes in as one append, a block's room per step, instead of one
        // push_back per element.
        if constexpr (std::contiguous_iterator<It>)
            append(std::to_address(first), static_cast<std::size_t>(last - first));
        else
            for (; first != last; ++first) push_back(*first);
    }
    // A run of elements put at the end, a block's room at a time.
    void append(const T* values, std::size_t count) {
        while (count > 0) {
            if (blocks_.empty() || blocks_.back().size() >= kBlock) {
                starts_.push_back(size_);
                blocks_.emplace_back().reserve(kBlock);
            }
            std::vector<T>& last = blocks_.back();
            // The room left in the last block, never more than kBlock: with 4000 held and 300 to
            // add, 96 go here and the remaining 204 start a new block on the next pass.
            const std::size_t taken = std::min(count, kBlock - std::min(kBlock, last.size()));
            last.insert(last.end(), values, values + taken);
            values += taken;
            count -= taken;
            size_ += taken;
        }
    }
    // f(const T* values, std::size_t count) for each block, first to last.
    template <class F>
    void for_each_block(F f) const {
        // Lets a caller handle each block as a plain array, with no position lookups.
        for (const std::vector<T>& block : blocks_) f(block.data(), block.size());
    }
    void assign(std::size_t count, const T& value) {
        clear();
        resize(count, value);
    }
    void push_back(const T& value) { append(&value, 1); }
    // Grows or shrinks at the end.
    void resize(std::size_t count, const T& value = T{}) {
        // Shrinking cuts from the end. For 4096+904 cut to 4000, the 904-element block empties and
        // is dropped, then 96 come off the first block.
        while (size_ > count) {
            std::vector<T>& last = blocks_.back();
            const std::size_t cut = std::min(last.size(), size_ - count);
            last.resize(last.size() - cut);
            size_ -= cut;
            if (last.empty()) drop_block(blocks_.size() - 1);
        }
        for (; size_ < count;) {
            // Growth goes in runs of at most kBlock copies, so the temporary vector never holds
            // more than one block's worth.
            const std::vector<T> run(std::min<std::size_t>(count - size_, kBlock), value);
            append(run.data(), run.size());
        }
    }
    // `value` put in at position `at` (0..size()).
    void insert(std::size_t at, const T& value) {
        // Any position at or past the end appends, which also covers an empty sequence, where
        // locate would find no block.
        if (at >= size_) return push_back(value);
        const auto [b, offset] = locate(at);
        std::vector<T>& block = blocks_[b];
        block.insert(block.begin() + static_cast<difference_type>(offset), value);
        // Only the blocks after b start one later; b's own start is unchanged.
        shift_starts(b, true);
        ++size_;
        // Inserts can grow a block past kBlock, since only append keeps to that size; at 8193
        // elements it is split into 4096 and 4097.
        if (block.size() > 2 * kBlock) split(b);
    }
    void erase(std::size_t at) {
        const auto [b, offset] = locate(at);
        std::vector<T>& block = blocks_[b];
        block.erase(block.begin() + static_cast<difference_type>(offset));
        shift_starts(b, false);
        --size_;
        // Keeps every block non-empty, so no two starts are equal and locate always lands on the
        // block holding the position.
        if (block.empty()) drop_block(b);
    }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, size_); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size_); }

    friend bool operator==(const BlockSequence& a, const BlockSequence& b) {
        // Compares elements in order, so two sequences with equal elements but different block
        // boundaries are equal.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

    template <bool Const>
    class Iterator {
        using Sequence = std::conditional_t<Const, const BlockSequence, BlockSequence>;

      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const T*, T*>;
        using reference = std::conditional_t<Const, const T&, T&>;

        Iterator() = default;
        Iterator(Sequence* sequence, std::size_t position) : sequence_(sequence), position_(position) {}
        // The const iterator built here starts without a cached block and finds one on its first
        // dereference.
        operator Iterator<true>() const { return Iterator<true>(sequence_, position_); }

        reference operator*() const {
            // A fresh iterator has first_ and last_ at 0, so its first dereference always looks up
            // a block. Later reads inside the cached range skip the search.
            if (position_ < first_ || position_ >= last_) find_block();
            return (*block_)[position_ - first_];
        }
        pointer operator->() const { return &**this; }
        reference operator[](difference_type n) const { return *(*this + n); }

        Iterator& operator++() { return *this += 1; }
        Iterator operator++(int) { return std::exchange(*this, *this + 1); }
        Iterator& operator--() { return *this -= 1; }
        Iterator operator--(int) { return std::exchange(*this, *this - 1); }
        Iterator& operator+=(difference_type n) {
            // Moving only changes the position; the block is found lazily, when the iterator is
            // next dereferenced.
            position_ = static_cast<std::size_t>(static_cast<difference_type>(position_) + n);
            return *this;
        }
        Iterator& operator-=(difference_type n) { return *this += -n; }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return static_cast<difference_type>(a.position_) - static_cast<difference_type>(b.position_);
        }
        // Iterators compare by position alone.
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.position_ == b.position_; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.position_ <=> b.position_; }

        std::size_t position() const { return position_; }

      private:
        void find_block() const {
            const auto [b, offset] = sequence_->locate(position_);
            block_ = &sequence_->blocks_[b];
            // The block's first position is the position minus its offset, e.g. 5000 at offset 904
            // gives 4096.
            first_ = position_ - offset;
            last_ = first_ + block_->size();
        }

        Sequence* sequence_ = nullptr;
        std::size_t position_ = 0;
        // The block read last and the positions it holds: [first_, last_).
        mutable std::conditional_t<Const, const std::vector<T>, std::vector<T>>* block_ = nullptr;
        mutable std::size_t first_ = 0;
        mutable std::size_t last_ = 0;
    };

  private:
    // The block holding position i (< size()) and the offset in it.
    std::pair<std::size_t, std::size_t> locate(std::size_t i) const {
        // The first start greater than i belongs to the block after the one holding i. With starts
        // {0, 4096, 8192} and i = 5000, this finds 8192 at index 2, so b is 1 and the offset is
        // 904.
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), i);
        const auto b = static_cast<std::size_t>(after - starts_.begin()) - 1;
        return {b, i - starts_[b]};
    }
    void shift_starts(std::size_t b, bool up) {
        // Runs over every later block, so one insert or erase costs the number of blocks as well
        // as the shift inside its own block.
        for (std::size_t k = b + 1; k < starts_.size(); ++k) up ? ++starts_[k] : --starts_[k];
    }
    void split(std::size_t b) {
        std::vector<T>& block = blocks_[b];
        // The first half stays in place and the rest moves to a new block right after it, whose
        // start is starts_[b] + half.
        const std::size_t half = block.size() / 2;
        std::vector<T> second(block.begin() + static_cast<difference_type>(half), block.end());
        second.reserve(2 * kBlock);
        block.resize(half);
        const std::size_t start = starts_[b] + half;
        blocks_.insert(blocks_.begin() + static_cast<difference_type>(b + 1), std::move(second));
        starts_.insert(starts_.begin() + static_cast<difference_type>(b + 1), start);
    }
    void drop_block(std::size_t b) {
        // blocks_ and starts_ lose the same index together, keeping them the same length.
        blocks_.erase(blocks_.begin() + static_cast<difference_type>(b));
        starts_.erase(starts_.begin() + static_cast<difference_type>(b));
    }

    std::vector<std::vector<T>> blocks_;
    std::vector<std::size_t> starts_;  // the position of each block's first element
    std::size_t size_ = 0;
};

}  // namespace velmora::memory
