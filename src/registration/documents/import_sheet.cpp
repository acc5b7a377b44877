/*
 * Reads data rows from one sheet of a saved workbook, addressing each cell by its data-row number
 * and column offset from a start cell. The constructor picks the sheet and start cell; `reread`
 * reopens the file later but keeps both. `value` and `text` return an empty result for cells
 * outside the grid or without a usable value, and record those cells until `take_unreadable`
 * collects them. `filled`, `unreadable` and `count_rows` only inspect cells and record nothing.
 */
#include "registration/documents/import_sheet.h"

#include <utility>

#include "platform/log/log.h"

namespace velmora::import {

namespace {

// Largest row and column a sheet can address; cells beyond them read as empty.
constexpr int kMax_row = 1048576, kMax_column = 16384;

bool in_sheet(office::CellRef cell) {
    return cell.row >= 1 && cell.row <= kMax_row && cell.column >= 1 && cell.column <= kMax_column;
}

bool is_visible_worksheet(const office::SheetInfo& s) {
    return s.kind == office::SheetKind::Worksheet && s.visibility == office::SheetVisibility::Visible;
}

}  // namespace

ImportSheet::ImportSheet(std::filesystem::path file) : file_(std::move(file)) {
    book_.emplace(office::Workbook::open(file_));
    const auto sheets = book_->sheets();
    // The sheet the workbook was saved on, else its first visible worksheet.
    int chosen = book_->active_sheet();
    // `active_sheet` is 1-based; a value out of range, or a hidden sheet or non-worksheet, falls
    // back to the scan below.
    if (chosen < 1 || chosen > static_cast<int>(sheets.size()) ||
        !is_visible_worksheet(sheets[static_cast<std::size_t>(chosen - 1)])) {
        chosen = 0;
        // The scan stops at the first visible worksheet and stores its 1-based index.
        for (std::size_t i = 0; i < sheets.size() && chosen == 0; ++i)
            if (is_visible_worksheet(sheets[i])) chosen = static_cast<int>(i + 1);
    }
    if (chosen == 0)
        throw office::Error(office::Error::Kind::NotFound,
                            "\"" + file_.string() + "\" has no visible worksheet");
    sheet_ = chosen;
    // Without a saved active cell, `start_` keeps its default of row 3, column 1.
    if (auto cell = book_->active_cell(sheet_)) start_ = *cell;
}

bool ImportSheet::reread() {
    try {
        book_.emplace(office::Workbook::open(file_));
        // Only the sheet count is checked, so a sheet that is now hidden still passes.
        return sheet_ <= static_cast<int>(book_->sheets().size());
    } catch (const office::Error& e) {
        log::warning("import: " + std::string(e.what()));
        return false;
    }
}

std::optional<UnreadableCell> ImportSheet::without_value(office::CellRef cell) const {
    // A formula without a stored value is reported before any error value.
    if (book_->formula_without_value(sheet_, cell)) return UnreadableCell{cell, UnreadableCell::Why::Formula};
    if (auto error = book_->error_value(sheet_, cell))
        return UnreadableCell{cell, UnreadableCell::Why::Error, std::move(*error)};
    return std::nullopt;
}

bool ImportSheet::without_value_kept(office::CellRef cell) {
    auto kept = without_value(cell);
    if (!kept) return false;
    unreadable_.push_back(std::move(*kept));
    return true;
}

void ImportSheet::damaged_kept(office::CellRef cell, const office::Error& e) {
    log::warning("import: " + std::string(e.what()));
    unreadable_.push_back({cell});
}

Variant ImportSheet::value(int r, int offset) {
    const office::CellRef cell{row(r), column(offset)};
    if (!in_sheet(cell)) return {};
    try {
        // Each read of an unreadable cell records it again, so reading the same cell twice records
        // it twice.
        return without_value_kept(cell) ? Variant{} : book_->value(sheet_, cell);
    } catch (const office::Error& e) {
        damaged_kept(cell, e);
        return {};
    }
}

std::string ImportSheet::text(int r, int offset) {
    const office::CellRef cell{row(r), column(offset)};
    if (!in_sheet(cell)) return "";
    try {
        return without_value_kept(cell) ? "" : book_->text(sheet_, cell);
    } catch (const office::Error& e) {
        damaged_kept(cell, e);
        return "";
    }
}

std::vector<UnreadableCell> ImportSheet::take_unreadable() {
    return std::exchange(unreadable_, {});
}

std::optional<UnreadableCell> ImportSheet::unreadable(int r, int offset) const {
    const office::CellRef cell{row(r), column(offset)};
    if (!in_sheet(cell)) return std::nullopt;
    try {
        if (auto kept = without_value(cell)) return kept;
        // The value is read only to see whether it throws; the result is discarded.
        book_->value(sheet_, cell);
        return std::nullopt;
    } catch (const office::Error&) {
        return UnreadableCell{cell};
    }
}

bool ImportSheet::filled(int r, int offset) const {
    const office::CellRef cell{row(r), column(offset)};
    if (!in_sheet(cell)) return false;
    try {
        // A formula without a value has empty text but still counts as filled.
        return book_->formula_without_value(sheet_, cell) || !book_->text(sheet_, cell).empty();
    } catch (const office::Error&) {
        return true;  // a damaged cell is no empty one
    }
}

int ImportSheet::count_rows(int key_offset) const {
    int n = 0;
    while (row(n) <= kMax_row && filled(n, key_offset)) ++n;
    return n;
}

}  // namespace velmora::import
