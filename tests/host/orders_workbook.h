#pragma once
// A workbook of the orders register to import: one order a row (date, number
// "1-N", title "TITLE K"), from the third row, where an import begins unless
// the workbook was saved on another cell.

#include <string>

#include "support/office_fixtures.h"
#include "support/temp_dir.h"

namespace velmora::testing {

// `rows` orders dated `date`, numbered from `first_number` + 1, kept as
// orders.xlsx in `dir`; the file's path.
inline std::string orders_workbook(const TempDir& dir, int rows, const std::string& date, int first_number,
                                   const std::string& title) {
    const auto cell = [](const std::string& ref, const std::string& text) {
        return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
    };
    std::string data;
    for (int r = 1; r <= rows; ++r) {
        const std::string n = std::to_string(r + 2);
        data += "<row r=\"" + n + "\">" + cell("A" + n, date) +
                cell("B" + n, "1-" + std::to_string(first_number + r)) +
                cell("C" + n, title + " " + std::to_string(r)) + "</row>";
    }
    const std::string file = dir.file("orders.xlsx");
    write_workbook_file(file, {{"Lapas1", data, ""}}, false);
    return file;
}

}  // namespace velmora::testing
