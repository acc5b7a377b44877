#include "platform/office/workbook.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/office/opc.h"
#include "platform/office/output.h"
#include "platform/office/sheet_values.h"
#include "platform/text/text.h"

namespace velmora::office {

namespace {

constexpr std::string_view workbook_type =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
constexpr std::string_view main_types[] = {
    workbook_type,
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml",
    "application/vnd.ms-excel.sheet.macroEnabled.main+xml",
    "application/vnd.ms-excel.template.macroEnabled.main+xml",
};
constexpr std::string_view styles_type =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
constexpr std::string_view styles_relationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr std::string_view sheet_uris[] = {"http://schemas.openxmlformats.org/spreadsheetml/2006/main",
                                           "http://purl.oclc.org/ooxml/spreadsheetml/main"};
constexpr std::string_view relationship_uris[] = {
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "http://purl.oclc.org/ooxml/officeDocument/relationships"};

// A workbook without a styles part gets this one: the defaults every reader assumes.
constexpr const char* minimal_styles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    R"(</styleSheet>)";

const std::vector<std::string> workbook_order = {"fileVersion",    "fileSharing",
                                                 "workbookPr",     "workbookProtection",
                                                 "bookViews",      "sheets",
                                                 "functionGroups", "externalReferences",
                                                 "definedNames",   "calcPr",
                                                 "oleSize",        "customWorkbookViews",
                                                 "pivotCaches",    "smartTagPr",
                                                 "smartTagTypes",  "webPublishing",
                                                 "fileRecoveryPr", "webPublishObjects",
                                                 "extLst"};
const std::vector<std::string> styles_order = {"numFmts",      "fonts",   "fills",      "borders",
                                               "cellStyleXfs", "cellXfs", "cellStyles", "dxfs",
                                               "tableStyles",  "colors",  "extLst"};

constexpr const char* border_names[] = {"", "thin", "medium", "thick", "double"};

std::string quoted(const std::filesystem::path& p) {
    return "\"" + p.string() + "\"";
}

std::vector<std::string> prefixed(const std::string& prefix, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& n : names) out.push_back(prefix + n);
    return out;
}

void set_attribute(pugi::xml_node node, const char* name, const std::string& value) {
    auto a = node.attribute(name);
    if (!a) a = node.append_attribute(name);
    a = value.c_str();
}

std::string quote_sheet_name(std::string_view name) {
    return "'" + text::replace_all(name, "'", "''") + "'";
}

}  // namespace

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
    if (letters == 0 || digits == 0 || i != address.size() || row < 1 || row > 1048576 || column > 16384)
        throw fail();
    return {static_cast<int>(row), static_cast<int>(column)};
}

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
    for (int c = cell.column; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), char('A' + (c - 1) % 26));
    std::string dollar = absolute ? "$" : "";
    return dollar + letters + dollar + std::to_string(cell.row);
}

struct Workbook::Impl {
    struct Sheet {
        SheetInfo info;
        std::string part;
        std::unique_ptr<pugi::xml_document> doc;  // read when first used
        pugi::xml_node data;
        std::map<int, pugi::xml_node> rows;
        bool dirty = false;
    };

    Package package;
    std::filesystem::path source;
    std::string main;
    pugi::xml_document book;
    std::string x;  // prefix of the spreadsheet vocabulary
    std::vector<Sheet> sheets;
    std::vector<std::string> shared_strings;
    std::string styles_part;
    pugi::xml_document styles;
    bool styles_dirty = false;
    bool book_dirty = false;
    bool cells_written = false;
    bool date1904 = false;
    std::map<std::tuple<int, int, int>, int> derived_styles;  // (base, number format, border) -> style
    std::map<BorderStyle, int> border_ids;
    std::map<std::pair<int, std::string>, int> formatted_styles;  // (base, change) -> style

    std::string n(std::string_view local) const { return x + std::string(local); }
    // The child elements named `local` (a copy: pugixml's ranges keep a pointer to the name).
    std::vector<pugi::xml_node> children(pugi::xml_node parent, std::string_view local) const {
        std::vector<pugi::xml_node> out;
        std::string name = n(local);
        for (auto c = parent.child(name.c_str()); c; c = c.next_sibling(name.c_str())) out.push_back(c);
        return out;
    }

    Error not_found(const std::string& what) const {
        return Error(Error::Kind::NotFound, what + " in " + quoted(source));
    }

