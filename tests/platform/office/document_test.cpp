/*
 * Tests Document, which opens a .docx or .dotx and finds and replaces key text however the runs
 * split it. It also edits tables addressed by 1-based table, row and grid column, sets cell
 * formatting and saves as a new .docx. Bodies are built with para and run, written into a
 * temporary folder and opened with from_template. Results are checked through text(), the saved
 * word/document.xml or a LibreOffice text export. Failures throw Error with a kind and a message
 * that names the file.
 */
#include "platform/office/document.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/office/output.h"
#include "support/office_fixtures.h"

namespace velmora::office {
namespace {

using testing::TempFolder;

using testing::word_xml::para;
using testing::word_xml::run;

// A cell with its (empty) properties, as producers write it.
std::string cell(std::string_view text, std::string_view props = {}) {
    // An empty text gives a paragraph with no run; otherwise one run holds the text, with props as
    // its run properties.
    return "<w:tc><w:tcPr/>" + para(text.empty() ? "" : run(text, props)) + "</w:tc>";
}

// A template as producers write them: keys broken by proofing marks,
// bookmarks, tracked insertions and formatting changes.
std::string template_body() {
    // //sritis_IM_PAVAD// appears twice in the first paragraph: once spread over three runs with a
    // proofing mark and a bookmark between them, once whole. The lower-case copy under Sutartis
    // must survive, since matching is case-sensitive unless asked otherwise. The second key is
    // split by a tracked insertion.
    return para(run("Įmonė: //sritis_IM", "<w:b/>") + R"(<w:proofErr w:type="spellStart"/>)" + run("_PA") +
                R"(<w:bookmarkStart w:id="0" w:name="vieta"/>)" + run("VAD//", "<w:i/>") +
                R"(<w:bookmarkEnd w:id="0"/>)" + run(" ir //sritis_IM_PAVAD//.")) +
           para(run("Turinys: //sritis_doc_") +
                R"(<w:ins w:id="1" w:author="a" w:date="2024-01-01T00:00:00Z">)" + run("turinys//") +
                "</w:ins>") +
           para(run("Sutartis: //sritis_im_pavad//")) + para(run("Pastaba: [//sritis_doc_pastaba//]")) +
           "<w:tbl><w:tblPr/><w:tblGrid><w:gridCol/><w:gridCol/><w:gridCol/></w:tblGrid>"
           "<w:tr>" +
           cell("Nr.") + cell("Vardas") + cell("Data") + "</w:tr><w:tr>" +
           cell("//sritis_nr//", R"(<w:sz w:val="20"/>)") + cell("//sritis_vardas//") +
           cell("//sritis_data//") + "</w:tr></w:tbl>" + para(run("Pabaiga"));
}

class DocumentTest : public ::testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path template_path = folder / "Sablonas.dotx";
    // The template is written fresh before each test; true writes it as a .dotx template.
    void SetUp() override { testing::write_word_file(template_path, template_body(), true); }
};

TEST_F(DocumentTest, FilledTemplateReadsBackInLibreOffice) {
    // The bytes are taken before any change, to prove that saving to another path leaves the
    // template untouched.
    std::string template_bytes = testing::read_file(template_path);
    Document doc = Document::from_template(template_path);

    // 2 counts the split occurrence and the whole one. The quotes, & and angle brackets in the
    // value must be escaped in the XML, or the export below could not read the file.
    EXPECT_EQ(doc.replace_all("//sritis_IM_PAVAD//", "UAB \"Ąžuolas\" & <Partneriai>"), 2);
    // The \n in the value becomes a line break, so the export shows two lines.
    EXPECT_EQ(doc.replace_all("//sritis_doc_turinys//", "Pirma eilutė\nAntra eilutė"), 1);
    // An empty value removes the key and keeps the brackets around it, giving "Pastaba: []".
    EXPECT_EQ(doc.replace_all("//sritis_doc_pastaba//", ""), 1);
    ASSERT_EQ(doc.table_count(), 1);
    // Row 2 holds the keys; set_cell_text replaces the cell's whole text, keys included.
    doc.set_cell_text(1, 2, 1, "1.");
    doc.set_cell_text(1, 2, 2, "Jonas Jonaitis");
    doc.set_cell_text(1, 2, 3, "2024-03-15");
    doc.add_row(1);
    doc.set_cell_text(1, 3, 1, "2.");
    doc.set_cell_text(1, 3, 2, "Ona Onaitė");
    // Traced: the header is row 1, the first person row 2, and add_row appended row 3. Inserting
    // before row 2 makes the new row row 2, so the people move to rows 3 and 4, four rows in all.
    doc.insert_row_before(1, 2);
    doc.set_cell_text(1, 2, 2, "Įterpta eilutė");
    EXPECT_EQ(doc.row_count(1), 4);

    auto out = folder / "Rezultatas.docx";
    doc.save(out);
    EXPECT_EQ(testing::read_file(template_path), template_bytes) << "the template must stay untouched";
    // The main part's content type is the document type even though the source was a template, so
    // the save converts the type.
    EXPECT_NE(testing::read_part(out, "[Content_Types].xml").find("wordprocessingml.document.main+xml"),
              std::string::npos);

    // LibreOffice's plain-text export is a check from outside that the saved file opens and
    // carries the replaced text.
    std::string text = testing::libreoffice_read(out, "txt:Text (encoded):UTF8", folder.path());
    for (const char* expected :
         {"Įmonė: UAB \"Ąžuolas\" & <Partneriai> ir UAB \"Ąžuolas\" & <Partneriai>.", "Turinys: Pirma eilutė",
          "Antra eilutė", "Sutartis: //sritis_im_pavad//", "Pastaba: []", "Įterpta eilutė", "Jonas Jonaitis",
          "2024-03-15", "Ona Onaitė", "Pabaiga"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin:\n" << text;
    // No key is left: replace_all removed the upper-case one, and set_cell_text overwrote
    // //sritis_vardas//.
    EXPECT_EQ(text.find("//sritis_IM_PAVAD//"), std::string::npos);
    EXPECT_EQ(text.find("//sritis_vardas//"), std::string::npos);
    // Rows in order: the inserted row before the first person, the added one last.
    EXPECT_LT(text.find("Įterpta eilutė"), text.find("Jonas Jonaitis"));
    EXPECT_LT(text.find("Jonas Jonaitis"), text.find("Ona Onaitė"));
}

}  // namespace
}  // namespace velmora::office

namespace velmora::office {
namespace {

using testing::TempFolder;

// The body goes into t.docx or t.dotx in folder, the file name that Error messages are later
// checked to contain.
Document document_with(const TempFolder& folder, std::string_view body, bool as_template = false) {
    auto path = folder / (as_template ? "t.dotx" : "t.docx");
    testing::write_word_file(path, body, as_template);
    return Document::from_template(path);
}

// text is Document::text() after the replacement, with paragraphs joined by \n and table
// paragraphs included.
struct ReplaceCase {
    const char* name;
    std::string body;
    std::string what, replacement;
    MatchCase match;
    int count;
    std::string text;  // the main text afterwards
};

TEST(DocumentReplace, FindsKeysHoweverTheRunsSplitThem) {
    // Worked cases: "//k////k//" holds two keys back to back, found left to right, giving 4 with
    // the others. A value that contains the key is not searched again, so there are 2
    // replacements, not a loop. \r\n in a value reads back as \n, the control character \x01 is
    // dropped, deleted text does not count as text, and a key split over two paragraphs is not
    // found.
    const std::vector<ReplaceCase> cases = {
        {"one run", para(run("a //k// b")), "//k//", "X", MatchCase::Sensitive, 1, "a X b"},
        {"each letter a run", para(run("/") + run("/") + run("k") + run("/") + run("/")), "//k//", "X",
         MatchCase::Sensitive, 1, "X"},
        {"marks between runs",
         para(run("a //") + R"(<w:proofErr w:type="spellStart"/>)" + run("k") +
              R"(<w:bookmarkStart w:id="1" w:name="b"/>)" + run("// b")),
         "//k//", "X", MatchCase::Sensitive, 1, "a X b"},
        {"inside a hyperlink", para(run("a //") + "<w:hyperlink>" + run("k//") + "</w:hyperlink>" + run("!")),
         "//k//", "X", MatchCase::Sensitive, 1, "a X!"},
        {"deleted text is not text",
         para(run("//k") + R"(<w:del w:id="1" w:author="a"><w:r><w:delText>zz</w:delText></w:r></w:del>)" +
              run("//")),
         "//k//", "X", MatchCase::Sensitive, 1, "X"},
        {"every occurrence", para(run("//k////k//") + run(" //k//")) + para(run("//k//")), "//k//", "X",
         MatchCase::Sensitive, 4, "XX X\nX"},
        {"value holding the key", para(run("//k// //k//")), "//k//", "<//k//>", MatchCase::Sensitive, 2,
         "<//k//> <//k//>"},
        {"empty value deletes", para(run("a//k//") + run("b")), "//k//", "", MatchCase::Sensitive, 1, "ab"},
        {"line breaks and tabs", para(run("//k//")), "//k//", "1\r\n2\n3\t4", MatchCase::Sensitive, 1,
         "1\n2\n3\t4"},
        {"case counts", para(run("//K// //k//")), "//k//", "X", MatchCase::Sensitive, 1, "//K// X"},
        {"case ignored on request", para(run("//Šk// //šK//")), "//ŠK//", "X", MatchCase::Insensitive, 2,
         "X X"},
        {"keys span paragraphs never", para(run("//k")) + para(run("//")), "//k//", "X", MatchCase::Sensitive,
         0, "//k\n//"},
        {"inside a table cell",
         "<w:tbl><w:tr><w:tc>" + para(run("//") + run("k//")) + "</w:tc></w:tr></w:tbl>" + para(run("//k//")),
         "//k//", "X", MatchCase::Sensitive, 2, "X\nX"},
        {"control characters dropped", para(run("//k//")), "//k//", std::string("a\x01") + "b",
         MatchCase::Sensitive, 1, "ab"},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder and file, so no case sees another's changes.
        TempFolder folder;
        Document doc = document_with(folder, c.body);
        EXPECT_EQ(doc.replace_all(c.what, c.replacement, c.match), c.count) << c.name;
        EXPECT_EQ(doc.text(), c.text) << c.name;
    }
}

TEST(DocumentReplace, ReplacementKeepsTheFirstRunsFormattingAndDropsEmptiedRuns) {
    TempFolder folder;
    // The key spans a bold run "a//", an italic run "k" and an underlined run "//z"; the joined
    // "aX" keeps the first run's bold, the emptied italic run is removed and the third keeps only
    // "z".
    Document doc =
        document_with(folder, para(run("a//", "<w:b/>") + run("k", "<w:i/>") + run("//z", "<w:u/>")));
    doc.replace_all("//k//", "X");
    doc.save(folder / "out.docx");
    std::string xml = testing::read_part(folder / "out.docx", "word/document.xml");
    EXPECT_NE(xml.find(R"(<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">aX</w:t></w:r>)"),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("<w:i/>"), std::string::npos) << "the emptied run goes";
    EXPECT_NE(xml.find(R"(<w:rPr><w:u/></w:rPr><w:t xml:space="preserve">z</w:t>)"), std::string::npos)
        << xml;
}

TEST(DocumentReplace, TextNotFoundLeavesTheDocumentAsItWas) {
    TempFolder folder;
    Document doc = document_with(folder, template_body());
    std::string before = doc.text();
    EXPECT_FALSE(doc.contains("//sritis_nera//"));
    // An empty search string is reported as not found.
    EXPECT_FALSE(doc.contains(""));
    EXPECT_EQ(doc.replace_all("//sritis_nera//", "x"), 0);
    EXPECT_EQ(doc.text(), before);
    // Both spellings appear literally in the template, so both are found; case matters only in how
    // the text is written.
    EXPECT_TRUE(doc.contains("//sritis_IM_PAVAD//"));
    EXPECT_TRUE(doc.contains("//sritis_im_pavad//"));
}

// Row 1: a cell spanning two columns, then one. Row 2: a vertical merge
// continuing in column 1. Row 3 starts one grid column in.
std::string merged_table() {
    // The continuation cell in row 2 holds only an empty paragraph; gridBefore leaves grid column
    // 1 of row 3 without a cell, so B3 sits in column 2.
    return "<w:tbl><w:tblGrid><w:gridCol/><w:gridCol/><w:gridCol/></w:tblGrid>"
           "<w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/><w:vMerge w:val=\"restart\"/></w:tcPr>" +
           para(run("Plati")) + "</w:tc>" + cell("C1") +
           "</w:tr><w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/><w:vMerge/></w:tcPr>" + para("") + "</w:tc>" +
           cell("C2") + "</w:tr><w:tr><w:trPr><w:gridBefore w:val=\"1\"/></w:trPr>" + cell("B3") +
           cell("C3") + "</w:tr></w:tbl>";
}

// Positions covered by a span or by a vertical-merge continuation, or skipped by gridBefore,
// report no cell, though the grid still has 3 columns.
TEST(DocumentTables, MergedAndMissingCellsHaveNoCell) {
    TempFolder folder;
    // Two copies with a paragraph between them make tables 1 and 2, so table 3 does not exist.
    Document doc = document_with(folder, merged_table() + para(run("tarp")) + merged_table());
    EXPECT_EQ(doc.table_count(), 2);
    EXPECT_EQ(doc.row_count(1), 3);
    EXPECT_EQ(doc.column_count(1), 3);
    EXPECT_EQ(doc.cell_text(1, 1, 1), "Plati");
    EXPECT_FALSE(doc.has_cell(1, 1, 2));  // covered by the span
    EXPECT_EQ(doc.cell_text(1, 1, 3), "C1");
    EXPECT_FALSE(doc.has_cell(1, 2, 1));  // continues the merge above
    EXPECT_EQ(doc.cell_text(1, 2, 3), "C2");
    EXPECT_FALSE(doc.has_cell(1, 3, 1));
    EXPECT_EQ(doc.cell_text(1, 3, 2), "B3");
    EXPECT_FALSE(doc.has_cell(3, 1, 1));
    // Row 4 lies beyond the three rows.
    EXPECT_FALSE(doc.has_cell(1, 4, 1));

    try {
        // Reading a covered cell throws NotFound, and the message names the file t.docx.
        doc.cell_text(1, 1, 2);
        FAIL() << "a covered cell must not read";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind, Error::Kind::NotFound);
        EXPECT_NE(std::string(e.what()).find("t.docx"), std::string::npos);
    }
    // add_row(3) names no table, insert_row_before(1, 4) names no row, and (2, 2, 1) is a merge
    // continuation in the second copy.
    EXPECT_THROW(doc.add_row(3), Error);
    EXPECT_THROW(doc.insert_row_before(1, 4), Error);
    EXPECT_THROW(doc.set_cell_text(2, 2, 1, "x"), Error);
}

TEST(DocumentTables, NewRowsCopyTheFormattingOfTheirRowEmptied) {
    TempFolder folder;
    Document doc = document_with(folder, "<w:tbl><w:tblGrid><w:gridCol/><w:gridCol/></w:tblGrid><w:tr>" +
                                             cell("a1", "<w:b/>") + cell("b1") +
                                             "</w:tr><w:tr><w:trPr><w:trHeight w:val=\"400\"/></w:trPr>" +
                                             cell("a2", "<w:i/>") + cell("b2") + "</w:tr></w:tbl>");
    // Traced: add_row copies row 2 (italic, height 400) as row 3, then the insert copies row 1
    // (bold) ahead of it, so the rows become new, a1, a2, new, with both new rows emptied.
    doc.add_row(1);
    doc.insert_row_before(1, 1);
    ASSERT_EQ(doc.row_count(1), 4);
    for (int column : {1, 2}) {
        EXPECT_EQ(doc.cell_text(1, 1, column), "");
        EXPECT_EQ(doc.cell_text(1, 4, column), "");
    }
    EXPECT_EQ(doc.cell_text(1, 2, 1), "a1");
    EXPECT_EQ(doc.cell_text(1, 3, 1), "a2");
    // Text written into an emptied copy takes that row's run formatting: italic in row 4, bold in
    // row 1.
    doc.set_cell_text(1, 4, 1, "naujas");
    doc.set_cell_text(1, 1, 1, "pirmas");
    doc.save(folder / "out.docx");
    std::string xml = testing::read_part(folder / "out.docx", "word/document.xml");
    EXPECT_NE(xml.find(R"(<w:rPr><w:i/></w:rPr><w:t xml:space="preserve">naujas</w:t>)"), std::string::npos)
        << xml;
    EXPECT_NE(xml.find(R"(<w:rPr><w:b/></w:rPr><w:t xml:space="preserve">pirmas</w:t>)"), std::string::npos)
        << xml;
    // The row added at the end copies the last row's height; the one inserted before row 1 copies row 1.
    std::size_t heights = 0;
    // Row 3 (the original a2) and its copy in row 4 carry trHeight; the copy of row 1 has none, so
    // the count is 2.
    for (auto at = xml.find("<w:trHeight"); at != std::string::npos; at = xml.find("<w:trHeight", at + 1))
        ++heights;
    EXPECT_EQ(heights, 2u);
}

TEST(DocumentTables, CellFormattingChangesOnlyWhatIsGiven) {
    TempFolder folder;
    Document doc =
        document_with(folder, "<w:tbl><w:tblGrid><w:gridCol/></w:tblGrid><w:tr>" +
                                  cell("a", R"(<w:i/><w:color w:val="00FF00" w:themeColor="accent1"/>)") +
                                  "</w:tr><w:tr>" + cell("b", "<w:b/>") + "</w:tr></w:tbl>");
    CellFormat format;
    // 14 points is written as 28 half-points in both w:sz and w:szCs.
    format.font_size = 14;
    format.bold = true;
    format.bold_complex = false;
    // The colour is written as FF0010, replacing the run's earlier value.
    format.colour = Colour{0xFF, 0x00, 0x10};
    format.alignment = Alignment::Centre;
    doc.set_cell_format(1, 1, 1, format);
    // An empty CellFormat changes nothing; row 2 stays bold until justify sets bold to false.
    doc.set_cell_format(1, 2, 1, CellFormat{});
    CellFormat justify;
    justify.alignment = Alignment::Justify;
    justify.bold = false;
    doc.set_cell_format(1, 2, 1, justify);
    CellFormat too_big;
    // The oversized size throws, and the saved XML shows that the cell keeps the format set
    // earlier.
    too_big.font_size = 2000;
    EXPECT_THROW(doc.set_cell_format(1, 1, 1, too_big), Error);
    doc.save(folder / "out.docx");
    std::string xml = testing::read_part(folder / "out.docx", "word/document.xml");
    // Properties in the schema's order, the theme colour gone so the value counts.
    EXPECT_NE(xml.find(R"(<w:rPr><w:b/><w:bCs w:val="0"/><w:i/><w:color w:val="FF0010"/><w:sz w:val="28"/>)"
                       R"(<w:szCs w:val="28"/></w:rPr><w:t xml:space="preserve">a</w:t>)"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find(R"(<w:pPr><w:jc w:val="center"/><w:rPr>)"), std::string::npos) << xml;
    // Alignment goes to the paragraph, and bold false is written as w:val="0" both in the
    // paragraph mark's properties and in the run.
    EXPECT_NE(
        xml.find(
            R"(<w:pPr><w:jc w:val="both"/><w:rPr><w:b w:val="0"/></w:rPr></w:pPr><w:r><w:rPr><w:b w:val="0"/></w:rPr><w:t xml:space="preserve">b</w:t>)"),
        std::string::npos)
        << xml;
}

TEST(DocumentFiles, RefusesWhatIsNotADocxOrDotx) {
    TempFolder folder;
    auto expect_error = [&](const std::filesystem::path& path, Error::Kind kind) {
        try {
            Document::from_template(path);
            ADD_FAILURE() << path << " was accepted";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind, kind) << e.what();
            EXPECT_NE(std::string(e.what()).find(path.filename().string()), std::string::npos) << e.what();
        }
    };
    // .dot and .DOC are refused as LegacyFormat by name, whatever the letter case.
    for (const char* legacy : {"Sablonas.dot", "Sablonas.DOC"}) {
        std::ofstream(folder / legacy) << "binary";
        expect_error(folder / legacy, Error::Kind::LegacyFormat);
    }
    // A compound file renamed to .docx is still refused as legacy.
    std::ofstream(folder / "renamed.docx", std::ios::binary)
        << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    expect_error(folder / "renamed.docx", Error::Kind::LegacyFormat);
    // A .docx that is not a zip is Format, a file that does not exist is File, and a .odt is
    // Argument.
    std::ofstream(folder / "plain.docx") << "not a zip";
    expect_error(folder / "plain.docx", Error::Kind::Format);
    expect_error(folder / "missing.dotx", Error::Kind::File);
    std::ofstream(folder / "notes.odt") << "x";
    expect_error(folder / "notes.odt", Error::Kind::Argument);

    Document doc = document_with(folder, para(run("x")), true);
    // save refuses a .dotx target.
    EXPECT_THROW(doc.save(folder / "copy.dotx"), Error);
}

TEST(DocumentFiles, HandsTheSavedFileToTheDesktop) {
    TempFolder folder;
    // DesktopScope provides a test desktop whose opened list records each path handed to it.
    testing::DesktopScope scope;
    auto path = folder / "a.docx";
    document_with(folder, para(run("x")), true).save(path);
    open_for_user(path);
    ASSERT_EQ(scope.desktop().opened.size(), 1u);
    EXPECT_EQ(scope.desktop().opened[0], path);
    // With the desktop failing, open_for_user throws Error and does not return quietly.
    scope.desktop().desktop_works = false;
    EXPECT_THROW(open_for_user(path), Error);
}

}  // namespace
}  // namespace velmora::office
