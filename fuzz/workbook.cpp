// The workbook reader, on a whole file or on a package built of the input's
// parts (the workbook, a sheet, the shared texts and the styles). Whatever the
// file holds, opening and reading it either works or is refused with the
// office layer's error; and any text written into a cell reads back as it was.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_input.h"
#include "platform/office/package.h"
#include "platform/office/sheet_values.h"
#include "platform/office/workbook.h"
#include "platform/text/text.h"

using namespace velmora;
using fuzz::check;

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path f = fuzz::scratch_folder("workbook");
    return f;
}

constexpr const char* rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* types =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(</Types>)";

// A package of the workbook's parts as given, around the relationships every workbook has.
void build(const std::filesystem::path& file, const std::string& book, const std::string& sheet,
           const std::string& strings, const std::string& styles) {
    office::Package p;
    p.set("[Content_Types].xml", types);
    p.set("_rels/.rels",
          std::string(
              R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)") +
              R"(<Relationship Id="rId1" Type=")" + rel + R"(/officeDocument" Target="xl/workbook.xml"/>)" +
              "</Relationships>");
    p.set("xl/_rels/workbook.xml.rels",
          std::string(
              R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)") +
              R"(<Relationship Id="rId1" Type=")" + rel + R"(/worksheet" Target="worksheets/sheet1.xml"/>)" +
              R"(<Relationship Id="rId2" Type=")" + rel + R"(/sharedStrings" Target="sharedStrings.xml"/>)" +
              R"(<Relationship Id="rId3" Type=")" + rel + R"(/styles" Target="styles.xml"/>)" +
              "</Relationships>");
    p.set("xl/workbook.xml", book);
    p.set("xl/worksheets/sheet1.xml", sheet);
    p.set("xl/sharedStrings.xml", strings);
    p.set("xl/styles.xml", styles);
    p.write(file);
}

// Reads what a reader of the system reads: the sheets, the saved view, a block of cells.
void read(office::Workbook& book) {
    (void)book.active_sheet();
    const auto sheets = book.sheets();
    for (int s = 1; s <= static_cast<int>(sheets.size()) && s <= 4; ++s) {
        if (sheets[static_cast<std::size_t>(s - 1)].kind != office::SheetKind::Worksheet) continue;
        try {
            (void)book.active_cell(s);
            (void)book.print_area(s);
            for (int r = 1; r <= 12; ++r)
                for (int c = 1; c <= 8; ++c) {
                    (void)book.value(s, {r, c});
                    (void)book.text(s, {r, c});
                }
        } catch (const office::Error&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::uint8_t mode = in.byte();
    const auto file = folder() / "in.xlsx";
    const std::string cell = in.text();
    if (mode & 1) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << in.rest();
    } else {
        const std::string book = in.text(), sheet = in.text(), strings = in.text(), styles = in.text();
        build(file, book, sheet, strings, styles);
    }

    // A cell's text, escaped as the file stores it, comes back.
    const std::string mended = text::encode(text::decode(cell));
    check(office::sheet::decode_escapes(office::sheet::encode_escapes(cell)) == mended);

    try {
        office::Workbook book = office::Workbook::open(file);
        read(book);
        if (!(mode & 2)) return 0;
        book.set_text(1, {2, 3}, cell);
        const auto saved = folder() / "out.xlsx";
        book.save(saved);
        office::Workbook back = office::Workbook::open(saved);
        check(back.text(1, {2, 3}) == mended);
    } catch (const office::Error&) {
    }
    return 0;
}
