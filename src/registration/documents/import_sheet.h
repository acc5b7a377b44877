#pragma once
// The workbook an import reads: the data sheet, the start cell and the cells
// of a data row by their offset from it. The user chooses the sheet and the
// first cell of the first data row in a spreadsheet program and saves the
// workbook; the import reads that saved view. A workbook saved without a
// selection starts at A3, as the import has always proposed.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/com/variant.h"
#include "platform/office/workbook.h"

namespace velmora::import {

// The user ended the import in the date prompt.
struct Cancelled {};

class ImportSheet {
  public:
    // Reads the file; throws office::Error when it cannot be read or holds no worksheet.
    explicit ImportSheet(std::filesystem::path file);

    // Reads the file again (the user corrected a cell and saved), keeping the
    // sheet and start cell; false when it can no longer be read.
    bool reread();

    // A cell of data row `r` (from 0) at `offset` columns right of the start
    // column; an unreadable cell is Empty.
    Variant value(int r, int offset) const;
    std::string text(int r, int offset) const;

    // The sheet's row of data row `r` and the sheet column (from 1) of an offset.
    int row(int r) const { return start_.row + r; }
    int column(int offset) const { return start_.column + offset; }

    // Consecutive rows from the start row whose cell at `key_offset` is not empty.
    int count_rows(int key_offset) const;

  private:
    std::filesystem::path file_;
    std::optional<office::Workbook> book_;
    int sheet_ = 1;
    office::CellRef start_{3, 1};
};

}  // namespace velmora::import
