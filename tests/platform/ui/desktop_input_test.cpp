// What a renderer adds on the model's side: the desktop's own input actions,
// the change notifications it keeps its picture with, and the event pump.

#include <algorithm>
#include <memory>

#include "logging_window.h"
#include "platform/ui/input.h"

namespace velmora::ui::testing {
namespace {

// Fixture that shows a fresh LoggingWindow and empties the log, so each test's log holds only what
// its own input raises.
class DesktopInput : public UiTest {
  protected:
    DesktopInput() {
        w.Show();
        // Drains what Show raised, so expectations start from an empty log.
        log.take();
    }
    // Declared before w: the window keeps a reference to the log, so the log must be built first
    // and destroyed last.
    EventLog log;
    LoggingWindow w{log};
};

TEST_F(DesktopInput, AKeyTypesWhatTheLayoutGives) {
    // The "1" key of a Lithuanian keyboard types "ą".
    ASSERT_TRUE(input::press_key(w.t_Vardas, '1', 0, U'ą'));
    EXPECT_EQ(w.t_Vardas.Text(), "ą");
    EXPECT_EQ(
        log.take(),
        "b_Imone.LostFocus t_Vardas.GotFocus t_Vardas.KeyDown(49) t_Vardas.KeyPress(261) t_Vardas.Change "
        "t_Vardas.KeyUp(49)");
}

TEST_F(DesktopInput, AClickAndASecondPressAreADoubleClick) {
    w.lv_Sarasas.ColumnHeaders().Add("Nr");
    w.lv_Sarasas.ListItems().Add("1");
    w.lv_Sarasas.ListItems().Add("2");
    // Each case pairs a one-call double click with the same gesture done in two steps, and the two
    // must log the same events.
    const std::pair<std::function<void()>, std::function<void()>> cases[] = {
        {[&] { user.double_click(w.z_Pavadinimas); },
         [&] {
             input::click(w.z_Pavadinimas);
             input::second_click(w.z_Pavadinimas);
         }},
        {[&] { user.double_click_row(w.lv_Sarasas, 2); },
         [&] {
             input::choose_row(w.lv_Sarasas, 2);
             input::second_click(w.lv_Sarasas);
         }},
    };
    // Before each half, focus goes back to t_Vardas and the list's selection is cleared, so both
    // halves start from the same state and raise the same focus and item events.
    for (const auto& [whole, in_two] : cases) {
        w.t_Vardas.SetFocus();
        log.take();
        whole();
        const std::string expected = log.take();
        w.t_Vardas.SetFocus();
        w.lv_Sarasas.SelectedItem(nullptr);
        log.take();
        in_two();
        EXPECT_EQ(log.take(), expected);
    }
    // With the window disabled, the second press is refused and returns false.
    w.Enabled(false);
    EXPECT_FALSE(input::second_click(w.z_Pavadinimas));
}

// TabStrip tabs count from 1 and TabbedDialog tabs from 0. The strip with tabs A and B takes 1..2,
// and the dialog with two tabs takes 0..1, so 0 for the strip and 2 for the dialog return false.
TEST_F(DesktopInput, TabsAreChosenFromOneOrFromZero) {
    struct Tabs : Form {
        TabStrip k_Strip{this, "k_Strip"};
        TabbedDialog k_Dialog{this, "k_Dialog"};
        Tabs() : Form("frm_Skirtukai") {
            k_Strip.AddTab("A");
            k_Strip.AddTab("B");
            k_Dialog.Tabs(2);
        }
    } tabs;
    int strip_clicks = 0, dialog_clicks = 0;
    tabs.k_Strip.Click = [&] { ++strip_clicks; };
    tabs.k_Dialog.Click = [&] { ++dialog_clicks; };
    tabs.Show();
    EXPECT_TRUE(input::choose_tab(tabs.k_Strip, 2));
    EXPECT_TRUE(input::choose_tab(tabs.k_Strip, 2));  // the same tab: no Click
    EXPECT_EQ(tabs.k_Strip.SelectedTab(), 2);
    EXPECT_EQ(strip_clicks, 1);
    EXPECT_FALSE(input::choose_tab(tabs.k_Strip, 0));
    EXPECT_TRUE(input::choose_tab(tabs.k_Dialog, 1));
    EXPECT_EQ(tabs.k_Dialog.Tab(), 1);
    EXPECT_EQ(dialog_clicks, 1);
    EXPECT_FALSE(input::choose_tab(tabs.k_Dialog, 2));
    // A control that has no tabs refuses choose_tab.
    EXPECT_FALSE(input::choose_tab(w.m_Gerai, 1));
}

TEST_F(DesktopInput, TheWindowsFrameMovesAndSizesIt) {
    ASSERT_TRUE(input::move_window(w, 1500, 900));
    EXPECT_EQ(log.take(), "");  // moving raises nothing
    EXPECT_EQ(w.Left(), 1500);
    ASSERT_TRUE(input::resize_window(w, 6000, 4500));
    EXPECT_EQ(log.take(), "Resize(6000x4500)");  // one Resize for both sides
    ASSERT_TRUE(input::window_state(w, vbMaximized));
    // Maximizing through the frame sizes the window to the screen width, in twips.
    EXPECT_EQ(w.Width(), screen_width_twips());
    log.take();
    w.Hide();
    // A hidden window refuses frame input, and last_refusal says why.
    EXPECT_FALSE(input::resize_window(w, 3000, 3000));
    EXPECT_EQ(input::last_refusal(), "frm_Test is not shown");
}

TEST_F(DesktopInput, ScrolledRowsAndResizedColumnsAreTheModels) {
    w.lv_Sarasas.ColumnHeaders().Add("Nr", 600);
    for (int i = 1; i <= 40; ++i) w.lv_Sarasas.ListItems().Add(std::to_string(i));
    const auto& m = metrics();
    // A y one pixel below the list header, converted to twips, lands on the top visible row.
    const float first_row = static_cast<float>((m.list_header_height_px() + 1) * m.twips_per_pixel_y());
    ASSERT_TRUE(input::scroll_rows(w.lv_Sarasas, 10));
    // After scrolling by 10, the top row is item 10, counting from 1.
    EXPECT_EQ(w.lv_Sarasas.HitTest(100, first_row), &w.lv_Sarasas.ListItems().Item(10));
    ASSERT_TRUE(input::scroll_rows(w.lv_Sarasas, 99));  // kept within the rows
    // Scrolling past the end stops at the last of the 40 rows.
    EXPECT_EQ(w.lv_Sarasas.top_row(), 40);
    ASSERT_TRUE(input::resize_column(w.lv_Sarasas, 1, 1200));
    EXPECT_EQ(w.lv_Sarasas.ColumnHeaders().Item(1).Width(), 1200);
    // There is only one column, so column 2 is refused.
    EXPECT_FALSE(input::resize_column(w.lv_Sarasas, 2, 1200));
    // Scrolling and column sizing change only the model, and none of them raises an event.
    EXPECT_EQ(log.take(), "");
}

// What a renderer hears, as "window" or "window.control", "-" for removals; a
// window heard while its modal loop runs is marked "*".
struct Recorder : ModelObserver {
    std::vector<std::string> heard;
    void changed(Form& f, Control* c) override {
        // For example, a change to the timer l_Laikas on frm_Test is heard as "frm_Test.l_Laikas",
        // and a change to a modal frm_Dialogas itself is heard as "frm_Dialogas*".
        heard.push_back(f.Name() + (f.is_modal() ? "*" : "") + (c ? "." + c->control_key() : ""));
    }
    void removed(Form& f, Control* c) override {
        heard.push_back("-" + f.Name() + (c ? "." + c->control_key() : ""));
    }
    // Looks through the whole history; checks on order read heard directly.
    bool has(const std::string& s) const { return std::find(heard.begin(), heard.end(), s) != heard.end(); }
};

// Fixture that installs the Recorder as the model observer for the test and, when destroyed, puts
// back whichever observer was set before.
class Observed : public DesktopInput {
  protected:
    Observed() { previous_ = set_model_observer(&recorder); }
    ~Observed() override { set_model_observer(previous_); }
    Recorder recorder;
    ModelObserver* previous_ = nullptr;
};

TEST_F(Observed, FocusActivationAndModalLoopsAreChanges) {
    user.focus(w.t_Vardas);
    // Giving t_Vardas the focus is heard as a change of the window itself.
    EXPECT_TRUE(recorder.has("frm_Test"));
    recorder.heard.clear();
    LoggingWindow dialog(log, "frm_Dialogas");
    // The posted task runs inside the modal loop that Show(vbModal) starts; hiding the dialog ends
    // that loop, so Show returns.
    post([&] {
        recorder.heard.push_back("waiting");
        dialog.Hide();
    });
    dialog.Show(vbModal);
    // The loop's start and end are heard, then the window behind comes back.
    const std::vector<std::string> from_loop(
        std::find(recorder.heard.begin(), recorder.heard.end(), "frm_Dialogas*"), recorder.heard.end());
    ASSERT_GE(from_loop.size(), 4u);
    EXPECT_EQ(from_loop[1], "waiting");
    EXPECT_TRUE(recorder.has("frm_Test"));
    recorder.heard.clear();
    Timer l_Laikas(&w, "l_Laikas");
    // Entries heard while the timer was created are dropped, so only the Interval change below is
    // checked.
    recorder.heard.clear();
    l_Laikas.Interval(100);
    EXPECT_TRUE(recorder.has("frm_Test.l_Laikas"));
}

TEST_F(Observed, ControlsAndWindowsThatGoAreRemovals) {
    w.AddLabel("z_Papildoma");
    w.Unload();  // the run-time label retires
    EXPECT_TRUE(recorder.has("-frm_Test.z_Papildoma"));
    {
        auto other = std::make_unique<LoggingWindow>(log, "frm_Kitas");
        // Clearing after construction leaves only what the window's destruction is heard as: its
        // controls' removals, then the window last.
        recorder.heard.clear();
    }
    EXPECT_TRUE(recorder.has("-frm_Kitas.m_Gerai"));
    EXPECT_EQ(recorder.heard.back(), "-frm_Kitas");
}

TEST_F(DesktopInput, DoEventsRunsThePumpFirst) {
    std::vector<std::string> order;
    post([&] { order.push_back("posted"); });
    // set_event_pump returns the pump it replaces, which is put back after the first DoEvents.
    auto previous = set_event_pump([&] { order.push_back("pump"); });
    // DoEvents calls the pump before it runs the posted task.
    DoEvents();
    set_event_pump(std::move(previous));
    DoEvents();
    // The second DoEvents, with the old pump back, adds nothing, because the posted task already
    // ran.
    EXPECT_EQ(order, (std::vector<std::string>{"pump", "posted"}));
}

}  // namespace
}  // namespace velmora::ui::testing
