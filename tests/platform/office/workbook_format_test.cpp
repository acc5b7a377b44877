/*
 * Checks that inserting and deleting rows moves the values and merged areas below them and gives
 * new rows the format of the row above, and that bold and horizontal alignment survive a save and
 * a LibreOffice round trip. The fixture writes a one-sheet template, splices two merges into its
 * sheet part right after the cell data and repacks it. Each test therefore opens a template with a
 * merged title above the list and a merged footer below it.
 */
#include <gtest/gtest.h>

#include "platform/office/output.h"
#include "platform/office/package.h"
#include "platform/office/workbook.h"
#include "support/office_fixtures.h"

namespace velmora::office {
namespace {

using testing::TempFolder;

// A list with a styled row 17, two spare rows and a footer in row 20 merged
// across A:C; a title merged across A6:G6.
constexpr const char* plan_cells =
    R"(<row r="6"><c r="A6" t="inlineStr"><is><t>Planas</t></is></c></row>)"
    R"(<row r="17" ht="15" customHeight="1"><c r="A17" s="1"/><c r="B17" s="1"/></row>)"
    R"(<row r="18"><c r="A18" s="1"/></row>)"
    R"(<row r="19"><c r="A19" s="1"/></row>)"
    R"(<row r="20"><c r="A20" t="inlineStr"><is><t>Parašas</t></is></c></row>)";
constexpr const char* merges =
    R"(<mergeCells count="2"><mergeCell ref="A6:G6"/><mergeCell ref="A20:C20"/></mergeCells>)";

class WorkbookFormat : public ::testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path template_path = folder / "Planas.xltx";
    void SetUp() override {
        testing::write_workbook_file(template_path, {{"Lapas", plan_cells, ""}}, true);
        // The fixture's sheet has no merges: they follow its data.
        std::string xml = testing::read_part(template_path, "xl/worksheets/sheet1.xml");
        // 12 is the length of "</sheetData>", so the merges land just after the closing tag, which
        // is where the sheet format places them.
        xml.insert(xml.find("</sheetData>") + 12, merges);
        Package package = Package::read(template_path);
        package.set("xl/worksheets/sheet1.xml", xml);
        package.write(template_path);
    }
    // Lists every merge reference of the file's first sheet in document order, each followed by
    // ";", for example "A6:G6;A21:C21;".
    std::string merge_refs(const std::filesystem::path& file) {
        const std::string xml = testing::read_part(file, "xl/worksheets/sheet1.xml");
        std::string out;
        for (auto at = xml.find("<mergeCell ref=\""); at != std::string::npos;
             at = xml.find("<mergeCell ref=\"", at + 1)) {
            // 16 is the length of `<mergeCell ref="`, so the reference starts here and runs to the
            // next quote.
            const auto start = at + 16;
            out += xml.substr(start, xml.find('"', start) - start) + ";";
        }
        return out;
    }
};

TEST_F(WorkbookFormat, InsertedRowsTakeTheFormatAboveAndPushTheRestDown) {
    Workbook book = Workbook::open(template_path);
    // Two rows go in before row 19, so the footer moves from row 20 to 22 and row 20 is left
    // empty.
    book.insert_rows(1, 19, 2);
    EXPECT_EQ(book.value(1, parse_cell("A22")), Variant("Parašas"));
    EXPECT_EQ(book.value(1, parse_cell("A20")), Variant());
    // With no count one row goes in; the new row 18 copies row 17's custom height of 15, and the
    // footer moves on to 23.
    book.insert_rows(1, 18);
    EXPECT_EQ(book.row_height(1, 18), 15.0) << "the height of row 17";
    EXPECT_EQ(book.value(1, parse_cell("A23")), Variant("Parašas"));

    // Removing rows 21 and 22 brings the footer back from 23 to 21; its merge made the same moves,
    // A20:C20 to row 22, 23 and then 21, while A6:G6 above stayed put.
    book.delete_rows(1, 21, 2);
    EXPECT_EQ(book.value(1, parse_cell("A21")), Variant("Parašas"));
    auto out = folder / "Eilutes.xlsx";
    book.save(out);
    EXPECT_EQ(merge_refs(out), "A6:G6;A21:C21;");
    TempFolder again;
    Workbook back = Workbook::open(office::convert(out, "xlsx", again.path()));
    EXPECT_EQ(back.value(1, parse_cell("A21")), Variant("Parašas"));
    // Row 0 and a count of 0 are both refused.
    EXPECT_THROW(book.insert_rows(1, 0), Error);
    EXPECT_THROW(book.delete_rows(1, 5, 0), Error);
}

// A17 and B17 share style 1 in the template, yet unbolding A17 must leave B17 bold; A18's text is
// set after its alignment and the alignment must stay.
TEST_F(WorkbookFormat, BoldAndAlignmentReadBackInLibreOffice) {
    Workbook book = Workbook::open(template_path);
    book.set_text(1, parse_cell("A17"), "3.");
    book.set_text(1, parse_cell("B17"), "ŪKIO REIKALAI");
    book.set_bold(1, parse_range("A17:B17"), true);
    book.set_alignment(1, parse_range("B17"), HorizontalAlignment::Left, VerticalAlignment::Unchanged);
    book.set_alignment(1, parse_range("A18"), HorizontalAlignment::Center, VerticalAlignment::Center);
    book.set_text(1, parse_cell("A18"), "3.1.");
    EXPECT_TRUE(book.bold(1, parse_cell("A17")));
    EXPECT_FALSE(book.bold(1, parse_cell("C18")));
    EXPECT_EQ(book.horizontal_alignment(1, parse_cell("B17")), "left");
    EXPECT_EQ(book.horizontal_alignment(1, parse_cell("A18")), "center");
    book.set_bold(1, parse_range("A17"), false);
    EXPECT_FALSE(book.bold(1, parse_cell("A17")));
    EXPECT_TRUE(book.bold(1, parse_cell("B17")));

    auto out = folder / "Planas.xlsx";
    book.save(out);
    TempFolder again;
    Workbook back = Workbook::open(office::convert(out, "xlsx", again.path()));
    EXPECT_TRUE(back.bold(1, parse_cell("B17")));
    EXPECT_EQ(back.value(1, parse_cell("B17")), Variant("ŪKIO REIKALAI"));
    EXPECT_EQ(back.horizontal_alignment(1, parse_cell("A18")), "center");
}

}  // namespace
}  // namespace velmora::office