    void load() {
        opc::parse(book, package, main, source);
        auto root = book.document_element();
        x = opc::Names(root, {sheet_uris[0], sheet_uris[1]}).prefix();
        std::string r = opc::Names(root, {relationship_uris[0], relationship_uris[1]}).prefix();
        if (r.empty()) r = "r:";
        auto pr = root.child(n("workbookPr").c_str()).attribute("date1904").value();
        date1904 = std::string_view(pr) == "1" || std::string_view(pr) == "true";

        auto rels = opc::relationships(package, main, source);
        auto target_of = [&](std::string_view id) -> const opc::Relationship* {
            for (const auto& rel : rels)
                if (rel.id == id) return &rel;
            return nullptr;
        };
        for (auto s : children(root.child(n("sheets").c_str()), "sheet")) {
            Sheet sheet;
            sheet.info.name = s.attribute("name").value();
            std::string_view state = s.attribute("state").value();
            sheet.info.visibility = state == "hidden"       ? SheetVisibility::Hidden
                                    : state == "veryHidden" ? SheetVisibility::VeryHidden
                                                            : SheetVisibility::Visible;
            const opc::Relationship* rel = target_of(s.attribute((r + "id").c_str()).value());
            if (!rel || rel->external)
                throw Error(Error::Kind::Format,
                            quoted(source) + " is damaged: sheet \"" + sheet.info.name + "\" has no part");
            sheet.part = rel->target;
            sheet.info.kind = opc::is_type(rel->type, "worksheet")    ? SheetKind::Worksheet
                              : opc::is_type(rel->type, "chartsheet") ? SheetKind::Chart
                                                                      : SheetKind::Other;
            sheets.push_back(std::move(sheet));
        }
        for (const auto& rel : rels) {
            if (rel.external) continue;
            if (opc::is_type(rel.type, "sharedStrings") && package.has(rel.target))
                load_shared_strings(rel.target);
            if (opc::is_type(rel.type, "styles") && package.has(rel.target)) {
                styles_part = rel.target;
                opc::parse(styles, package, styles_part, source);
            }
        }
    }

    // The text of a string item: its own <t>, or its rich-text runs' (phonetic hints left out).
    std::string string_item(pugi::xml_node item) const {
        std::string out;
        for (auto c = item.first_child(); c; c = c.next_sibling()) {
            if (n("t") == c.name())
                out += c.text().get();
            else if (n("r") == c.name())
                out += c.child(n("t").c_str()).text().get();
        }
        return sheet::decode_escapes(out);
    }

    // Refuses a sheet or shared-text part with more rows or cells than a
    // workbook the system reads can hold, before it is parsed.
    void check_size(const std::string& part, const std::string& what) const {
        const opc::Markup m = opc::count_markup(package.get(part), {"row", "c", "si"});
        const auto refuse = [&](std::size_t limit, const char* unit) {
            return Error(Error::Kind::TooLarge, quoted(source) + " is too large to open: " + what +
                                                    " has more than " + std::to_string(limit) + " " + unit);
        };
        if (m.named[0] > Workbook::max_rows) throw refuse(Workbook::max_rows, "rows");
        if (m.named[1] > Workbook::max_cells || m.named[2] > Workbook::max_cells)
            throw refuse(Workbook::max_cells, "cells");
    }

    void load_shared_strings(const std::string& part) {
        check_size(part, "its shared texts");
        pugi::xml_document doc;
        opc::parse(doc, package, part, source);
        for (auto si : children(doc.document_element(), "si")) shared_strings.push_back(string_item(si));
    }

    Sheet& sheet(int index) {
        if (index < 1 || index > static_cast<int>(sheets.size()))
            throw not_found("No sheet " + std::to_string(index) + " (the workbook has " +
                            std::to_string(sheets.size()) + ")");
        Sheet& s = sheets[static_cast<std::size_t>(index - 1)];
        if (s.info.kind != SheetKind::Worksheet)
            throw Error(Error::Kind::Argument,
                        "Sheet \"" + s.info.name + "\" of " + quoted(source) + " has no cells");
        if (!s.doc) load_sheet(s);
        return s;
    }

