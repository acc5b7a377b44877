/*
 * Turns A1-style addresses into row and column numbers and back, opens a workbook package, and
 * reads cell values. `open` checks the file extension, reads the package, checks the main part's
 * content type and loads it into an `Impl`, which each `Workbook` owns. Every read goes through
 * `Impl::sheet` and `Impl::find_cell`, then decodes the cell's `t` attribute, its `v` child and,
 * for numbers, its style. Shared strings are looked up by index, and date-styled numbers become
 * dates.
 */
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

// An optional '$' may come before the letters and before the digits. The letters count in base 26
// without a zero: "$AB$12" gives A=1, then 1*26+2=28, so column 28, row 12. The caps of 3 letters
// and 7 digits stop the running totals from growing without bound before the final range check.
CellRef parse_cell(std::string_view address) {
    auto fail = [&] {
        return Error(Error::Kind::Argument, "Not a cell address: \"" + std::string(address) + "\"");
    };
    std::size_t i = 0;
    if (i < address.size() && address[i] == '$') ++i;
    long column = 0;
    std::size_t letters = 0;
    while (i < address.size() && std::isalpha(static_cast<unsigned char>(address[i]))) {
        column = column * 26 + (std::toupper(static_cast<unsigned char>(address[i])) - 'A' + 1);
        ++i;
        if (++letters > 3) throw fail();
    }
    if (i < address.size() && address[i] == '$') ++i;
    long row = 0;
    std::size_t digits = 0;
    while (i < address.size() && std::isdigit(static_cast<unsigned char>(address[i]))) {
        row = row * 10 + (address[i] - '0');
        ++i;
        if (++digits > 7) throw fail();
    }
    // Any character left over, such as a space or a second colon, fails here, and so does an empty
    // address.
    if (letters == 0 || digits == 0 || i != address.size() || row < 1 || row > 1048576 || column > 16384)
        throw fail();
    return {static_cast<int>(row), static_cast<int>(column)};
}

// Without a colon the range is one cell. With one, the corners are normalised, so "C1:A3" gives
// first (1,1) and last (3,3).
RangeRef parse_range(std::string_view address) {
    auto colon = address.find(':');
    if (colon == std::string_view::npos) {
        CellRef one = parse_cell(address);
        return {one, one};
    }
    CellRef a = parse_cell(address.substr(0, colon));
    CellRef b = parse_cell(address.substr(colon + 1));
    return {{std::min(a.row, b.row), std::min(a.column, b.column)},
            {std::max(a.row, b.row), std::max(a.column, b.column)}};
}

std::string cell_name(CellRef cell, bool absolute) {
    if (cell.row < 1 || cell.column < 1 || cell.column > 16384 || cell.row > 1048576)
        throw Error(Error::Kind::Argument,
                    "No cell at row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column));
    std::string letters;
    // This reverses the base-26 count in parse_cell. For column 28: (28-1)%26=1 gives 'B', then
    // c=27/26=1 gives 'A', so "AB". For column 26: 25%26 gives 'Z', then c=0 and the loop stops.
    for (int c = cell.column; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), char('A' + (c - 1) % 26));
    std::string dollar = absolute ? "$" : "";
    return dollar + letters + dollar + std::to_string(cell.row);
}

