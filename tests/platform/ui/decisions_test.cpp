// The toolkit's decisions where the original toolkit's behaviour is vague.

#include <algorithm>
#include <functional>
#include <set>

#include "logging_window.h"

namespace velmora::ui::testing {
namespace {

class Decisions : public UiTest {
  protected:
    Decisions() {
        w.Show();
        log.take();
    }
    EventLog log;
    LoggingWindow w{log};
};

// 1 is in events_from_code_test.cpp (ComboListIndexRaisesClickInsideTheSetter).

TEST_F(Decisions, D2_CodeSetTextNeverSelectsAndClearsAMismatchedSelection) {
    auto& b = w.b_Imone;
    b.ListIndex(1);
    log.take();
    b.Text("Beta");  // the selected item's own text: the selection stays
    EXPECT_EQ(b.ListIndex(), 1);
    b.Text("Gama");  // an item's text, but not the selected one's: nothing selected
    EXPECT_EQ(b.ListIndex(), -1);
    EXPECT_EQ(log.take(), "b_Imone.Change");

    b.ListIndex(0);
    log.take();
    b.Clear();
    EXPECT_EQ(b.ListCount(), 0);
    EXPECT_EQ(b.Text(), "");
    EXPECT_EQ(b.ListIndex(), -1);
    EXPECT_EQ(log.take(), "");
}

TEST_F(Decisions, D2_DropDownListTextOnlyNamesAnItem) {
    auto& b = w.b_Imone;
    b.Style(vbComboDropdownList);
    b.Text("gama");
    EXPECT_EQ(b.ListIndex(), 2);
    EXPECT_EQ(log.take(), "b_Imone.Click");
    try {
        b.Text("Omega");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number, errReadOnly);
    }
    EXPECT_EQ(b.ListIndex(), 2);
}

// Item data is looked up as the first item holding it, in a short list and in
// a long (indexed) one alike, after every kind of change to the items.
TEST_F(Decisions, D2_IndexOfDataIsTheFirstItemHoldingItAfterEveryChange) {
    for (const int count : {3, 2500}) {
        auto& b = w.b_Imone;
        b.Clear();
        for (int i = 0; i < count; ++i) {
            b.AddItem("Asmuo " + std::to_string(i));
            b.ItemData(b.NewIndex(), 100 + i);
        }
        SCOPED_TRACE(count);
        EXPECT_EQ(b.IndexOfData(100 + count - 1), count - 1);
        EXPECT_EQ(b.IndexOfData(99), -1);
        b.AddItem("Pirmas", 0);  // everything after it moves down one
        b.ItemData(0, 100 + count - 1);
        EXPECT_EQ(b.IndexOfData(100 + count - 1), 0);
        EXPECT_EQ(b.IndexOfData(100), 1);
        b.RemoveItem(0);
        EXPECT_EQ(b.IndexOfData(100 + count - 1), count - 1);
        b.ItemData(1, 100);  // two items hold 100: the first answers
        EXPECT_EQ(b.IndexOfData(100), 0);
        EXPECT_EQ(b.IndexOfData(101), -1);
        b.Clear();
        EXPECT_EQ(b.IndexOfData(100), -1);
    }
}

// A list's stamp moves with every change to its items and their data, and no
// two lists of the process ever hold the same one: a reader that kept what it
// derived from a list under its stamp never reads a changed or other list so.
TEST_F(Decisions, D2_AListsStampMovesWithEveryChangeAndIsNoOtherLists) {
    auto& b = w.b_Imone;
    b.Clear();
    std::set<std::uint64_t> seen{b.ListStamp()};
    const std::function<void()> changes[] = {
        [&] { b.AddItem("Ona"); },        [&] { b.AddItem("Jonas", 0); }, [&] { b.ItemData(0, 7); },
        [&] { b.List(1, "Ona Onaitė"); }, [&] { b.RemoveItem(0); },       [&] { b.Clear(); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(seen.insert(b.ListStamp()).second) << "a stamp given again";
    }
    const std::uint64_t held = b.ListStamp();
    b.Text("typed");
    b.ListIndex(-1);
    EXPECT_EQ(b.ListStamp(), held) << "the text and the choice are not the list";
    ComboBox other(w, "b_Kitas");
    EXPECT_TRUE(seen.insert(other.ListStamp()).second);
}

// Decision 3 on a vacation order's list: ticking a row registers the employee
// as a vacationer and selects the row; the Click that follows re-runs the tick
// steps for the selected row, which must not register anyone twice.
class VacationOrder : public Form {
  public:
    ListView lv_Isklotine{this, "lv_Isklotine"};
    CheckBox v_Atostogaujantis{this, "v_Atostogaujantis"};
    std::vector<std::string> vacationers;  // employee IDs in table order
    std::vector<std::string> events;

    VacationOrder() : Form("frm_Atostogos") {
        lv_Isklotine.ColumnHeaders().Add("Vardas", 2000);
        lv_Isklotine.ColumnHeaders().Add("ID", 0);
        lv_Isklotine.Checkboxes(true);
        for (const char* row : {"Jonas|001", "Ona|002", "Petras|003"}) {
            const std::string s = row;
            lv_Isklotine.ListItems().Add(s.substr(0, s.find('|'))).SubItems(1, s.substr(s.find('|') + 1));
        }
        lv_Isklotine.ItemCheck = [this](ListItem& item) {
            events.push_back("ItemCheck(" + std::to_string(item.Index()) + ")");
            follow(item);
        };
        lv_Isklotine.Click = [this] {
            events.push_back("Click");
            if (ListItem* selected = lv_Isklotine.SelectedItem()) follow(*selected);
            std::string names;
            for (int r = 1; r <= lv_Isklotine.ListItems().Count(); ++r) {
                const ListItem& i = lv_Isklotine.ListItems().Item(r);
                if (i.Checked()) names += (names.empty() ? "" : ", ") + i.Text();
            }
            v_Atostogaujantis.Caption(names);
        };
    }

  private:
    void follow(ListItem& item) {
        const std::string id = item.SubItems(1);
        auto at = std::find(vacationers.begin(), vacationers.end(), id);
        if (item.Checked() && at == vacationers.end()) {
            vacationers.push_back(id);
            item.Selected(true);
            lv_Isklotine.SetFocus();
        } else if (!item.Checked() && at != vacationers.end()) {
            vacationers.erase(at);
        }
    }
};

TEST_F(Decisions, D3_TickingARowRaisesItemCheckThenClickWithoutMovingTheSelection) {
    auto& lv = w.lv_Sarasas;
    lv.Checkboxes(true);
    lv.ListItems().Add("a");
    lv.ListItems().Add("b");
    lv.ListItems().Item(1).Selected(true);
    ASSERT_TRUE(user.tick_row(lv, 2));
    EXPECT_EQ(log.take(), "b_Imone.LostFocus lv_Sarasas.GotFocus lv_Sarasas.ItemCheck(2) lv_Sarasas.Click");
    EXPECT_TRUE(lv.ListItems().Item(2).Checked());
    EXPECT_EQ(lv.SelectedItem(), &lv.ListItems().Item(1));
}

TEST_F(Decisions, D3_VacationerTicksStayConsistent) {
    VacationOrder order;
    order.Show();
    auto& lv = order.lv_Isklotine;
    ASSERT_TRUE(user.tick_row(lv, 2));
    ASSERT_TRUE(user.tick_row(lv, 3));
    EXPECT_EQ(order.vacationers, (std::vector<std::string>{"002", "003"}));
    EXPECT_EQ(lv.SelectedItem()->Index(), 3);
    EXPECT_EQ(order.v_Atostogaujantis.Caption(), "Ona, Petras");

    ASSERT_TRUE(user.tick_row(lv, 2));  // untick while row 3 is selected
    EXPECT_EQ(order.vacationers, (std::vector<std::string>{"003"}));
    EXPECT_EQ(order.v_Atostogaujantis.Caption(), "Petras");

    ASSERT_TRUE(user.tick_row(lv));  // the selected row (3): untick
    EXPECT_TRUE(order.vacationers.empty());
    EXPECT_EQ(order.v_Atostogaujantis.Caption(), "");
    EXPECT_EQ(order.events, (std::vector<std::string>{"ItemCheck(2)", "Click", "ItemCheck(3)", "Click",
                                                      "ItemCheck(2)", "Click", "ItemCheck(3)", "Click"}));
}

std::string rows(const ListView& lv) {
    std::string out;
    for (int r = 1; r <= lv.ListItems().Count(); ++r) {
        const ListItem& i = lv.ListItems().Item(r);
        out += (out.empty() ? "" : ",") + i.Text() + (i.SubItems(1).empty() ? "" : "/" + i.SubItems(1));
    }
    return out;
}

TEST_F(Decisions, D4_SortsAreStableInTheLithuanianAlphabetsOrder) {
    auto& lv = w.lv_Sarasas;
    lv.ColumnHeaders().Add("Tekstas");
    lv.ColumnHeaders().Add("Populiarumas");
    for (const char* t : {"ąžuolas|1", "Beržas|5", "azuolas|2", "Ąžuolas|9", "bėgis|3", "beržas|7"}) {
        const std::string s = t;
        lv.ListItems().Add(s.substr(0, s.find('|'))).SubItems(1, s.substr(s.find('|') + 1));
    }
    lv.Sorted(true);
    EXPECT_EQ(rows(lv), "azuolas/2,ąžuolas/1,Ąžuolas/9,Beržas/5,beržas/7,bėgis/3");
    lv.SortOrder(lvwDescending);  // equal keys keep their order
    EXPECT_EQ(rows(lv), "bėgis/3,Beržas/5,beržas/7,ąžuolas/1,Ąžuolas/9,azuolas/2");

    // Text ascending, then popularity descending: sort by the second key first.
    lv.Sorted(false);
    lv.SortKey(1);
    lv.Sorted(true);
    lv.Sorted(false);
    lv.SortOrder(lvwAscending);
    lv.SortKey(0);
    lv.Sorted(true);
    EXPECT_EQ(rows(lv), "azuolas/2,Ąžuolas/9,ąžuolas/1,beržas/7,Beržas/5,bėgis/3");

    lv.ListItems().Add(1, "Bėgis");  // a sorted list puts an added row in its place
    EXPECT_EQ(lv.ListItems().Item(7).Text(), "Bėgis");
}

TEST_F(Decisions, D5_AQuestionTakesTheDefaultButtonTheCallerGives) {
    EXPECT_EQ(MsgBox("Pataisyti?", Buttons::YesNo, Icon::Question), Answer::Yes);
    EXPECT_EQ(MsgBox("Ištrinti?", Buttons::YesNo, Icon::Question, std::nullopt, 2), Answer::No);
    EXPECT_TRUE(user.boxes().back().by_default);
    MessageBoxRequest odd;
    odd.buttons = Buttons::YesNo;
    odd.default_button = 5;  // a button the box does not have: its first
    EXPECT_EQ(default_answer(odd), Answer::Yes);

    // Without the driver, the default service answers the same way.
    ScopedMessageBoxService plain(nullptr);
    EXPECT_EQ(MsgBox("Ištrinti?", Buttons::YesNo, Icon::Question, "", 2), Answer::No);
}

TEST_F(Decisions, D6_SetFocusWhereTheFocusCannotGoIsIgnored) {
    ASSERT_TRUE(w.t_Vardas.SetFocus());
    log.take();
    w.m_Gerai.Enabled(false);
    w.v_Tikras.Visible(false);
    w.f_Frame.Visible(false);  // b_Imone itself stays visible
    EXPECT_FALSE(w.m_Gerai.SetFocus());
    EXPECT_FALSE(w.v_Tikras.SetFocus());
    EXPECT_FALSE(w.b_Imone.SetFocus());
    EXPECT_FALSE(w.z_Pavadinimas.SetFocus());
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(w.ActiveControl(), &w.t_Vardas);

    w.Hide();
    log.take();
    EXPECT_FALSE(w.t_Vardas.SetFocus());  // the window is not shown
    EXPECT_EQ(log.take(), "");
}

class Maximised : public Form {
  public:
    ComboBox b_Imone{this, "b_Imone"};
    std::vector<std::string> sizes;
    Maximised() : Form("frm_Max") { WindowState(vbMaximized); }
    void Form_Resize() override { sizes.push_back(std::to_string(Width()) + "x" + std::to_string(Height())); }
};

TEST_F(Decisions, D7_HeadlessScreenAndMetrics) {
    Maximised m;
    m.Show();
    EXPECT_EQ(m.sizes, (std::vector<std::string>{"28800x16200"}));
    EXPECT_EQ(TwipsPerPixelX(), 15);
    EXPECT_EQ(TwipsPerPixelY(), 15);
    EXPECT_EQ(m.TextWidth("Žąsis"), 5 * 7 * 15);  // characters, not bytes
    EXPECT_EQ(m.ScaleX(m.TextWidth("Žąsis")), 35);
    m.Font(StdFont{"Arial", 12});
    EXPECT_EQ(m.TextWidth("ab"), 2 * 10 * 15);
    EXPECT_EQ(m.b_Imone.drop_down_button_width_px(), 17);
    m.WindowState(vbNormal);
    EXPECT_EQ(m.sizes.back(), "4800x3600");
}

}  // namespace
}  // namespace velmora::ui::testing
