// The view a workbook is saved with: the sheet shown and each sheet's active cell.

#include <gtest/gtest.h>

#include "platform/office/workbook.h"
#include "support/office_fixtures.h"

namespace velmora::office {
namespace {

TEST(WorkbookView, ActiveSheetAndCellSurviveASave) {
    testing::TempFolder folder;
    const auto file = folder / "view.xlsx";
    testing::write_workbook_file(file, {{"Pirmas", "", ""}, {"Antras", "", ""}}, false);

    Workbook fresh = Workbook::open(file);
    EXPECT_EQ(fresh.active_sheet(), 1);  // none named
    EXPECT_EQ(fresh.active_cell(2), std::nullopt);

    fresh.set_active_sheet(2);
    fresh.set_active_cell(2, {5, 28});
    fresh.set_active_cell(2, {7, 2});  // a second choice replaces the first
    fresh.save(file);

    Workbook saved = Workbook::open(file);
    EXPECT_EQ(saved.active_sheet(), 2);
    EXPECT_EQ(saved.active_cell(2), (CellRef{7, 2}));
    EXPECT_EQ(saved.active_cell(1), std::nullopt);
    EXPECT_THROW(saved.set_active_sheet(3), Error);
}

}  // namespace
}  // namespace velmora::office
