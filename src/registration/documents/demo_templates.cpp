/*
 * Builds the demo's Office templates in memory as Open XML parts and writes each one with
 * office::Package, but only where no file exists yet. For every kWordTemplates entry,
 * install_demo_templates fills the values choose_template reads and takes the file name and key
 * block it returns. word_body, key_lines and group_table then compose a body that lists each key
 * the fill replaces. write_workbook_template builds the two workbook templates from SheetText
 * tables, each text becoming one shared string and one cell. Every XML part begins with kXml, and
 * text passes through escaped before it enters markup.
 */
#include "registration/documents/demo_templates.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/files/private_files.h"
#include "platform/office/package.h"
#include "platform/text/text.h"
#include "registration/documents/template_keys.h"

namespace velmora::registration {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kXml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
// The main namespaces of document and workbook parts, the prefix of every relationship type, and
// the namespace of relationship parts.
constexpr std::string_view kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view kSheetNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kPackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";

// One template per register kind; the vacation order's three forms are told
// apart by their values (element 13 the type, element 12 the chosen persons).
// A kind whose records have no title prints no "DĖL" line: its title key
// still stands (every key of the kind is looked for) and places one blank.
struct WordTemplate {
    // Passed to choose_template and block_keys to pick the file and the kind's own keys.
    std::int32_t kind;
    std::string_view heading;
    // Placed in the template values as element 13 (type) and element 12 (top) before
    // choose_template reads them.
    std::string_view type, top;
    // False writes the title line without "DĖL" and without bold.
    bool titled = true;
};
// Kind 4 appears three times, differing only in type and top, so each pairing can lead
// choose_template to its own file. An entry whose choice is not a template is skipped, and where
// two entries give the same file only the first is written.
constexpr WordTemplate kWordTemplates[] = {
    {1, "ĮSAKYMAS", "", ""},
    {2, "ĮSAKYMAS", "", ""},
    {3, "ĮSAKYMAS", "", ""},
    {10, "ĮGALIOJIMAS", "", ""},
    {32, "TIEKIMO SUTARTIS", "", "", false},
    {38, "AKCININKŲ SUSIRINKIMO PROTOKOLAS", "", ""},
    {39, "PANAUDOS SUTARTIS", "", "", false},
    {40, "PRANEŠIMAS APIE NEDARBINGUMĄ", "", "", false},
    {60, "DARBO SUTARTIS", "", ""},
    {4, "ĮSAKYMAS DĖL KASMETINIŲ ATOSTOGŲ", "0", "0"},
    {4, "ĮSAKYMAS DĖL KASMETINIŲ ATOSTOGŲ", "0", "1"},
    {4, "ĮSAKYMAS DĖL NEMOKAMŲ ATOSTOGŲ", "1", "0"},
};

// The group order's table: a heading row and the key row its fill repeats.
constexpr std::array<std::string_view, 5> kGroupHeadings = {"Eil. Nr.", "Pareigos, vardas, pavardė",
                                                            "Prašymo data", "Nuo", "Iki"};

// Replaces only &, < and >, character by character, so "A&B<C" becomes "A&amp;B&lt;C"; all other
// bytes, UTF-8 letters included, are copied as they are.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// One paragraph of one run. xml:space="preserve" keeps the text's leading and trailing spaces, and
// bold adds the run property <w:b/>.
std::string paragraph(std::string_view text, bool bold = false) {
    return std::string("<w:p><w:r>") + (bold ? "<w:rPr><w:b/></w:rPr>" : "") +
           R"(<w:t xml:space="preserve">)" + escaped(text) + "</w:t></w:r></w:p>";
}

// Every cell is 1800 twentieths of a point wide (type dxa), the same width group_table declares
// for each grid column.
std::string cell(std::string_view text) {
    return "<w:tc><w:tcPr><w:tcW w:w=\"1800\" w:type=\"dxa\"/></w:tcPr>" + paragraph(text) + "</w:tc>";
}

// Pairs kGroupHeadings with the trimmed ";"-separated keys of kGrupes_lenteles_raktai. The column
// count is the smaller of the two, so four keys give four columns and drop the "Iki" heading. The
// result is a bordered table of one heading row and one key row.
std::string group_table() {
    std::string grid, head, keys;
    const auto key_row = text::split(std::string(kGrupes_lenteles_raktai), ";");
    for (std::size_t i = 0; i < kGroupHeadings.size() && i < key_row.size(); ++i) {
        grid += R"(<w:gridCol w:w="1800"/>)";
        head += cell(kGroupHeadings[i]);
        keys += cell(text::trim(key_row[i]));
    }
    return R"(<w:tbl><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4"/><w:left w:val="single" w:sz="4"/>)"
           R"(<w:bottom w:val="single" w:sz="4"/><w:right w:val="single" w:sz="4"/>)"
           R"(<w:insideH w:val="single" w:sz="4"/><w:insideV w:val="single" w:sz="4"/></w:tblBorders></w:tblPr>)"
           "<w:tblGrid>" +
           grid + "</w:tblGrid><w:tr>" + head + "</w:tr><w:tr>" + keys + "</w:tr></w:tbl>";
}