Workbook::Workbook(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

Workbook Workbook::open(const std::filesystem::path& file) {
    std::string ext = opc::extension(file);
    // Legacy binary formats are refused by extension alone, before any package is read, so their
    // error kind differs from an unknown extension.
    if (ext == ".xls" || ext == ".xlt" || ext == ".xlsb")
        throw Error(Error::Kind::LegacyFormat, quoted(file) + " is a binary Excel file (" + ext +
                                                   "); only .xlsx, .xltx and .xlsm files can be used");
    if (ext != ".xlsx" && ext != ".xltx" && ext != ".xlsm" && ext != ".xltm")
        throw Error(Error::Kind::Argument, quoted(file) + " is not a workbook (.xlsx, .xltx, .xlsm)");
    auto impl = std::make_unique<Impl>();
    impl->source = file;
    impl->package = Package::read(file);
    impl->main = opc::main_part(impl->package, file);
    std::string type = opc::content_type(impl->package, impl->main);
    // Files that are valid packages but whose main part is not a workbook, for example a document
    // renamed .xlsx, fail here.
    if (std::find(std::begin(main_types), std::end(main_types), type) == std::end(main_types))
        throw Error(Error::Kind::Format, quoted(file) + " is not a workbook (its main part is " +
                                             (type.empty() ? std::string("of no known type") : type) + ")");
    impl->load();
    return Workbook(std::move(impl));
}

std::vector<SheetInfo> Workbook::sheets() const {
    std::vector<SheetInfo> out;
    // Each SheetInfo is copied out, in stored order.
    for (const auto& s : impl_->sheets) out.push_back(s.info);
    return out;
}

int Workbook::sheet_index(std::string_view name) const {
    for (std::size_t i = 0; i < impl_->sheets.size(); ++i)
        if (text::equal_nocase(impl_->sheets[i].info.name, name)) return static_cast<int>(i + 1);
    return 0;
}

Variant Workbook::value(int sheet, CellRef cell) const {
    auto& s = impl_->sheet(sheet);
    auto c = impl_->find_cell(s, cell);
    if (!c) return {};
    std::string_view type = c.attribute("t").value();
    auto v = c.child(impl_->n("v").c_str());
    // An inline string is checked before the `v` test because it keeps its text in `is` and has no
    // `v` child.
    if (type == "inlineStr") return impl_->string_item(c.child(impl_->n("is").c_str()));
    if (!v) return {};
    std::string_view stored = v.text().get();
    if (stored.empty()) return {};
    if (type == "s") {
        auto index = sheet::parse_number(stored);
        // The shared-string index must be a number inside the table; anything else makes the file
        // count as damaged.
        if (!index || *index < 0 || *index >= static_cast<double>(impl_->shared_strings.size()))
            throw Error(Error::Kind::Format, quoted(impl_->source) + " is damaged: cell " + cell_name(cell) +
                                                 " refers to a missing string");
        return impl_->shared_strings[static_cast<std::size_t>(*index)];
    }
    if (type == "str" || type == "e") return sheet::decode_escapes(stored);
    if (type == "b") return stored == "1" || stored == "true";
    if (type == "d") {
        // A "d" cell that does not parse as an ISO date is returned as its raw text instead of
        // failing.
        if (auto date = sheet::parse_iso_date(stored)) return *date;
        return std::string(stored);
    }
    auto number = sheet::parse_number(stored);
    if (!number)
        throw Error(Error::Kind::Format,
                    quoted(impl_->source) + " is damaged: cell " + cell_name(cell) + " holds no number");
    // A number whose style is a date format becomes a date; if the serial does not convert, the
    // plain number is returned.
    if (impl_->is_date_style(c.attribute("s").as_int(0)))
        if (auto date = sheet::serial_to_date(*number, impl_->date1904)) return *date;
    return *number;
}

std::string Workbook::text(int sheet, CellRef cell) const {
    Variant v = value(sheet, cell);
    // Only numbers go through display_number, so that "." is the decimal point; other types use
    // the variant's own text.
    return v.type() == Variant::Type::Double ? sheet::display_number(v.to_double()) : v.to_string();
}

std::optional<std::string> Workbook::error_value(int sheet, CellRef cell) const {
    auto c = impl_->find_cell(impl_->sheet(sheet), cell);
    // Only cells typed "e" count as errors; value() then returns their decoded text.
    if (!c || std::string_view(c.attribute("t").value()) != "e") return std::nullopt;
    return value(sheet, cell).to_string();
}

bool Workbook::formula_without_value(int sheet, CellRef cell) const {
    auto c = impl_->find_cell(impl_->sheet(sheet), cell);
    // The formula must have no `v` child. Inline strings are excluded because they never carry `v`
    // even when they hold text.
    return c && c.child(impl_->n("f").c_str()) && !c.child(impl_->n("v").c_str()) &&
           std::string_view(c.attribute("t").value()) != "inlineStr";
}

const std::filesystem::path& Workbook::source() const {
    return impl_->source;
}

}  // namespace velmora::office
