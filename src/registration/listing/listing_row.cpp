/*
 * Keeps a listing row as a vector indexed by column, with column 0 a default Variant in front of
 * the result's moved values. Reads past the stored cells fall back to shared constants. Every
 * make, copy, move, assignment or cell() call bumps a per-thread counter that changes() reports.
 */
#include "registration/listing/listing_row.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace velmora {

namespace {

std::uint64_t& change_count() {
    thread_local std::uint64_t n = 0;
    return n;
}

const Variant kEmpty;
const Variant kEmptyText{std::string()};

}  // namespace

Saraso_eilute::Saraso_eilute() {
    ++change_count();
}

Saraso_eilute::Saraso_eilute(std::vector<Variant>&& result_row, std::size_t result_columns) {
    ++change_count();
    // Capped at 30 and never below the values read: 3 values with result_columns 2 give 3, and 5
    // values with 40 give 30.
    const std::size_t columns = std::min(std::max(result_row.size(), result_columns), kStulpeliai - 1);
    result_columns_ = static_cast<std::uint8_t>(columns);
    std::size_t kept = std::min(result_row.size(), columns);
    while (kept > 0 && result_row[kept - 1].is_empty_text()) --kept;
    // Trailing empty texts are dropped: ("a", "", "") keeps 1 value, and columns 2 and 3 still
    // read as the empty text through [].
    result_row.resize(kept);
    // A row read with room for column 0 is taken as it is: no second
    // allocation, and the result's memory becomes the buffer's.
    if (result_row.capacity() >= kept + 1 && result_row.capacity() <= kept + 2) {
        // The insert shifts the values within the existing capacity, so nothing is reallocated; a
        // larger capacity takes the path below, which reserves exactly kept + 1.
        result_row.emplace(result_row.begin());
        cells_ = std::move(result_row);
        return;
    }
    cells_.reserve(kept + 1);
    cells_.emplace_back();
    for (std::size_t c = 0; c < kept; ++c) cells_.push_back(std::move(result_row[c]));
}

Saraso_eilute::Saraso_eilute(const Saraso_eilute& other)
    : cells_(other.cells_), result_columns_(other.result_columns_) {
    ++change_count();
}

Saraso_eilute::Saraso_eilute(Saraso_eilute&& other) noexcept
    : cells_(std::move(other.cells_)), result_columns_(other.result_columns_) {
    ++change_count();
}

Saraso_eilute& Saraso_eilute::operator=(const Saraso_eilute& other) {
    ++change_count();
    cells_ = other.cells_;
    result_columns_ = other.result_columns_;
    return *this;
}

Saraso_eilute& Saraso_eilute::operator=(Saraso_eilute&& other) noexcept {
    ++change_count();
    cells_ = std::move(other.cells_);
    result_columns_ = other.result_columns_;
    return *this;
}

const Variant& Saraso_eilute::operator[](std::size_t column) const {
    if (column < cells_.size()) return cells_[column];
    // With result_columns_ 5 and 3 stored cells, column 4 reads the empty text, while column 7 and
    // an unstored column 0 read Empty.
    return column >= 1 && column <= result_columns_ ? kEmptyText : kEmpty;
}

const Variant& Saraso_eilute::at(std::size_t column) const {
    if (column >= kStulpeliai)
        throw std::out_of_range("no column " + std::to_string(column) + " in a listing row");
    return (*this)[column];
}

Variant& Saraso_eilute::cell(std::size_t column) {
    if (column >= kStulpeliai)
        throw std::out_of_range("no column " + std::to_string(column) + " in a listing row");
    ++change_count();
    while (cells_.size() <= column) cells_.push_back((*this)[cells_.size()]);
    return cells_[column];
}

std::uint64_t Saraso_eilute::changes() {
    return change_count();
}

}  // namespace velmora
