/*
 * Holds the shared state of an open spreadsheet package. load parses the main workbook part and
 * records each sheet's name, visibility, kind and part from its relationship. It also reads the
 * shared-strings and styles parts. Worksheets are parsed only when sheet() first asks for them;
 * load_sheet gives each one rows addressed in a row-number map, and find_cell, make_row and
 * make_cell then read and insert rows and cells in address order. The style helpers append fonts,
 * borders, number formats and cell formats to the styles document, caching the indices they derive
 * so each combination is added once, and writers set the dirty flag of the sheet or styles they
 * change.
 */
#include "platform/office/workbook_impl.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/office/opc.h"
#include "platform/office/sheet_values.h"
#include "platform/text/text.h"

namespace velmora::office {

namespace workbook_xml {

// Passed, prefixed, to opc::ordered_child whenever a child of the workbook root is looked up or
// added; it lists the root's children in schema order.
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
// The same for the styles root; append_style_item and date_format_id pass it when reaching a list
// such as fonts or numFmts.
const std::vector<std::string> styles_order = {"numFmts",      "fonts",   "fills",      "borders",
                                               "cellStyleXfs", "cellXfs", "cellStyles", "dxfs",
                                               "tableStyles",  "colors",  "extLst"};

// Wraps a path in double quotes for error messages, so book.xlsx appears as "book.xlsx".
std::string quoted(const std::filesystem::path& p) {
    return "\"" + p.string() + "\"";
}

// Puts the namespace prefix before each name so an order list matches prefixed elements; prefix x:
// turns sheets into x:sheets.
std::vector<std::string> prefixed(const std::string& prefix, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& n : names) out.push_back(prefix + n);
    return out;
}

// Overwrites the attribute if present and appends it otherwise, so repeated calls never leave a
// duplicate attribute.
void set_attribute(pugi::xml_node node, const char* name, const std::string& value) {
    auto a = node.attribute(name);
    if (!a) a = node.append_attribute(name);
    a = value.c_str();
}

// Quotes a sheet name for a formula reference, doubling each apostrophe: Q1's becomes 'Q1''s'.
std::string quote_sheet_name(std::string_view name) {
    return "'" + text::replace_all(name, "'", "''") + "'";
}

}  // namespace workbook_xml

// Walks only direct children, matching the prefixed name, so with x empty it matches unprefixed
// elements.
std::vector<pugi::xml_node> Workbook::Impl::children(pugi::xml_node parent, std::string_view local) const {
    std::vector<pugi::xml_node> out;
    std::string name = n(local);
    for (auto c = parent.child(name.c_str()); c; c = c.next_sibling(name.c_str())) out.push_back(c);
    return out;
}

// Appends the quoted source path, so every lookup failure names the file it came from.
Error Workbook::Impl::not_found(const std::string& what) const {
    return Error(Error::Kind::NotFound, what + " in " + quoted(source));
}

