// Events that code raises by setting a property, as the windows rely on them.

#include "logging_window.h"

namespace velmora::ui::testing {
namespace {

// Same setup as the input tests: the window is shown and its load-time events are drained, so only
// the setter under test is logged.
class EventsFromCode : public UiTest {
  protected:
    EventsFromCode() {
        w.Show();
        log.take();
    }
    EventLog log;
    LoggingWindow w{log};
};

TEST_F(EventsFromCode, ComboListIndexRaisesClickInsideTheSetter) {
    // -2 is a value ListIndex cannot hold (-1 means nothing is chosen), so it shows whether Click
    // ran at all.
    int seen_inside = -2;
    w.b_Imone.Click = [&] {
        seen_inside = w.b_Imone.ListIndex();
        log("Click(" + w.b_Imone.Text() + ")");
    };
    // The items are Alfa, Beta and Gama, counted from 0, so index 1 is Beta, and Click already
    // sees the new index and text.
    w.b_Imone.ListIndex(1);
    EXPECT_EQ(seen_inside, 1);
    EXPECT_EQ(log.take(), "Click(Beta)");

    w.b_Imone.ListIndex(1);  // decision 1: the same index raises nothing
    EXPECT_EQ(log.take(), "");

    w.b_Imone.ListIndex(-1);  // clearing is a change too
    EXPECT_EQ(log.take(), "Click()");
    EXPECT_EQ(w.b_Imone.Text(), "");
}

TEST_F(EventsFromCode, ComboListIndexOutsideTheItemsFails) {
    // With three items, only -1..2 are accepted; both calls throw before any event is raised.
    EXPECT_THROW(w.b_Imone.ListIndex(3), Error);
    EXPECT_THROW(w.b_Imone.ListIndex(-2), Error);
    EXPECT_EQ(log.take(), "");
}

TEST_F(EventsFromCode, CheckBoxValueRaisesClickOnlyWhenItChanges) {
    // Checked twice raises one Click, and grayed and unchecked raise one each, three in all.
    w.v_Tikras.Value(vbChecked);
    w.v_Tikras.Value(vbChecked);
    w.v_Tikras.Value(vbGrayed);
    w.v_Tikras.Value(vbUnchecked);
    EXPECT_EQ(log.take(), "v_Tikras.Click v_Tikras.Click v_Tikras.Click");
    try {
        // 3 is not one of the three states set above, and it throws errInvalidValue.
        w.v_Tikras.Value(3);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number, errInvalidValue);
    }
}

TEST_F(EventsFromCode, OptionButtonsClearTheOthersOfTheirContainer) {
    OptionButton o_A{&w, "o_A"}, o_B{&w, "o_B"}, o_C{w.f_Frame, "o_C"};
    // o_C is chosen before it is watched, so its own Click is not logged.
    o_C.Value(true);
    for (OptionButton* o : {&o_A, &o_B, &o_C}) watch(*o, log);
    o_A.Value(true);
    // Choosing o_B clears o_A in the same container without a Click for o_A; choosing o_B again
    // raises nothing.
    o_B.Value(true);
    o_B.Value(true);
    EXPECT_FALSE(o_A.Value());
    EXPECT_TRUE(o_C.Value());  // another container
    EXPECT_EQ(log.take(), "o_A.Click o_B.Click");
    w.m_Gerai.Value(true);  // a button's Value runs its Click
    EXPECT_EQ(log.take(), "m_Gerai.Click");
    w.Unload();  // controls made after the first load have no design to go back to
    EXPECT_TRUE(o_B.Value());
}

TEST_F(EventsFromCode, TextRaisesChangeWhenItChanges) {
    w.t_Vardas.Text("Jonas");
    // The second, equal text raises no Change.
    w.t_Vardas.Text("Jonas");
    w.b_Imone.Text("Kita");
    EXPECT_EQ(log.take(), "t_Vardas.Change b_Imone.Change");
}

TEST_F(EventsFromCode, WindowSizeRaisesResizeNested) {
    // The registration window holds a minimum height by setting it in Resize.
    w.on_resize = [&] {
        // Setting Height inside Resize raises a nested Resize before the outer handler goes on.
        // The log therefore shows both Resizes and then both "after" lines, the inner one first.
        if (w.Height() < 6600) w.Height(6600);
        log("after");
    };
    w.Height(3000);
    EXPECT_EQ(log.take(), "Resize(4800x3000) Resize(4800x6600) after after");
    w.Height(6600);
    // Setting sizes the window already has raises no Resize.
    w.Move(w.Left(), w.Top(), 4800, 6600);
    EXPECT_EQ(log.take(), "");
}

TEST_F(EventsFromCode, HideThenShowRaisesActivate) {
    w.Hide();
    EXPECT_EQ(log.take(), "Deactivate");
    w.Show();
    EXPECT_EQ(log.take(), "Activate");
    w.Show();  // already the active window
    EXPECT_EQ(log.take(), "");
}

TEST_F(EventsFromCode, SetFocusRaisesLostFocusThenGotFocus) {
    // Focus is put on t_Vardas first and the log is drained, so only the move to m_Gerai is
    // checked.
    ASSERT_TRUE(w.t_Vardas.SetFocus());
    log.take();
    ASSERT_TRUE(w.m_Gerai.SetFocus());
    EXPECT_EQ(log.take(), "t_Vardas.LostFocus m_Gerai.GotFocus");
    EXPECT_EQ(w.ActiveControl(), &w.m_Gerai);
}

TEST_F(EventsFromCode, ListChangesRaiseNothing) {
    auto& lv = w.lv_Sarasas;
    lv.ColumnHeaders().Add("Nr", 600);
    lv.ColumnHeaders().Add("Vardas", 2000);
    lv.Checkboxes(true);
    lv.ListItems().Add("2").SubItems(1, "Beta");
    lv.ListItems().Add("1").SubItems(1, "Alfa");
    lv.ListItems().Item(1).Checked(true);  // no ItemCheck from code
    lv.ListItems().Item(2).Selected(true);
    lv.Sorted(true);
    lv.ColumnHeaders().Item(2).Text("Pavadinimas");
    // Clearing items raises nothing either.
    lv.ListItems().Clear();
    w.b_Imone.AddItem("Delta");
    w.b_Imone.Clear();
    EXPECT_EQ(log.take(), "");
}

TEST_F(EventsFromCode, ReorderingMovesTheItemsWithTheirTextsAndSelection) {
    auto& items = w.lv_Sarasas.ListItems();
    w.lv_Sarasas.ColumnHeaders().Add("Nr", 600);
    w.lv_Sarasas.ColumnHeaders().Add("Vardas", 2000);
    for (const char* name : {"Alfa", "Beta", "Gama"}) items.Add(name).SubItems(1, std::string(name) + " 1");
    items.Item(2).Selected(true);
    // Entry i is the 0-based old position that goes to new position i: {2,0,1} puts Gama first,
    // then Alfa, then Beta.
    items.reorder({2, 0, 1});
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items(1).Text() + items(2).Text() + items(3).Text(), "GamaAlfaBeta");
    EXPECT_EQ(items(3).SubItems(1), "Beta 1");
    EXPECT_EQ(items(3).Index(), 3);
    // The selection follows its item: Beta, selected as item 2, is now item 3.
    EXPECT_EQ(w.lv_Sarasas.SelectedItem(), &items(3));
    EXPECT_EQ(log.take(), "");
    // An order that names a position twice, or leaves one out, changes nothing.
    for (const std::vector<std::size_t>& wrong : {std::vector<std::size_t>{0, 0, 1}, {0, 1}, {0, 1, 3}}) {
        // reorder throws std::invalid_argument and leaves the order as it was.
        EXPECT_THROW(items.reorder(wrong), std::invalid_argument);
        EXPECT_EQ(items(1).Text() + items(2).Text() + items(3).Text(), "GamaAlfaBeta");
    }
}

TEST_F(EventsFromCode, NothingIsRaisedBeforeTheWindowLoads) {
    EventLog quiet;
    // design is never shown, so none of the setters below raises an event.
    LoggingWindow design{quiet, "frm_Design"};
    design.v_Tikras.Value(vbChecked);
    design.b_Imone.ListIndex(0);
    design.t_Vardas.Text("x");
    design.Height(1000);
    EXPECT_EQ(quiet.take(), "");
}

}  // namespace
}  // namespace velmora::ui::testing
