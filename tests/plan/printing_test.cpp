// The printed plan: a real workbook from the list template, read back by the
// project and by LibreOffice.

#include "common/colours.h"
#include "plan_fixture.h"
#include "platform/office/workbook.h"
#include "registration/documents/demo_templates.h"
#include "support/office_fixtures.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

// The list template: a title in A6, a styled first list row 17, two spare
// rows and a footer in row 20.
constexpr const char* kTemplateCells =
    R"(<row r="6"><c r="A6" t="inlineStr"><is><t>PLANAS</t></is></c></row>)"
    R"(<row r="17"><c r="A17" s="1"/><c r="B17" s="1"/></row>)"
    R"(<row r="18"><c r="A18" s="1"/></row><row r="19"><c r="A19" s="1"/></row>)"
    R"(<row r="20"><c r="A20" t="inlineStr"><is><t>Parengė</t></is></c></row>)";

// Each printing test gets a template folder below a temporary base, which is set as the
// application path. A DesktopScope records what is opened and printed.
struct Printing : PlanWindow {
    testing::TempFolder base;
    testing::DesktopScope desktop;
    std::filesystem::path folder = base / "Ataskaitos" / "Dokumentai" / "Sarasai";
    frm_reg_bylos& w = open();

    Printing() {
        std::filesystem::create_directories(folder);
        // Writes kTemplateCells as the single sheet Planas of the template that the print looks
        // for.
        testing::write_workbook_file(folder / "Bylu_sarasas.xltx", {{"Planas", kTemplateCells, ""}}, true);
        module_values().mAppPath_Dir = base.path().string();
    }
    std::string text(const office::Workbook& book, const char* cell) {
        return book.text(1, office::parse_cell(cell));
    }
    // Column `col` of rows 17.. as long as column A holds something.
    std::vector<std::string> column(const office::Workbook& book, char col) {
        // Reads down from row 17, the template's first list row, until column A is empty. The
        // column letter maps to a 1-based number: 'B' gives 2.
        std::vector<std::string> out;
        for (int row = 17; !book.text(1, {row, 1}).empty(); ++row)
            out.push_back(book.text(1, {row, col - 'A' + 1}));
        return out;
    }
};

TEST_F(Printing, TheWorkbookLeftForTheUserHoldsGroupHeadersAndCaseFiles) {
    // Answering No to the print question leaves the prepared workbook opened on the desktop
    // instead of printing it.
    user.answer(ui::Answer::No);
    user.click(w.m_Spausdinti);
    ASSERT_THAT(box_texts(), ElementsAre("SPAUSDINTI?\n(NE - palieka atverstą paruoštą dokumentą)"));
    EXPECT_EQ(user.boxes()[0].request.default_button, 1);
    ASSERT_EQ(desktop.desktop().opened.size(), 1u);
    const auto file = desktop.desktop().opened[0];
    EXPECT_EQ(file.extension(), ".xlsx");

    office::Workbook book = office::Workbook::open(file);
    EXPECT_EQ(text(book, "A6"), "2024 METŲ DOKUMENTACIJOS PLANAS");
    EXPECT_EQ(text(book, "A7"), "2024-06-15");
    // Group headers come before their case files: 16 rows from row 17, so 3.2. lands in row 32.
    EXPECT_THAT(column(book, 'A'), ElementsAre("1.", "1.1.", "1.2.", "1.3.", "1.4.", "1.5.", "1.6.", "2.",
                                               "2.1.", "2.2.", "2.3.", "2.4.", "2.5.", "3.", "3.1.", "3.2."));
    EXPECT_EQ(text(book, "B17"), "Veiklos organizavimas");
    EXPECT_EQ(text(book, "B18"), "Įsakymai veiklos klausimais");
    EXPECT_EQ(text(book, "C18"), "Nuolat");
    EXPECT_EQ(text(book, "D18"), "Bendroji dokumentų saugojimo terminų rodyklė");
    EXPECT_EQ(text(book, "E18"), "Rūta Petraitienė");
    // Row 24 is group 2's header, after group 1's header in row 17 and its six case files in rows
    // 18 to 23. It is bold in both columns; row 25 is case file 2.1.
    EXPECT_TRUE(book.bold(1, office::parse_cell("A24")));
    EXPECT_TRUE(book.bold(1, office::parse_cell("B24")));
    EXPECT_FALSE(book.bold(1, office::parse_cell("B25")));
    EXPECT_EQ(book.horizontal_alignment(1, office::parse_cell("A25")), "center");
    EXPECT_EQ(book.horizontal_alignment(1, office::parse_cell("B25")), "left");
    EXPECT_EQ(text(book, "H18"), "") << "the sort keys are cleared";
    EXPECT_EQ(text(book, "A33"), "");
    // With 16 list rows the footer moves from row 20 down to row 34, and row 33 stays blank.
    EXPECT_EQ(text(book, "A34"), "Parengė") << "one spare row is left before the footer";
    EXPECT_EQ(book.print_area(1), "$A$1:$G$53");
    EXPECT_FALSE(w.pr_Progress.Visible());
    // Max equals the 13 case files, not the 16 printed rows, and the bar is hidden again once the
    // print finishes.
    EXPECT_EQ(w.pr_Progress.Max(), 13);

    // The same file is also read back by an external office suite as CSV and searched as text.
    const std::string csv =
        testing::libreoffice_read(file, "csv:Text - txt - csv (StarCalc):44,34,76,1", base.path());
    EXPECT_NE(csv.find("\"2.\",\"Personalo valdymas\""), std::string::npos) << csv;
    EXPECT_NE(csv.find("\"3.2.\",\"Automobilių naudojimo dokumentai\",\"5 m.\""), std::string::npos) << csv;
}