// A line "name: key" per key, so that a person sees which value lands where.
std::string key_lines(std::span<const TemplateKey> keys) {
    std::string out;
    // Each paragraph is the key's name, a colon and the text key_text gives for that name.
    for (const auto& k : keys) out += paragraph(std::string(k.name) + ": " + key_text(k.name));
    return out;
}

std::string word_body(const WordTemplate& t, const TemplateChoice& choice) {
    std::string body = paragraph(t.heading, true);
    // Every block but the contract one lists the common keys after the bold heading.
    if (choice.block != KeyBlock::Contract) body += key_lines(common_keys());
    if (choice.block == KeyBlock::Kind) {
        // The fill puts the title after the template's own "DĖL".
        const auto title = title_keys();
        // The first title key shares its line with "DĖL", or stands alone when the kind is
        // untitled, so title_keys must not be empty. The remaining title keys follow one per line.
        body += paragraph((t.titled ? "DĖL" : "") + key_text(title.front().name), t.titled);
        body += key_lines(title.subspan(1));
    }
    // The group block gets the table instead of the kind's key lines.
    if (choice.block == KeyBlock::Group)
        body += group_table();
    else
        body += key_lines(block_keys(choice.block, t.kind));
    return body;
}

// Declares default types for .rels and .xml parts and one override for the main part. more is
// appended verbatim; the workbook uses it for its sheet, styles and shared-strings overrides.
std::string content_types(std::string_view main_part, std::string_view main_type,
                          std::string_view more = "") {
    return std::string(kXml) +
           R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
           R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
           R"(<Default Extension="xml" ContentType="application/xml"/>)"
           R"(<Override PartName="/)" +
           std::string(main_part) + R"(" ContentType=")" + std::string(main_type) + R"("/>)" +
           std::string(more) + "</Types>";
}

// The package's single relationship, rId1, marks the main part as the office document.
std::string package_rels(std::string_view main_part) {
    return std::string(kXml) + R"(<Relationships xmlns=")" + std::string(kPackageRelNs) +
           R"("><Relationship Id="rId1" Type=")" + std::string(kRelNs) + R"(/officeDocument" Target=")" +
           std::string(main_part) + R"("/></Relationships>)";
}

// Writes three parts only: the content types, the package relationships and the document, whose
// main content type is the template one. The empty sectPr adds no section settings of its own.
void write_word_template(const fs::path& file, const std::string& body) {
    office::Package package;
    package.set(
        "[Content_Types].xml",
        content_types("word/document.xml",
                      "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"));
    package.set("_rels/.rels", package_rels("word/document.xml"));
    package.set("word/document.xml", std::string(kXml) + R"(<w:document xmlns:w=")" + std::string(kWordNs) +
                                         R"("><w:body>)" + body + "<w:sectPr/></w:body></w:document>");
    package.write(file);
}

// A workbook template of one sheet: the texts given, by cell, in shared strings.
struct SheetText {
    // A 1-based row number; write_workbook_template uses 0 to mean "no row open".
    int row;
    // One letter only, so texts sit in columns A to Z.
    char column;
    std::string_view text;
};

