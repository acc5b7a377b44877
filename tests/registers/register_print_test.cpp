#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

#include "platform/office/workbook.h"
#include "register_list_fixture.h"
#include "registration/documents/demo_templates.h"
#include "support/office_fixtures.h"

namespace velmora {
namespace {

using W = frm_reg_Registru_sarasas;
using office::parse_cell;

// The list template: headings above the rows, a footer in G30 that the
// cleared column takes away.
constexpr const char* kTemplateCells =
    R"(<row r="10"><c r="A10" t="inlineStr"><is><t>Eil. Nr.</t></is></c>)"
    R"(<c r="B10" t="inlineStr"><is><t>Pavadinimas</t></is></c></row>)"
    R"(<row r="30"><c r="G30" t="inlineStr"><is><t>pėdos</t></is></c></row>)";

struct RegisterPrint : RegisterList {
    testing::TempFolder base;
    testing::DesktopScope desktop;
    std::filesystem::path template_folder = base / "Ataskaitos/Dokumentai/Sarasai";

    RegisterPrint() {
        std::filesystem::create_directories(template_folder);
        write_template(template_folder / "Registru_sarasas.xltx");
        module_values().mAppPath_Dir = base.path().string();
    }
    static void write_template(const std::filesystem::path& file) {
        testing::write_workbook_file(file, {{"Sąrašas", kTemplateCells, ""}}, true);
    }
    // The workbook the print left open for the user.
    office::Workbook opened() {
        if (desktop.desktop().opened.empty()) throw std::logic_error("nothing was opened");
        return office::Workbook::open(desktop.desktop().opened.back());
    }
};

TEST_F(RegisterPrint, KeptOpenWorkbookHoldsTheListAsShown) {
    W& w = open();
    user.click_column(w.lv_Sarasas, 1);  // descending: the print follows the list's order
    user.answer(ui::Answer::No);
    ASSERT_TRUE(user.click(w.m_Spausdinti));
    EXPECT_EQ(last_box(), "SPAUSDINTI?\n(NE - palieka atverstą paruoštą dokumentą)");
    EXPECT_EQ(user.boxes().back().request.title, std::nullopt);
    EXPECT_TRUE(desktop.desktop().printed.empty());
    ASSERT_EQ(desktop.desktop().opened.size(), 1u);

    office::Workbook book = opened();
    EXPECT_EQ(book.text(1, parse_cell("A1")), "UAB \"Norq\"");
    EXPECT_EQ(book.text(1, parse_cell("A8")), "2024 METŲ DOKUMENTŲ REGISTRŲ SĄRAŠAS");
    EXPECT_EQ(book.text(1, parse_cell("A10")), "Eil. Nr.") << "the template's own cells stay";
    EXPECT_EQ(book.text(1, parse_cell("A12")), "13.");
    EXPECT_EQ(book.text(1, parse_cell("B12")), "Darbo sutartys");
    EXPECT_EQ(book.text(1, parse_cell("C12")), "60");
    EXPECT_EQ(book.text(1, parse_cell("A24")), "1.");
    EXPECT_EQ(book.text(1, parse_cell("A25")), "");
    for (const char* cleared : {"G12", "G24", "G30"})
        EXPECT_EQ(book.text(1, parse_cell(cleared)), "") << cleared;
    EXPECT_EQ(book.row_height(1, 12), 11.25);
    EXPECT_EQ(book.row_height(1, 24), 11.25);
    EXPECT_EQ(book.row_height(1, 25), std::nullopt);
    EXPECT_EQ(book.print_area(1), "$A$1:$H$37");

    // The clipboard holds the rows as pasted: CR LF after every line.
    const std::string clip = ui::Clipboard::GetText();
    EXPECT_EQ(clip.substr(0, clip.find("\r\n") + 2),
              "13.\tDarbo sutartys\t60\tKalendoriniai metai\tRūta Petraitienė\t\t013\r\n");

    // The window's commands are back.
    EXPECT_FALSE(w.Spausdinimas_tf);
    EXPECT_TRUE(w.m_Spausdinti.Enabled());
    EXPECT_TRUE(w.m_Uzdaryti.Enabled());

    // LibreOffice reads it.
    testing::TempFolder work;
    const std::string csv = testing::libreoffice_read(
        desktop.desktop().opened.back(), "csv:Text - txt - csv (StarCalc):44,34,76,1", work.path());
    EXPECT_NE(csv.find("\"UAB \"\"Norq\"\"\""), std::string::npos) << csv;
    EXPECT_NE(csv.find("\"13.\",\"Darbo sutartys\",60,\"Kalendoriniai metai\",\"Rūta Petraitienė\"\n"),
              std::string::npos)
        << csv;
}

// A name and a note typed over two lines print in one sheet row each, every
// cell in its column.
TEST_F(RegisterPrint, ALineBreakInANameOrNoteKeepsTheRowWhole) {
    W& w = open();
    user.click(w.v_Nauja);
    user.type(w.t_Pavadinimas, "Vidaus\nraštai");
    user.type(w.t_Identifikatorius, "9.9");
    user.type(w.t_Pastabos, "Pirma eilutė\nantra eilutė");
    user.click(w.m_Issaugoti);
    user.click(w.m_Atsaukti);
    ASSERT_NE(sql("SELECT name FROM registers WHERE number = 14").to_string().find('\n'), std::string::npos)
        << "the line break is the register's own";

    user.answer(ui::Answer::No);
    ASSERT_TRUE(user.click(w.m_Spausdinti));
    office::Workbook book = opened();
    EXPECT_EQ(book.text(1, parse_cell("A25")), "14.");
    EXPECT_EQ(book.text(1, parse_cell("B25")), "Vidaus raštai");
    EXPECT_EQ(book.text(1, parse_cell("C25")), "9.9");
    EXPECT_EQ(book.text(1, parse_cell("F25")), "Pirma eilutė antra eilutė");
    EXPECT_EQ(book.text(1, parse_cell("A26")), "") << "one sheet row a register";
    EXPECT_EQ(book.text(1, parse_cell("A27")), "");
}

// The demo's own template, as the host installs it.
TEST_F(RegisterPrint, TheShippedTemplatePrintsAndReadsBack) {
    std::filesystem::remove(template_folder / "Registru_sarasas.xltx");
    ASSERT_EQ(registration::install_demo_templates(base.path()).size(), 14u);
    W& w = open();
    user.answer(ui::Answer::No);
    ASSERT_TRUE(user.click(w.m_Spausdinti));
    ASSERT_EQ(desktop.desktop().opened.size(), 1u);
    testing::TempFolder work;
    const std::string csv = testing::libreoffice_read(
        desktop.desktop().opened.back(), "csv:Text - txt - csv (StarCalc):44,34,76,1", work.path());
    for (const char* expected :
         {"\"UAB \"\"Norq\"\"\"", "\"2024 METŲ DOKUMENTŲ REGISTRŲ SĄRAŠAS\"",
          "\"Eil. Nr.\",\"Registro pavadinimas\"", "\"1.\",\"Įsakymai veiklos klausimais\""})
        EXPECT_NE(csv.find(expected), std::string::npos) << expected << " in " << csv;
}

TEST_F(RegisterPrint, YesPrintsAtOnce) {
    desktop.desktop().has_printer = true;
    W& w = open();
    user.answer(ui::Answer::Yes);
    user.click(w.m_Spausdinti);
    ASSERT_EQ(desktop.desktop().printed.size(), 1u);
    EXPECT_EQ(desktop.desktop().printed[0].extension(), ".pdf");
    EXPECT_TRUE(desktop.desktop().opened.empty());
    EXPECT_FALSE(w.Spausdinimas_tf);
}

// The temporary folder is shared with every local user: one of them may have
// made the name a print once used, as a folder open to all (or their own) or
// as a link to a folder of theirs. A print never goes there: it gets a folder
// of its own, the user's alone.
TEST_F(RegisterPrint, EachPrintGetsAFolderOfItsOwnWhateverOthersMadeInTheTemporaryFolder) {
    testing::TempFolder temp;
    testing::TempFolder others;
    const char* previous = std::getenv("TMPDIR");
    const std::string previous_tmpdir = previous ? previous : "";
    ::setenv("TMPDIR", temp.path().c_str(), 1);
    const auto shared = temp / "velmora-spausdinimai";
    const std::pair<const char*, std::function<void()>> made_first[] = {
        {"another user's folder open to all",
         [&] {
             std::filesystem::create_directory(shared);
             std::filesystem::permissions(shared, std::filesystem::perms::all);
             // Root may hand it to another user; any other user is such a one.
             if (::geteuid() == 0) ASSERT_EQ(::chown(shared.c_str(), 65534, 65534), 0);
         }},
        {"a link to another user's folder",
         [&] { std::filesystem::create_directory_symlink(others.path(), shared); }},
    };
    W& w = open();
    for (const auto& [what, make] : made_first) {
        make();
        user.answer(ui::Answer::No);
        ASSERT_TRUE(user.click(w.m_Spausdinti)) << what;
        ASSERT_FALSE(desktop.desktop().opened.empty()) << what;
        const auto file = desktop.desktop().opened.back();
        struct stat folder {};
        ASSERT_EQ(::lstat(file.parent_path().c_str(), &folder), 0) << what;
        EXPECT_TRUE(S_ISDIR(folder.st_mode)) << what;
        EXPECT_EQ(folder.st_uid, ::geteuid()) << what;
        EXPECT_EQ(folder.st_mode & 07777, 0700u) << what;
        EXPECT_EQ(file.parent_path().parent_path(), temp.path()) << what;
        EXPECT_TRUE(std::filesystem::is_empty(shared)) << what << ": nothing goes into the folder made first";
        std::filesystem::remove(shared);
    }
    if (previous)
        ::setenv("TMPDIR", previous_tmpdir.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

TEST_F(RegisterPrint, EmptyListAndMissingTemplate) {
    W& w = open();
    // An empty list (another year's) starts no workbook.
    w.Metai_t = "2020";
    w.Saraso_inicializacija();
    w.m_Spausdinti_Click();
    EXPECT_EQ(last_box(), "Sąrašas tuščias !!!");
    EXPECT_TRUE(user.file_dialogs().empty());
    EXPECT_TRUE(desktop.desktop().opened.empty());

    // Missing template: 1004 and the file dialog; cancelling ends the print.
    w.Metai_t = "2024";
    w.Saraso_inicializacija();
    std::filesystem::remove(template_folder / "Registru_sarasas.xltx");
    user.click(w.m_Spausdinti);
    EXPECT_EQ(last_box(), "1004");
    ASSERT_EQ(user.file_dialogs().size(), 1u);
    const auto& request = user.file_dialogs()[0].request;
    EXPECT_EQ(request.filter, "(Registru_sarasas.xltx)|Registru_sarasas.xltx|All files(*.*)|*.*");
    EXPECT_EQ(std::filesystem::path(request.init_dir), std::filesystem::path(template_folder.string() + "/"));
    EXPECT_FALSE(w.Spausdinimas_tf);
    EXPECT_TRUE(w.m_Spausdinti.Enabled());
    EXPECT_TRUE(desktop.desktop().opened.empty());

    // A template chosen elsewhere is used; an unusable choice asks again.
    const auto elsewhere = base / "kitur.xltx";
    write_template(elsewhere);
    const auto legacy = base / "senas.xlt";
    testing::write_workbook_file(legacy, {{"Lapas", "", ""}}, true);
    user.answer_file({legacy.string()});
    user.answer_file({elsewhere.string()});
    user.answer(ui::Answer::No);
    user.click(w.m_Spausdinti);
    EXPECT_EQ(user.file_dialogs().size(), 3u);
    ASSERT_EQ(desktop.desktop().opened.size(), 1u);
    EXPECT_EQ(opened().text(1, parse_cell("B12")), "Įsakymai veiklos klausimais");
}

}  // namespace
}  // namespace velmora
