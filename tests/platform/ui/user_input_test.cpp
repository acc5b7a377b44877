// What a user's actions raise, through the driver.

#include <functional>
#include <string>

#include "logging_window.h"

namespace velmora::ui::testing {
namespace {

class UserInput : public UiTest {
  protected:
    UserInput() {
        w.Show();
        log.take();
    }
    void rows(int n) {
        w.lv_Sarasas.ColumnHeaders().Add("Nr", 600);
        for (int i = 1; i <= n; ++i) w.lv_Sarasas.ListItems().Add(std::to_string(i));
    }
    EventLog log;
    LoggingWindow w{log};
};

TEST_F(UserInput, TypingIntoAComboClearsItsListIndex) {
    ASSERT_TRUE(user.choose(w.b_Imone, "Beta"));
    EXPECT_EQ(w.b_Imone.ListIndex(), 1);
    log.take();
    ASSERT_TRUE(user.type(w.b_Imone, "Be"));
    EXPECT_EQ(w.b_Imone.Text(), "Be");
    EXPECT_EQ(w.b_Imone.ListIndex(), -1);
    EXPECT_EQ(log.take(),
              "b_Imone.KeyDown(66) b_Imone.KeyPress(66) b_Imone.Change b_Imone.KeyUp(66) "
              "b_Imone.KeyDown(69) b_Imone.KeyPress(101) b_Imone.Change b_Imone.KeyUp(69)");
    // Typing an item's exact text does not select it either.
    user.type(w.b_Imone, "Gama");
    EXPECT_EQ(w.b_Imone.ListIndex(), -1);
}

TEST_F(UserInput, KeyPressMayDropOrRewriteAndKeyDownDoesNotStopIt) {
    w.t_Vardas.KeyPress = [](int& k) {
        if (k == ',') k = '.';
        if (k >= '0' && k <= '9') return;
        if (k != '.') k = 0;
    };
    user.type(w.t_Vardas, "1,5x");
    EXPECT_EQ(w.t_Vardas.Text(), "1.5");

    // Zeroing KeyCode in KeyDown cancels the key's own action, not its character.
    w.b_Imone.KeyDown = [](int& code, int) { code = 0; };
    user.choose(w.b_Imone, 0);
    user.key(w.b_Imone, vbKeyDown);
    EXPECT_EQ(w.b_Imone.ListIndex(), 0);
    user.type(w.b_Imone, "z");
    EXPECT_EQ(w.b_Imone.Text(), "z");
    w.b_Imone.KeyPress = [](int& k) { k = 0; };  // a pick-only combo drops both
    user.type(w.b_Imone, "q");
    EXPECT_EQ(w.b_Imone.Text(), "z");
}

TEST_F(UserInput, TabReachesKeyDownBeforeTheFocusMoves) {
    user.focus(w.t_Vardas);
    log.take();
    user.key(w.t_Vardas, vbKeyTab);
    EXPECT_EQ(log.take(), "t_Vardas.KeyDown(9) t_Vardas.LostFocus v_Tikras.GotFocus v_Tikras.KeyUp(9)");
    w.t_Vardas.KeyDown = [](int& code, int) { code = 0; };  // a handler that keeps the focus
    user.key(w.t_Vardas, vbKeyTab);
    EXPECT_EQ(w.ActiveControl(), &w.t_Vardas);
}

TEST_F(UserInput, ClicksMoveTheFocusFirstExceptOnLabelsAndFrames) {
    user.click(w.m_Gerai);
    EXPECT_EQ(log.take(), "b_Imone.LostFocus m_Gerai.GotFocus m_Gerai.Click");
    user.click(w.z_Pavadinimas);
    user.click(w.f_Frame);
    EXPECT_EQ(log.take(), "z_Pavadinimas.Click f_Frame.Click");
    user.click(w.v_Tikras);
    EXPECT_EQ(log.take(), "m_Gerai.LostFocus v_Tikras.GotFocus v_Tikras.Click");
    EXPECT_EQ(w.v_Tikras.Value(), vbChecked);
    user.double_click(w.t_Vardas);
    EXPECT_EQ(log.take(), "v_Tikras.LostFocus t_Vardas.GotFocus t_Vardas.Click t_Vardas.DblClick");
}

// A field that refuses what was typed takes the focus back as it is left:
// the click, key, pick or tick that left it goes no further, and the control
// reached, which never got the focus, loses none. Two such fields do not hand
// the focus to and fro.
TEST_F(UserInput, AFieldKeepingTheFocusStopsTheActionThatLeftIt) {
    bool refuses = true;
    w.t_Vardas.LostFocus = [&] {
        log("t_Vardas.LostFocus");
        if (refuses) w.t_Vardas.SetFocus();
    };
    rows(2);
    w.lv_Sarasas.Checkboxes(true);
    const int index = w.b_Imone.ListIndex();
    const std::string text = w.b_Imone.Text();
    const std::string kept = "t_Vardas.LostFocus t_Vardas.GotFocus";
    const struct {
        std::function<bool()> act;
        std::string events;
    } cases[] = {
        {[&] { return user.click(w.m_Gerai); }, kept},
        {[&] { return user.click(w.v_Tikras); }, kept},
        {[&] { return user.key(w.b_Imone, vbKeyDown); }, kept},
        {[&] { return user.type(w.b_Imone, "x"); }, kept},
        {[&] { return user.choose(w.b_Imone, 2); }, kept},
        {[&] { return user.choose_row(w.lv_Sarasas, 2); }, kept},
        {[&] { return user.tick_row(w.lv_Sarasas, 1); }, kept},
        {[&] { return user.key(w.t_Vardas, vbKeyTab); },
         "t_Vardas.KeyDown(9) " + kept + " t_Vardas.KeyUp(9)"},
    };
    for (const auto& c : cases) {
        user.focus(w.t_Vardas);
        log.take();
        EXPECT_TRUE(c.act());
        EXPECT_EQ(w.ActiveControl(), &w.t_Vardas);
        EXPECT_EQ(log.take(), c.events);
    }
    EXPECT_EQ(w.v_Tikras.Value(), vbUnchecked);
    EXPECT_EQ(w.b_Imone.ListIndex(), index);
    EXPECT_EQ(w.b_Imone.Text(), text);
    EXPECT_FALSE(w.lv_Sarasas.ListItems().Item(1).Checked());

    // Mended, the field lets the click go on.
    refuses = false;
    user.click(w.m_Gerai);
    EXPECT_EQ(log.take(), "t_Vardas.LostFocus m_Gerai.GotFocus m_Gerai.Click");

    // Two refusing fields: the one left keeps the focus, the other is not left.
    w.b_Imone.LostFocus = [&] {
        log("b_Imone.LostFocus");
        w.b_Imone.SetFocus();
    };
    refuses = true;
    user.focus(w.t_Vardas);
    log.take();
    user.click(w.b_Imone);
    EXPECT_EQ(w.ActiveControl(), &w.t_Vardas);
    EXPECT_EQ(log.take(), "t_Vardas.LostFocus t_Vardas.GotFocus");
}

TEST_F(UserInput, ChoosingAComboItemAgainRaisesClickAgain) {
    user.choose(w.b_Imone, 2);
    user.choose(w.b_Imone, 2);
    EXPECT_EQ(log.take(), "b_Imone.Click b_Imone.Click");
    EXPECT_FALSE(user.choose(w.b_Imone, "Omega"));
    EXPECT_EQ(user.refusal(), "frm_Test.b_Imone has no item \"Omega\"");
}

TEST_F(UserInput, ListRowsClicksAndKeys) {
    rows(30);
    user.double_click_row(w.lv_Sarasas, 2);
    EXPECT_EQ(
        log.take(),
        "b_Imone.LostFocus lv_Sarasas.GotFocus lv_Sarasas.ItemClick(2) lv_Sarasas.Click lv_Sarasas.DblClick");
    // The selection moves before KeyUp arrives.
    int seen = 0;
    w.lv_Sarasas.KeyUp = [&](int&, int) { seen = w.lv_Sarasas.SelectedItem()->Index(); };
    user.key(w.lv_Sarasas, vbKeyDown);
    EXPECT_EQ(seen, 3);
    user.key(w.lv_Sarasas, vbKeyEnd);
    EXPECT_EQ(seen, 30);
    EXPECT_EQ(w.lv_Sarasas.top_row(), 30 - w.lv_Sarasas.visible_rows() + 1);
    user.key(w.lv_Sarasas, vbKeyPageUp);
    EXPECT_EQ(seen, 30 - (w.lv_Sarasas.visible_rows() - 1));
    user.key(w.lv_Sarasas, vbKeyHome);
    user.key(w.lv_Sarasas, vbKeyUp);
    EXPECT_EQ(seen, 1);
    // Ctrl+A reaches KeyPress as 1.
    int ascii = -1;
    w.lv_Sarasas.KeyPress = [&](int& k) { ascii = k; };
    user.key(w.lv_Sarasas, 'A', vbCtrlMask);
    EXPECT_EQ(ascii, 1);
    // A header click moves no focus.
    user.focus(w.t_Vardas);
    log.take();
    user.click_column(w.lv_Sarasas, 1);
    EXPECT_EQ(log.take(), "lv_Sarasas.ColumnClick(1)");
    EXPECT_FALSE(user.click_column(w.lv_Sarasas, 2));
}

TEST_F(UserInput, SpaceTicksTheSelectedRowOfACheckBoxList) {
    rows(3);
    w.lv_Sarasas.Checkboxes(true);
    user.choose_row(w.lv_Sarasas, 2);
    log.take();
    user.key(w.lv_Sarasas, vbKeySpace);
    EXPECT_TRUE(w.lv_Sarasas.ListItems().Item(2).Checked());
    EXPECT_EQ(log.take(),
              "lv_Sarasas.KeyDown(32) lv_Sarasas.ItemCheck(2) lv_Sarasas.KeyPress(32) lv_Sarasas.KeyUp(32)");
}

// As on the screen, Space presses a focused button or box once its key has
// run; in a text field it is only a character.
TEST_F(UserInput, SpacePressesTheFocusedButton) {
    user.focus(w.m_Gerai);
    log.take();
    user.key(w.m_Gerai, vbKeySpace);
    EXPECT_EQ(log.take(), "m_Gerai.KeyDown(32) m_Gerai.KeyPress(32) m_Gerai.KeyUp(32) m_Gerai.Click");
    user.key(w.v_Tikras, vbKeySpace);
    EXPECT_EQ(w.v_Tikras.Value(), vbChecked);
    log.take();
    user.key(w.t_Vardas, vbKeySpace);
    EXPECT_EQ(w.t_Vardas.Text(), " ");
    user.key(w.m_Gerai, vbKeySpace, vbShiftMask);
    EXPECT_EQ(log.take().find("m_Gerai.Click"), std::string::npos);
}

// A button that disables itself when pressed keeps the window's focus; Tab,
// as on the screen, moves on from it to the next control.
TEST_F(UserInput, TabMovesOnFromAFocusedButtonThatWasDisabled) {
    w.m_Gerai.Click = [this] { w.m_Gerai.Enabled(false); };
    ASSERT_TRUE(user.key(w.m_Gerai, vbKeySpace));
    ASSERT_EQ(w.ActiveControl(), &w.m_Gerai);
    EXPECT_TRUE(user.key(w.m_Gerai, vbKeyTab)) << user.refusal();
    EXPECT_EQ(w.ActiveControl(), &w.lv_Sarasas);
    EXPECT_FALSE(user.key(w.m_Gerai, vbKeyTab)) << "not focused: refused as before";
}

TEST_F(UserInput, MaxLengthLimitsTypingOnly) {
    w.t_Vardas.MaxLength(3);
    user.type(w.t_Vardas, "ąčęė");
    EXPECT_EQ(w.t_Vardas.Text(), "ąčę");
    w.t_Vardas.Text("ilgesnis");
    EXPECT_EQ(w.t_Vardas.Text(), "ilgesnis");
    w.t_Vardas.MaxLength(0);
    user.type(w.t_Vardas, "ab\bc");
    EXPECT_EQ(w.t_Vardas.Text(), "ac");
}

TEST_F(UserInput, EnterTypesNothingInASingleLineBox) {
    user.type(w.t_Vardas, "a");
    log.take();
    user.key(w.t_Vardas, vbKeyReturn);
    EXPECT_EQ(log.take(), "t_Vardas.KeyDown(13) t_Vardas.KeyPress(13) t_Vardas.KeyUp(13)");
    EXPECT_EQ(w.t_Vardas.Text(), "a");
    w.t_Vardas.MultiLine(true);
    user.key(w.t_Vardas, vbKeyReturn);
    EXPECT_EQ(w.t_Vardas.Text(), "a\r\n");
    w.t_Vardas.Locked(true);
    user.type(w.t_Vardas, "b");
    EXPECT_EQ(w.t_Vardas.Text(), "a\r\n");
}

TEST_F(UserInput, PostedClicksRunInsideALongFillAtDoEvents) {
    // The fill yields after every row; a click waiting in the queue runs in the
    // middle of it, and the window's own guard turns it away.
    bool filling = false;
    std::vector<int> clicked_at;
    w.m_Gerai.Click = [&] {
        if (filling) {
            clicked_at.push_back(w.lv_Sarasas.ListItems().Count());
            return;
        }
        log("handled");
    };
    post([&] { user.click(w.m_Gerai); });
    filling = true;
    for (int i = 1; i <= 3; ++i) {
        w.lv_Sarasas.ListItems().Add(std::to_string(i));
        DoEvents();
    }
    filling = false;
    EXPECT_EQ(clicked_at, (std::vector<int>{1}));
    EXPECT_EQ(pending_events(), 0u);
    user.click(w.m_Gerai);
    EXPECT_NE(log.take().find("handled"), std::string::npos);
}

TEST_F(UserInput, HiddenOrDisabledControlsRefuseTheUser) {
    w.m_Gerai.Visible(false);
    EXPECT_FALSE(user.click(w.m_Gerai));
    EXPECT_EQ(user.refusal(), "frm_Test.m_Gerai is not visible");
    w.t_Vardas.Enabled(false);
    EXPECT_FALSE(user.type(w.t_Vardas, "x"));
    EXPECT_EQ(user.refusal(), "frm_Test.t_Vardas is disabled");
    EXPECT_EQ(log.take(), "");
}

TEST_F(UserInput, ActingOnAnotherWindowActivatesIt) {
    EventLog other_log;
    LoggingWindow other{other_log, "frm_Kitas"};
    other.Show();
    other_log.take();
    log.take();
    user.click(w.m_Gerai);
    EXPECT_EQ(other_log.take(), "Deactivate");
    EXPECT_EQ(log.take(), "Activate b_Imone.LostFocus m_Gerai.GotFocus m_Gerai.Click");
}

TEST_F(UserInput, SpinnerArrowsAndMouseMoves) {
    UpDown k_Metai{&w, "k_Metai"};
    k_Metai.UpClick = [&] { log("up"); };
    k_Metai.DownClick = [&] { log("down"); };
    w.lv_Sarasas.MouseMove = [&](int button, int shift, float x, float y) {
        log("move(" + std::to_string(button) + "," + std::to_string(shift) + "," + std::to_string(int(x)) +
            "," + std::to_string(int(y)) + ")");
    };
    user.spin(k_Metai, true);
    user.spin(k_Metai, false);
    user.mouse_move(w.lv_Sarasas, 300, 450);
    EXPECT_EQ(log.take(), "up down move(0,0,300,450)");  // a pointer that moves takes no focus
}

TEST(KeyNames, ScriptsNameKeysAsPeopleDo) {
    const struct {
        const char* name;
        int code, shift;
    } cases[] = {
        {"Enter", 13, 0}, {"tab", 9, 0}, {"Shift+Tab", 9, 1}, {"Ctrl+A", 65, 2}, {"Down", 40, 0},
        {"F5", 116, 0},   {"27", 27, 0}, {"7", 55, 0},        {"PgDn", 34, 0},   {"Ctrl+Shift+End", 35, 3}};
    for (const auto& c : cases) {
        int code = 0, shift = 0;
        ASSERT_TRUE(parse_key(c.name, code, shift)) << c.name;
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_EQ(shift, c.shift) << c.name;
    }
    int code = 0, shift = 0;
    EXPECT_FALSE(parse_key("Hyper+A", code, shift));
    EXPECT_FALSE(parse_key("Enterr", code, shift));
}

}  // namespace
}  // namespace velmora::ui::testing
