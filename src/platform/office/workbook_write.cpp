// The workbook's writer: values into cells, rows, the print area, pasted text and the saved package.

#include "platform/office/workbook.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/office/opc.h"
#include "platform/office/output.h"
#include "platform/office/sheet_values.h"
#include "platform/office/workbook_impl.h"
#include "platform/text/text.h"

namespace velmora::office {

void Workbook::set_text(int sheet, CellRef cell, std::string_view text) {
    auto c = impl_->writable_cell(sheet, cell);
    set_attribute(c, "t", "inlineStr");
    auto t = c.append_child(impl_->n("is").c_str()).append_child(impl_->n("t").c_str());
    t.append_attribute("xml:space") = "preserve";
    t.text().set(sheet::encode_escapes(text).c_str());
}

void Workbook::set_number(int sheet, CellRef cell, double number) {
    if (!std::isfinite(number))
        throw Error(Error::Kind::Argument, "A cell cannot hold " + sheet::number_text(number));
    auto c = impl_->writable_cell(sheet, cell);
    c.append_child(impl_->n("v").c_str()).text().set(sheet::number_text(number).c_str());
}

void Workbook::set_date(int sheet, CellRef cell, const DateTime& date) {
    double serial = sheet::date_to_serial(date, impl_->date1904);
    auto c = impl_->writable_cell(sheet, cell);
    int style = c.attribute("s").as_int(0);
    if (!impl_->is_date_style(style)) {
        impl_->ensure_styles();
        // A cell already in a date style keeps it. Any other cell gets a style derived from its
        // current one with a date format, with time of day when the date has one, so the serial
        // shows as a date and not as a plain number. ensure_styles runs first so that the style
        // lookups have styles to work on.
        int format = impl_->date_format_id(date.has_time());
        set_attribute(c, "s", std::to_string(impl_->derived_style(style, format, -1)));
    }
    c.append_child(impl_->n("v").c_str()).text().set(sheet::number_text(serial).c_str());
}

void Workbook::set_value(int sheet, CellRef cell, const Variant& value) {
    switch (value.type()) {
        // Empty and Null only get the cell through writable_cell and append no value child, so the
        // cell is left without a value.
        case Variant::Type::Empty:
        case Variant::Type::Null:
            impl_->writable_cell(sheet, cell);
            return;
        case Variant::Type::Long:
        case Variant::Type::Double:
            set_number(sheet, cell, value.to_double());
            return;
        case Variant::Type::Bool: {
            auto c = impl_->writable_cell(sheet, cell);
            // A boolean is stored with t="b" and a v child of 1 or 0.
            set_attribute(c, "t", "b");
            c.append_child(impl_->n("v").c_str()).text().set(value.to_bool() ? "1" : "0");
            return;
        }
        case Variant::Type::Date:
            set_date(sheet, cell, value.to_date());
            return;
        case Variant::Type::String:
            set_text(sheet, cell, value.string_ref());
            return;
        case Variant::Type::Object:
            break;
    }
    // Only Object gets here, because it is the one case the switch leaves with break.
    throw Error(Error::Kind::Argument, "A cell cannot hold an object (" + cell_name(cell) + ")");
}


void Workbook::set_print_area(int sheet, RangeRef range) {
    int local = impl_->print_area_position(sheet);
    auto node = impl_->print_area_node(sheet);
    // When this sheet has no Print_Area defined name, one is made inside definedNames, which is
    // placed by workbook_order among the root's children, and tied to the sheet through
    // localSheetId. An existing one only has its text replaced.
    if (!node) {
        auto root = impl_->book.document_element();
        auto names = opc::ordered_child(root, impl_->n("definedNames"), prefixed(impl_->x, workbook_order));
        node = names.append_child(impl_->n("definedName").c_str());
        set_attribute(node, "name", "_xlnm.Print_Area");
        set_attribute(node, "localSheetId", std::to_string(local));
    }
    std::string area = quote_sheet_name(impl_->sheets[static_cast<std::size_t>(local)].info.name) + "!" +
                       cell_name(range.first, true) + ":" + cell_name(range.last, true);
    node.text().set(area.c_str());
    // book_dirty makes save() serialise the workbook part again.
    impl_->book_dirty = true;
}

std::optional<std::string> Workbook::print_area(int sheet) const {
    auto node = impl_->print_area_node(sheet);
    if (!node) return std::nullopt;
    std::string_view value = node.text().get();
    // i skips a quoted sheet name, in which a doubled quote stands for one quote. For 'It''s'!X,
    // the loop passes the pair at 3..4 and stops at the closing quote at 6.
    std::size_t i = 0;
    if (!value.empty() && value[0] == '\'') {
        for (i = 1; i < value.size(); ++i) {
            if (value[i] != '\'') continue;
            if (i + 1 < value.size() && value[i + 1] == '\'') {
                ++i;
                continue;
            }
            break;
        }
    }
    // The search starts at i, so a '!' inside the quoted name is passed over. A value with no '!'
    // is returned whole.
    auto bang = value.find('!', i);
    return std::string(bang == std::string_view::npos ? value : value.substr(bang + 1));
}

void Workbook::save(const std::filesystem::path& file) {
    if (opc::extension(file) != ".xlsx")
        throw Error(Error::Kind::Argument, "A workbook is saved as .xlsx, not as " + quoted(file));
    Impl& w = *impl_;
    // cells_written is set by clear_contents and shift_rows, among others. Each internal calcChain
    // part is then dropped, and calcPr gets fullCalcOnLoad so formulas are recalculated when the
    // file is opened.
    if (w.cells_written) {
        // Excel rebuilds the calculation chain; a stale one makes it repair the file.
        for (const auto& rel : opc::relationships(w.package, w.main, w.source))
            if (!rel.external && opc::is_type(rel.type, "calcChain")) w.drop_part(rel.target);
        auto root = w.book.document_element();
        auto calc = opc::ordered_child(root, w.n("calcPr"), prefixed(w.x, workbook_order));
        set_attribute(calc, "fullCalcOnLoad", "1");
        w.book_dirty = true;
    }
    // vbaProject parts are dropped on every save because the package is written as .xlsx. The
    // content-type check below then gives the main part the workbook type when it held another.
    for (const auto& rel : opc::relationships(w.package, w.main, w.source))
        if (!rel.external && opc::is_type(rel.type, "vbaProject")) w.drop_part(rel.target);
    // Only dirty sheets are serialised again, each after update_dimension so its recorded used
    // range matches its rows. Parts that were not changed keep their stored bytes.
    for (auto& s : w.sheets)
        if (s.dirty) {
            w.update_dimension(s);
            w.package.set(s.part, opc::serialize(*s.doc));
        }
    if (w.styles_dirty) w.package.set(w.styles_part, opc::serialize(w.styles));
    if (w.book_dirty) w.package.set(w.main, opc::serialize(w.book));
    if (opc::content_type(w.package, w.main) != workbook_type)
        opc::set_content_type(w.package, w.main, workbook_type);
    w.package.write(file);
}

void Workbook::print(const std::filesystem::path& working_folder) {
    std::error_code ec;
    // A creation error is ignored here; save() below then writes into that folder.
    std::filesystem::create_directories(working_folder, ec);
    // The copy takes the source's stem with .xlsx, so report.xlsm becomes
    // working_folder/report.xlsx. save() drops the same parts from this workbook's package as any
    // other save.
    auto copy = working_folder / (impl_->source.stem().string() + ".xlsx");
    save(copy);
    office::print(copy, working_folder);
}

void Workbook::set_row_height(int sheet, int first_row, int last_row, double points) {
    // Heights go from 0 to 409.5 points. NaN and infinities are refused before any row is made.
    if (!std::isfinite(points) || points < 0 || points > 409.5)
        throw Error(Error::Kind::Argument, "A row cannot be " + sheet::number_text(points) + " points high");
    // Only the outer bounds are checked. When first_row > last_row the loop makes no row, but the
    // sheet is still marked dirty.
    if (first_row < 1 || last_row > 1048576)
        throw Error(Error::Kind::Argument,
                    "No rows " + std::to_string(first_row) + " to " + std::to_string(last_row));
    auto& s = impl_->sheet(sheet);
    for (int number = first_row; number <= last_row; ++number) {
        // make_row gives each row in the range an element even when it holds no cells, so the
        // height applies to empty rows too.
        auto row = impl_->make_row(s, number);
        set_attribute(row, "ht", sheet::number_text(points));
        set_attribute(row, "customHeight", "1");
    }
    s.dirty = true;
}

std::optional<double> Workbook::row_height(int sheet, int row) const {
    auto& s = impl_->sheet(sheet);
    auto it = s.rows.find(row);
    // nullopt covers both a row that does not exist and a row left at the default height.
    if (it == s.rows.end() || !it->second.attribute("ht")) return std::nullopt;
    return sheet::parse_number(it->second.attribute("ht").value());
}

void Workbook::clear_contents(int sheet, RangeRef range) {
    auto& s = impl_->sheet(sheet);
    // s.rows is ordered by row number. lower_bound starts at the first row of the range and the
    // condition stops past the last, so rows outside the range are never visited.
    for (auto it = s.rows.lower_bound(range.first.row); it != s.rows.end() && it->first <= range.last.row;
         ++it)
        for (auto c : impl_->children(it->second, "c")) {
            int column = parse_cell(c.attribute("r").value()).column;
            if (column < range.first.column || column > range.last.column) continue;
            while (c.first_child()) c.remove_child(c.first_child());
            c.remove_attribute("t");
            s.dirty = true;
            impl_->cells_written = true;
        }
}

namespace {

// A plain decimal number as a person types it: an optional sign, digits, and
// digits after a point. "7." and "1e5" stay texts.
std::optional<double> pasted_number(std::string_view field) {
    // i is 1 when a sign leads, so the sign counts neither as a digit nor as the place of the
    // point.
    std::size_t i = field.empty() || (field[0] != '-' && field[0] != '+') ? 0 : 1;
    std::size_t digits = 0, point = std::string_view::npos;
    for (std::size_t k = i; k < field.size(); ++k) {
        if (std::isdigit(static_cast<unsigned char>(field[k])))
            ++digits;
        else if (field[k] == '.' && point == std::string_view::npos)
            point = k;
        else
            return std::nullopt;
    }
    // With "-3.5", i=1, two digits and the point at 2 make a number. ".5" fails point == i, "7."
    // fails point + 1 == size, and "-" has no digits. With no point, npos + 1 wraps to 0, which
    // cannot equal a non-empty size.
    if (digits == 0 || point == i || point + 1 == field.size()) return std::nullopt;
    // A leading plus is cut off before parsing; a minus is passed on.
    return sheet::parse_number(field[0] == '+' ? field.substr(1) : field);
}

}  // namespace

int Workbook::paste_text(int sheet, CellRef at, std::string_view text) {
    impl_->sheet(sheet);  // checks it before anything is written
    int rows = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The final line needs no newline, and a trailing newline adds no empty row because the
        // loop ends when text is empty.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // A trailing carriage return is removed, so text with CRLF line ends gives the same cells
        // as text with LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        int column = at.column;
        for (std::size_t start = 0;;) {
            std::size_t tab = line.find('\t', start);
            std::string_view field = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
            CellRef cell{at.row + rows, column++};
            // "7.5\t\tx" writes 7.5, an empty cell and the text x into three cells side by side.
            // An empty field still overwrites what the cell held.
            if (field.empty())
                set_value(sheet, cell, Variant());
            else if (auto number = pasted_number(field))
                set_number(sheet, cell, *number);
            else
                set_text(sheet, cell, field);
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        // Every line counts, empty ones too. Empty text returns 0 after the sheet check.
        ++rows;
    }
    return rows;
}

// ---- Inserted and deleted rows, bold and alignment ----

namespace {

// A merged range's rows after the rows from `at` on moved by `delta`; a
// negative delta follows the deletion of rows at+delta..at-1. False when the
// range goes with the deleted rows.
bool moved_range(RangeRef& range, int at, int delta) {
    if (delta >= 0) {
        // An insertion moves only the ends at or after at; a range spanning at grows by delta.
        if (range.first.row >= at) range.first.row += delta;
        if (range.last.row >= at) range.last.row += delta;
        return true;
    }
    // at=8 and delta=-3 delete rows 5..7. A range 5..7 goes, 3..6 becomes 3..4, 6..10 becomes
    // 5..7, and 4..9 becomes 4..6. An end inside the deleted rows moves to the nearest row that
    // remains.
    const int first_deleted = at + delta, last_deleted = at - 1;
    if (range.first.row >= first_deleted && range.last.row <= last_deleted) return false;
    auto moved = [&](int row, int inside) {
        return row > last_deleted ? row + delta : row >= first_deleted ? inside : row;
    };
    range.first.row = moved(range.first.row, first_deleted);
    range.last.row = moved(range.last.row, first_deleted - 1);
    return range.last.row >= range.first.row;
}

}  // namespace

// Moves the rows from `at` on by `delta` and the merged ranges with them.
void Workbook::shift_rows(int sheet, int at, int delta) {
    Impl& w = *impl_;
    auto& s = w.sheet(sheet);
    // The map is rebuilt because its keys change. Rows before at keep their numbers, and the rows
    // from at on all move by the same delta.
    std::map<int, pugi::xml_node> rows;
    for (auto& [number, row] : s.rows) {
        const int to = number >= at ? number + delta : number;
        // Each moved row and each of its cells gets a new r, and the cells keep their columns.
        if (to != number) {
            set_attribute(row, "r", std::to_string(to));
            for (auto c : w.children(row, "c"))
                set_attribute(c, "r", cell_name({to, parse_cell(c.attribute("r").value()).column}));
        }
        rows[to] = row;
    }
    s.rows = std::move(rows);
    auto merges = s.doc->document_element().child(w.n("mergeCells").c_str());
    // A merge that lies wholly in deleted rows is removed; any other is rewritten with its moved
    // rows.
    for (auto m : w.children(merges, "mergeCell")) {
        RangeRef range = parse_range(m.attribute("ref").value());
        if (moved_range(range, at, delta))
            set_attribute(m, "ref", cell_name(range.first) + ":" + cell_name(range.last));
        else
            merges.remove_child(m);
    }
    if (merges) {
        const auto left = w.children(merges, "mergeCell").size();
        // A mergeCells element left with no merges is removed rather than kept with a count of 0.
        // Otherwise count is set to the number of merges that remain.
        if (left == 0)
            merges.parent().remove_child(merges);
        else
            set_attribute(merges, "count", std::to_string(left));
    }
    s.dirty = true;
    // cells_written makes the next save drop the calculation chain.
    w.cells_written = true;
}

void Workbook::insert_rows(int sheet, int row, int count) {
    // The rows after the insertion point move down by count, and the check keeps row + count
    // within 1048576.
    if (row < 1 || count < 1 || row + count > 1048576)
        throw Error(Error::Kind::Argument,
                    "Cannot insert " + std::to_string(count) + " rows at row " + std::to_string(row));
    shift_rows(sheet, row, count);
    Impl& w = *impl_;
    auto& s = w.sheet(sheet);
    // Row row-1 lies before the shift point and did not move. The iterator stays valid while
    // make_row adds rows, since std::map insertions keep existing iterators valid.
    const auto above = s.rows.find(row - 1);
    for (int number = row; number < row + count; ++number) {
        auto made = w.make_row(s, number);
        if (above == s.rows.end()) continue;
        for (const char* a : {"s", "customFormat", "ht", "customHeight"})
            if (auto v = above->second.attribute(a)) set_attribute(made, a, v.value());
        for (auto c : w.children(above->second, "c")) {
            // Only styled cells of the row above get a counterpart, which holds the style and no
            // value.
            if (!c.attribute("s")) continue;
            auto cell = w.make_cell(s, {number, parse_cell(c.attribute("r").value()).column});
            set_attribute(cell, "s", c.attribute("s").value());
        }
    }
}

void Workbook::delete_rows(int sheet, int row, int count) {
    if (row < 1 || count < 1)
        throw Error(Error::Kind::Argument,
                    "Cannot delete " + std::to_string(count) + " rows at row " + std::to_string(row));
    Impl& w = *impl_;
    auto& s = w.sheet(sheet);
    // Rows in the range that have no element are skipped. The others leave both the sheet XML and
    // the row map before the later rows move up.
    for (int number = row; number < row + count; ++number) {
        auto it = s.rows.find(number);
        if (it == s.rows.end()) continue;
        s.data.remove_child(it->second);
        s.rows.erase(it);
    }
    // Rows from row + count on move up by count into the freed numbers, and merges in the deleted
    // rows are dropped.
    shift_rows(sheet, row + count, -count);
}

}  // namespace velmora::office
