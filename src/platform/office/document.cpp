/*
 * Builds an editable Word document from a .docx or .dotx template and keeps it as one parsed XML
 * tree until save. from_template checks the extension, reads the package, follows the package
 * relationships to the main part, checks that part's content type and parses it into Impl, keeping
 * the body element. Every later read or edit walks that tree through WordNames, and the package
 * holds the old main part until save serializes the tree back into it. Tables, rows and cells are
 * looked up afresh by 1-based index on each call, so an inserted row shifts later row numbers at
 * once.
 */
#include "platform/office/document.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "platform/office/opc.h"
#include "platform/office/word_text.h"
#include "platform/text/text.h"

namespace velmora::office {

namespace {

constexpr std::string_view document_type =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr std::string_view template_type =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";

// Wraps the path in double quotes for messages, so reports/a.dotx reads "reports/a.dotx"; quotes
// inside the path are not escaped.
std::string quoted(const std::filesystem::path& p) {
    return "\"" + p.string() + "\"";
}

}  // namespace

// Shared by every Document method: source serves messages and source(), main is the package name
// that save writes the tree back to, and body is where every search starts.
struct Document::Impl {
    Package package;
    std::filesystem::path source;
    std::string main;
    pugi::xml_document doc;
    WordNames w;
    pugi::xml_node body;

    Error not_found(const std::string& what) const {
        return Error(Error::Kind::NotFound, what + " in " + quoted(source));
    }

    std::vector<pugi::xml_node> tables() const { return w.blocks(body, w.tbl); }

    // Converts the 1-based t to a vector index. Zero, a negative number or one past the count
    // throws, e.g. t = 3 with 2 tables gives "No table 3 (the document has 2)". The list is
    // rebuilt from body on each call, so no node outlives an edit.
    pugi::xml_node table(int t) const {
        auto all = tables();
        if (t < 1 || t > static_cast<int>(all.size()))
            throw not_found("No table " + std::to_string(t) + " (the document has " +
                            std::to_string(all.size()) + ")");
        return all[static_cast<std::size_t>(t - 1)];
    }

    pugi::xml_node row(int t, int r) const {
        auto rows = w.blocks(table(t), w.tr);
        if (r < 1 || r > static_cast<int>(rows.size()))
            throw not_found("No row " + std::to_string(r) + " in table " + std::to_string(t) + " (it has " +
                            std::to_string(rows.size()) + ")");
        return rows[static_cast<std::size_t>(r - 1)];
    }

    // Returns an empty node for a covered or merged column instead of throwing; cell turns that
    // into NotFound, and has_cell uses it to answer false.
    pugi::xml_node find_cell(int t, int r, int c) const { return w.cell_at(row(t, r), c); }

