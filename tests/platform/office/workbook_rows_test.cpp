/*
 * Checks that pasted tab-separated text becomes numbers or texts, and that row heights, a cleared
 * whole column and a print area are kept, reading the result back through a LibreOffice CSV export
 * and a LibreOffice re-save. The template holds a heading, a styled cell in a row with a custom
 * height, and two old values in row 20.
 */
#include <gtest/gtest.h>

#include "platform/office/output.h"
#include "platform/office/workbook.h"
#include "support/office_fixtures.h"

namespace velmora::office {
namespace {

using testing::TempFolder;

// A list template: a heading in A1, a styled cell in G12 and an old value in G20.
constexpr const char* list_cells =
    R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Įmonė</t></is></c></row>)"
    R"(<row r="12" ht="20" customHeight="1"><c r="G12" s="1"><v>5</v></c></row>)"
    R"(<row r="20"><c r="G20" t="inlineStr"><is><t>senas</t></is></c><c r="H20"><v>8</v></c></row>)";

class WorkbookRows : public ::testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path template_path = folder / "Sarasas.xltx";
    void SetUp() override { testing::write_workbook_file(template_path, {{"Lapas", list_cells, ""}}, true); }
};

TEST_F(WorkbookRows, PastedFieldsBecomeNumbersOrTexts) {
    Workbook book = Workbook::open(template_path);
    // Fields split on tabs and rows on line endings; the count is 2 because the closing line
    // ending starts no third row.
    const int rows =
        book.paste_text(1, parse_cell("A12"), "7.\tPirmas\t12\t-3.5\t\t1e5\t007\r\n10.\tAntras\r\n");
    EXPECT_EQ(rows, 2);
    struct Expect {
        const char* cell;
        Variant value;
    };
    // "12" and "-3.5" become numbers while "7." and "1e5" stay texts; the empty field leaves E12
    // empty, and "007" becomes 7 over G12's old 5.
    const Expect cases[] = {
        {"A12", "7."},  {"B12", "Pirmas"}, {"C12", 12.0},  {"D12", -3.5},     {"E12", Variant()},
        {"F12", "1e5"}, {"G12", 7.0},      {"A13", "10."}, {"B13", "Antras"}, {"A14", Variant()},
    };
    for (const auto& c : cases) EXPECT_EQ(book.value(1, parse_cell(c.cell)), c.value) << c.cell;
    // An empty text pastes no row, while a text without a line ending still pastes one.
    EXPECT_EQ(book.paste_text(1, parse_cell("A30"), ""), 0);
    EXPECT_EQ(book.paste_text(1, parse_cell("A30"), "be eilutės galo"), 1);
    EXPECT_EQ(book.value(1, parse_cell("A30")), Variant("be eilutės galo"));
}

TEST_F(WorkbookRows, RowHeightsAndClearedColumnReadBackInLibreOffice) {
    Workbook book = Workbook::open(template_path);
    book.paste_text(1, parse_cell("A12"), "1.\tA\t\t\t\t\t001\r\n2.\tB\t\t\t\t\t002\r\n");
    book.set_row_height(1, 12, 13, 11.25);
    // Clearing G1:G1048576 empties G12 and G20 but leaves H20's 8 in the next column.
    book.clear_contents(1, parse_range("G1:G1048576"));
    book.set_print_area(1, parse_range("$A$1:$H$26"));
    EXPECT_EQ(book.row_height(1, 12), 11.25);
    EXPECT_EQ(book.row_height(1, 13), 11.25);
    // Only rows 12 and 13 were given a height, so row 14 has none.
    EXPECT_EQ(book.row_height(1, 14), std::nullopt);
    EXPECT_EQ(book.value(1, parse_cell("G12")), Variant());
    EXPECT_EQ(book.value(1, parse_cell("G20")), Variant());
    EXPECT_EQ(book.value(1, parse_cell("H20")), Variant(8.0));
    EXPECT_THROW(book.set_row_height(1, 1, 1, -1), Error);
    EXPECT_THROW(book.set_row_height(1, 0, 1, 10), Error);

    auto out = folder / "Sarasas.xlsx";
    book.save(out);
    std::string csv =
        testing::libreoffice_read(out, "csv:Text - txt - csv (StarCalc):44,34,76,1", folder.path());
    // Each pasted row exports as eight fields, A to H, with column G empty after the clear.
    EXPECT_NE(csv.find("\"1.\",\"A\",,,,,,\n\"2.\",\"B\",,,,,,\n"), std::string::npos) << csv;

    TempFolder again;
    Workbook back = Workbook::open(office::convert(out, "xlsx", again.path()));
    EXPECT_EQ(back.row_height(1, 13), 11.25);
    EXPECT_EQ(back.value(1, parse_cell("G12")), Variant());
    EXPECT_EQ(back.print_area(1), "$A$1:$H$26");
}

}  // namespace
}  // namespace velmora::office
