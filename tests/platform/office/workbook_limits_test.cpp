// Hostile workbooks: a file that unpacks far beyond its size, or whose sheet
// holds more rows or cells than a workbook the system reads can, is refused
// with an error naming it, and refusing it takes little memory.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/office/workbook.h"
#include "support/office_fixtures.h"

namespace velmora::office {
namespace {

using testing::TempFolder;

// The peak resident memory of this process since the last reset, in KiB.
long peak_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    throw std::runtime_error("no VmHWM in /proc/self/status");
}

void reset_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::string repeated(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Rows of `cells` cells each, every cell with its address, as producers write them.
std::string rows(int count, int cells) {
    std::string out;
    for (int r = 1; r <= count; ++r) {
        out += "<row r=\"" + std::to_string(r) + "\">";
        for (int c = 0; c < cells; ++c)
            out += "<c r=\"" + std::string(1, char('A' + c)) + std::to_string(r) + "\"/>";
        out += "</row>";
    }
    return out;
}

// Shared texts "1", "2"...
std::string numbered_texts(std::size_t count) {
    std::string out;
    for (std::size_t i = 1; i <= count; ++i) out += "<si><t>" + std::to_string(i) + "</t></si>";
    return out;
}

// Opens the workbook and reads its first cell: the refusal's message.
std::string refusal(const std::filesystem::path& file) {
    try {
        Workbook book = Workbook::open(file);
        book.value(1, {1, 1});
    } catch (const Error& e) {
        EXPECT_EQ(e.kind, Error::Kind::TooLarge) << e.what();
        return e.what();
    }
    return "opened";
}

TEST(WorkbookLimits, AZipBombIsRefusedWhileUnpackingWithLittleMemory) {
    TempFolder folder;
    const auto bomb = folder / "bomba.xlsx";
    // 48 MB of empty cells pack into some tens of KB.
    testing::write_workbook_file(
        bomb, {{"Lapas", "<row r=\"1\">" + repeated("<c/>", 12'000'000) + "</row>", ""}}, false);
    ASSERT_LT(std::filesystem::file_size(bomb), 200'000u);

    reset_peak();
    const long before = peak_kib();
    const std::string message = refusal(bomb);
    const long grown = peak_kib() - before;
    EXPECT_NE(message.find(bomb.string()), std::string::npos) << message;
    EXPECT_NE(message.find("200 times its packed size"), std::string::npos) << message;
    EXPECT_LT(grown, 64 * 1024) << "KiB more at the peak while refusing a "
                                << std::filesystem::file_size(bomb) << "-byte file";
}

TEST(WorkbookLimits, SheetsBeyondTheRowsAndCellsAWorkbookCanHoldAreRefused) {
    const struct {
        const char* name;
        std::string data;
        std::string shared;
        const char* why;
    } cases[] = {
        {"rows", rows(static_cast<int>(Workbook::max_rows) + 1, 0), "", "more than 200000 rows"},
        {"cells", rows(100'001, 10), "", "more than 1000000 cells"},
        {"shared texts", "", numbered_texts(Workbook::max_cells + 1), "more than 1000000 cells"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "didelis.xlsx";
        testing::write_workbook_file(file, {{"Lapas", c.data, ""}}, false, {}, c.shared);
        const std::string message = refusal(file);
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.why), std::string::npos) << message;
    }
}

TEST(WorkbookLimits, ASheetUpToTheLimitsOpens) {
    TempFolder folder;
    const auto file = folder / "didelis.xlsx";
    std::string data = rows(100'000, 9);
    data += "<row r=\"100001\"><c r=\"A100001\" t=\"inlineStr\"><is><t>paskutinė</t></is></c></row>";
    testing::write_workbook_file(file, {{"Lapas", data, ""}}, false);
    Workbook book = Workbook::open(file);
    EXPECT_EQ(book.text(1, {100'001, 1}), "paskutinė");
}

}  // namespace
}  // namespace velmora::office
