/*
 * Checks reading and writing workbooks end to end: sheet names and visibility, cell values typed
 * by their style's number format, written texts, numbers, dates, borders and print areas as
 * LibreOffice reads them back, date serials in both spreadsheet calendars, and cell address
 * parsing and naming. Further tests cover refusal of legacy, foreign and damaged files, formulas
 * stored without a value, dropping macros on save, texts that look like escapes, and printing to a
 * fake desktop. Each file is built by the fixtures' writer, sometimes patched through Package, and
 * opened with Workbook::open; sheets, rows and columns count from 1.
 */
#include "platform/office/workbook.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/office/output.h"
#include "platform/office/package.h"
#include "platform/office/sheet_values.h"
#include "support/office_fixtures.h"

namespace velmora::office {
namespace {

using testing::TempFolder;

// Styles of a template: 0 plain, 1 bold, 2 built-in short date, 3 custom
// day-first date, 4 custom number with a quoted "d", 5 elapsed hours.
constexpr const char* template_styles =
    R"(<numFmts count="3"><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/>)"
    R"(<numFmt numFmtId="165" formatCode="0.00&quot; d.&quot;"/><numFmt numFmtId="166" formatCode="[h]:mm"/></numFmts>)"
    R"(<fonts count="2"><font><sz val="10"/><name val="Arial"/></font><font><b/><sz val="10"/><name val="Arial"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="6"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
    R"(<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>)"
    R"(<xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)"
    R"(<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)"
    R"(<xf numFmtId="165" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)"
    R"(<xf numFmtId="166" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>)";

// Shared texts by index: 0 is plain; 1 is rich text whose runs join into "Raiškus" while its
// phonetic run is not read; 2 ends in an escaped carriage return.
constexpr const char* template_strings =
    R"(<si><t>Antraštė</t></si><si><r><t>Raiš</t></r><r><rPr><b/></rPr><t>kus</t></r><rPh><t>ignored</t></rPh></si>)"
    R"(<si><t>Eilutė_x000D_</t></si>)";

// Rows without addresses are numbered on, as the format allows.
constexpr const char* template_cells =
    R"(<row r="1"><c r="A1" s="1" t="s"><v>0</v></c></row>)"
    R"(<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2" s="2"><v>45366</v></c><c r="C2" s="3"><v>45366.5</v></c>)"
    R"(<c r="D2" s="4"><v>3.5</v></c><c r="E2" s="5"><v>1.25</v></c><c r="F2" t="b"><v>1</v></c></row>)"
    R"(<row><c t="inlineStr"><is><t xml:space="preserve"> vidinis </t></is></c><c t="e"><v>#N/A</v></c>)"
    R"(<c t="str"><f>A1</f><v>Antraštė</v></c><c t="s"><v>2</v></c><c><v>-0.5</v></c><c><v>0.30000000000000004</v></c></row>)";

// Every test here opens a template with three sheets: a visible one holding the cells and two
// empty ones, hidden and very hidden.
class WorkbookTest : public ::testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path template_path = folder / "Sarasas.xltx";
    void SetUp() override {
        testing::write_workbook_file(
            template_path,
            {{"Sąrašas", template_cells, ""}, {"Paslėptas", "", "hidden"}, {"Sistema", "", "veryHidden"}},
            true, template_styles, template_strings);
    }
};

