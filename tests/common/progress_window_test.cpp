/*
 * Tests the progress window driven through Progreso_langas on a simulated clock: the modeless bar,
 * a modal pause that closes itself, cancelling, the off setting, permission by mode, and the state
 * and status texts. The fixture names the application, so the ProgresasTipas setting lands in a
 * scoped config folder, and it releases every window afterwards. window() finds the form in the
 * window registry, and show and close wrap Progreso_langas with the show flag true or false.
 */
#include "common/progress_window.h"

#include <vector>

#include "common/window_registry.h"
#include "platform/settings/store.h"
#include "window_fixture.h"

namespace velmora {
namespace {

constexpr const char* kApp = "VelmoraProgressTest";

struct ProgressWindow : WindowServices {
    testing::ScopedConfigFolder config;

    ProgressWindow() { module_values().mREG_AppName = kApp; }
    ~ProgressWindow() override { release_windows(); }

    static void setting(const char* value) {
        settings::save_setting(kApp, "PARAMETRAI", "ProgresasTipas", value);
    }
    static frmProgres* window() { return dynamic_cast<frmProgres*>(existing_window("frmProgres")); }
    // window() can still return an unloaded form, so being open also needs Loaded().
    static bool open() { return window() && window()->Loaded(); }
    static void show(const std::string& text, int from, int to, bool timer, bool cancel,
                     std::int16_t pause = 0) {
        Progreso_langas(text, from, to, true, timer, cancel, pause, "");
    }
    static void close() { Progreso_langas("", 0, 0, false, false, false, 0, ""); }
};

// What the modal loop sees each time it waits for the next timer.
struct Seen {
    std::int64_t at;
    bool modal;
    int min, max, value;
    std::string text;
};

TEST_F(ProgressWindow, ShowsModelessWithTheBarRunningAndWrappingToOne) {
    show("Atidaromas failas", 1, 100, true, false);
    frmProgres& w = *window();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(w.is_modal());
    EXPECT_EQ(w.ScaleWidth(), 4665);
    EXPECT_EQ(w.ScaleHeight(), 1335);
    EXPECT_FALSE(w.ControlBox());
    EXPECT_EQ(w.lblFTitle.Caption(), "Laukite");
    EXPECT_EQ(w.lblTekstas.Caption(), "Atidaromas failas");
    EXPECT_FALSE(w.cmdCancel.Visible());
    EXPECT_TRUE(module_values().mProgresas_rodomas);
    EXPECT_EQ(w.pBar1.Min(), 1);
    EXPECT_EQ(w.pBar1.Max(), 100);
    EXPECT_EQ(w.pBar1.Value(), 1);

    ui::clock::advance(990);
    // The bar steps once every 10 ms: 99 steps take it from 1 to 100 in 990 ms, and the 100th
    // wraps it to 1.
    EXPECT_EQ(w.pBar1.Value(), 100);
    ui::clock::advance(10);
    EXPECT_EQ(w.pBar1.Value(), 1);
    EXPECT_EQ(w.ticks(), 100);

    // A tick brings a hidden window back.
    w.Hide();
    ui::clock::advance(10);
    EXPECT_TRUE(w.Visible());

    close();
    EXPECT_FALSE(w.Loaded());
    EXPECT_FALSE(module_values().mProgresas_rodomas);
    EXPECT_TRUE(Progreso_busena(0).is_empty());
}

TEST_F(ProgressWindow, EqualEndsWidenTheRangeAndStarStandsForConfirmation) {
    // The equal ends 5 and 5 become a range of 5 to 6, and "*" is shown as the confirmation text.
    show("*", 5, 5, false, true);
    frmProgres& w = *window();
    EXPECT_EQ(w.lblTekstas.Caption(), "Pakeitimų tvirtinimas");
    EXPECT_EQ(w.pBar1.Min(), 5);
    EXPECT_EQ(w.pBar1.Max(), 6);
    EXPECT_EQ(w.range_max(), 6);
    EXPECT_TRUE(w.cmdCancel.Visible());
    const int before = w.pBar1.Value();
    ui::clock::advance(1000);  // no timer: the bar stands
    EXPECT_EQ(w.pBar1.Value(), before);
}

TEST_F(ProgressWindow, ASecondShowReinitialisesTheOpenWindow) {
    show("Pirmas", 1, 100, true, true);
    frmProgres* w = window();
    ui::clock::advance(50);
    // 50 ms is five steps from 1, giving 6.
    ASSERT_EQ(w->pBar1.Value(), 6);

    show("Antras", 1, 10, false, false);
    EXPECT_EQ(window(), w);
    // The tick count and bar value carry over, while the range, text and cancel button follow the
    // new call.
    EXPECT_EQ(w->ticks(), 5);  // not reloaded
    EXPECT_EQ(w->pBar1.Value(), 6);
    EXPECT_EQ(w->pBar1.Max(), 10);
    EXPECT_EQ(w->lblTekstas.Caption(), "Antras");
    EXPECT_FALSE(w->cmdCancel.Visible());
    ui::clock::advance(100);
    EXPECT_EQ(w->pBar1.Value(), 6);
}

TEST_F(ProgressWindow, PauseIsModalAndClosesItselfOnItsLastTick) {
    std::vector<Seen> seen;
    ui::set_idle_source([&] {
        frmProgres& w = *window();
        seen.push_back({ui::clock::now_ms(), w.is_modal(), w.pBar1.Min(), w.pBar1.Max(), w.pBar1.Value(),
                        w.lblTekstas.Caption()});
        return false;
    });
    // A pause of 3 makes the window modal with a range of 1 to 3, stepping once a second.
    show("Palaukite", 1, 100, true, false, 3);
    EXPECT_EQ(ui::clock::now_ms(), 3000);  // returned only once the pause was over
    EXPECT_FALSE(open());
    EXPECT_FALSE(module_values().mProgresas_rodomas);
    // The form object is still registered after unloading, with its pause counter run down to 0.
    EXPECT_EQ(window()->TimerToPause_Sek(), 0);
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].at, 1000 * i);
        EXPECT_TRUE(seen[i].modal);
        EXPECT_EQ(seen[i].min, 1);
        EXPECT_EQ(seen[i].max, 3);
        EXPECT_EQ(seen[i].value, i + 1);
        EXPECT_EQ(seen[i].text, "Palaukite");
    }
}

