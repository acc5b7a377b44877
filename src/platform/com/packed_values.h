#pragma once
// Values packed into one block of their own: a row of a large result is held
// as its texts' bytes and five bytes a value, not as a Variant (and a heap
// text) per value. Every type a database answers packs (Empty, Null, whole
// numbers, reals, texts, flags, dates); an object reference does not.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/variant.h"

namespace velmora {

class PackedValues {
  public:
    class Builder;

    PackedValues() = default;
    PackedValues(const PackedValues& other);
    PackedValues& operator=(const PackedValues& other);
    // The values moved from leave none behind.
    PackedValues(PackedValues&& other) noexcept;
    PackedValues& operator=(PackedValues&& other) noexcept;

    std::size_t size() const { return size_; }
    Variant::Type type(std::size_t i) const;
    Variant value(std::size_t i) const;
    // The bytes of value i: a text's characters, nothing for Empty and Null.
    std::string_view bytes(std::size_t i) const;
    // The block's bytes: what the values take beyond this object.
    std::size_t held_bytes() const;

  private:
    explicit PackedValues(std::size_t size, std::size_t bytes);
    std::uint32_t end(std::size_t i) const;

    // size_ ends (std::uint32_t: where each value's bytes end, the first
    // starting at 0), size_ types (Variant::Type as a byte), the bytes, and
    // any room left after them (room_ is the whole block's length).
    std::unique_ptr<std::uint8_t[]> block_;
    std::uint32_t size_ = 0;
    std::uint32_t room_ = 0;
};

// One row's values as they are read, reused from row to row.
class PackedValues::Builder {
  public:
    void clear();
    // False, adding nothing, for an object reference.
    bool add(const Variant& value);
    void add_text(std::string_view text);
    void add_long(std::int32_t value);
    void add_double(double value);
    void add_null();
    // Value i of `values` as it is.
    void add_from(const PackedValues& values, std::size_t i);
    std::size_t size() const { return types_.size(); }
    Variant::Type type(std::size_t i) const { return static_cast<Variant::Type>(types_[i]); }
    std::string_view bytes(std::size_t i) const;
    // The first `count` values (at most size()) in a block of their own,
    // with `spare` bytes of room after them.
    PackedValues make(std::size_t count, std::size_t spare = 0) const;
    // The same written over `into`'s block when they fit in it (its values
    // are gone then), else into a new block: a reader that reshapes a row
    // it was given keeps one block a row.
    void make_in(PackedValues& into, std::size_t count) const;

  private:
    void add_bytes(Variant::Type type, const void* data, std::size_t size);
    // The first n values (n ≥ 1) over p's block, which has room for them.
    void write(PackedValues& p, std::size_t n) const;

    std::vector<std::uint32_t> ends_;
    std::vector<std::uint8_t> types_;
    std::string bytes_;
};

}  // namespace velmora
