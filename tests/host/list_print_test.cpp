// The register list and the plan printed on a clerk's machine with neither a
// printer nor a desktop to show the list: the clerk is told so in Lithuanian,
// in one box with the folder where the filled list was kept, and the list there holds the
// rows the window showed.

#include <filesystem>
#include <regex>
#include <string>

#include "host/host_fixture.h"
#include "support/office_fixtures.h"

namespace velmora {
namespace {

struct Case {
    const char* name;
    const char* script;
    const char* list;  // the file's name
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

struct ListPrint : Host, ::testing::WithParamInterface<Case> {
    NoDisplay no_display;
};

TEST_P(ListPrint, NeitherPrinterNorDesktopIsToldInLithuanianWithTheKeptList) {
    const Case c = GetParam();
    const auto r = run({"--text", "--script", script(c.script)});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    std::smatch kept;
    ASSERT_TRUE(std::regex_search(
        r.output, kept,
        std::regex("BOX \"KLAIDA\" \"Failo nėra ar atidaryti nepavyko !!!\\\\n\\\\nFailas išsaugotas čia: "
                   "(/[^\"]*velmora-spausdinimas-[^\"]*)\"")))
        << r.output;
    for (const char* english : {"BOX \"Velmora\" \"Cannot", "BOX \"Velmora\" \"The desktop"})
        EXPECT_EQ(r.output.find(english), std::string::npos) << r.output;
    const std::filesystem::path file = std::filesystem::path(kept[1].str()) / (std::string(c.list) + ".xlsx");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_NE(testing::read_part(file, "xl/worksheets/sheet1.xml").find("Įsakymai veiklos klausimais"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListPrint,
    ::testing::Values(
        Case{"RegisterListPrinted", "start 2 NORQ\nanswer yes\nclick frm_reg_Registru_sarasas.m_Spausdinti\n",
             "Registru_sarasas"},
        Case{"PlanLeftOpen", "start 0 NORQ\nanswer no\nclick frm_reg_bylos.m_Spausdinti\n", "Bylu_sarasas"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