// Parses the main part into book, then reads the sheet entries and the shared-strings and styles
// relationships; worksheet parts are left for sheet() to load.
void Workbook::Impl::load() {
    opc::parse(book, package, main, source);
    auto root = book.document_element();
    // x is the prefix bound to either spreadsheet namespace URI; n() prepends it to every element
    // name used afterwards, so this must come first.
    x = opc::Names(root, {sheet_uris[0], sheet_uris[1]}).prefix();
    std::string r = opc::Names(root, {relationship_uris[0], relationship_uris[1]}).prefix();
    // Relationship ids fall back to the r: prefix when the root binds neither relationship URI.
    if (r.empty()) r = "r:";
    auto pr = root.child(n("workbookPr").c_str()).attribute("date1904").value();
    // Only the values 1 and true set date1904; a missing attribute leaves it false.
    date1904 = std::string_view(pr) == "1" || std::string_view(pr) == "true";

    auto rels = opc::relationships(package, main, source);
    // Linear search by relationship id, returning a pointer into rels, which lives until load
    // returns.
    auto target_of = [&](std::string_view id) -> const opc::Relationship* {
        for (const auto& rel : rels)
            if (rel.id == id) return &rel;
        return nullptr;
    };
    // Sheets are stored in document order, so sheet(1) is the first sheet element.
    for (auto s : children(root.child(n("sheets").c_str()), "sheet")) {
        Sheet sheet;
        sheet.info.name = s.attribute("name").value();
        std::string_view state = s.attribute("state").value();
        // Any state other than hidden or veryHidden, including none at all, counts as Visible.
        sheet.info.visibility = state == "hidden"       ? SheetVisibility::Hidden
                                : state == "veryHidden" ? SheetVisibility::VeryHidden
                                                        : SheetVisibility::Visible;
        const opc::Relationship* rel = target_of(s.attribute((r + "id").c_str()).value());
        // A sheet whose id has no relationship, or one pointing outside the package, makes the
        // whole load fail with a Format error.
        if (!rel || rel->external)
            throw Error(Error::Kind::Format,
                        quoted(source) + " is damaged: sheet \"" + sheet.info.name + "\" has no part");
        sheet.part = rel->target;
        // Relationship types other than worksheet and chartsheet give SheetKind::Other; sheet()
        // later refuses every kind but Worksheet.
        sheet.info.kind = opc::is_type(rel->type, "worksheet")    ? SheetKind::Worksheet
                          : opc::is_type(rel->type, "chartsheet") ? SheetKind::Chart
                                                                  : SheetKind::Other;
        sheets.push_back(std::move(sheet));
    }
    // Each internal relationship of a matching type whose target exists is read; a missing target
    // is skipped rather than refused.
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

std::string Workbook::Impl::string_item(pugi::xml_node item) const {
    std::string out;
    for (auto c = item.first_child(); c; c = c.next_sibling()) {
        // A plain item contributes its t, a rich item each run's t in order; any other child is
        // skipped.
        if (n("t") == c.name())
            out += c.text().get();
        else if (n("r") == c.name())
            out += c.child(n("t").c_str()).text().get();
    }
    return sheet::decode_escapes(out);
}

void Workbook::Impl::check_size(const std::string& part, const std::string& what) const {
    // Counts elements in the raw part before any parsing; named[0], named[1] and named[2] follow
    // the order row, c, si given here.
    const opc::Markup m = opc::count_markup(package.get(part), {"row", "c", "si"});
    const auto refuse = [&](std::size_t limit, const char* unit) {
        return Error(Error::Kind::TooLarge, quoted(source) + " is too large to open: " + what +
                                                " has more than " + std::to_string(limit) + " " + unit);
    };
    if (m.named[0] > Workbook::max_rows) throw refuse(Workbook::max_rows, "rows");
    // Shared-string items are held to the same limit as cells.
    if (m.named[1] > Workbook::max_cells || m.named[2] > Workbook::max_cells)
        throw refuse(Workbook::max_cells, "cells");
}

void Workbook::Impl::load_shared_strings(const std::string& part) {
    // The size check runs before parse, so an oversized part is refused without building its tree.
    check_size(part, "its shared texts");
    pugi::xml_document doc;
    opc::parse(doc, package, part, source);
    // Items are appended in document order, so a cell's shared-string index is a position in this
    // vector.
    for (auto si : children(doc.document_element(), "si")) shared_strings.push_back(string_item(si));
}

// Index 1 is sheets[0]; out of range gives NotFound and a chart or other sheet gives Argument,
// before any part is parsed.
Workbook::Impl::Sheet& Workbook::Impl::sheet(int index) {
    if (index < 1 || index > static_cast<int>(sheets.size()))
        throw not_found("No sheet " + std::to_string(index) + " (the workbook has " +
                        std::to_string(sheets.size()) + ")");
    Sheet& s = sheets[static_cast<std::size_t>(index - 1)];
    if (s.info.kind != SheetKind::Worksheet)
        throw Error(Error::Kind::Argument,
                    "Sheet \"" + s.info.name + "\" of " + quoted(source) + " has no cells");
    // doc is set only by a load that finished, so it serves as the loaded flag and each sheet is
    // parsed at most once when it succeeds.
    if (!s.doc) load_sheet(s);
    return s;
}

void Workbook::Impl::load_sheet(Sheet& s) {
    check_size(s.part, "sheet \"" + s.info.name + "\"");
    auto doc = std::make_unique<pugi::xml_document>();
    opc::parse(*doc, package, s.part, source);
    auto data = doc->document_element().child(n("sheetData").c_str());
    if (!data)
        throw Error(Error::Kind::Format,
                    quoted(source) + " is damaged: sheet \"" + s.info.name + "\" has no cells");
    // Rows and their cells stand in order, each cell inside its own row: the
    // writer finds a cell by its place, the reader by its name, so a file
    // that breaks this would lose what is written into it.
    const auto damaged = [&](const std::string& what) {
        return Error(Error::Kind::Format,
                     quoted(source) + " is damaged: sheet \"" + s.info.name + "\" has " + what);
    };
    // Row number to row element, kept in ascending order; make_row and find_cell depend on it
    // matching the tree.
    std::map<int, pugi::xml_node> rows;
    int row_number = 0;
    for (auto row : children(data, "row")) {
        const int previous_row = row_number;
        // A row without r takes the previous number plus one: r=3, none, r=5 gives 3, 4, 5, while
        // r=3 followed by r=3, or a row above 1048576, is refused.
        row_number = row.attribute("r") ? row.attribute("r").as_int() : row_number + 1;
        if (row_number <= previous_row || row_number > 1048576)
            throw damaged("a row out of order (" + std::to_string(row_number) + ")");
        // Missing addresses are written into the tree, so later lookups by r always find one.
        if (!row.attribute("r")) set_attribute(row, "r", std::to_string(row_number));
        rows[row_number] = row;
        int column = 0;
        for (auto c : children(row, "c")) {
            const int previous_column = column;
            // The same rule holds for cells: in row 4 a cell without r after C4 becomes D4, while
            // one naming row 5, or column C again, is refused.
            CellRef at{row_number, column + 1};
            if (c.attribute("r")) at = parse_cell(c.attribute("r").value());
            column = at.column;
            if (at.row != row_number || column <= previous_column)
                throw damaged("cell " + cell_name(at) + " out of its place in row " +
                              std::to_string(row_number));
            if (!c.attribute("r")) set_attribute(c, "r", cell_name(at));
        }
    }
    // Kept only once the whole sheet is read: a damaged one is read again, and refused again.
    s.doc = std::move(doc);
    // data and rows point into doc's tree and stay valid as long as the sheet holds doc.
    s.data = data;
    s.rows = std::move(rows);
}

// Looks the row up in the map, then compares each cell's r with the address; returns a null node
// when either is missing and never creates one.
pugi::xml_node Workbook::Impl::find_cell(Sheet& s, CellRef cell) {
    auto row = s.rows.find(cell.row);
    if (row == s.rows.end()) return {};
    std::string name = cell_name(cell);
    for (auto c : children(row->second, "c"))
        if (name == c.attribute("r").value()) return c;
    return {};
}

pugi::xml_node Workbook::Impl::make_row(Sheet& s, int number) {
    // lower_bound gives the first row at or after number, and a new row goes before it: with rows
    // 2 and 7, row 5 is inserted before 7.
    auto it = s.rows.lower_bound(number);
    if (it != s.rows.end() && it->first == number) return it->second;
    auto row = it == s.rows.end() ? s.data.append_child(n("row").c_str())
                                  : s.data.insert_child_before(n("row").c_str(), it->second);
    set_attribute(row, "r", std::to_string(number));
    // The map gains the row too, or find_cell and later make_row calls would miss it.
    s.rows[number] = row;
    return row;
}

pugi::xml_node Workbook::Impl::make_cell(Sheet& s, CellRef cell) {
    std::string name = cell_name(cell);
    pugi::xml_node row = make_row(s, cell.row);
    row.remove_attribute("spans");  // a hint that a new cell may make wrong
    // Cells are in column order, as load_sheet ensures, so the first larger column is the place:
    // with B3 and E3, C3 goes before E3.
    for (auto c : children(row, "c")) {
        int column = parse_cell(c.attribute("r").value()).column;
        if (column == cell.column) return c;
        if (column > cell.column) {
            auto made = row.insert_child_before(n("c").c_str(), c);
            set_attribute(made, "r", name);
            return made;
        }
    }
    // No larger column exists, so the new cell ends the row.
    auto made = row.append_child(n("c").c_str());
    set_attribute(made, "r", name);
    return made;
}

pugi::xml_node Workbook::Impl::writable_cell(int sheet_index, CellRef cell) {
    Sheet& s = sheet(sheet_index);
    auto c = make_cell(s, cell);
    while (c.first_child()) c.remove_child(c.first_child());
    // With every child (value, formula or inline text) removed just above, dropping t leaves no
    // earlier cell type attached to the new content; the s attribute stays.
    c.remove_attribute("t");
    // dirty marks only this sheet; cells_written is workbook-wide.
    s.dirty = true;
    cells_written = true;
    return c;
}

pugi::xml_node Workbook::Impl::cell_styles() const {
    // A null node when the styles document has no root or no cellXfs.
    return styles.document_element().child(n("cellXfs").c_str());
}

pugi::xml_node Workbook::Impl::style_node(int index) const {
    // Counts xf elements up to the index-th; a negative or too large index gives a null node.
    int i = 0;
    for (auto xf : children(cell_styles(), "xf"))
        if (i++ == index) return xf;
    return {};
}

bool Workbook::Impl::is_date_style(int index) const {
    auto xf = style_node(index);
    if (!xf) return false;
    // A style without numFmtId counts as format 0.
    int id = xf.attribute("numFmtId").as_int(0);
    std::string code;
    // A custom numFmt with the matching id supplies the code, the last one winning if ids repeat;
    // otherwise code stays empty, and both go to sheet::is_date_format.
    for (auto f : children(styles.document_element().child(n("numFmts").c_str()), "numFmt"))
        if (f.attribute("numFmtId").as_int(-1) == id) code = f.attribute("formatCode").value();
    return sheet::is_date_format(id, code);
}

// Does nothing once a styles document exists; otherwise builds one from minimal_styles at
// xl/styles.xml, registers its content type and a relationship from the main part, and marks it
// dirty. The append helpers need it to have run.
void Workbook::Impl::ensure_styles() {
    if (styles.document_element()) return;
    styles_part = "xl/styles.xml";
    // parse_declaration keeps the XML declaration as a node in the tree.
    styles.load_string(minimal_styles, pugi::parse_default | pugi::parse_declaration);
    if (!x.empty()) rename_default_namespace(styles.document_element());
    package.set(styles_part, "");
    opc::set_content_type(package, styles_part, styles_type);
    opc::add_relationship(package, main, styles_relationship, "styles.xml");
    styles_dirty = true;
}

void Workbook::Impl::rename_default_namespace(pugi::xml_node root) const {
    // Replaces xmlns with xmlns:<prefix> bound to the first spreadsheet URI; with x = x: the
    // attribute becomes xmlns:x, as substr drops the trailing colon.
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
    // traverse visits only descendants, which is why the root is renamed on its own just before;
    // below it every element gains the prefix, so fonts becomes x:fonts.
    root.traverse(renamer);
}

int Workbook::Impl::append_style_item(const char* list, pugi::xml_node item_source, const char* item) {
    // The list element is reached through opc::ordered_child with the prefixed styles order.
    auto parent = opc::ordered_child(styles.document_element(), n(list), prefixed(x, styles_order));
    if (item_source)
        parent.append_copy(item_source);
    else
        parent.append_child(n(item).c_str());
    int count = 0;
    // Recounts after appending, so count is right even if it was missing or wrong; the new item is
    // last, so its index is count - 1: a fonts list holding one font returns 1.
    for (auto c = parent.child(n(item).c_str()); c; c = c.next_sibling(n(item).c_str())) ++count;
    set_attribute(parent, "count", std::to_string(count));
    styles_dirty = true;
    return count - 1;
}

int Workbook::Impl::date_format_id(bool with_time) {
    // In the stored code each backslash makes the next character literal: yyyy\-mm\-dd.
    std::string code = with_time ? "yyyy\\-mm\\-dd\\ hh:mm:ss" : "yyyy\\-mm\\-dd";
    auto formats = opc::ordered_child(styles.document_element(), n("numFmts"), prefixed(x, styles_order));
    // Custom ids start at 164, the lower ones being built-in formats, and a new id is one past the
    // largest seen: existing 164 and 170 give 171.
    int next = 164;
    for (auto f : children(formats, "numFmt")) {
        // A format with the same code is reused, so each code is added at most once.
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

int Workbook::Impl::border_id(BorderStyle style) {
    // Cached per style, so each border style adds at most one border item while the workbook is
    // open.
    if (auto it = border_ids.find(style); it != border_ids.end()) return it->second;
    pugi::xml_document item;
    auto border = item.append_child(n("border").c_str());
    for (const char* edge : {"left", "right", "top", "bottom", "diagonal"}) {
        auto e = border.append_child(n(edge).c_str());
        // None leaves every edge empty; any other style sets left, right, top and bottom, never
        // diagonal, using border_names indexed by the enum value.
        if (style != BorderStyle::None && std::string_view(edge) != "diagonal") {
            set_attribute(e, "style", border_names[static_cast<int>(style)]);
            set_attribute(e.append_child(n("color").c_str()), "indexed", "64");
        }
    }
    int id = append_style_item("borders", border, "border");
    border_ids[style] = id;
    return id;
}

int Workbook::Impl::derived_style(int base, int number_format, int border) {
    // The key is the whole triple: base 3 with border 2 and no number format is built once, and
    // later calls return the same index.
    auto key = std::make_tuple(base, number_format, border);
    if (auto it = derived_styles.find(key); it != derived_styles.end()) return it->second;
    pugi::xml_document item;
    // A base index with no xf starts from an empty xf.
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

int Workbook::Impl::print_area_position(int sheet_index) {
    // Called for its checks alone: a bad index or a sheet without cells throws here, and a
    // worksheet not yet read gets loaded.
    sheet(sheet_index);  // checks it
    // A defined name's localSheetId is 0-based, so sheet 1 is 0.
    return sheet_index - 1;
}

pugi::xml_node Workbook::Impl::print_area_node(int sheet_index) {
    int local = print_area_position(sheet_index);
    auto names = book.document_element().child(n("definedNames").c_str());
    // Matches the print-area name without regard to case; a definedName without localSheetId reads
    // as -1 and never matches.
    for (auto d : children(names, "definedName"))
        if (text::equal_nocase(d.attribute("name").value(), "_xlnm.Print_Area") &&
            d.attribute("localSheetId").as_int(-1) == local)
            return d;
    // A null node when the sheet has no print area.
    return {};
}

void Workbook::Impl::update_dimension(Sheet& s) {
    int top = 0, bottom = 0, left = 0, right = 0;
    // Bounding box over every cell element, empty or not; 0 means none found yet.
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
    // Only an existing dimension element is updated; none is added.
    if (!dimension) return;
    // Cells B2 and D5 give B2:D5, a lone cell C3 gives C3, and no cells give A1.
    std::string ref = top ? cell_name({top, left}) +
                                (top == bottom && left == right ? "" : ":" + cell_name({bottom, right}))
                          : "A1";
    set_attribute(dimension, "ref", ref);
}

void Workbook::Impl::drop_part(const std::string& part) {
    // Removes the main part's relationships to the part, its content-type entry, the part itself
    // and the part's own relationships part.
    opc::remove_relationships_to(package, main, part);
    opc::remove_content_type(package, part);
    package.remove(part);
    package.remove(opc::relationships_part(part));
}

}  // namespace velmora::office