// A group title with a point of its own prints whole.
TEST_F(Printing, AGroupTitleWithAPointPrintsWhole) {
    // v_Darbas_su_grupem enters group mode, where b_Grupes_antraste edits the chosen group's
    // title. The title is stored in upper case, as the next assert shows.
    user.click(w.v_Darbas_su_grupem);
    ASSERT_TRUE(user.choose(w.b_Grupes_antraste, 2)) << user.refusal();
    ASSERT_TRUE(user.type(w.b_Grupes_antraste, "Ūkio ir apsk. reikalai")) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Issaugoti)) << user.refusal();
    ASSERT_EQ(sql("SELECT title FROM plan_nodes WHERE node_kind = 1 AND index_text = '3'").to_string(),
              "ŪKIO IR APSK. REIKALAI");
    // The second click leaves group mode, and b_Grupe row 3 shows group 3.
    user.click(w.v_Darbas_su_grupem);
    ASSERT_TRUE(user.choose(w.b_Grupe, 3)) << user.refusal();

    user.answer(ui::Answer::No);
    ASSERT_TRUE(user.click(w.m_Spausdinti)) << user.refusal();
    ASSERT_EQ(desktop.desktop().opened.size(), 1u);
    office::Workbook book = office::Workbook::open(desktop.desktop().opened[0]);
    const auto numbers = column(book, 'A');
    const auto titles = column(book, 'B');
    // Finds group 3's header row and checks column B of that same row, so a title cut at its point
    // would fail.
    const auto group = std::find(numbers.begin(), numbers.end(), "3.");
    ASSERT_NE(group, numbers.end()) << ::testing::PrintToString(numbers);
    EXPECT_EQ(titles[static_cast<std::size_t>(group - numbers.begin())], "ŪKIO IR APSK. REIKALAI");
}

// The demo's own template, as the host installs it.
TEST_F(Printing, TheShippedTemplatePrintsAndReadsBack) {
    // With the test template gone, the print uses the one install_demo_templates writes among its
    // 14 files.
    std::filesystem::remove(folder / "Bylu_sarasas.xltx");
    ASSERT_EQ(registration::install_demo_templates(base.path()).size(), 14u);
    user.answer(ui::Answer::No);
    user.click(w.m_Spausdinti);
    ASSERT_EQ(desktop.desktop().opened.size(), 1u) << ::testing::PrintToString(box_texts());
    const std::string csv = testing::libreoffice_read(
        desktop.desktop().opened[0], "csv:Text - txt - csv (StarCalc):44,34,76,1", base.path());
    for (const char* expected :
         {"\"2024 METŲ DOKUMENTACIJOS PLANAS\"", "\"Bylos indeksas\",\"Bylos antraštė\"",
          "\"2.\",\"Personalo valdymas\"", "\"Sudarė\""})
        EXPECT_NE(csv.find(expected), std::string::npos) << expected << " in " << csv;
}

