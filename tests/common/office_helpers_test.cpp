/*
 * Tests the Word and Excel helpers on small documents built from XML pieces in a temporary folder.
 * Each test writes a template, opens a document from it, runs Teksto_pakeitimas, Lenteles_paieska,
 * Eilutes_pridejimas, Langelio_pildymas or Lapas_yra on it, and checks the text, the cells or the
 * saved document XML. The last test fills a group-order table the way templates are filled and
 * reads the saved file back through LibreOffice, to check the result in another reader.
 */
#include "common/office_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/office_fixtures.h"

namespace velmora {
namespace {

using testing::TempFolder;

using namespace testing::word_xml;

class OfficeHelpersTest : public ::testing::Test {
  protected:
    TempFolder folder;
    // Writes the body to Sablonas.dotx in the temporary folder and opens a new document from that
    // template.
    office::Document open(std::string_view body) {
        auto path = folder / "Sablonas.dotx";
        testing::write_word_file(path, body, true);
        return office::Document::from_template(path);
    }
    // Saves to out.docx and returns its word/document.xml, so a test can check the run and
    // paragraph properties that were written.
    std::string saved_xml(office::Document& doc) {
        doc.save(folder / "out.docx");
        return testing::read_part(folder / "out.docx", "word/document.xml");
    }
};

TEST_F(OfficeHelpersTest, TekstoPakeitimasReportsWhetherItReplaced) {
    // The first placeholder is split over two runs with a proofErr between them, so replacement
    // must work across run boundaries.
    office::Document doc =
        open(para(run("//sritis_IM") + R"(<w:proofErr w:type="gramStart"/>)" + run("_PAVAD// ir ")) +
             para(run("//sritis_IM_PAVAD//, //sritis_im_pavad//")));
    std::string before = doc.text();
    EXPECT_FALSE(Teksto_pakeitimas(&doc, "//sritis_nera//", "x"));
    EXPECT_FALSE(Teksto_pakeitimas(&doc, "", "x"));
    EXPECT_FALSE(Teksto_pakeitimas(nullptr, "//sritis_IM_PAVAD//", "x"));
    // The failed calls, including an empty search text and a null document, leave the text as it
    // was.
    EXPECT_EQ(doc.text(), before);

    EXPECT_TRUE(Teksto_pakeitimas(&doc, "//sritis_IM_PAVAD//", "UAB „Ąžuolas“"));
    // Matching is case-sensitive, so the lower-case placeholder stays.
    EXPECT_EQ(doc.text(), "UAB „Ąžuolas“ ir \nUAB „Ąžuolas“, //sritis_im_pavad//");
    EXPECT_FALSE(Teksto_pakeitimas(&doc, "//sritis_IM_PAVAD//", "again")) << "nothing left to replace";
}

TEST_F(OfficeHelpersTest, LenteliuPaieskaFindsTheFirstCellTableRowColumn) {
    office::Document doc =
        open(table(row({"a", "b"}) + row({"c", "Šalis: //sritis_ŠALIS//"}), 2) + para(run("tarp")) +
             table("<w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr>" + para(run("plati")) + "</w:tc>" +
                       cell("x //sritis_doc_vardas//") + "</w:tr>" + row({"//SRITIS_DOC_VARDAS//", "", "y"}),
                   3));
    // Row 1 of table 2 starts with a cell spanning two grid columns, so the next cell is column 3;
    // it is still found before the column-1 match in row 2, and the upper-case placeholder matches
    // too.
    EXPECT_EQ(Lenteles_paieska(&doc, "doc_vardas"), "2; 1; 3") << "row before column";
    // Case is ignored for Lithuanian letters as well.
    EXPECT_EQ(Lenteles_paieska(&doc, "šalis"), "1; 2; 2");
    EXPECT_EQ(Lenteles_paieska(&doc, "y"), "2; 2; 3");
    EXPECT_EQ(Lenteles_paieska(&doc, "nerasta"), "");
    EXPECT_EQ(Lenteles_paieska(nullptr, "a"), "");
    office::Document plain = open(para(run("no tables")));
    EXPECT_EQ(Lenteles_paieska(&plain, "no"), "");
}

TEST_F(OfficeHelpersTest, EilutesPridejimasAddsOnlyWhatItReports) {
    struct Case {
        const char* name;
        std::int16_t table;
        std::int32_t row;
        bool added;
        int empty_row;  // where the new row stands
    };
    // Row -1 means add at the end, and a positive row inserts before that row; table 0, a missing
    // table or row, and any other negative row are refused.
    const Case cases[] = {
        {"table 0", 0, -1, false, 0},    {"at the end", 1, -1, true, 4},
        {"before row 2", 1, 2, true, 2}, {"no such table", 2, -1, false, 0},
        {"no such row", 1, 9, false, 0}, {"other negative", 1, -3, false, 0},
    };
    for (const auto& c : cases) {
        office::Document doc = open(table(row({"1"}) + row({"2"}) + row({"3"}), 1));
        EXPECT_EQ(Eilutes_pridejimas(&doc, c.table, c.row), c.added) << c.name;
        EXPECT_EQ(doc.row_count(1), c.added ? 4 : 3) << c.name;
        if (c.added) {
            EXPECT_EQ(doc.cell_text(1, c.empty_row, 1), "") << c.name;
            // The old second row stays at row 2 after an append and moves to row 3 when the new
            // row is inserted before it.
            EXPECT_EQ(doc.cell_text(1, c.empty_row == 2 ? 3 : 2, 1), "2") << c.name;
        }
    }
    EXPECT_FALSE(Eilutes_pridejimas(nullptr, 1, -1));
}

TEST_F(OfficeHelpersTest, LangelioPildymasWithoutFormattingChangesOnlyTheText) {
    office::Document doc = open(table("<w:tr>" + cell("senas", "<w:i/>") + "</w:tr>", 1));
    // Every formatting argument is -1, so the run keeps its italics and only its text changes.
    Langelio_pildymas(&doc, 1, 1, 1, Variant("naujas"), -1, -1, -1, -1, -1);
    std::string xml = saved_xml(doc);
    EXPECT_NE(
        xml.find(
            R"(<w:tc><w:p><w:r><w:rPr><w:i/></w:rPr><w:t xml:space="preserve">naujas</w:t></w:r></w:p></w:tc>)"),
        std::string::npos)
        << xml;
}

TEST_F(OfficeHelpersTest, LangelioPildymasAppliesTheFormattingItCan) {
    office::Document doc = open(table(row({"a", "b", "c"}), 3));
    // Size 14 is written as 28 half-points, bold 1 as a plain <w:b/>, the colour as FF0000, and
    // alignment 1 as centre.
    Langelio_pildymas(&doc, 1, 1, 1, Variant(12.5), 14, 1, 0, 0x0000FF, 1);  // red as &HBBGGRR
    // Size 5000 is not written, colour -16777216 becomes auto, alignment 3 becomes both, and the
    // date is written as yyyy-MM-dd.
    Langelio_pildymas(&doc, 1, 1, 2, Variant(DateTime{2024, 3, 15}), 5000, 0, 7, -16777216, 3);
    // Bold 1 still reaches the run holding "c".
    Langelio_pildymas(&doc, 1, 1, 3, Variant::null(), -1, 1, -1, 0x1000000, 9);  // text and colour refused
    // Table 0, row 5 and a null document are ignored without touching the cells.
    Langelio_pildymas(&doc, 0, 1, 1, Variant("x"), -1, -1, -1, -1, -1);
    Langelio_pildymas(&doc, 1, 5, 1, Variant("x"), 12, -1, -1, -1, -1);
    Langelio_pildymas(nullptr, 1, 1, 1, Variant("x"), -1, -1, -1, -1, -1);
    EXPECT_EQ(doc.cell_text(1, 1, 1), "12.5");
    EXPECT_EQ(doc.cell_text(1, 1, 2), "2024-03-15");
    EXPECT_EQ(doc.cell_text(1, 1, 3), "c");
    std::string xml = saved_xml(doc);
    EXPECT_NE(
        xml.find(R"(<w:b/><w:bCs w:val="0"/><w:color w:val="FF0000"/><w:sz w:val="28"/><w:szCs w:val="28"/>)"
                 R"(</w:rPr><w:t xml:space="preserve">12.5</w:t>)"),
        std::string::npos)
        << xml;
    EXPECT_NE(xml.find(R"(<w:jc w:val="center"/>)"), std::string::npos);
    EXPECT_NE(
        xml.find(
            R"(<w:rPr><w:b w:val="0"/><w:color w:val="auto"/></w:rPr><w:t xml:space="preserve">2024-03-15)"),
        std::string::npos)
        << xml;
    EXPECT_NE(xml.find(R"(<w:jc w:val="both"/>)"), std::string::npos);
    EXPECT_NE(xml.find(R"(<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">c</w:t>)"), std::string::npos)
        << xml;
}

TEST_F(OfficeHelpersTest, LapasYraIgnoresLetterCase) {
    auto path = folder / "knyga.xlsx";
    testing::write_workbook_file(path, {{"Sąrašas", "", ""}, {"Paslėptas", "", "hidden"}}, false);
    office::Workbook book = office::Workbook::open(path);
    // Names match without regard to case, Lithuanian letters included, and hidden sheets count; a
    // prefix does not match.
    EXPECT_TRUE(Lapas_yra(&book, "SĄRAŠAS"));
    EXPECT_TRUE(Lapas_yra(&book, "paslėptas"));
    EXPECT_FALSE(Lapas_yra(&book, "Sąraš"));
    EXPECT_FALSE(Lapas_yra(nullptr, "Sąrašas"));
}

// The group-order table as the template filling fills it: the key row is the
// table's last row; each person after the first gets a row added at the end.
TEST_F(OfficeHelpersTest, GroupTableFillReadsBackInLibreOffice) {
    office::Document doc = open(para(run("Įsakymas dėl //sritis_") + run("darb_PVP//", "<w:b/>")) +
                                table(row({"Nr.", "Vardas, pavardė", "Nuo", "Iki"}) +
                                          row({"//sritis_doc_nr//", "//sritis_doc_vardas//",
                                               "//sritis_doc_nuo//", "//sritis_doc_iki//"}),
                                      4));
    // The placeholder is split over two runs, the second of them bold, before it is replaced.
    ASSERT_TRUE(Teksto_pakeitimas(&doc, "//sritis_darb_PVP//", "atostogų"));
    struct Person {
        const char *name, *from, *to;
    };
    const Person people[] = {{"Jonas Jonaitis", "2024-07-01", "2024-07-14"},
                             {"Ona Onaitė", "2024-08-01", "2024-08-21"},
                             {"Žydrūnas Čepas", "2024-09-02", "2024-09-06"}};
    std::vector<std::int16_t> columns;
    int table_no = 0, key_row = 0;
    // All four keys lie in the same row, so the last table and row found serve for every person.
    for (const char* key : {"doc_nr", "doc_vardas", "doc_nuo", "doc_iki"}) {
        std::string at = Lenteles_paieska(&doc, key);
        ASSERT_FALSE(at.empty()) << key;
        int t = 0, r = 0, c = 0;
        // Lenteles_paieska answers in the form "table; row; column".
        ASSERT_EQ(std::sscanf(at.c_str(), "%d; %d; %d", &t, &r, &c), 3) << at;
        table_no = t, key_row = r;
        columns.push_back(static_cast<std::int16_t>(c));
    }
    for (int i = 0; i < 3; ++i) {
        const std::string values[] = {std::to_string(i + 1) + ".", people[i].name, people[i].from,
                                      people[i].to};
        for (std::size_t k = 0; k < 4; ++k)
            Langelio_pildymas(&doc, static_cast<std::int16_t>(table_no), key_row + i, columns[k],
                              Variant(values[k]), -1, -1, -1, -1, -1);
        // No row is added after the third person, so the table ends without an empty row.
        if (i < 2) {
            ASSERT_TRUE(Eilutes_pridejimas(&doc, static_cast<std::int16_t>(table_no), -1));
        }
    }
    doc.save(folder / "Isakymas.docx");
    std::string text =
        testing::libreoffice_read(folder / "Isakymas.docx", "txt:Text (encoded):UTF8", folder.path());
    std::size_t last = 0;
    // Each search starts at the previous match, so the values must appear in this order.
    for (const char* expected : {"Įsakymas dėl atostogų", "Nr.", "1.", "Jonas Jonaitis", "2024-07-14", "2.",
                                 "Ona Onaitė", "2024-08-01", "3.", "Žydrūnas Čepas", "2024-09-06"}) {
        auto at = text.find(expected, last);
        ASSERT_NE(at, std::string::npos) << expected << " in order, in:\n" << text;
        last = at;
    }
    // No placeholder may survive into the saved file.
    EXPECT_EQ(text.find("//sritis_"), std::string::npos) << text;
}

}  // namespace
}  // namespace velmora