TEST_F(WorkbookTest, ReadsSheetsAndTypedValues) {
    Workbook book = Workbook::open(template_path);
    auto sheets = book.sheets();
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].name, "Sąrašas");
    EXPECT_EQ(sheets[0].visibility, SheetVisibility::Visible);
    EXPECT_EQ(sheets[1].visibility, SheetVisibility::Hidden);
    EXPECT_EQ(sheets[2].visibility, SheetVisibility::VeryHidden);
    // Lookup ignores case, also for non-ASCII letters, and returns the sheet's 1-based place, or 0
    // for a name that is not there.
    EXPECT_EQ(book.sheet_index("SĄRAŠAS"), 1);
    EXPECT_EQ(book.sheet_index("paslėptas"), 2);
    EXPECT_EQ(book.sheet_index("Nėra"), 0);

    struct Expect {
        const char* cell;
        Variant value;
        const char* text;
        std::optional<std::string> error = std::nullopt;
    };
    // A number's type comes from its style: B2's built-in date turns 45366 into 15 March 2024, and
    // C2's day-first format keeps the half day as 12:00. D2's format only quotes a "d", so 3.5
    // stays a number, and E2's elapsed hours turn 1.25 into 1 January 1900 06:00. Row 3's
    // unaddressed cells take A3 onward; F3 keeps 0.30000000000000004 but shows "0.3", and an
    // absent cell is empty with no text and no error.
    const Expect cases[] = {
        {"A1", "Antraštė", "Antraštė"},
        {"A2", "Raiškus", "Raiškus"},
        {"B2", DateTime{2024, 3, 15}, "2024-03-15"},
        {"C2", DateTime{2024, 3, 15, 12, 0, 0}, "2024-03-15 12:00:00"},
        {"D2", 3.5, "3.5"},
        {"E2", DateTime{1900, 1, 1, 6, 0, 0}, "1900-01-01 06:00:00"},
        {"F2", true, "True"},
        {"A3", " vidinis ", " vidinis "},
        {"B3", "#N/A", "#N/A", "#N/A"},
        {"C3", "Antraštė", "Antraštė"},
        {"D3", "Eilutė\r", "Eilutė\r"},
        {"E3", -0.5, "-0.5"},
        {"F3", 0.1 + 0.2, "0.3"},
        {"Z9", Variant(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(book.value(1, parse_cell(c.cell)), c.value) << c.cell;
        EXPECT_EQ(book.text(1, parse_cell(c.cell)), c.text) << c.cell;
        EXPECT_EQ(book.error_value(1, parse_cell(c.cell)), c.error) << c.cell;
    }
    // Only three sheets exist, so sheet 4 is an error.
    EXPECT_THROW(book.value(4, {1, 1}), Error);
}

TEST_F(WorkbookTest, WrittenWorkbookReadsBackInLibreOffice) {
    // The template's bytes, kept to prove that saving under another name leaves the template
    // unchanged.
    std::string template_bytes = testing::read_file(template_path);
    Workbook book = Workbook::open(template_path);
    book.set_text(1, parse_cell("A1"), "UAB „Ąžuolas“, Vilnius");
    book.set_text(1, parse_cell("A8"), "2024 METŲ SĄRAŠAS");
    book.set_text(1, parse_cell("C10"), "trečias");  // a new row, cells written out of order
    book.set_text(1, parse_cell("A10"), "pirmas");
    book.set_number(1, parse_cell("B10"), 12.25);
    book.set_date(1, parse_cell("D10"), DateTime{2024, 2, 29});
    book.set_date(1, parse_cell("E10"), DateTime{2024, 2, 29, 13, 45, 30});
    book.set_date(1, parse_cell("B2"), DateTime{2023, 12, 31});  // keeps its own date format
    book.set_value(1, parse_cell("F10"), Variant(false));
    book.set_value(1, parse_cell("C3"), Variant());  // the formula goes with the value
    book.set_borders(1, parse_range("A9:C11"), BorderStyle::Thin);
    book.set_print_area(1, parse_range("$A$1:$H$64"));
    auto out = folder / "Sarasas.xlsx";
    book.save(out);
    EXPECT_EQ(testing::read_file(template_path), template_bytes) << "the template must stay untouched";
    // Saving a template as .xlsx gives the package the content type of an ordinary workbook.
    EXPECT_NE(testing::read_part(out, "[Content_Types].xml").find("spreadsheetml.sheet.main+xml"),
              std::string::npos);

    std::string csv =
        testing::libreoffice_read(out, "csv:Text - txt - csv (StarCalc):44,34,76,1", folder.path());
    // LibreOffice quotes text cells; the template's built-in date format shows as month/day/year.
    for (const char* line : {"\"UAB „Ąžuolas“, Vilnius\",,,,,\n", "\"Raiškus\",12/31/2023,",
                             "\"#N/A\",,\"Eilutė", "\n\"2024 METŲ SĄRAŠAS\",,,,,\n",
                             "\"pirmas\",12.25,\"trečias\",2024-02-29,2024-02-29 13:45:30,FALSE\n"})
        EXPECT_NE(csv.find(line), std::string::npos) << line << "\nin:\n" << csv;

    // LibreOffice's own save of the workbook keeps what was written.
    TempFolder again;
    // LibreOffice's re-save must still hold the dates as dates, the number, the emptied formula
    // cell, the print area, the borders and the hidden sheet.
    auto resaved = office::convert(out, "xlsx", again.path());
    Workbook back = Workbook::open(resaved);
    EXPECT_EQ(back.value(1, parse_cell("D10")), Variant(DateTime{2024, 2, 29}));
    EXPECT_EQ(back.value(1, parse_cell("E10")), Variant(DateTime{2024, 2, 29, 13, 45, 30}));
    EXPECT_EQ(back.value(1, parse_cell("B10")), Variant(12.25));
    EXPECT_EQ(back.value(1, parse_cell("C3")), Variant());
    EXPECT_EQ(back.print_area(1), "$A$1:$H$64");
    // B10 lies inside A9:C11, so it carries a thin border on all four sides, while D10, outside,
    // has no left border.
    CellBorders inside = back.borders(1, parse_cell("B10"));
    EXPECT_EQ(inside.left, BorderStyle::Thin);
    EXPECT_EQ(inside.right, BorderStyle::Thin);
    EXPECT_EQ(inside.top, BorderStyle::Thin);
    EXPECT_EQ(inside.bottom, BorderStyle::Thin);
    EXPECT_EQ(back.borders(1, parse_cell("D10")).left, BorderStyle::None);
    EXPECT_EQ(back.sheets()[1].visibility, SheetVisibility::Hidden);
}

// A CSV that LibreOffice turns into a workbook stores its dates with LibreOffice's own number
// formats; they must still read as dates, with text in year-month-day form.
TEST(WorkbookDates, DatesThatLibreOfficeWroteReadAsDates) {
    TempFolder folder;
    std::ofstream(folder / "data.csv") << "name,when,amount\nalpha,2024-03-15,12.5\nbeta,1999-12-31,3\n";
    TempFolder converted;
    Workbook book = Workbook::open(office::convert(folder / "data.csv", "xlsx", converted.path()));
    EXPECT_EQ(book.value(1, parse_cell("B2")), Variant(DateTime{2024, 3, 15}));
    EXPECT_EQ(book.value(1, parse_cell("B3")), Variant(DateTime{1999, 12, 31}));
    EXPECT_EQ(book.text(1, parse_cell("B3")), "1999-12-31");
    EXPECT_EQ(book.value(1, parse_cell("C2")), Variant(12.5));
    EXPECT_EQ(book.value(1, parse_cell("A2")), Variant("alpha"));
}

// In the 1900 calendar serial 1 is 1 January 1900, 59 is 28 February and 61 is 1 March, as if 1900
// had a 29 February at 60. In the 1904 calendar serial 0 is 1 January 1904, so 15 March 2024 is
// 43904 there against 45366. A fraction is the time of day, and 2958465.99999999 rounds into 1
// January 10000.
TEST(WorkbookDates, SerialNumbersFollowTheSpreadsheetCalendars) {
    struct Case {
        double serial;
        bool date1904;
        DateTime date;
    };
    const Case cases[] = {
        {1, false, {1900, 1, 1}},
        {59, false, {1900, 2, 28}},
        {61, false, {1900, 3, 1}},
        {45366.75, false, {2024, 3, 15, 18, 0, 0}},
        {0.5, false, {1899, 12, 30, 12, 0, 0}},
        {0, true, {1904, 1, 1}},
        {43904, true, {2024, 3, 15}},
        {2958465.99999999, false, {10000, 1, 1}},
    };
    for (const auto& c : cases) {
        auto date = sheet::serial_to_date(c.serial, c.date1904);
        ASSERT_TRUE(date) << c.serial;
        EXPECT_EQ(*date, c.date) << c.serial;
        // The way back to a serial is checked for every case except serial 0.5 and the year 10000.
        if (c.date.year < 9999 && c.serial != 0.5) {
            EXPECT_DOUBLE_EQ(sheet::date_to_serial(c.date, c.date1904), c.serial) << c.serial;
        }
    }
    // The phantom 29 February 1900 reads as the 28th; nothing writes it.
    EXPECT_EQ(sheet::serial_to_date(60, false), (DateTime{1900, 2, 28}));
    // A negative serial gives no date, and a date before a calendar's start cannot be written.
    EXPECT_FALSE(sheet::serial_to_date(-1, false));
    EXPECT_THROW(sheet::date_to_serial({1899, 1, 1}, false), Error);
    EXPECT_THROW(sheet::date_to_serial({1903, 12, 31}, true), Error);
}

TEST(WorkbookAddresses, ParseAndName) {
    // A cell is {row, column}; "$" marks are dropped, lower case is accepted, and XFD1048576 is
    // the last cell.
    EXPECT_EQ(parse_cell("B3"), (CellRef{3, 2}));
    EXPECT_EQ(parse_cell("$AA$10"), (CellRef{10, 27}));
    EXPECT_EQ(parse_cell("xfd1048576"), (CellRef{1048576, 16384}));
    // Refused: empty, row before column, row 0, no column, no row, a column past XFD, a row past
    // 1048576, a range and a space.
    for (const char* bad : {"", "3B", "A0", "A", "12", "XFE1", "A1048577", "A1:B2", "A 1"})
        EXPECT_THROW(parse_cell(bad), Error) << bad;
    // A range's corners are sorted, so C5:A1 becomes A1 to C5.
    RangeRef r = parse_range("C5:A1");
    EXPECT_EQ(r.first, (CellRef{1, 1}));
    EXPECT_EQ(r.last, (CellRef{5, 3}));
    EXPECT_EQ(cell_name({64, 8}, true), "$H$64");
    // Column 702 is ZZ, the last two-letter name, and 703 is the first with three letters.
    EXPECT_EQ(cell_name({1, 702}), "ZZ1");
    EXPECT_EQ(cell_name({1, 703}), "AAA1");
}

// Each refusal must name the file and tell a legacy workbook apart from a foreign or unusable one.
TEST(WorkbookFiles, LegacyAndForeignFilesAreRefusedByName) {
    TempFolder folder;
    auto expect_error = [&](const std::filesystem::path& path, Error::Kind kind) {
        try {
            Workbook::open(path);
            ADD_FAILURE() << path << " was accepted";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind, kind) << e.what();
            EXPECT_NE(std::string(e.what()).find(path.filename().string()), std::string::npos) << e.what();
        }
    };
    // These three are refused by their extension alone, in any letter case, though each file holds
    // a single byte.
    for (const char* legacy : {"Registru_sarasas.xlt", "data.xls", "data.XLSB"}) {
        std::ofstream(folder / legacy) << "x";
        expect_error(folder / legacy, Error::Kind::LegacyFormat);
    }
    // Under an .xlsx name, a file starting with these eight bytes is still refused as legacy.
    std::ofstream(folder / "old.xlsx", std::ios::binary)
        << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    expect_error(folder / "old.xlsx", Error::Kind::LegacyFormat);
    // A word-processing package under an .xlsx name is a format error.
    testing::write_word_file(folder / "letter.xlsx", "<w:p/>", false);
    expect_error(folder / "letter.xlsx", Error::Kind::Format);
    // data.csv was never written in this folder and is refused with Kind::Argument.
    expect_error(folder / "data.csv", Error::Kind::Argument);
}