TEST_F(Printing, PrintingAtOnceKeepsTheSortKeysOutsideThePrintArea) {
    // has_printer lets the Yes answer print straight away. The workbook copy is read from the
    // printed file's folder.
    desktop.desktop().has_printer = true;
    add_case_file("3.12.4", 3, "Su poskyriu");
    add_case_file("3", 3, "Be numerio");
    // Indexed under 7 but stored in group 3; a row of "?" is printed before it.
    add_case_file("7.1", 3, "Svetima grupė");
    user.choose(w.b_Grupe, 3);
    user.answer(ui::Answer::Yes);
    user.click(w.m_Spausdinti);
    ASSERT_EQ(desktop.desktop().printed.size(), 1u);
    const auto copy = desktop.desktop().printed[0].parent_path() / "Bylu_sarasas.xlsx";
    office::Workbook book = office::Workbook::open(copy);
    // In the list's order: the added case files sort after the demo's.
    EXPECT_THAT(column(book, 'A'), ElementsAre("3.", "3.1.", "3.2.", "3.", "3.12.4.", "?.", "7.1."));
    EXPECT_THAT(column(book, 'B'),
                ElementsAre("Ūkio reikalai", "Tiekimo sutartys", "Automobilių naudojimo dokumentai",
                            "Be numerio", "Su poskyriu", "?", "Svetima grupė"));
    // The sort keys give the group in two digits, the number in four and the sub-number in two. So
    // 3.12.4 gives "03 0012 04", a bare 3 gives "03" and 7.1 gives "07 0001 00".
    EXPECT_THAT(column(book, 'H'),
                ElementsAre("03", "03 0001 00", "03 0002 00", "03", "03 0012 04", "?", "07 0001 00"));
    // Seven rows, 17 to 23, end the print area at row 44, nine rows short of the 16-row list's 53.
    // Column H stays outside A:G.
    EXPECT_EQ(book.print_area(1), "$A$1:$G$44");
    EXPECT_EQ(desktop.desktop().opened.size(), 0u);
}

TEST_F(Printing, AnEmptyListIsRefused) {
    // Clearing the items directly makes the handler refuse with a single box and open no workbook.
    w.lv_Bylu_sarasas.ListItems().Clear();
    w.m_Spausdinti_Click();
    EXPECT_THAT(box_texts(), ElementsAre("Sąrašas tuščias !!!"));
    EXPECT_TRUE(desktop.desktop().opened.empty());
}

TEST_F(Printing, AMissingTemplateCanBePickedElsewhereOrTheUserGivesUp) {
    const auto elsewhere = base / "kitur.xltx";
    // With the template moved away, the first print shows message 1004 and a file dialog. With no
    // file queued for that dialog, nothing is opened.
    std::filesystem::rename(folder / "Bylu_sarasas.xltx", elsewhere);

    w.m_Spausdinti_Click();
    EXPECT_THAT(box_texts(), ElementsAre("1004"));
    ASSERT_EQ(user.file_dialogs().size(), 1u);
    EXPECT_EQ(user.file_dialogs()[0].request.filter,
              "(Bylu_sarasas.xltx)|Bylu_sarasas.xltx|All files(*.*)|*.*");
    EXPECT_TRUE(desktop.desktop().opened.empty());

    // Queues the moved template as the dialog's answer, so the second print uses it and the list
    // starts in A17 with group 1.
    user.answer_file({elsewhere.string()});
    user.answer(ui::Answer::No);
    w.m_Spausdinti_Click();
    ASSERT_EQ(desktop.desktop().opened.size(), 1u);
    office::Workbook book = office::Workbook::open(desktop.desktop().opened[0]);
    EXPECT_EQ(text(book, "A17"), "1.");
}

}  // namespace
}  // namespace velmora