    // Reads a worksheet and gives every row and cell its address, which the
    // format lets a producer leave implicit.
    void load_sheet(Sheet& s) {
        check_size(s.part, "sheet \"" + s.info.name + "\"");
        auto doc = std::make_unique<pugi::xml_document>();
        opc::parse(*doc, package, s.part, source);
        auto data = doc->document_element().child(n("sheetData").c_str());
        if (!data)
            throw Error(Error::Kind::Format,
                        quoted(source) + " is damaged: sheet \"" + s.info.name + "\" has no cells");
        std::map<int, pugi::xml_node> rows;
        int row_number = 0;
        for (auto row : children(data, "row")) {
            row_number = row.attribute("r") ? row.attribute("r").as_int() : row_number + 1;
            if (!row.attribute("r")) set_attribute(row, "r", std::to_string(row_number));
            rows[row_number] = row;
            int column = 0;
            for (auto c : children(row, "c")) {
                column = c.attribute("r") ? parse_cell(c.attribute("r").value()).column : column + 1;
                if (!c.attribute("r")) set_attribute(c, "r", cell_name({row_number, column}));
            }
        }
        // Kept only once the whole sheet is read: a damaged one is read again, and refused again.
        s.doc = std::move(doc);
        s.data = data;
        s.rows = std::move(rows);
    }

    pugi::xml_node find_cell(Sheet& s, CellRef cell) {
        auto row = s.rows.find(cell.row);
        if (row == s.rows.end()) return {};
        std::string name = cell_name(cell);
        for (auto c : children(row->second, "c"))
            if (name == c.attribute("r").value()) return c;
        return {};
    }

    pugi::xml_node make_row(Sheet& s, int number) {
        auto it = s.rows.lower_bound(number);
        if (it != s.rows.end() && it->first == number) return it->second;
        auto row = it == s.rows.end() ? s.data.append_child(n("row").c_str())
                                      : s.data.insert_child_before(n("row").c_str(), it->second);
        set_attribute(row, "r", std::to_string(number));
        s.rows[number] = row;
        return row;
    }

    pugi::xml_node make_cell(Sheet& s, CellRef cell) {
        std::string name = cell_name(cell);
        pugi::xml_node row = make_row(s, cell.row);
        row.remove_attribute("spans");  // a hint that a new cell may make wrong
        for (auto c : children(row, "c")) {
            int column = parse_cell(c.attribute("r").value()).column;
            if (column == cell.column) return c;
            if (column > cell.column) {
                auto made = row.insert_child_before(n("c").c_str(), c);
                set_attribute(made, "r", name);
                return made;
            }
        }
        auto made = row.append_child(n("c").c_str());
        set_attribute(made, "r", name);
        return made;
    }

    // The cell, emptied of its value and formula, its style kept.
    pugi::xml_node writable_cell(int sheet_index, CellRef cell) {
        Sheet& s = sheet(sheet_index);
        auto c = make_cell(s, cell);
        while (c.first_child()) c.remove_child(c.first_child());
        c.remove_attribute("t");
        s.dirty = true;
        cells_written = true;
        return c;
    }

    pugi::xml_node cell_styles() const { return styles.document_element().child(n("cellXfs").c_str()); }

    pugi::xml_node style_node(int index) const {
        int i = 0;
        for (auto xf : children(cell_styles(), "xf"))
            if (i++ == index) return xf;
        return {};
    }

    bool is_date_style(int index) const {
        auto xf = style_node(index);
        if (!xf) return false;
        int id = xf.attribute("numFmtId").as_int(0);
        std::string code;
        for (auto f : children(styles.document_element().child(n("numFmts").c_str()), "numFmt"))
            if (f.attribute("numFmtId").as_int(-1) == id) code = f.attribute("formatCode").value();
        return sheet::is_date_format(id, code);
    }

    void ensure_styles() {
        if (styles.document_element()) return;
        styles_part = "xl/styles.xml";
        styles.load_string(minimal_styles, pugi::parse_default | pugi::parse_declaration);
        if (!x.empty()) rename_default_namespace(styles.document_element());
        package.set(styles_part, "");
        opc::set_content_type(package, styles_part, styles_type);
        opc::add_relationship(package, main, styles_relationship, "styles.xml");
        styles_dirty = true;
    }

    // The minimal styles are written in the default namespace; a workbook that
    // uses a prefix gets them under its prefix.
    void rename_default_namespace(pugi::xml_node root) const {
        root.remove_attribute("xmlns");
        root.append_attribute(("xmlns:" + x.substr(0, x.size() - 1)).c_str()) =
            std::string(sheet_uris[0]).c_str();
        struct Renamer : pugi::xml_tree_walker {
            std::string prefix;
            bool for_each(pugi::xml_node& node) override {
                if (node.type() == pugi::node_element) node.set_name((prefix + node.name()).c_str());
                return true;
            }
        } renamer;
        renamer.prefix = x;
        root.set_name((x + root.name()).c_str());
        root.traverse(renamer);
    }

