#include "registration/documents/import_sheet.h"

#include "platform/log/log.h"

namespace velmora::import {

namespace {

constexpr int kMax_row = 1048576;

bool is_visible_worksheet(const office::SheetInfo& s) {
    return s.kind == office::SheetKind::Worksheet && s.visibility == office::SheetVisibility::Visible;
}

}  // namespace

ImportSheet::ImportSheet(std::filesystem::path file) : file_(std::move(file)) {
    book_.emplace(office::Workbook::open(file_));
    const auto sheets = book_->sheets();
    // The sheet the workbook was saved on, else its first visible worksheet.
    int chosen = book_->active_sheet();
    if (chosen < 1 || chosen > static_cast<int>(sheets.size()) ||
        !is_visible_worksheet(sheets[static_cast<std::size_t>(chosen - 1)])) {
        chosen = 0;
        for (std::size_t i = 0; i < sheets.size() && chosen == 0; ++i)
            if (is_visible_worksheet(sheets[i])) chosen = static_cast<int>(i + 1);
    }
    if (chosen == 0)
        throw office::Error(office::Error::Kind::NotFound,
                            "\"" + file_.string() + "\" has no visible worksheet");
    sheet_ = chosen;
    if (auto cell = book_->active_cell(sheet_)) start_ = *cell;
}

bool ImportSheet::reread() {
    try {
        book_.emplace(office::Workbook::open(file_));
        return sheet_ <= static_cast<int>(book_->sheets().size());
    } catch (const office::Error& e) {
        log::warning("import: " + std::string(e.what()));
        return false;
    }
}

Variant ImportSheet::value(int r, int offset) const {
    const int row_ = row(r), col = column(offset);
    if (row_ < 1 || row_ > kMax_row || col < 1 || col > 16384) return {};
    try {
        return book_->value(sheet_, {row_, col});
    } catch (const office::Error& e) {
        log::warning("import: " + std::string(e.what()));
        return {};
    }
}

std::string ImportSheet::text(int r, int offset) const {
    const int row_ = row(r), col = column(offset);
    if (row_ < 1 || row_ > kMax_row || col < 1 || col > 16384) return "";
    try {
        return book_->text(sheet_, {row_, col});
    } catch (const office::Error& e) {
        log::warning("import: " + std::string(e.what()));
        return "";
    }
}

int ImportSheet::count_rows(int key_offset) const {
    int n = 0;
    while (row(n) <= kMax_row && !text(n, key_offset).empty()) ++n;
    return n;
}

}  // namespace velmora::import
