#pragma once
// One row of the registration window's listing buffer: columns 0 to 30,
// column c holding column c - 1 of the listing's result. A row made from a
// result row keeps its values only up to the last one that is not the empty
// text, packed into one block of its own: a large year is held once, as its
// texts' bytes and a few bytes a cell, not as one value object (and one heap
// text) per cell. A column past the kept ones reads as the empty text when
// the result had it and as Empty otherwise, as a row of 31 values would hold.
//
// Cells are read by value with [] and written only through cell(), which
// counts the change: what the listing derives from the whole buffer (its sort
// order) is built again only after the buffer changed. A written row holds
// its cells as values from then on (a page's few rows, an edited record).
// A row made empty (the buffer's row 0, a new record's working row) is no
// listed row yet: its writes are not counted until listed() makes it one, so
// typing a new record or unticking "Naujas" leaves the order standing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/com/packed_values.h"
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
    // The same from values gathered for the row, column 0 first, written
    // over `block` when they fit in it.
    Saraso_eilute(const PackedValues::Builder& cells, std::size_t result_columns, PackedValues block = {});
    Saraso_eilute(const Saraso_eilute& other);
    Saraso_eilute(Saraso_eilute&& other) noexcept;
    Saraso_eilute& operator=(const Saraso_eilute& other);
    Saraso_eilute& operator=(Saraso_eilute&& other) noexcept;
    ~Saraso_eilute();

    Variant operator[](std::size_t column) const;
    // As [], but a column past 30 throws std::out_of_range.
    Variant at(std::size_t column) const;
    // A text cell's characters, read in place (no value made), or nothing
    // when the cell holds no text. The view lasts until the row is written.
    std::optional<std::string_view> text_of(std::size_t column) const;
    // The cell to write; a column past 30 throws std::out_of_range.
    Variant& cell(std::size_t column);
    static constexpr std::size_t size() { return kStulpeliai; }

    // The cells the row holds, column 0 included.
    std::size_t kept_cells() const;
    // The bytes the row takes beyond its own object.
    std::size_t held_bytes() const;
    // How many times any row of this thread was made or written: unchanged
    // means every buffer row reads as it did.
    static std::uint64_t changes();
    // The row is listed from now on: its writes count (the saved new record).
    void listed();

  private:
    // The cells as values, for a write.
    void unpack();

    // A row from a result holds its cells in packed_ (cells_ empty); a
    // written one in cells_, cells_[c] being column c (packed_ empty).
    PackedValues packed_;
    std::vector<Variant> cells_;
    std::uint8_t result_columns_ = 0;  // columns 1 to this came from a result
    bool counted_ = true;              // a listed row: its changes count
};

}  // namespace velmora