    // A list element of the styles with its count kept right; the new item's index.
    int append_style_item(const char* list, pugi::xml_node item_source, const char* item) {
        auto parent = opc::ordered_child(styles.document_element(), n(list), prefixed(x, styles_order));
        if (item_source)
            parent.append_copy(item_source);
        else
            parent.append_child(n(item).c_str());
        int count = 0;
        for (auto c = parent.child(n(item).c_str()); c; c = c.next_sibling(n(item).c_str())) ++count;
        set_attribute(parent, "count", std::to_string(count));
        styles_dirty = true;
        return count - 1;
    }

    int date_format_id(bool with_time) {
        std::string code = with_time ? "yyyy\\-mm\\-dd\\ hh:mm:ss" : "yyyy\\-mm\\-dd";
        auto formats = opc::ordered_child(styles.document_element(), n("numFmts"), prefixed(x, styles_order));
        int next = 164;
        for (auto f : children(formats, "numFmt")) {
            if (code == f.attribute("formatCode").value()) return f.attribute("numFmtId").as_int();
            next = std::max(next, f.attribute("numFmtId").as_int() + 1);
        }
        auto f = formats.append_child(n("numFmt").c_str());
        set_attribute(f, "numFmtId", std::to_string(next));
        set_attribute(f, "formatCode", code);
        int count = 0;
        for (auto c = formats.child(n("numFmt").c_str()); c; c = c.next_sibling(n("numFmt").c_str())) ++count;
        set_attribute(formats, "count", std::to_string(count));
        styles_dirty = true;
        return next;
    }

    int border_id(BorderStyle style) {
        if (auto it = border_ids.find(style); it != border_ids.end()) return it->second;
        pugi::xml_document item;
        auto border = item.append_child(n("border").c_str());
        for (const char* edge : {"left", "right", "top", "bottom", "diagonal"}) {
            auto e = border.append_child(n(edge).c_str());
            if (style != BorderStyle::None && std::string_view(edge) != "diagonal") {
                set_attribute(e, "style", border_names[static_cast<int>(style)]);
                set_attribute(e.append_child(n("color").c_str()), "indexed", "64");
            }
        }
        int id = append_style_item("borders", border, "border");
        border_ids[style] = id;
        return id;
    }

    // The style `base` with another number format and/or border (-1: as it is).
    int derived_style(int base, int number_format, int border) {
        auto key = std::make_tuple(base, number_format, border);
        if (auto it = derived_styles.find(key); it != derived_styles.end()) return it->second;
        pugi::xml_document item;
        auto xf = style_node(base) ? item.append_copy(style_node(base)) : item.append_child(n("xf").c_str());
        for (const char* a : {"numFmtId", "fontId", "fillId", "borderId"})
            if (!xf.attribute(a)) set_attribute(xf, a, "0");
        if (number_format >= 0) {
            set_attribute(xf, "numFmtId", std::to_string(number_format));
            set_attribute(xf, "applyNumberFormat", "1");
        }
        if (border >= 0) {
            set_attribute(xf, "borderId", std::to_string(border));
            set_attribute(xf, "applyBorder", "1");
        }
        int index = append_style_item("cellXfs", xf, "xf");
        derived_styles[key] = index;
        return index;
    }

    int print_area_position(int sheet_index) {
        sheet(sheet_index);  // checks it
        return sheet_index - 1;
    }

    pugi::xml_node print_area_node(int sheet_index) {
        int local = print_area_position(sheet_index);
        auto names = book.document_element().child(n("definedNames").c_str());
        for (auto d : children(names, "definedName"))
            if (text::equal_nocase(d.attribute("name").value(), "_xlnm.Print_Area") &&
                d.attribute("localSheetId").as_int(-1) == local)
                return d;
        return {};
    }

    void update_dimension(Sheet& s) {
        int top = 0, bottom = 0, left = 0, right = 0;
        for (const auto& [number, row] : s.rows)
            for (auto c : children(row, "c")) {
                int column = parse_cell(c.attribute("r").value()).column;
                top = top ? std::min(top, number) : number;
                bottom = std::max(bottom, number);
                left = left ? std::min(left, column) : column;
                right = std::max(right, column);
            }
        auto root = s.doc->document_element();
        auto dimension = root.child(n("dimension").c_str());
        if (!dimension) return;
        std::string ref = top ? cell_name({top, left}) +
                                    (top == bottom && left == right ? "" : ":" + cell_name({bottom, right}))
                              : "A1";
        set_attribute(dimension, "ref", ref);
    }