TEST_F(ProgressWindow, PauseAskedWhileOpenStartsFromAFreshWindow) {
    show("Atidaromas failas", 1, 100, true, false);
    ui::clock::advance(500);
    const auto started = ui::clock::now_ms();
    // A pause asked for while the bar is open still waits its full 2 seconds from the moment it
    // was asked.
    show("Palaukite", 0, 0, false, false, 2);
    EXPECT_EQ(ui::clock::now_ms() - started, 2000);
    EXPECT_FALSE(open());
}

TEST_F(ProgressWindow, CancelStopsTheBarAndKeepsTheWindowUntilTheNextShow) {
    for (bool from_outside : {false, true}) {
        SCOPED_TRACE(from_outside);
        show("Siunčiama", 1, 100, true, true);
        frmProgres& w = *window();
        ui::clock::advance(30);
        // Cancelling through Cancel_Frgn must act like a click on the button.
        if (from_outside)
            w.Cancel_Frgn();
        else
            ASSERT_TRUE(user.click(w.cmdCancel));
        EXPECT_EQ(w.lblTekstas.Caption(), "Stop");
        EXPECT_EQ(Progreso_busena(2), Variant(true));
        const int stopped = w.pBar1.Value();
        ui::clock::advance(100);
        EXPECT_EQ(w.pBar1.Value(), stopped);
        EXPECT_TRUE(w.Loaded());

        show("Siunčiama", 1, 100, true, true);
        // The next show clears the cancel state.
        EXPECT_EQ(Progreso_busena(2), Variant(false));
        close();
    }
}

TEST_F(ProgressWindow, CancelDuringAPauseEndsIt) {
    // The idle source clicks Cancel at the first wait, so a 5-second pause returns at once and
    // records the cancel in mProgresas_nutrauktas.
    ui::set_idle_source([&] { return user.click(window()->cmdCancel); });
    show("Palaukite", 0, 0, false, false, 5);
    EXPECT_EQ(ui::clock::now_ms(), 0);
    EXPECT_FALSE(open());
    EXPECT_TRUE(module_values().mProgresas_nutrauktas);
}

