#pragma once
// One row of the registration window's listing buffer: columns 0 to 30,
// column c holding column c - 1 of the listing's result. A row made from a
// result row takes that row's own values (moved, never copied) and keeps them
// only up to the last one that is not the empty text, so that a large year is
// held once and at about half the size of 31 values a row. A column past the
// kept ones reads as the empty text when the result had it and as Empty
// otherwise, as a row of 31 values would hold.
//
// Cells are read with [] and written only through cell(), which counts the
// change: what the listing derives from the whole buffer (its sort order) is
// built again only after the buffer changed.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/com/variant.h"

namespace velmora {

class Saraso_eilute {
  public:
    static constexpr std::size_t kStulpeliai = 31;

    Saraso_eilute();
    // The result's columns 0, 1... as columns 1, 2...; at most 30 are kept.
    // The result has `result_columns` columns; the row's values may end
    // before them, the rest holding the empty text.
    Saraso_eilute(std::vector<Variant>&& result_row, std::size_t result_columns);
    Saraso_eilute(const Saraso_eilute& other);
    Saraso_eilute(Saraso_eilute&& other) noexcept;
    Saraso_eilute& operator=(const Saraso_eilute& other);
    Saraso_eilute& operator=(Saraso_eilute&& other) noexcept;

    const Variant& operator[](std::size_t column) const;
    // As [], but a column past 30 throws std::out_of_range.
    const Variant& at(std::size_t column) const;
    // The cell to write; a column past 30 throws std::out_of_range.
    Variant& cell(std::size_t column);
    static constexpr std::size_t size() { return kStulpeliai; }

    // The cells the row holds (the memory it takes), column 0 included.
    std::size_t kept_cells() const { return cells_.size(); }
    // How many times any row of this thread was made or written: unchanged
    // means every buffer row reads as it did.
    static std::uint64_t changes();

  private:
    std::vector<Variant> cells_;       // cells_[c] is column c
    std::uint8_t result_columns_ = 0;  // columns 1 to this came from a result
};

}  // namespace velmora