    void drop_part(const std::string& part) {
        opc::remove_relationships_to(package, main, part);
        opc::remove_content_type(package, part);
        package.remove(part);
        package.remove(opc::relationships_part(part));
    }
};

Workbook::Workbook(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

Workbook Workbook::open(const std::filesystem::path& file) {
    std::string ext = opc::extension(file);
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
    if (std::find(std::begin(main_types), std::end(main_types), type) == std::end(main_types))
        throw Error(Error::Kind::Format, quoted(file) + " is not a workbook (its main part is " +
                                             (type.empty() ? std::string("of no known type") : type) + ")");
    impl->load();
    return Workbook(std::move(impl));
}

std::vector<SheetInfo> Workbook::sheets() const {
    std::vector<SheetInfo> out;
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
    if (type == "inlineStr") return impl_->string_item(c.child(impl_->n("is").c_str()));
    if (!v) return {};
    std::string_view stored = v.text().get();
    if (stored.empty()) return {};
    if (type == "s") {
        auto index = sheet::parse_number(stored);
        if (!index || *index < 0 || *index >= static_cast<double>(impl_->shared_strings.size()))
            throw Error(Error::Kind::Format, quoted(impl_->source) + " is damaged: cell " + cell_name(cell) +
                                                 " refers to a missing string");
        return impl_->shared_strings[static_cast<std::size_t>(*index)];
    }
    if (type == "str" || type == "e") return sheet::decode_escapes(stored);
    if (type == "b") return stored == "1" || stored == "true";
    if (type == "d") {
        if (auto date = sheet::parse_iso_date(stored)) return *date;
        return std::string(stored);
    }
    auto number = sheet::parse_number(stored);
    if (!number)
        throw Error(Error::Kind::Format,
                    quoted(impl_->source) + " is damaged: cell " + cell_name(cell) + " holds no number");
    if (impl_->is_date_style(c.attribute("s").as_int(0)))
        if (auto date = sheet::serial_to_date(*number, impl_->date1904)) return *date;
    return *number;
}

std::string Workbook::text(int sheet, CellRef cell) const {
    Variant v = value(sheet, cell);
    return v.type() == Variant::Type::Double ? sheet::display_number(v.to_double()) : v.to_string();
}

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
        int format = impl_->date_format_id(date.has_time());
        set_attribute(c, "s", std::to_string(impl_->derived_style(style, format, -1)));
    }
    c.append_child(impl_->n("v").c_str()).text().set(sheet::number_text(serial).c_str());
}