TEST_F(ProgressWindow, SettingZeroSwitchesEverythingOff) {
    show("Atidaromas failas", 1, 100, true, true);
    // Writing "0" switches the window off while it is open; afterwards state reads are empty and
    // no mode is allowed.
    setting("0");
    close();  // closes nothing
    EXPECT_TRUE(open());
    for (std::uint8_t kas = 0; kas <= 4; ++kas) EXPECT_TRUE(Progreso_busena(kas).is_empty()) << int(kas);
    for (std::int16_t mode : {-1, 0, 1, 2, 5}) EXPECT_FALSE(Progreso_leidimas(mode)) << mode;
    window()->Unload();
    show("Kitas", 1, 100, true, true);  // shows nothing
    EXPECT_FALSE(open());

    setting(" 0");  // only the exact text switches it off
    show("Kitas", 1, 100, true, true);
    EXPECT_TRUE(open());
}

TEST_F(ProgressWindow, PermissionByMode) {
    const std::pair<std::int16_t, bool> closed[] = {{-1, true}, {0, false}, {1, true}, {2, false}, {7, true}};
    // With no window open, modes -1, 1 and 7 are allowed and modes 0 and 2 are not; an open window
    // allows mode 2.
    for (const auto& [mode, allowed] : closed) EXPECT_EQ(Progreso_leidimas(mode), allowed) << mode;
    show("Atidaromas failas", 1, 100, false, false);
    EXPECT_TRUE(Progreso_leidimas(2));
}

TEST_F(ProgressWindow, StateReader) {
    show("Tekstas", 1, 100, false, true);
    frmProgres& w = *window();
    // Kind 2 writes "3/9" to the first status line, and kind 5 writes the prefix and count to the
    // second; states 3 and 4 read those lines back, and state 5 is empty.
    w.ChangeBusena(2, 3, 9, "", "");
    w.ChangeBusena(5, 1, 2, "Failas", "");
    EXPECT_EQ(Progreso_busena(0), Variant("Tekstas"));
    EXPECT_EQ(Progreso_busena(1), Variant(true));
    EXPECT_EQ(Progreso_busena(2), Variant(false));
    EXPECT_EQ(Progreso_busena(3), Variant("3/9"));
    EXPECT_EQ(Progreso_busena(4), Variant("Failas 1/2"));
    EXPECT_TRUE(Progreso_busena(5).is_empty());
}

TEST_F(ProgressWindow, ChangeTextShowsAHiddenWindow) {
    show("Senas", 1, 100, false, false);
    window()->Hide();
    window()->ChangeText("Naujas");
    EXPECT_TRUE(window()->Visible());
    EXPECT_EQ(window()->lblTekstas.Caption(), "Naujas");
}

TEST_F(ProgressWindow, StatusLines) {
    struct Case {
        int kind, current, total;
        const char *prefix, *given, *line1, *line2;
    };
    // Kind 1 rounds a percentage, so 1/8 = 12.5% shows 12% and 3/8 = 37.5% shows 38%; kinds 2 and
    // 5 show a count below 1 as 1, as 0/0 gives 1/1; a given text replaces the computed one; kind
    // 6 clears the second line, kind 7 clears both, and kinds 0 and 8 change nothing.
    const Case cases[] = {
        {1, 0, 100, "", "", "0%", "y"}, {1, 1, 8, "", "", "12%", "y"},  // halves to the even neighbour
        {1, 3, 8, "", "", "38%", "y"},  {1, 5, 0, "", "", "500%", "y"},
        {2, 0, 0, "", "", "1/1", "y"},  {2, 5, 9, "", "pusė", "pusė", "y"},
        {3, 5, 9, "", "", "", "y"},     {4, 1, 3, "Failai", "", "x", "Failai 33%"},
        {4, 0, 5, "", "", "x", "0%"},   {4, 1, 3, "Failai", "3 iš 9", "x", "3 iš 9"},
        {5, 2, 7, "", "", "x", "2/7"},  {5, -4, 7, "Failai", "", "x", "Failai 1/7"},
        {6, 2, 7, "", "", "x", ""},     {7, 2, 7, "", "", "", ""},
        {0, 2, 7, "", "", "x", "y"},    {8, 2, 7, "", "", "x", "y"},
    };
    show("Tekstas", 1, 100, false, false);
    frmProgres& w = *window();
    for (const Case& c : cases) {
        w.lblSituacija.Caption("x");
        w.lblSituacija2.Caption("y");
        w.ChangeBusena(static_cast<std::uint8_t>(c.kind), c.current, c.total, c.prefix, c.given);
        EXPECT_EQ(w.lblSituacija.Caption(), c.line1) << c.kind << " " << c.current << "/" << c.total;
        EXPECT_EQ(w.lblSituacija2.Caption(), c.line2) << c.kind << " " << c.current << "/" << c.total;
    }
}

}  // namespace
}  // namespace velmora
