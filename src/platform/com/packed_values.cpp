/*
 * Packs a row of values into one heap block laid out as all the 32-bit end offsets, then one type
 * byte per value, then the values' bytes back to back. The Builder collects a row in three
 * growable containers, reused between rows after clear(). make or make_in copies a prefix of them
 * into a PackedValues in that layout. Value i's bytes lie between end(i - 1), or 0 for the first,
 * and end(i).
 */
#include "platform/com/packed_values.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace velmora {

namespace {

constexpr std::size_t kEndBytes = sizeof(std::uint32_t);

template <typename T>
T read_as(std::string_view bytes) {
    T v{};
    std::memcpy(&v, bytes.data(), sizeof v);
    return v;
}

}  // namespace

// The block is five bytes a value plus the payload: a text "ab" and a long take 2 * 5 + 6 = 16
// bytes.
PackedValues::PackedValues(std::size_t size, std::size_t bytes)
    : block_(std::make_unique_for_overwrite<std::uint8_t[]>(size * (kEndBytes + 1) + bytes)),
      size_(static_cast<std::uint32_t>(size)),
      room_(static_cast<std::uint32_t>(size * (kEndBytes + 1) + bytes)) {}

// Copies only held_bytes(), so spare room of the source is not carried over and the copy's room_
// equals its used length.
PackedValues::PackedValues(const PackedValues& other) : size_(other.size_), room_(0) {
    if (!other.block_) return;
    room_ = static_cast<std::uint32_t>(other.held_bytes());
    block_ = std::make_unique_for_overwrite<std::uint8_t[]>(room_);
    std::memcpy(block_.get(), other.block_.get(), room_);
}

PackedValues& PackedValues::operator=(const PackedValues& other) {
    // Copies into a temporary and moves it in, so a failed allocation leaves this object as it
    // was.
    if (this != &other) *this = PackedValues(other);
    return *this;
}

PackedValues::PackedValues(PackedValues&& other) noexcept
    : block_(std::move(other.block_)),
      size_(std::exchange(other.size_, 0)),
      room_(std::exchange(other.room_, 0)) {}

PackedValues& PackedValues::operator=(PackedValues&& other) noexcept {
    block_ = std::move(other.block_);
    size_ = std::exchange(other.size_, 0);
    room_ = std::exchange(other.room_, 0);
    return *this;
}

std::uint32_t PackedValues::end(std::size_t i) const {
    std::uint32_t e = 0;
    std::memcpy(&e, block_.get() + i * kEndBytes, kEndBytes);
    return e;
}

std::size_t PackedValues::held_bytes() const {
    // The last end is the payload's length, so the sum is the block's used part; an object with no
    // values has no block to read.
    return size_ == 0 ? 0 : size_ * (kEndBytes + 1) + end(size_ - 1u);
}

Variant::Type PackedValues::type(std::size_t i) const {
    return static_cast<Variant::Type>(block_[size_ * kEndBytes + i]);
}

std::string_view PackedValues::bytes(std::size_t i) const {
    const std::uint32_t from = i == 0 ? 0 : end(i - 1);
    const auto* data = reinterpret_cast<const char*>(block_.get() + size_ * (kEndBytes + 1) + from);
    return std::string_view(data, end(i) - from);
}

Variant PackedValues::value(std::size_t i) const {
    const std::string_view b = bytes(i);
    switch (type(i)) {
        case Variant::Type::Null:
            return Variant::null();
        case Variant::Type::Long:
            // Long, Double and Date bytes are copied out with memcpy, which needs no alignment
            // inside the block.
            return Variant(read_as<std::int32_t>(b));
        case Variant::Type::Double:
            return Variant(read_as<double>(b));
        case Variant::Type::String:
            return Variant(b);
        case Variant::Type::Bool:
            return Variant(b[0] != 0);
        case Variant::Type::Date:
            return Variant(read_as<DateTime>(b));
        default:
            // Empty has no case of its own and lands here, as does any unknown type byte, giving a
            // default Variant.
            return Variant();
    }
}

void PackedValues::Builder::clear() {
    ends_.clear();
    types_.clear();
    bytes_.clear();
}

void PackedValues::Builder::add_bytes(Variant::Type type, const void* data, std::size_t size) {
    bytes_.append(static_cast<const char*>(data), size);
    // Ends are cumulative over the whole row, so they can be copied into a block unchanged as long
    // as the first value starts at 0.
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    types_.push_back(static_cast<std::uint8_t>(type));
}

void PackedValues::Builder::add_text(std::string_view text) {
    add_bytes(Variant::Type::String, text.data(), text.size());
}

void PackedValues::Builder::add_long(std::int32_t value) {
    add_bytes(Variant::Type::Long, &value, sizeof value);
}

void PackedValues::Builder::add_double(double value) {
    add_bytes(Variant::Type::Double, &value, sizeof value);
}

void PackedValues::Builder::add_null() {
    add_bytes(Variant::Type::Null, nullptr, 0);
}

bool PackedValues::Builder::add(const Variant& value) {
    switch (value.type()) {
        case Variant::Type::Empty:
            add_bytes(Variant::Type::Empty, nullptr, 0);
            return true;
        case Variant::Type::Null:
            add_null();
            return true;
        case Variant::Type::Long:
            add_long(value.to_long());
            return true;
        case Variant::Type::Double:
            add_double(value.to_double());
            return true;
        case Variant::Type::String:
            add_text(value.string_ref());
            return true;
        case Variant::Type::Bool: {
            // A flag is stored as one byte, 1 or 0, and read back as b[0] != 0.
            const char flag = value.to_bool() ? 1 : 0;
            add_bytes(Variant::Type::Bool, &flag, 1);
            return true;
        }
        case Variant::Type::Date: {
            const DateTime date = value.to_date();
            add_bytes(Variant::Type::Date, &date, sizeof date);
            return true;
        }
        default:
            // Object references reach here and add nothing, so ends_, types_ and bytes_ keep the
            // same length.
            return false;
    }
}

void PackedValues::Builder::add_from(const PackedValues& values, std::size_t i) {
    const std::string_view b = values.bytes(i);
    add_bytes(values.type(i), b.data(), b.size());
}

std::string_view PackedValues::Builder::bytes(std::size_t i) const {
    const std::uint32_t from = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(from, ends_[i] - from);
}

PackedValues PackedValues::Builder::make(std::size_t count, std::size_t spare) const {
    const std::size_t n = std::min(count, size());
    if (n == 0) return PackedValues();
    // Since ends_ start at 0, ends_[n - 1] is exactly the payload of the first n values.
    PackedValues p(n, ends_[n - 1] + spare);
    write(p, n);
    return p;
}

void PackedValues::Builder::make_in(PackedValues& into, std::size_t count) const {
    const std::size_t n = std::min(count, size());
    // The block is reused only when room_ covers the n values; otherwise, and for n of 0, `into`
    // is replaced by a new object.
    if (n == 0 || !into.block_ || into.room_ < n * (kEndBytes + 1) + ends_[n - 1]) {
        into = make(n);
        return;
    }
    // size_ is set before writing so later reads find types and bytes at the offsets for n values,
    // not the old count.
    into.size_ = static_cast<std::uint32_t>(n);
    write(into, n);
}

void PackedValues::Builder::write(PackedValues& p, std::size_t n) const {
    const std::size_t payload = ends_[n - 1];
    std::memcpy(p.block_.get(), ends_.data(), n * kEndBytes);
    std::memcpy(p.block_.get() + n * kEndBytes, types_.data(), n);
    std::memcpy(p.block_.get() + n * (kEndBytes + 1), bytes_.data(), payload);
}

}  // namespace velmora
