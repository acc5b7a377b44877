/*
 * Builds minimal Office Open XML packages (Word documents and workbooks) for tests, reads their
 * parts back, converts files with LibreOffice, and stands in for the desktop's open and print
 * services. Each writer assembles the content types, the package relationships and the main parts
 * as strings, hands them to office::Package and writes the file once at the end. The workbook
 * writer grows its type list, sheet list and relationship list in the same loop, so that sheet n,
 * its relationship rIdn and its override stay in step. DesktopScope puts a RecordingDesktop in
 * place of the current desktop service and restores the previous service when it ends.
 */
#include "support/office_fixtures.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/office/output.h"
#include "platform/office/package.h"
#include "platform/shell/process.h"

namespace velmora::testing {

TempFolder::TempFolder() {
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the pattern string
    // itself becomes the path. A null result throws.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Uses the error_code overload so that a failed removal cannot throw from the destructor.
    std::filesystem::remove_all(path_, ec);
}

namespace {

// The package's root relationship. Each writer replaces %MAIN% with the path of its main part.
constexpr const char* package_rels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="%MAIN%"/>)"
    R"(</Relationships>)";

std::string with(std::string text, std::string_view key, std::string_view value) {
    // Replaces every occurrence of key. The search resumes after the inserted value, so a key
    // inside the value is not replaced again. Example: with("a%M%b%M%", "%M%", "x") finds the key
    // at 1 to give "axb%M%", searches again from 2, finds it at 3 to give "axbx", and stops at
    // npos.
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

}  // namespace

void write_word_file(const std::filesystem::path& file, std::string_view body, bool as_template) {
    office::Package package;
    // The template flag changes only the main part's content type, not any part name.
    std::string type =
        as_template ? "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"
                    : "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
    package.set(
        "[Content_Types].xml",
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/word/document.xml" ContentType=")" +
            type + R"("/></Types>)");
    package.set("_rels/.rels", with(package_rels, "%MAIN%", "word/document.xml"));
    package.set("word/document.xml",
                std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") +
                    R"(<w:document xmlns:w=")" + word_ns + R"("><w:body>)" + std::string(body) +
                    R"(<w:sectPr/></w:body></w:document>)");
    package.write(file);
}

void write_workbook_file(const std::filesystem::path& file, const std::vector<SheetSpec>& sheets,
                         bool as_template, std::string_view styles_xml, std::string_view shared_strings,
                         bool date1904) {
    const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    office::Package package;
    std::string types =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.)" +
        std::string(as_template ? "template" : "sheet") + R"(.main+xml"/>)";
    // date1904 adds workbookPr date1904="1" before the sheet list.
    std::string book = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook xmlns=")" + ns +
                       R"(" xmlns:r=")" + rel + R"(">)" + (date1904 ? R"(<workbookPr date1904="1"/>)" : "") +
                       "<sheets>";
    std::string book_rels =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    // Sheet i, counted from 0, gets sheetId and rId i+1 and the part worksheets/sheet{i+1}.xml.
    // For example, two sheets give rId1 → sheet1.xml and rId2 → sheet2.xml.
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        std::string n = std::to_string(i + 1);
        // Names and states go in unescaped, so they must already be valid attribute text. An empty
        // state writes no state attribute.
        book += R"(<sheet name=")" + sheets[i].name + R"(" sheetId=")" + n + R"(" r:id="rId)" + n + R"(")" +
                (sheets[i].state.empty() ? "" : R"( state=")" + sheets[i].state + R"(")") + "/>";
        book_rels += R"(<Relationship Id="rId)" + n + R"(" Type=")" + rel +
                     R"(/worksheet" Target="worksheets/sheet)" + n + R"(.xml"/>)";
        types +=
            R"(<Override PartName="/xl/worksheets/sheet)" + n +
            R"(.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)";
        package.set("xl/worksheets/sheet" + n + ".xml",
                    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><worksheet xmlns=")" + ns +
                        R"("><dimension ref="A1"/><sheetData>)" + sheets[i].data +
                        "</sheetData></worksheet>");
    }
    book += "</sheets></workbook>";
    // The styles part, its relationship and its override are added only for non-empty XML. The id
    // rIdS cannot clash with the numbered sheet ids.
    if (!styles_xml.empty()) {
        book_rels += R"(<Relationship Id="rIdS" Type=")" + rel + R"(/styles" Target="styles.xml"/>)";
        types +=
            R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)";
        package.set("xl/styles.xml",
                    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><styleSheet xmlns=")" + ns +
                        R"(">)" + std::string(styles_xml) + "</styleSheet>");
    }
    // The shared strings part follows the same rule, with the id rIdT.
    if (!shared_strings.empty()) {
        book_rels +=
            R"(<Relationship Id="rIdT" Type=")" + rel + R"(/sharedStrings" Target="sharedStrings.xml"/>)";
        types +=
            R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>)";
        package.set("xl/sharedStrings.xml",
                    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><sst xmlns=")" + ns + R"(">)" +
                        std::string(shared_strings) + "</sst>");
    }
    // The lists are closed only after every optional part has been added.
    book_rels += "</Relationships>";
    types += "</Types>";
    package.set("[Content_Types].xml", types);
    package.set("_rels/.rels", with(package_rels, "%MAIN%", "xl/workbook.xml"));
    package.set("xl/workbook.xml", book);
    package.set("xl/_rels/workbook.xml.rels", book_rels);
    package.write(file);
}

std::string read_part(const std::filesystem::path& file, std::string_view part) {
    return office::Package::read(file).get(part);
}

std::string libreoffice_read(const std::filesystem::path& file, std::string_view format,
                             const std::filesystem::path& work) {
    // Throws before making any folder when soffice is not found.
    if (!shell::find_program("soffice"))
        throw std::runtime_error("LibreOffice (soffice) is missing: run scripts/install-deps.sh");
    std::string pattern = (work / "converted-XXXXXX").string();
    // Each call converts into a new folder under work, so converting the same file twice does not
    // overwrite earlier output. The folder is left in place.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder under " + work.string());
    return read_file(office::convert(file, format, pattern));
}

void RecordingDesktop::open(const std::filesystem::path& file) {
    // With desktop_works false, open throws shell::Error and records nothing.
    if (!desktop_works) throw shell::Error("no desktop session");
    opened.push_back(file);
}

bool RecordingDesktop::print(const std::filesystem::path& file) {
    // Without a printer, print returns false and records nothing.
    if (!has_printer) return false;
    printed.push_back(file);
    return true;
}

// desktop_ is declared before previous_, so it already exists when it is handed to
// set_desktop_service, whose returned service is kept.
DesktopScope::DesktopScope()
    : desktop_(std::make_shared<RecordingDesktop>()), previous_(shell::set_desktop_service(desktop_)) {}

DesktopScope::~DesktopScope() {
    // Restores the service that was current before the scope began.
    shell::set_desktop_service(previous_);
}

}  // namespace velmora::testing