// The writer finds a cell by its place in its row, the reader by its name: a
// sheet whose rows or cells stand out of order, or a cell named in another
// row, would take a written text and give back nothing. Such a sheet is
// refused as damaged when it is read, by the file's name.
TEST(WorkbookFiles, ASheetWithCellsOutOfTheirPlaceIsRefusedAsDamaged) {
    const struct {
        const char* name;
        const char* cells;
    } cases[] = {
        {"cell of another row", R"(<row r="2"><c r="A1"><v>1</v></c></row>)"},
        {"cells out of order", R"(<row r="1"><c r="C1"><v>1</v></c><c r="B1"><v>2</v></c></row>)"},
        {"a cell twice", R"(<row r="1"><c r="B1"><v>1</v></c><c r="B1"><v>2</v></c></row>)"},
        {"rows out of order", R"(<row r="3"/><row r="2"/>)"},
        {"a row twice", R"(<row r="2"/><row r="2"/>)"},
        {"row zero", R"(<row r="0"/>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "sugadintas.xlsx";
        testing::write_workbook_file(file, {{"Lapas", c.cells, ""}}, false);
        try {
            Workbook book = Workbook::open(file);
            // The write goes into C2; the refusal may come when opening or on this first use, and
            // the try covers both.
            book.set_text(1, {2, 3}, "įrašas");
            ADD_FAILURE() << "the sheet was read";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind, Error::Kind::Format) << e.what();
            EXPECT_NE(std::string(e.what()).find("sugadintas.xlsx"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("is damaged"), std::string::npos) << e.what();
        }
    }
}

// Generators that write formulas leave their values to the spreadsheet
// program: such a cell reads as Empty and is told apart from a formula
// computed to "" and from one that holds its value.
TEST(WorkbookFiles, AFormulaWithoutItsValueIsToldApart) {
    TempFolder folder;
    const auto path = folder / "formulos.xlsx";
    testing::write_workbook_file(
        path,
        {{"A",
          R"(<row r="1"><c r="A1"><f>TODAY()</f></c><c r="B1" t="str"><f>""</f><v></v></c>)"
          R"(<c r="C1"><f>1+1</f><v>2</v></c><c r="D1"><v>3</v></c></row>)",
          ""}},
        false);
    Workbook book = Workbook::open(path);
    // Only A1 has a formula and no stored value; B1's formula holds an empty text, C1 holds 2, D1
    // is a plain number and E1 is absent.
    const std::pair<const char*, bool> cases[] = {
        {"A1", true}, {"B1", false}, {"C1", false}, {"D1", false}, {"E1", false}};
    for (const auto& [cell, without] : cases)
        EXPECT_EQ(book.formula_without_value(1, parse_cell(cell)), without) << cell;
    EXPECT_EQ(book.value(1, parse_cell("A1")), Variant());
    EXPECT_EQ(book.value(1, parse_cell("C1")), Variant(2.0));
}

TEST(WorkbookFiles, MacrosAndStaleCalculationPartsAreDroppedOnSave) {
    TempFolder folder;
    // The file starts as a plain workbook and is turned into a macro workbook by hand below.
    auto path = folder / "m.xlsm";
    testing::write_workbook_file(path, {{"A", R"(<row r="1"><c r="A1"><f>1+1</f><v>2</v></c></row>)", ""}},
                                 false);
    // Add a macro project and a calculation chain to the plain workbook.
    Package package = Package::read(path);
    std::string types = package.get("[Content_Types].xml");
    const std::string plain = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
    // The main part's content type is swapped for the macro-enabled one.
    types.replace(types.find(plain), plain.size(), "application/vnd.ms-excel.sheet.macroEnabled.main+xml");
    types.insert(
        types.find("</Types>"),
        R"(<Override PartName="/xl/vbaProject.bin" ContentType="application/vnd.ms-office.vbaProject"/>)"
        R"(<Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/>)");
    package.set("[Content_Types].xml", types);
    std::string rels = package.get("xl/_rels/workbook.xml.rels");
    rels.insert(
        rels.find("</Relationships>"),
        R"(<Relationship Id="rV" Type="http://schemas.microsoft.com/office/2006/relationships/vbaProject" Target="vbaProject.bin"/>)"
        R"(<Relationship Id="rC" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain" Target="calcChain.xml"/>)");
    package.set("xl/_rels/workbook.xml.rels", rels);
    package.set("xl/vbaProject.bin", "macro");
    package.set(
        "xl/calcChain.xml",
        R"(<calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><c r="A1" i="1"/></calcChain>)");
    package.write(path);

    // Saving as .xlsx must drop the macro project and the calculation chain, with their content
    // types and relationships, and A1's formula gives way to the plain 5.
    Workbook book = Workbook::open(path);
    book.set_number(1, parse_cell("A1"), 5);
    book.save(folder / "m.xlsx");
    Package saved = Package::read(folder / "m.xlsx");
    EXPECT_FALSE(saved.has("xl/vbaProject.bin"));
    EXPECT_FALSE(saved.has("xl/calcChain.xml"));
    EXPECT_EQ(saved.get("[Content_Types].xml").find("vbaProject"), std::string::npos);
    EXPECT_NE(saved.get("[Content_Types].xml").find("spreadsheetml.sheet.main+xml"), std::string::npos);
    EXPECT_EQ(saved.get("xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);
    EXPECT_NE(saved.get("xl/worksheets/sheet1.xml").find(R"(<c r="A1"><v>5</v></c>)"), std::string::npos);
    EXPECT_EQ(Workbook::open(folder / "m.xlsx").value(1, {1, 1}), Variant(5.0));
    // The same book cannot be saved under the .xlsm name.
    EXPECT_THROW(book.save(folder / "m.xlsm"), Error);
}

// No styles part is written here, yet B2's date format and double border must read back after
// saving, and A1's text must keep its underscore sequence and control character.
TEST(WorkbookFiles, AWorkbookWithoutStylesGetsThemWhenWritten) {
    TempFolder folder;
    auto path = folder / "plain.xlsx";
    testing::write_workbook_file(path, {{"A", "", ""}}, false);
    Workbook book = Workbook::open(path);
    book.set_date(1, parse_cell("B2"), DateTime{2024, 1, 2});
    book.set_borders(1, parse_range("B2"), BorderStyle::Double);
    book.set_text(1, parse_cell("A1"), "a_x0041_b\x01");
    book.save(folder / "out.xlsx");
    Workbook back = Workbook::open(folder / "out.xlsx");
    EXPECT_EQ(back.value(1, parse_cell("B2")), Variant(DateTime{2024, 1, 2}));
    EXPECT_EQ(back.borders(1, parse_cell("B2")).top, BorderStyle::Double);
    EXPECT_EQ(back.text(1, parse_cell("A1")), "a_x0041_b\x01");
}

// A text that looks like an escape, or that an escaped control character
// would complete into one, comes back as it was written.
TEST(WorkbookFiles, CellTextsComeBackAsWritten) {
    // Each text goes into column A, one per row from row 1; they mix escape-like sequences in both
    // letter cases with control characters and line breaks.
    const std::string texts[] = {
        "_x0041\x01",  "_x0041_", "_x005F_x0041_",  "x_x0041\x01_x0041\r", "_x004\x01",   "_x0041_x0042\x1F",
        "a\r\nb\tc\n", "_x0041",  "_X0041\x02\x03", "_x00e9\x0b",          "\x01_x0041_",
    };
    TempFolder folder;
    auto path = folder / "plain.xlsx";
    testing::write_workbook_file(path, {{"A", "", ""}}, false);
    Workbook book = Workbook::open(path);
    for (std::size_t i = 0; i < std::size(texts); ++i)
        book.set_text(1, {static_cast<int>(i) + 1, 1}, texts[i]);
    book.save(folder / "out.xlsx");
    Workbook back = Workbook::open(folder / "out.xlsx");
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(back.text(1, {static_cast<int>(i) + 1, 1}), texts[i]) << i;
}

TEST(WorkbookPrint, PrintsOrShowsThePdfOrSaysWhyNot) {
    TempFolder folder;
    // The scope's desktop records the files it opens and prints and is told whether a printer and
    // the desktop work.
    testing::DesktopScope scope;
    auto path = folder / "Bylu_sarasas.xltx";
    testing::write_workbook_file(
        path, {{"Lapas", R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Byla</t></is></c></row>)", ""}}, true);
    Workbook book = Workbook::open(path);
    book.set_print_area(1, parse_range("A1:B2"));

    // With no printer the PDF is opened on the desktop, and it starts with "%PDF-".
    book.print(folder / "print-1");
    ASSERT_EQ(scope.desktop().opened.size(), 1u) << "no printer: the PDF goes to the desktop";
    EXPECT_EQ(testing::read_file(scope.desktop().opened[0]).substr(0, 5), "%PDF-");

    scope.desktop().has_printer = true;
    // With a printer the file is printed and nothing more is opened.
    book.print(folder / "print-2");
    EXPECT_EQ(scope.desktop().printed.size(), 1u);
    EXPECT_EQ(scope.desktop().opened.size(), 1u);

    scope.desktop().has_printer = false;
    // With neither, print must fail with a Print error saying that no printer is set up.
    scope.desktop().desktop_works = false;
    try {
        book.print(folder / "print-3");
        FAIL() << "printing nowhere must be an error";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind, Error::Kind::Print);
        EXPECT_NE(std::string(e.what()).find("no printer is set up"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace velmora::office