// Entries of one row must be adjacent and in ascending row order, because a row element is opened
// whenever the row changes and closed only at the next change or at the end.
void write_workbook_template(const fs::path& file, std::string_view sheet_name,
                             std::span<const SheetText> texts) {
    std::string strings, rows;
    int open_row = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const SheetText& t = texts[i];
        if (t.row != open_row) {
            if (open_row) rows += "</row>";
            rows += "<row r=\"" + std::to_string(t.row) + "\">";
            open_row = t.row;
        }
        // The cell holds shared-string index i, which matches because each text appends exactly
        // one <si> in the same order. In kRegistruSarasas, {3,'A'} gives <row r="3"><c r="A3"
        // t="s"><v>0</v></c>; then {11,'A'} closes row 3 and opens row 11 with index 1.
        rows += "<c r=\"" + std::string(1, t.column) + std::to_string(t.row) + "\" t=\"s\"><v>" +
                std::to_string(i) + "</v></c>";
        strings += "<si><t xml:space=\"preserve\">" + escaped(t.text) + "</t></si>";
    }
    if (open_row) rows += "</row>";

    // The prefix of the spreadsheet content types: the main part takes the template one, and the
    // sheet, styles and shared strings take their own.
    const std::string sheet_type = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
    office::Package package;
    package.set("[Content_Types].xml",
                content_types("xl/workbook.xml", sheet_type + "template.main+xml",
                              R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType=")" + sheet_type +
                                  R"(worksheet+xml"/><Override PartName="/xl/styles.xml" ContentType=")" +
                                  sheet_type + R"(styles+xml"/><Override PartName="/xl/sharedStrings.xml" )" +
                                  R"(ContentType=")" + sheet_type + R"(sharedStrings+xml"/>)"));
    package.set("_rels/.rels", package_rels("xl/workbook.xml"));
    package.set("xl/workbook.xml", std::string(kXml) + R"(<workbook xmlns=")" + std::string(kSheetNs) +
                                       R"(" xmlns:r=")" + std::string(kRelNs) + R"("><sheets><sheet name=")" +
                                       escaped(sheet_name) +
                                       R"(" sheetId="1" r:id="rId1"/></sheets></workbook>)");
    package.set("xl/_rels/workbook.xml.rels",
                std::string(kXml) + R"(<Relationships xmlns=")" + std::string(kPackageRelNs) +
                    R"("><Relationship Id="rId1" Type=")" + std::string(kRelNs) +
                    R"(/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type=")" +
                    std::string(kRelNs) + R"(/styles" Target="styles.xml"/><Relationship Id="rId3" Type=")" +
                    std::string(kRelNs) + R"(/sharedStrings" Target="sharedStrings.xml"/></Relationships>)");
    package.set(
        "xl/styles.xml",
        std::string(kXml) + R"(<styleSheet xmlns=")" + std::string(kSheetNs) +
            R"("><fonts count="1"><font><sz val="10"/><name val="Arial"/></font></fonts>)"
            R"(<fills count="2"><fill><patternFill patternType="none"/></fill>)"
            R"(<fill><patternFill patternType="gray125"/></fill></fills>)"
            R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
            R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
            R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
            R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
            "</styleSheet>");
    package.set("xl/sharedStrings.xml",
                std::string(kXml) + R"(<sst xmlns=")" + std::string(kSheetNs) + R"(">)" + strings + "</sst>");
    package.set("xl/worksheets/sheet1.xml", std::string(kXml) + R"(<worksheet xmlns=")" +
                                                std::string(kSheetNs) + R"("><sheetData>)" + rows +
                                                "</sheetData></worksheet>");
    package.write(file);
}

// The register list: the company in A1, the year's title in A8, the rows from A12.
constexpr SheetText kRegistruSarasas[] = {
    {3, 'A', "REGISTRŲ SĄRAŠAS"},  {11, 'A', "Eil. Nr."},    {11, 'B', "Registro pavadinimas"},
    {11, 'C', "Identifikatorius"}, {11, 'D', "Laikotarpis"}, {11, 'E', "Atsakingas"},
    {11, 'F', "Pastabos"},
};
// The documentation plan: the year's title in A6, the date in A7, the rows
// from A17, before two spare rows that the print removes.
constexpr SheetText kByluSarasas[] = {
    {1, 'A', "DOKUMENTACIJOS PLANAS"},
    {16, 'A', "Bylos indeksas"},
    {16, 'B', "Bylos antraštė"},
    {16, 'C', "Saugojimo terminas"},
    {16, 'D', "Nuoroda"},
    {16, 'E', "Pastabos"},
    {20, 'A', "Sudarė"},
};

}  // namespace

std::vector<fs::path> install_demo_templates(const fs::path& base) {
    std::vector<fs::path> written;
    // Skips a file that is already present; otherwise makes its folder, writes the file and
    // records it. A folder that cannot be made throws filesystem_error, and files written before
    // it stay in place.
    const auto write_missing = [&](const fs::path& file, const auto& write) {
        if (fs::exists(file)) return;
        // The user's own folders, as everything the program makes for them.
        std::error_code ec;
        files::create_private_folders(file.parent_path(), ec);
        if (ec) throw fs::filesystem_error("Cannot make the templates' folder", file.parent_path(), ec);
        write(file);
        written.push_back(file);
    };
    const fs::path words = base / kSablonu_katalogas;
    for (const WordTemplate& t : kWordTemplates) {
        // Only elements 12 and 13 are set; the rest keep their Sablono_reiksmes defaults.
        Sablono_reiksmes values;
        values[12] = t.top;
        values[13] = t.type;
        const TemplateChoice choice = choose_template(t.kind, values);
        if (choice.result != TemplateChoice::Result::Template) continue;
        write_missing(words / choice.file,
                      [&](const fs::path& file) { write_word_template(file, word_body(t, choice)); });
    }
    const fs::path lists = base / kSarasu_sablonu_katalogas;
    // The list workbooks have fixed names in their own folder under base, and neither depends on
    // choose_template.
    write_missing(lists / "Registru_sarasas.xltx",
                  [](const fs::path& file) { write_workbook_template(file, "Registrai", kRegistruSarasas); });
    write_missing(lists / "Bylu_sarasas.xltx",
                  [](const fs::path& file) { write_workbook_template(file, "Bylos", kByluSarasas); });
    // Holds only the files written by this call, in writing order; an empty vector means every
    // template was already there.
    return written;
}

}  // namespace velmora::registration