    pugi::xml_node cell(int t, int r, int c) const {
        auto tc = find_cell(t, r, c);
        if (!tc)
            throw not_found("No cell at row " + std::to_string(r) + ", column " + std::to_string(c) +
                            " of table " + std::to_string(t) + " (merged or missing)");
        return tc;
    }
};

Document::Document(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document Document::from_template(const std::filesystem::path& template_file) {
    std::string ext = opc::extension(template_file);
    // Legacy extensions are tested first so they get their own LegacyFormat kind; extension
    // lower-cases, so ".DOCX" passes too.
    if (ext == ".doc" || ext == ".dot")
        throw Error(Error::Kind::LegacyFormat, quoted(template_file) + " is a legacy binary Word file (" +
                                                   ext + "); only .docx and .dotx files can be used");
    if (ext != ".docx" && ext != ".dotx")
        throw Error(Error::Kind::Argument,
                    quoted(template_file) + " is not a Word document or template (.docx, .dotx)");

    auto impl = std::make_unique<Impl>();
    impl->source = template_file;
    impl->package = Package::read(template_file);
    impl->main = opc::main_part(impl->package, template_file);
    std::string type = opc::content_type(impl->package, impl->main);
    // Any other main-part type, or none when content_type finds no entry, is refused as Format.
    if (type != document_type && type != template_type)
        throw Error(Error::Kind::Format, quoted(template_file) +
                                             " is not a Word document (its main part is " +
                                             (type.empty() ? std::string("of no known type") : type) + ")");
    // parse can throw TooLarge or Format before any tree exists; WordNames and the body lookup
    // need the parsed root, so they must come after it.
    opc::parse(impl->doc, impl->package, impl->main, template_file);
    auto root = impl->doc.document_element();
    impl->w = WordNames(root);
    impl->body = root.child(impl->w.body.c_str());
    if (!impl->body) throw Error(Error::Kind::Format, quoted(template_file) + " has no document body");
    return Document(std::move(impl));
}

std::string Document::text() const {
    std::string out;
    bool first = true;
    // Paragraphs are joined with '\n' between them and none after the last; an empty body gives
    // "".
    for (auto p : impl_->w.paragraphs(impl_->body)) {
        if (!first) out += '\n';
        first = false;
        out += impl_->w.paragraph_text(p);
    }
    return out;
}

bool Document::contains(std::string_view what, MatchCase match) const {
    // Each paragraph is searched on its own, so text running across a paragraph boundary is not
    // found.
    for (auto p : impl_->w.paragraphs(impl_->body))
        if (find_text(impl_->w.paragraph_text(p), what, 0, match)) return true;
    return false;
}

int Document::replace_all(std::string_view what, std::string_view replacement, MatchCase match) {
    int count = 0;
    // The replacement is cleaned once, before the loop, so every paragraph receives the same text
    // without disallowed control characters.
    std::string value = opc::xml_safe(replacement);
    for (auto p : impl_->w.paragraphs(impl_->body))
        count += impl_->w.replace_in_paragraph(p, what, value, match);
    return count;
}

int Document::table_count() const {
    return static_cast<int>(impl_->tables().size());
}

int Document::row_count(int table) const {
    return static_cast<int>(impl_->w.blocks(impl_->table(table), impl_->w.tr).size());
}

int Document::column_count(int table) const {
    return impl_->w.column_count(impl_->table(table));
}

bool Document::has_cell(int table, int row, int column) const {
    // Table and row are checked first because find_cell goes through table() and row(), which
    // throw; a column out of range is left to cell_at.
    if (table < 1 || table > table_count() || row < 1 || row > row_count(table)) return false;
    return static_cast<bool>(impl_->find_cell(table, row, column));
}

std::string Document::cell_text(int table, int row, int column) const {
    std::string out;
    bool first = true;
    for (auto p : impl_->w.paragraphs(impl_->cell(table, row, column))) {
        if (!first) out += '\n';
        first = false;
        out += impl_->w.paragraph_text(p);
    }
    return out;
}

void Document::set_cell_text(int table, int row, int column, std::string_view text) {
    impl_->w.set_cell_text(impl_->cell(table, row, column), opc::xml_safe(text));
}

void Document::set_cell_format(int table, int row, int column, const CellFormat& format) {
    // Written as a negated range test so a NaN size, which fails every comparison, is refused as
    // well.
    if (format.font_size && !(*format.font_size >= 1 && *format.font_size <= 1638))
        throw Error(Error::Kind::Argument, "Font size " + std::to_string(*format.font_size) +
                                               " is outside 1 to 1638 points (" + impl_->source.string() +
                                               ")");
    auto tc = impl_->cell(table, row, column);
    // Each paragraph of the cell gets the alignment, and each run properties element
    // run_properties yields in it gets the other fields; fields left empty are not touched.
    for (auto p : impl_->w.paragraphs(tc)) {
        if (format.alignment) impl_->w.set_alignment(p, *format.alignment);
        for (auto props : impl_->w.run_properties(p)) {
            if (format.font_size) impl_->w.set_size(props, *format.font_size);
            if (format.bold) impl_->w.set_flag(props, impl_->w.b, *format.bold);
            if (format.bold_complex) impl_->w.set_flag(props, impl_->w.bCs, *format.bold_complex);
            if (format.colour) impl_->w.set_colour(props, *format.colour);
        }
    }
}

void Document::add_row(int table) {
    auto rows = impl_->w.blocks(impl_->table(table), impl_->w.tr);
    // A table without rows has nothing to copy as a model, so it is NotFound.
    if (rows.empty()) throw impl_->not_found("Table " + std::to_string(table) + " has no row to copy");
    // The last row is copied with its formatting and placed after itself; empty_row then clears
    // the copy.
    auto copy = rows.back().parent().insert_copy_after(rows.back(), rows.back());
    impl_->w.empty_row(copy);
}

void Document::insert_row_before(int table, int row) {
    auto tr = impl_->row(table, row);
    // The copy goes before the original, so the original becomes row + 1 and the new row takes
    // number row.
    auto copy = tr.parent().insert_copy_before(tr, tr);
    impl_->w.empty_row(copy);
}

void Document::save(const std::filesystem::path& file) {
    if (opc::extension(file) != ".docx")
        throw Error(Error::Kind::Argument, "A document is saved as .docx, not as " + quoted(file));
    // The tree is written into the package first; the content type is then forced to the document
    // type so that a package read from a .dotx is saved as a document. Only `file` is written,
    // never the template.
    impl_->package.set(impl_->main, opc::serialize(impl_->doc));
    if (opc::content_type(impl_->package, impl_->main) != document_type)
        opc::set_content_type(impl_->package, impl_->main, document_type);
    impl_->package.write(file);
}

const std::filesystem::path& Document::source() const {
    return impl_->source;
}

}  // namespace velmora::office
