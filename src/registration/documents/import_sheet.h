#pragma once
// The workbook an import reads: the data sheet, the start cell and the cells
// of a data row by their offset from it. The user chooses the sheet and the
// first cell of the first data row in a spreadsheet program and saves the
// workbook; the import reads that saved view. A workbook saved without a
// selection starts at A3, as the import has always proposed.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/variant.h"
#include "platform/office/workbook.h"

namespace velmora::import {

// The user ended the import in the date prompt.
struct Cancelled {};

// A cell that holds something the import cannot read: a formula whose value
// the file does not hold, an error value ("#REF!", a broken formula's result)
// that no slot may take as its text, or a cell of a damaged workbook (the
// text it refers to is missing).
struct UnreadableCell {
    enum class Why { Damaged, Formula, Error };
    office::CellRef cell;
    Why why = Why::Damaged;
    std::string error = {};  // Error: the value, as the spreadsheet shows it
};

class ImportSheet {
  public:
    // Reads the file; throws office::Error when it cannot be read or holds no worksheet.
    explicit ImportSheet(std::filesystem::path file);

    // Reads the file again (the user corrected a cell and saved), keeping the
    // sheet and start cell; false when it can no longer be read.
    bool reread();

    // A cell of data row `r` (from 0) at `offset` columns right of the start
    // column; an unreadable cell is Empty, and kept for take_unreadable.
    Variant value(int r, int offset);
    std::string text(int r, int offset);
    // The unreadable cells value and text met since the last call, in turn.
    std::vector<UnreadableCell> take_unreadable();
    // Whether the cell holds anything, readable or not; nothing is kept.
    bool filled(int r, int offset) const;
    // The cell when it is unreadable; nothing is kept.
    std::optional<UnreadableCell> unreadable(int r, int offset) const;

    // The sheet's row of data row `r` and the sheet column (from 1) of an offset.
    int row(int r) const { return start_.row + r; }
    int column(int offset) const { return start_.column + offset; }

    // Consecutive rows from the start row whose cell at `key_offset` is not empty.
    int count_rows(int key_offset) const;

  private:
    // The cell when it holds a formula without its value or an error value.
    std::optional<UnreadableCell> without_value(office::CellRef cell) const;
    // Keep an unreadable cell: one without a value (true), a damaged cell.
    bool without_value_kept(office::CellRef cell);
    void damaged_kept(office::CellRef cell, const office::Error& e);

    std::filesystem::path file_;
    std::optional<office::Workbook> book_;
    int sheet_ = 1;
    office::CellRef start_{3, 1};
    std::vector<UnreadableCell> unreadable_;
};

}  // namespace velmora::import
