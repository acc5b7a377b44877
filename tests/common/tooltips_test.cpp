#include "common/tooltips.h"

#include <gtest/gtest.h>

#include "platform/text/text.h"
#include "platform/ui/driver.h"
#include "platform/ui/ui.h"

namespace velmora {
namespace {

// Every character 10 pixels wide, whatever the font.
class FixedWidth : public ui::HeadlessMetrics {
  public:
    double text_width_px(const ui::StdFont&, std::string_view text) const override {
        return 10.0 * static_cast<double>(text::length(text));
    }
};

class Langas : public ui::Form {
  public:
    ui::ComboBox b_Imone{this, "b_Imone"};
    ui::ListView lv_Sarasas{this, "lv_Sarasas"};
    ui::TextBox t_Pastabos{this, "t_Pastabos"};
    ui::CommandButton m_Gerai{this, "m_Gerai"};
    Langas() : Form("frm_Langas") {
        // Columns of 40, 0 (hidden), 100 and 50 pixels.
        lv_Sarasas.ColumnHeaders().Add("Nr", 600, "nr");
        lv_Sarasas.ColumnHeaders().Add("ID", 0, "id");
        lv_Sarasas.ColumnHeaders().Add("Pavadinimas", 1500, "pav");
        lv_Sarasas.ColumnHeaders().Add("Data", 750);
        lv_Sarasas.Move(0, 0, 6000, 3000);
        for (const char* row : {"1|7|Trumpas|2024", "22|8|Gerokai ilgesnis|   ", "333|9|Penkiolika simb|x"}) {
            std::string s = row;
            std::vector<std::string> cells;
            for (std::size_t at = 0;;) {
                const auto bar = s.find('|', at);
                cells.push_back(s.substr(at, bar - at));
                if (bar == std::string::npos) break;
                at = bar + 1;
            }
            auto& item = lv_Sarasas.ListItems().Add(cells[0]);
            for (int j = 1; j < 4; ++j) item.SubItems(j, cells[static_cast<std::size_t>(j)]);
        }
    }
};

class Tooltips : public ::testing::Test {
  protected:
    Tooltips() : previous_(ui::set_metrics(std::make_shared<FixedWidth>())) { w.Show(); }
    ~Tooltips() override { ui::set_metrics(previous_); }
    // The middle of row r, in twips: a 19-pixel header, then rows of 17.
    static float row_y(int r) { return static_cast<float>((19 + 17 * (r - 1) + 8) * 15); }
    std::string tip_at(float x, int row) {
        Patarimo_rodymas(w.lv_Sarasas, x, row_y(row), false, true);
        return w.lv_Sarasas.ToolTipText();
    }
    std::shared_ptr<ui::TextMetrics> previous_;
    Langas w;
};

TEST_F(Tooltips, ComboShowsTheChosenTextWhenItReachesTheRoom) {
    // 99 pixels less 2 (30 twips) less the 17-pixel button: 80 pixels of room.
    w.b_Imone.Width(99 * 15);
    w.b_Imone.Text("Aštuoni");  // 70 pixels: fits
    Patarimo_rodymas(w.b_Imone, 0, 0, false, true);
    EXPECT_EQ(w.b_Imone.ToolTipText(), "");
    w.b_Imone.Text("Aštuonis");  // 80 pixels: as wide as the room counts as cut off
    Patarimo_rodymas(w.b_Imone, 0, 0, false, true);
    EXPECT_EQ(w.b_Imone.ToolTipText(), "Aštuonis");
    w.b_Imone.Text("Trys");  // fits again: the tip goes
    Patarimo_rodymas(w.b_Imone, 0, 0, false, true);
    EXPECT_EQ(w.b_Imone.ToolTipText(), "");
    w.b_Imone.Width(15);  // no room at all, but an empty text is never a tip
    w.b_Imone.Text("");
    Patarimo_rodymas(w.b_Imone, 0, 0, false, true);
    EXPECT_EQ(w.b_Imone.ToolTipText(), "");
}

TEST_F(Tooltips, ListViewShowsTheCellUnderThePointer) {
    const struct {
        float x;
        int row;
        const char* tip;
    } cases[] = {
        {300, 2, ""},                  // "22": 20 px in 40 - 14 = 26
        {300, 3, "333"},               // 30 px against 26
        {600, 3, "333"},               // the border belongs to the left column
        {601, 2, "Gerokai ilgesnis"},  // past the hidden column: 160 px in 86
        {601, 1, ""},                  // "Trumpas": 70 px fits
        {2150, 1, "2024"},             // 40 px against 36
        {2150, 2, ""},                 // blanks only
        {2900, 1, ""},                 // right of the last column
        {300, 4, ""},                  // below the last row
    };
    for (const auto& c : cases) EXPECT_EQ(tip_at(c.x, c.row), c.tip) << c.x << "," << c.row;
}

TEST_F(Tooltips, ListViewCountsTheHorizontalScroll) {
    w.lv_Sarasas.scroll_position_px(40);  // column 1 scrolled out of sight
    EXPECT_EQ(tip_at(10, 2), "Gerokai ilgesnis");
    w.lv_Sarasas.ColumnHeaders().Item(1).Width(0);  // now the pointer is over the hidden column
    w.lv_Sarasas.scroll_position_px(0);
    EXPECT_EQ(tip_at(0, 3), "");
}

TEST_F(Tooltips, ColumnSumsRoundHalvesToEven) {
    auto& columns = w.lv_Sarasas.ColumnHeaders();
    columns.Clear();
    columns.Add("A", 100.5);
    columns.Add("B", 100.5);
    // Sums 100 and 200 after rounding: 150 lies in column B (its text is the
    // row's sub-item 1), 201 past the last column.
    EXPECT_EQ(tip_at(150, 3), "9");
    EXPECT_EQ(tip_at(201, 3), "");
    Patarimo_rodymas(w.lv_Sarasas, 150, row_y(3), false, false);
    EXPECT_EQ(w.lv_Sarasas.Tag(), "");  // column B has no key
    Patarimo_rodymas(w.lv_Sarasas, 201, row_y(3), false, false);
    EXPECT_EQ(w.lv_Sarasas.Tag(), "");
}

TEST_F(Tooltips, ListViewTagRecordsTheCellWhenAsked) {
    w.lv_Sarasas.Tag("senas");
    Patarimo_rodymas(w.lv_Sarasas, 601, row_y(1), false, false);
    EXPECT_EQ(w.lv_Sarasas.Tag(), "pav|Trumpas");  // also when the text fits
    Patarimo_rodymas(w.lv_Sarasas, 2150, row_y(1), false, false);
    EXPECT_EQ(w.lv_Sarasas.Tag(), "");  // the column has no key
    w.lv_Sarasas.Tag("lieka");
    Patarimo_rodymas(w.lv_Sarasas, 601, row_y(1), false, true);
    EXPECT_EQ(w.lv_Sarasas.Tag(), "lieka");
}

TEST_F(Tooltips, TextBoxMarginsFollowItsLook) {
    // 9 characters (90 pixels) against the width less 60, 30 or 0 twips (4, 2
    // or 0 pixels): 3-D look and single border, one of them, neither.
    w.t_Pastabos.Text("Devyni ch");
    const struct {
        int appearance, border, width;
        bool tip;
    } rooms[] = {{1, 1, 94 * 15, true},  {1, 1, 95 * 15, false}, {1, 0, 92 * 15, true},
                 {0, 1, 93 * 15, false}, {0, 0, 90 * 15, true},  {0, 0, 91 * 15, false}};
    for (const auto& c : rooms) {
        w.t_Pastabos.Appearance(c.appearance);
        w.t_Pastabos.BorderStyle(c.border);
        w.t_Pastabos.Width(c.width);
        Patarimo_rodymas(w.t_Pastabos, 0, 0, false, true);
        EXPECT_EQ(w.t_Pastabos.ToolTipText().empty(), !c.tip) << c.appearance << c.border << " " << c.width;
    }
}

TEST_F(Tooltips, PointerMovesOverAListShowTheCutOffCell) {
    // As the registration window wires it: every MouseMove asks for the tip.
    w.lv_Sarasas.MouseMove = [this](int, int, float x, float y) {
        Patarimo_rodymas(w.lv_Sarasas, x, y, false, true);
    };
    ui::Driver user;
    user.mouse_move(w.lv_Sarasas, 601, row_y(2));
    EXPECT_EQ(w.lv_Sarasas.ToolTipText(), "Gerokai ilgesnis");
    user.mouse_move(w.lv_Sarasas, 601, row_y(1));
    EXPECT_EQ(w.lv_Sarasas.ToolTipText(), "");
}

TEST_F(Tooltips, SkippedCallsAndOtherKindsAreLeftAlone) {
    w.b_Imone.ToolTipText("palikti");
    Patarimo_rodymas(w.b_Imone, 0, 0, true, true);
    EXPECT_EQ(w.b_Imone.ToolTipText(), "palikti");
    w.m_Gerai.ToolTipText("mygtukas");
    Patarimo_rodymas(w.m_Gerai, 0, 0, false, true);
    EXPECT_EQ(w.m_Gerai.ToolTipText(), "mygtukas");
    EXPECT_EQ(Valdiklio_forma(w.m_Gerai), &w);
}

}  // namespace
}  // namespace velmora
