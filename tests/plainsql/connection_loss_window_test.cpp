/*
 * Tests drive the connection-loss window through RysysOff_valdymas commands, clicks on its two
 * link labels, DB_rysio_atstatymas and the SQL error path. They check the window's load and
 * visible state, its placement, and the flag mRysysOff_busena in plain_sql_values. Commands match
 * regardless of case. "verify" and "focus" act only after a "show". A "show" on a window already
 * shown changes nothing, so each placement case hides the window before the next one.
 */
#include "data/plain_sql/connection_loss_window.h"

#include "data/plain_sql/exec_sql.h"
#include "data/plain_sql/sql_errors.h"
#include "plain_sql_fixture.h"
#include "platform/ui/driver.h"
#include "platform/ui/toolkit.h"

namespace velmora {
namespace {

// The fixture reaches the window through RysysOff_langas and reads the flag. The tests expect the
// flag to be 1 while the window is shown and 0 once it is hidden or closed.
struct ConnectionLossWindow : PlainSqlTest {
    frmRysysOff& window() { return RysysOff_langas(); }
    std::int16_t state() const { return plain_sql_values().mRysysOff_busena; }
    void expect_place(int left, int top, int width, int height) {
        EXPECT_EQ(window().Left(), left);
        EXPECT_EQ(window().Top(), top);
        EXPECT_EQ(window().Width(), width);
        EXPECT_EQ(window().Height(), height);
    }
};

// The design values are read from a window that never gets shown, and Loaded is still false at the
// end. So reading these properties alone does not load it.
TEST_F(ConnectionLossWindow, Design) {
    frmRysysOff& w = window();
    EXPECT_EQ(w.Caption(), "");
    EXPECT_EQ(w.BorderStyle(), ui::vbFixedToolWindow);
    EXPECT_FALSE(w.ControlBox());
    EXPECT_FALSE(w.ShowInTaskbar());
    EXPECT_EQ(w.LabelPran(0).Caption(), "Nėra ryšio su DB serveriu");
    EXPECT_EQ(w.LabelPran(0).Alignment(), ui::vbCenter);
    EXPECT_EQ(w.LabelPran(0).FontName(), "Verdana");
    EXPECT_EQ(w.LabelAct(1).Caption(), "Atstatyti");
    EXPECT_EQ(w.LabelAct(1).Left(), 120);
    EXPECT_EQ(w.LabelAct(0).Caption(), "Uždaryti");
    EXPECT_EQ(w.LabelAct(0).Left(), 5160);
    EXPECT_EQ(w.LabelAct(0).Alignment(), ui::vbRightJustify);
    EXPECT_TRUE(w.LabelAct(0).FontUnderline());
    EXPECT_EQ(w.LabelAct(0).Font().Charset, 186);
    EXPECT_FALSE(w.Loaded());
}

TEST_F(ConnectionLossWindow, ShowPlacesTheWindowAboveAllOthers) {
    EXPECT_EQ(RysysOff_valdymas("SHOW", ""), "");
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(window().Visible());
    EXPECT_TRUE(window().AlwaysOnTop());
    // With an empty position the window sits at 0,0 with its default size of 6795 by 1200.
    expect_place(0, 0, 6795, 1200);
    EXPECT_EQ(window().LabelPran(0).Width(), window().ScaleWidth());

    // Shown already: nothing changes, not even the place.
    RysysOff_valdymas("show", "500;600;9000;2000");
    expect_place(0, 0, 6795, 1200);

    RysysOff_valdymas("hide", "");
    EXPECT_EQ(state(), 0);
    EXPECT_FALSE(window().Loaded());
}

// A position has the form left;top;width;height. A negative or unreadable left or top becomes 0,
// and a missing part keeps its default. A width or height below the default leaves the default.
// For example, "abc;20;-1;x" gives 0,20 at the default size, and "100;200;9000;1500.5" gives 9000
// by 1500.
TEST_F(ConnectionLossWindow, Positions) {
    const struct {
        std::string position;
        int left, top, width, height;
    } cases[] = {
        {"100;200;5000;800", 100, 200, 6795, 1200},
        {"100;200;9000;1500.5", 100, 200, 9000, 1500},
        {"300;400", 300, 400, 6795, 1200},
        {"abc;20;-1;x", 0, 20, 6795, 1200},
        {"-1;;8000", 0, 0, 8000, 1200},
    };
    // Each case is followed by a hide, because a show on an already shown window would keep the
    // previous place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        RysysOff_valdymas("show", c.position);
        expect_place(c.left, c.top, c.width, c.height);
        RysysOff_valdymas("hide", "");
    }
}

// Once the window is shown, verify moves it to the given left and top, keeps its size and answers
// "focus". An unknown command answers empty and leaves the flag at 1.
TEST_F(ConnectionLossWindow, VerifyAndFocusActOnAShownWindowOnly) {
    EXPECT_EQ(RysysOff_valdymas("verify", "10;20"), "");
    RysysOff_valdymas("focus", "");
    EXPECT_FALSE(window().Loaded());

    RysysOff_valdymas("show", "");
    EXPECT_EQ(RysysOff_valdymas("Verify", "10;20"), "focus");
    expect_place(10, 20, 6795, 1200);
    RysysOff_valdymas("focus", "");
    EXPECT_TRUE(window().is_active());
    EXPECT_EQ(RysysOff_valdymas("other", ""), "");
    EXPECT_EQ(state(), 1);
}

TEST_F(ConnectionLossWindow, CloseLinkThenShowAgain) {
    ui::Driver user;
    RysysOff_valdymas("show", "");
    ASSERT_TRUE(user.click(window().LabelAct(0)));
    EXPECT_EQ(state(), 0);
    EXPECT_FALSE(window().Loaded());
    RysysOff_valdymas("show", "");
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(window().Visible());
}

// LabelAct(1) restores the connections. It reports each connection's state before and after in one
// message box, clears the mark in mJungties_busena and closes the window.
TEST_F(ConnectionLossWindow, RestoreLinkReopensTheConnectionsAndClosesTheWindow) {
    ui::Driver user;
    plain_sql_values().mJungties_busena[0] = "nera";
    RysysOff_valdymas("show", "");
    ASSERT_TRUE(user.click(window().LabelAct(1)));
    ASSERT_EQ(user.boxes().size(), 1u);
    EXPECT_NE(user.boxes()[0].request.text.find(
                  "[Connection: 0] Būsena prieš: Neveikiantis; Būsena dabar: Veikiantis;"),
              std::string::npos);
    EXPECT_EQ(plain_sql_values().mJungties_busena[0], "");
    EXPECT_EQ(state(), 0);

    // A restore that fails leaves the window open.
    faults->fail_opens(-1);
    // The click above had closed the window. A restore whose opens fail returns "err" and brings
    // the flag back to 1 with the window visible.
    ASSERT_EQ(DB_rysio_atstatymas(), "err");
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(window().Visible());
}

// With opens failing, Klaidos_analize answers "ErrMsg" for this error. The first report then opens
// the window with one box, and a repeated report adds none. A later successful ExecSQL closes the
// window.
TEST_F(ConnectionLossWindow, ReportOfALostConnectionOpensItAndAReconnectClosesIt) {
    ui::Driver user;
    faults->fail_opens(-1);
    ObjectRef object = SQL_jungtis(0);
    std::int16_t attempt = 1;
    EXPECT_EQ(
        Klaidos_analize(object, 0, "ADODB.Connection", 2013, "Lost connection to MySQL server", 0, attempt),
        "ErrMsg");
    SQL_klaidos_pranesimas(0, 2013, "Lost connection to MySQL server", true, "select 1");
    EXPECT_EQ(state(), 1);
    ASSERT_EQ(user.boxes().size(), 1u);
    // While it is open, a report shows no box.
    SQL_klaidos_pranesimas(0, 2013, "Lost connection to MySQL server", true, "select 1");
    EXPECT_EQ(user.boxes().size(), 1u);

    faults->fail_opens(0);
    std::int32_t no_timing = -1;
    EXPECT_EQ(ExecSQL("select 1", object, true, 0, 0, false, no_timing), 1);
    EXPECT_EQ(state(), 0);
    EXPECT_FALSE(window().Loaded());
}

}  // namespace
}  // namespace velmora