void Workbook::set_value(int sheet, CellRef cell, const Variant& value) {
    switch (value.type()) {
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
    throw Error(Error::Kind::Argument, "A cell cannot hold an object (" + cell_name(cell) + ")");
}

void Workbook::set_borders(int sheet, RangeRef range, BorderStyle style) {
    auto& s = impl_->sheet(sheet);
    impl_->ensure_styles();
    int border = impl_->border_id(style);
    for (int row = range.first.row; row <= range.last.row; ++row)
        for (int column = range.first.column; column <= range.last.column; ++column) {
            auto c = impl_->make_cell(s, {row, column});
            int base = c.attribute("s").as_int(0);
            set_attribute(c, "s", std::to_string(impl_->derived_style(base, -1, border)));
        }
    s.dirty = true;
}

CellBorders Workbook::borders(int sheet, CellRef cell) const {
    auto& s = impl_->sheet(sheet);
    CellBorders out;
    auto c = impl_->find_cell(s, cell);
    auto xf = impl_->style_node(c ? c.attribute("s").as_int(0) : 0);
    if (!xf) return out;
    int id = xf.attribute("borderId").as_int(0), i = 0;
    pugi::xml_node border;
    for (auto b :
         impl_->children(impl_->styles.document_element().child(impl_->n("borders").c_str()), "border"))
        if (i++ == id) border = b;
    auto edge = [&](const char* name, const char* alternative) {
        auto e = border.child(impl_->n(name).c_str());
        if (!e) e = border.child(impl_->n(alternative).c_str());
        std::string_view style = e.attribute("style").value();
        for (int k = 1; k < 5; ++k)
            if (style == border_names[k]) return static_cast<BorderStyle>(k);
        return style.empty() || style == "none" ? BorderStyle::None : BorderStyle::Thin;
    };
    out.left = edge("left", "start");
    out.right = edge("right", "end");
    out.top = edge("top", "top");
    out.bottom = edge("bottom", "bottom");
    return out;
}

void Workbook::set_print_area(int sheet, RangeRef range) {
    int local = impl_->print_area_position(sheet);
    auto node = impl_->print_area_node(sheet);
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
    impl_->book_dirty = true;
}

std::optional<std::string> Workbook::print_area(int sheet) const {
    auto node = impl_->print_area_node(sheet);
    if (!node) return std::nullopt;
    std::string_view value = node.text().get();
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
    auto bang = value.find('!', i);
    return std::string(bang == std::string_view::npos ? value : value.substr(bang + 1));
}

void Workbook::save(const std::filesystem::path& file) {
    if (opc::extension(file) != ".xlsx")
        throw Error(Error::Kind::Argument, "A workbook is saved as .xlsx, not as " + quoted(file));
    Impl& w = *impl_;
    if (w.cells_written) {
        // Excel rebuilds the calculation chain; a stale one makes it repair the file.
        for (const auto& rel : opc::relationships(w.package, w.main, w.source))
            if (!rel.external && opc::is_type(rel.type, "calcChain")) w.drop_part(rel.target);
        auto root = w.book.document_element();
        auto calc = opc::ordered_child(root, w.n("calcPr"), prefixed(w.x, workbook_order));
        set_attribute(calc, "fullCalcOnLoad", "1");
        w.book_dirty = true;
    }
    for (const auto& rel : opc::relationships(w.package, w.main, w.source))
        if (!rel.external && opc::is_type(rel.type, "vbaProject")) w.drop_part(rel.target);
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
    std::filesystem::create_directories(working_folder, ec);
    auto copy = working_folder / (impl_->source.stem().string() + ".xlsx");
    save(copy);
    office::print(copy, working_folder);
}

void Workbook::set_row_height(int sheet, int first_row, int last_row, double points) {
    if (!std::isfinite(points) || points < 0 || points > 409.5)
        throw Error(Error::Kind::Argument, "A row cannot be " + sheet::number_text(points) + " points high");
    if (first_row < 1 || last_row > 1048576)
        throw Error(Error::Kind::Argument,
                    "No rows " + std::to_string(first_row) + " to " + std::to_string(last_row));
    auto& s = impl_->sheet(sheet);
    for (int number = first_row; number <= last_row; ++number) {
        auto row = impl_->make_row(s, number);
        set_attribute(row, "ht", sheet::number_text(points));
        set_attribute(row, "customHeight", "1");
    }
    s.dirty = true;
}

std::optional<double> Workbook::row_height(int sheet, int row) const {
    auto& s = impl_->sheet(sheet);
    auto it = s.rows.find(row);
    if (it == s.rows.end() || !it->second.attribute("ht")) return std::nullopt;
    return sheet::parse_number(it->second.attribute("ht").value());
}

void Workbook::clear_contents(int sheet, RangeRef range) {
    auto& s = impl_->sheet(sheet);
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
    if (digits == 0 || point == i || point + 1 == field.size()) return std::nullopt;
    return sheet::parse_number(field[0] == '+' ? field.substr(1) : field);
}

}  // namespace

int Workbook::paste_text(int sheet, CellRef at, std::string_view text) {
    impl_->sheet(sheet);  // checks it before anything is written
    int rows = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        int column = at.column;
        for (std::size_t start = 0;;) {
            std::size_t tab = line.find('\t', start);
            std::string_view field = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
            CellRef cell{at.row + rows, column++};
            if (field.empty())
                set_value(sheet, cell, Variant());
            else if (auto number = pasted_number(field))
                set_number(sheet, cell, *number);
            else
                set_text(sheet, cell, field);
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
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
        if (range.first.row >= at) range.first.row += delta;
        if (range.last.row >= at) range.last.row += delta;
        return true;
    }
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
    std::map<int, pugi::xml_node> rows;
    for (auto& [number, row] : s.rows) {
        const int to = number >= at ? number + delta : number;
        if (to != number) {
            set_attribute(row, "r", std::to_string(to));
            for (auto c : w.children(row, "c"))
                set_attribute(c, "r", cell_name({to, parse_cell(c.attribute("r").value()).column}));
        }
        rows[to] = row;
    }
    s.rows = std::move(rows);
    auto merges = s.doc->document_element().child(w.n("mergeCells").c_str());
    for (auto m : w.children(merges, "mergeCell")) {
        RangeRef range = parse_range(m.attribute("ref").value());
        if (moved_range(range, at, delta))
            set_attribute(m, "ref", cell_name(range.first) + ":" + cell_name(range.last));
        else
            merges.remove_child(m);
    }
    if (merges) {
        const auto left = w.children(merges, "mergeCell").size();
        if (left == 0)
            merges.parent().remove_child(merges);
        else
            set_attribute(merges, "count", std::to_string(left));
    }
    s.dirty = true;
    w.cells_written = true;
}

