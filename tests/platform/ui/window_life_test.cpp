// Load, Show, Hide, Unload, activation and modal windows.

#include <unistd.h>

#include <stdexcept>

#include "logging_window.h"

namespace velmora::ui::testing {
namespace {

using WindowLife = UiTest;

TEST_F(WindowLife, FirstShowLoadsResizesActivatesAndFocusesTheFirstControl) {
    EventLog log;
    LoggingWindow w{log};
    EXPECT_FALSE(w.Loaded());
    w.Show();
    // The first Show runs Load, then Resize at the design size of 4800x3600, then Activate, and
    // only then gives b_Imone the focus.
    EXPECT_EQ(log.take(), "Load Resize(4800x3600) Activate b_Imone.GotFocus");
    w.Hide();
    w.Show();  // the same loading: no Load, no Resize, the focus kept
    // While the window stays loaded, Hide and Show raise only Deactivate and Activate.
    EXPECT_EQ(log.take(), "Deactivate Activate");
    EXPECT_EQ(w.ActiveControl(), &w.b_Imone);
    EXPECT_TRUE(w.Unload());
    w.Show();
    // QueryUnload(1) follows an Unload from code. The user's close box in the next test logs 0.
    EXPECT_EQ(log.take(), "QueryUnload(1) Unload Load Resize(4800x3600) Activate b_Imone.GotFocus");
}

TEST_F(WindowLife, UnloadFromInsideLoadKeepsTheWindowFromShowing) {
    EventLog log;
    LoggingWindow w{log};
    // Unload inside Load stops the Show once Load returns, but the handler's own code after Unload
    // still runs.
    w.on_load = [&] {
        w.Unload();
        log("still in Load");
    };
    w.Show();
    EXPECT_EQ(log.take(), "Load QueryUnload(1) Unload still in Load");
    EXPECT_FALSE(w.Loaded());
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(active_window(), nullptr);
    // With the handler cleared, a later Show loads and shows as usual.
    w.on_load = nullptr;
    w.Show();
    EXPECT_TRUE(w.Visible());
}

TEST_F(WindowLife, CancelledQueryUnloadKeepsTheWindowLoaded) {
    EventLog log;
    LoggingWindow w{log};
    // The handler cancels only the close box's mode, so the user's close is refused while an
    // Unload from code goes on to the Unload event.
    w.on_query_unload = [](int& cancel, int mode) { cancel = mode == vbFormControlMenu ? 1 : 0; };
    w.Show();
    log.take();
    // The driver takes the close, so the call returns true even though the window refuses it.
    EXPECT_TRUE(user.close(w));  // the user's close box: refused by the window
    EXPECT_EQ(log.take(), "QueryUnload(0)");
    EXPECT_TRUE(w.Loaded());
    EXPECT_TRUE(w.Visible());

    // Cancelling in Unload, after QueryUnload has let it pass, makes Unload() return false and
    // leaves the window loaded.
    w.on_unload = [](int& cancel) { cancel = 1; };
    EXPECT_FALSE(w.Unload());
    EXPECT_EQ(log.take(), "QueryUnload(1) Unload");
    EXPECT_TRUE(w.Loaded());

    w.ControlBox(false);
    EXPECT_FALSE(user.close(w));
    EXPECT_EQ(user.refusal(), "frm_Test has no close box");
}

// The progress window's pause: a modal window that a timer unloads.
class Pause : public Form {
  public:
    Timer Timer1{this, "Timer1"};
    int ticks = 0;
    Pause() : Form("frmProgres") {
        Timer1.Interval(1000);
        // Each tick is counted, and the third one unloads the window, which ends a modal Show.
        Timer1.Tick = [this] {
            if (++ticks == 3) Unload();
        };
    }
};

TEST_F(WindowLife, ModalShowReturnsWhenATimerUnloadsTheWindow) {
    EventLog log;
    LoggingWindow caller{log};
    caller.Show();
    log.take();
    Pause pause;
    const auto start = clock::now_ms();
    pause.Show(vbModal);
    EXPECT_FALSE(pause.Loaded());
    EXPECT_EQ(pause.ticks, 3);
    // Only the modal loop moves this clock, so three ticks at 1000 ms each give exactly 3000 ms.
    EXPECT_EQ(clock::now_ms() - start, 3000);
    EXPECT_TRUE(caller.is_active());
    EXPECT_EQ(log.take(), "Deactivate Activate");
}

// The progress window's ticker lets events run while the screen's clock has
// moved on by more than its interval: that tick is dropped, so the ticker ends
// and the window goes on. (The desktop face pumps by real time.)
TEST_F(WindowLife, ATimerLettingEventsRunWhileItIsDueAgainEnds) {
    Form w("frmProgres");
    Timer ticker{&w, "Timer1"};
    int ticks = 0;
    ticker.Tick = [&] {
        ++ticks;
        DoEvents();
    };
    w.Show();
    ticker.Interval(10);
    // Each pump moves the clock on 25 ms, more than the 10 ms interval, so the ticker is due again
    // inside its own DoEvents. That tick is dropped. The old pump is kept and put back afterwards.
    const EventPump screen = set_event_pump([] { clock::advance(25); });
    // This block runs in a child process. alarm(5) kills a ticker that never ends, and the exit
    // code is 0 only if exactly one tick ran.
    EXPECT_EXIT(
        {
            alarm(5);  // a ticker that never ends is killed here
            clock::advance(10);
            _exit(ticks == 1 ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
    set_event_pump(screen);
    w.Unload();
}

TEST_F(WindowLife, ModalWindowWithNothingToWaitForStops) {
    Pause pause;
    pause.Timer1.Enabled(false);
    // With the timer off and nothing posted, the modal loop has nothing to wait for. It throws
    // ModalStalled and leaves the window not modal.
    EXPECT_THROW(pause.Show(vbModal), ModalStalled);
    EXPECT_FALSE(pause.is_modal());
}

TEST_F(WindowLife, ModalWindowBlocksTheUserElsewhereAndRunsPostedEvents) {
    EventLog log;
    LoggingWindow caller{log};
    caller.Show();
    Pause pause;
    bool refused = false;
    // The posted events run in order inside the modal loop. The click on the caller is refused,
    // then the unload ends Show before any 1000 ms tick.
    post([&] { refused = !user.click(caller.m_Gerai); });
    post([&] { pause.Unload(); });
    pause.Show(vbModal);
    EXPECT_TRUE(refused);
    EXPECT_EQ(pause.ticks, 0);
}

TEST_F(WindowLife, ActivateComesBackWhenTheWindowAboveGoesButNotAfterAMessageBox) {
    EventLog log;
    LoggingWindow caller{log, "frm_Caller"};
    EventLog child_log;
    LoggingWindow child{child_log, "frm_Child"};
    caller.Show();
    caller.Enabled(false);
    child.Show();
    log.take();
    // A message box raises no Deactivate or Activate in either window.
    MsgBox("Informacija");
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(child_log.take(), "Load Resize(4800x3600) Activate b_Imone.GotFocus");

    // The child hands back: enables its caller, then goes.
    caller.Enabled(true);
    // The caller was enabled before the child goes, so the activation comes back to it and
    // Activate is logged.
    child.Unload();
    EXPECT_EQ(log.take(), "Activate");
    EXPECT_TRUE(caller.is_active());
    caller.Show();  // already active: nothing more
    EXPECT_EQ(log.take(), "");
}

// An owned window keeps its owner while it is hidden and shown again; it
// loses it when it unloads, when another owner shows it, or when the owner's
// window object goes.
TEST_F(WindowLife, AnOwnedWindowKeepsItsOwnerUntilItUnloads) {
    EventLog log;
    LoggingWindow child{log, "frm_Child"};
    LoggingWindow first{log, "frm_First"};
    child.Show(vbModeless, &first);
    EXPECT_EQ(child.owner(), &first);
    child.Hide();
    child.Show();
    EXPECT_EQ(child.owner(), &first) << "shown again without naming one";
    child.Unload();
    EXPECT_EQ(child.owner(), nullptr);
    {
        LoggingWindow second{log, "frm_Second"};
        child.Show(vbModeless, &first);
        // A Show that names a second owner replaces the first one.
        child.Show(vbModeless, &second);
        EXPECT_EQ(child.owner(), &second);
    }
    EXPECT_EQ(child.owner(), nullptr) << "the owner's object went";
    child.Show(vbModeless, &child);
    EXPECT_EQ(child.owner(), nullptr) << "a window owns no window of itself";
}

TEST_F(WindowLife, DisabledWindowRefusesTheUserButNotCode) {
    EventLog log;
    LoggingWindow w{log};
    w.Show();
    w.Enabled(false);
    log.take();
    EXPECT_FALSE(user.click(w.m_Gerai));
    EXPECT_EQ(user.refusal(), "frm_Test is disabled");
    EXPECT_FALSE(user.type(w.t_Vardas, "x"));
    // Setting Value from code still raises Click, even though the window is disabled.
    w.v_Tikras.Value(vbChecked);
    EXPECT_EQ(log.take(), "v_Tikras.Click");
}

TEST_F(WindowLife, UnloadRestoresTheDesignAndRemovesRunTimeLabels) {
    EventLog log;
    LoggingWindow w{log};
    w.Show();
    w.Caption("Kitas");
    w.t_Vardas.Text("Jonas");
    w.b_Imone.AddItem("Delta");
    w.lv_Sarasas.ColumnHeaders().Add("Nr");
    w.lv_Sarasas.ListItems().Add("1");
    w.m_Gerai.TabIndex(0);
    Label& added = w.AddLabel("lblPranesimai7");
    added.Caption("Tekstas");
    // The lookup ignores case: the upper-case name finds the label.
    EXPECT_EQ(w.control("LBLPRANESIMAI7"), &added);
    w.Unload();
    EXPECT_EQ(w.control("lblPranesimai7"), nullptr);
    EXPECT_EQ(w.Caption(), "Bandymas");
    EXPECT_EQ(w.t_Vardas.Text(), "");
    // Unload puts back the design: the three design items, no columns or rows, and TabIndex 4 for
    // m_Gerai.
    EXPECT_EQ(w.b_Imone.ListCount(), 3);
    EXPECT_EQ(w.lv_Sarasas.ColumnHeaders().Count(), 0);
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 0);
    EXPECT_EQ(w.m_Gerai.TabIndex(), 4);
    w.Show();
    // Once the window is unloaded, the same name can be added again.
    Label& again = w.AddLabel("lblPranesimai7");
    EXPECT_EQ(w.control("lblPranesimai7"), &again);
}

TEST_F(WindowLife, AHandlerMayUnloadItsWindowOrRebindItself) {
    EventLog log;
    LoggingWindow w{log};
    w.Show();
    Label& link = w.AddLabel("z_Nuoroda");
    link.Move(120, 3400, 1215, 255);
    // The handler clears its own Click and unloads the window that owns it. The log checks that it
    // goes on running after Unload.
    link.Click = [&] {
        link.Click = nullptr;  // its own event, while it runs
        w.Unload();            // which removes the label itself
        log("after");
    };
    EXPECT_TRUE(user.click(link));
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(w.control("z_Nuoroda"), nullptr);
    EXPECT_NE(log.take().find("Unload after"), std::string::npos);
}

TEST_F(WindowLife, AFailureInAHandlerIsLoggedAndTheWindowGoesOn) {
    EventLog log;
    LoggingWindow w{log};
    w.Show();
    // An exception in a handler is logged as an error, in the form "window.control Event:
    // message", and user.click still returns true.
    w.m_Gerai.Click = [&] {
        log("before");
        throw std::runtime_error("sugedo");
    };
    EXPECT_TRUE(user.click(w.m_Gerai));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "frm_Test.m_Gerai Click: sugedo");
    // Click raised from code by ListIndex fails too and is logged as a second error; the window
    // still takes the click that follows.
    w.b_Imone.Click = [&] { w.lv_Sarasas.ListItems().Item(9); };  // errIndexOutOfBounds
    w.b_Imone.ListIndex(0);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(user.click(w.v_Tikras));
    EXPECT_EQ(w.v_Tikras.Value(), vbChecked);
}

TEST_F(WindowLife, HideLoadsAndTerminateUnloads) {
    EventLog log;
    LoggingWindow w{log};
    // Hide on a window that is not loaded loads it without showing it. Terminate then unloads it
    // through QueryUnload and Unload.
    w.Hide();
    EXPECT_TRUE(w.Loaded());
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(log.take(), "Load");
    w.Terminate();
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(log.take(), "QueryUnload(1) Unload");
}

}  // namespace
}  // namespace velmora::ui::testing
