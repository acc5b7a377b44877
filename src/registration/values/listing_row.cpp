/*
 * Implements the listing row. A result row is packed into a PackedValues block when the builder
 * accepts every value, and is otherwise held as Variants. Reads go to packed_, then cells_, then
 * fall back to empty text or Empty. cell() unpacks the row for writing. A thread-local counter
 * grows on row construction, on copies, moves and writes of listed rows, and on listed(), so
 * callers can compare changes() readings to see whether any row moved.
 */
#include "registration/values/listing_row.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace velmora {

namespace {

// The counter only grows, so two equal readings on one thread mean no row of that thread was made
// or written between them.
std::uint64_t& change_count() {
    thread_local std::uint64_t n = 0;
    return n;
}

}  // namespace

Saraso_eilute::Saraso_eilute() : counted_(false) {}

Saraso_eilute::Saraso_eilute(std::vector<Variant>&& result_row, std::size_t result_columns) {
    PackedValues::Builder cells;
    // Column 0 goes in first as Empty, so result value i lands at builder index i + 1.
    cells.add(Variant());
    for (const Variant& v : result_row)
        if (!cells.add(v)) break;
    // Every value packed only when the builder holds them all plus column 0: five result values
    // must give size 6.
    if (cells.size() == result_row.size() + 1) {
        *this = Saraso_eilute(cells, result_columns);
        return;
    }
    // An object reference does not pack: the row keeps the values themselves.
    ++change_count();
    // At most 30 columns: 35 values of 35 columns keep 30, while 3 values of 8 columns keep 8.
    const std::size_t columns = std::min(std::max(result_row.size(), result_columns), kStulpeliai - 1);
    result_columns_ = static_cast<std::uint8_t>(columns);
    std::size_t kept = std::min(result_row.size(), columns);
    while (kept > 0 && result_row[kept - 1].is_empty_text()) --kept;
    result_row.resize(kept);
    // An Empty is inserted at the front as column 0, so cells_[c] is column c.
    result_row.emplace(result_row.begin());
    cells_ = std::move(result_row);
}

Saraso_eilute::Saraso_eilute(const PackedValues::Builder& cells, std::size_t result_columns,
                             PackedValues block)
    : packed_(std::move(block)) {
    ++change_count();
    const std::size_t values = cells.size() > 0 ? cells.size() - 1 : 0;
    const std::size_t columns = std::min(std::max(values, result_columns), kStulpeliai - 1);
    result_columns_ = static_cast<std::uint8_t>(columns);
    std::size_t kept = std::min(values, columns);
    while (kept > 0 && cells.type(kept) == Variant::Type::String && cells.bytes(kept).empty()) --kept;
    cells.make_in(packed_, kept + 1);
}

Saraso_eilute::Saraso_eilute(const Saraso_eilute& other)
    : packed_(other.packed_),
      cells_(other.cells_),
      result_columns_(other.result_columns_),
      counted_(other.counted_) {
    // A copy of an unlisted row (default-constructed) counts nothing.
    if (counted_) ++change_count();
}

Saraso_eilute::Saraso_eilute(Saraso_eilute&& other) noexcept
    : packed_(std::move(other.packed_)),
      cells_(std::move(other.cells_)),
      result_columns_(other.result_columns_),
      counted_(other.counted_) {
    if (counted_) ++change_count();
}

// A listed row stays one whatever it is given: its change always counts.
Saraso_eilute& Saraso_eilute::operator=(const Saraso_eilute& other) {
    // Once either side is listed the target stays listed, so assigning an unlisted row over a
    // listed one still counts.
    counted_ = counted_ || other.counted_;
    if (counted_) ++change_count();
    packed_ = other.packed_;
    cells_ = other.cells_;
    result_columns_ = other.result_columns_;
    return *this;
}

Saraso_eilute& Saraso_eilute::operator=(Saraso_eilute&& other) noexcept {
    counted_ = counted_ || other.counted_;
    if (counted_) ++change_count();
    packed_ = std::move(other.packed_);
    cells_ = std::move(other.cells_);
    result_columns_ = other.result_columns_;
    return *this;
}

Saraso_eilute::~Saraso_eilute() = default;

void Saraso_eilute::unpack() {
    if (packed_.size() == 0) return;
    std::vector<Variant> cells;
    cells.reserve(packed_.size());
    for (std::size_t c = 0; c < packed_.size(); ++c) cells.push_back(packed_.value(c));
    cells_ = std::move(cells);
    packed_ = PackedValues();
}

std::size_t Saraso_eilute::kept_cells() const {
    return packed_.size() + cells_.size();
}

std::size_t Saraso_eilute::held_bytes() const {
    // String bytes are added only beyond an empty std::string's in-object capacity, plus one for
    // the terminator.
    std::size_t bytes = packed_.held_bytes() + cells_.capacity() * sizeof(Variant);
    for (const Variant& v : cells_)
        if (v.type() == Variant::Type::String && v.string_ref().capacity() > std::string().capacity())
            bytes += v.string_ref().capacity() + 1;
    return bytes;
}

Variant Saraso_eilute::operator[](std::size_t column) const {
    if (column < packed_.size()) return packed_.value(column);
    if (column < cells_.size()) return cells_[column];
    // For a row with 8 result columns and 3 kept cells, column 5 reads "" and column 9 reads
    // Empty.
    return column >= 1 && column <= result_columns_ ? Variant(std::string()) : Variant();
}

std::optional<std::string_view> Saraso_eilute::text_of(std::size_t column) const {
    if (column < packed_.size()) {
        if (packed_.type(column) != Variant::Type::String) return std::nullopt;
        // The view points into the packed block, and cell() replaces that block when it unpacks.
        return packed_.bytes(column);
    }
    if (column < cells_.size()) {
        if (cells_[column].type() != Variant::Type::String) return std::nullopt;
        return std::string_view(cells_[column].string_ref());
    }
    if (column >= 1 && column <= result_columns_) return std::string_view();
    return std::nullopt;
}

Variant Saraso_eilute::at(std::size_t column) const {
    if (column >= kStulpeliai)
        throw std::out_of_range("no column " + std::to_string(column) + " in a listing row");
    return (*this)[column];
}

Variant& Saraso_eilute::cell(std::size_t column) {
    if (column >= kStulpeliai)
        throw std::out_of_range("no column " + std::to_string(column) + " in a listing row");
    // The change is counted before anything moves, even when the caller then writes the same
    // value.
    if (counted_) ++change_count();
    unpack();
    while (cells_.size() <= column) cells_.push_back((*this)[cells_.size()]);
    return cells_[column];
}

std::uint64_t Saraso_eilute::changes() {
    return change_count();
}

void Saraso_eilute::listed() {
    // A saved new record counts once here even before any write.
    counted_ = true;
    ++change_count();
}

}  // namespace velmora