void Workbook::insert_rows(int sheet, int row, int count) {
    if (row < 1 || count < 1 || row + count > 1048576)
        throw Error(Error::Kind::Argument,
                    "Cannot insert " + std::to_string(count) + " rows at row " + std::to_string(row));
    shift_rows(sheet, row, count);
    Impl& w = *impl_;
    auto& s = w.sheet(sheet);
    const auto above = s.rows.find(row - 1);
    for (int number = row; number < row + count; ++number) {
        auto made = w.make_row(s, number);
        if (above == s.rows.end()) continue;
        for (const char* a : {"s", "customFormat", "ht", "customHeight"})
            if (auto v = above->second.attribute(a)) set_attribute(made, a, v.value());
        for (auto c : w.children(above->second, "c")) {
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
    for (int number = row; number < row + count; ++number) {
        auto it = s.rows.find(number);
        if (it == s.rows.end()) continue;
        s.data.remove_child(it->second);
        s.rows.erase(it);
    }
    shift_rows(sheet, row + count, -count);
}

void Workbook::format_range(int sheet, RangeRef range, const std::string& change) {
    Impl& w = *impl_;
    auto& s = w.sheet(sheet);
    w.ensure_styles();
    // The change made to a copy of a cell's style.
    auto apply = [&](pugi::xml_node xf) {
        if (change == "bold" || change == "plain") {
            const int id = xf.attribute("fontId").as_int(0);
            pugi::xml_node source;
            int i = 0;
            for (auto f : w.children(w.styles.document_element().child(w.n("fonts").c_str()), "font"))
                if (i++ == id) source = f;
            pugi::xml_document font;
            auto f = source ? font.append_copy(source) : font.append_child(w.n("font").c_str());
            f.remove_child(w.n("b").c_str());
            if (change == "bold") f.prepend_child(w.n("b").c_str());
            set_attribute(xf, "fontId", std::to_string(w.append_style_item("fonts", f, "font")));
            set_attribute(xf, "applyFont", "1");
            return;
        }
        const auto parts = text::split(change, ":");
        auto alignment = xf.child(w.n("alignment").c_str());
        if (!alignment) alignment = xf.prepend_child(w.n("alignment").c_str());
        if (parts.size() > 1 && !parts[1].empty()) set_attribute(alignment, "horizontal", parts[1]);
        if (parts.size() > 2 && !parts[2].empty()) set_attribute(alignment, "vertical", parts[2]);
        set_attribute(xf, "applyAlignment", "1");
    };
    auto style = [&](int base) {
        const auto key = std::make_pair(base, change);
        if (auto it = w.formatted_styles.find(key); it != w.formatted_styles.end()) return it->second;
        pugi::xml_document item;
        auto xf =
            w.style_node(base) ? item.append_copy(w.style_node(base)) : item.append_child(w.n("xf").c_str());
        for (const char* a : {"numFmtId", "fontId", "fillId", "borderId"})
            if (!xf.attribute(a)) set_attribute(xf, a, "0");
        apply(xf);
        const int index = w.append_style_item("cellXfs", xf, "xf");
        w.formatted_styles[key] = index;
        return index;
    };
    for (int row = range.first.row; row <= range.last.row; ++row)
        for (int column = range.first.column; column <= range.last.column; ++column) {
            auto c = w.make_cell(s, {row, column});
            set_attribute(c, "s", std::to_string(style(c.attribute("s").as_int(0))));
        }
    s.dirty = true;
}

void Workbook::set_bold(int sheet, RangeRef range, bool bold) {
    format_range(sheet, range, bold ? "bold" : "plain");
}

bool Workbook::bold(int sheet, CellRef cell) const {
    Impl& w = *impl_;
    auto& s = w.sheet(sheet);
    auto c = w.find_cell(s, cell);
    auto xf = w.style_node(c ? c.attribute("s").as_int(0) : 0);
    const int id = xf ? xf.attribute("fontId").as_int(0) : 0;
    int i = 0;
    for (auto f : w.children(w.styles.document_element().child(w.n("fonts").c_str()), "font"))
        if (i++ == id) {
            auto b = f.child(w.n("b").c_str());
            return b && b.attribute("val").as_bool(true);
        }
    return false;
}

void Workbook::set_alignment(int sheet, RangeRef range, HorizontalAlignment horizontal,
                             VerticalAlignment vertical) {
    static constexpr const char* horizontals[] = {"", "general", "left", "center", "right"};
    static constexpr const char* verticals[] = {"", "top", "center", "bottom"};
    format_range(sheet, range,
                 std::string("align:") + horizontals[static_cast<int>(horizontal)] + ":" +
                     verticals[static_cast<int>(vertical)]);
}

std::string Workbook::horizontal_alignment(int sheet, CellRef cell) const {
    Impl& w = *impl_;
    auto& s = w.sheet(sheet);
    auto c = w.find_cell(s, cell);
    auto xf = w.style_node(c ? c.attribute("s").as_int(0) : 0);
    return xf ? xf.child(w.n("alignment").c_str()).attribute("horizontal").value() : "";
}

const std::filesystem::path& Workbook::source() const {
    return impl_->source;
}

}  // namespace velmora::office

// The saved view: workbookView's activeTab (0-based) and the sheet view's
// selection. Only the first view of each counts, as every reader shows it.
namespace velmora::office {

namespace {

const std::vector<std::string> worksheet_head_order = {"sheetPr",       "dimension", "sheetViews",
                                                       "sheetFormatPr", "cols",      "sheetData"};

}  // namespace

int Workbook::active_sheet() const {
    auto root = impl_->book.document_element();
    auto view = root.child(impl_->n("bookViews").c_str()).child(impl_->n("workbookView").c_str());
    const int tab = view.attribute("activeTab").as_int(0);
    if (tab < 0 || tab >= static_cast<int>(impl_->sheets.size())) return 1;
    return tab + 1;
}

std::optional<CellRef> Workbook::active_cell(int sheet) const {
    auto& s = impl_->sheet(sheet);
    auto view =
        s.doc->document_element().child(impl_->n("sheetViews").c_str()).child(impl_->n("sheetView").c_str());
    // With frozen or split panes each pane keeps a selection; the active pane's counts.
    std::string_view active = view.child(impl_->n("pane").c_str()).attribute("activePane").value();
    if (active.empty()) active = "topLeft";
    pugi::xml_node chosen;
    for (auto sel : impl_->children(view, "selection")) {
        std::string_view p = sel.attribute("pane").value();
        if (p.empty()) p = "topLeft";
        if (!chosen) chosen = sel;
        if (p == active) {
            chosen = sel;
            break;
        }
    }
    std::string_view cell = chosen.attribute("activeCell").value();
    if (cell.empty()) return std::nullopt;
    try {
        return parse_cell(cell);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void Workbook::set_active_sheet(int sheet) {
    if (sheet < 1 || sheet > static_cast<int>(impl_->sheets.size()))
        throw impl_->not_found("No sheet " + std::to_string(sheet));
    auto root = impl_->book.document_element();
    auto views = opc::ordered_child(root, impl_->n("bookViews"), prefixed(impl_->x, workbook_order));
    auto view = views.child(impl_->n("workbookView").c_str());
    if (!view) view = views.append_child(impl_->n("workbookView").c_str());
    set_attribute(view, "activeTab", std::to_string(sheet - 1));
    impl_->book_dirty = true;
}

void Workbook::set_active_cell(int sheet, CellRef cell) {
    auto& s = impl_->sheet(sheet);
    const std::string name = cell_name(cell);
    auto views = opc::ordered_child(s.doc->document_element(), impl_->n("sheetViews"),
                                    prefixed(impl_->x, worksheet_head_order));
    auto view = views.child(impl_->n("sheetView").c_str());
    if (!view) {
        view = views.append_child(impl_->n("sheetView").c_str());
        set_attribute(view, "workbookViewId", "0");
    }
    // One selection, on the whole sheet: panes keep their own otherwise.
    view.remove_child(impl_->n("pane").c_str());
    while (auto sel = view.child(impl_->n("selection").c_str())) view.remove_child(sel);
    auto sel = view.append_child(impl_->n("selection").c_str());
    set_attribute(sel, "activeCell", name);
    set_attribute(sel, "sqref", name);
    s.dirty = true;
}

}  // namespace velmora::office
