/*
 * Checks Atstatymo_laukimas, which opens the frmProgresAtstat window for a wait, counts it down in
 * percent and unloads it, and also checks Procentai's rounding. Watch is installed as the
 * toolkit's model observer for the fixture's lifetime and records each percent caption with the
 * toolkit clock, so a case can check both texts and times. The idle source hook runs while the
 * wait is open, which lets a test read the window's caption or the progress window's state before
 * the call returns and the window is unloaded.
 */
#include "common/restore_wait_window.h"

#include <cmath>
#include <limits>
#include <vector>

#include "common/progress_window.h"
#include "common/window_registry.h"
#include "window_fixture.h"

namespace velmora {
namespace {

// Each percent the window shows, when it shows it, with the bar as it stood.
struct Watch : ui::ModelObserver {
    // One percent caption and the toolkit clock time, in milliseconds, when it changed.
    struct Shown {
        std::int64_t at;
        std::string text;
    };
    std::vector<Shown> shown;
    int last_value = 0, last_max = 0;
    // Ignores every form but a loaded frmProgresAtstat. It stores the bar on bar changes and
    // appends the label only when the label itself changed and ends in "%", so other caption
    // updates are not counted.
    void changed(ui::Form& window, ui::Control* control) override {
        auto* w = dynamic_cast<frmProgresAtstat*>(&window);
        if (!w || !w->Loaded() || !control) return;
        if (control == &w->pBar1) {
            last_value = w->pBar1.Value();
            last_max = w->pBar1.Max();
        }
        const std::string& text = w->Label1(1).Caption();
        if (control == &w->Label1(1) && text.ends_with("%")) shown.push_back({ui::clock::now_ms(), text});
    }
};

struct RestoreWait : WindowServices {
    testing::ScopedConfigFolder config;
    Watch watch;
    // Members initialise in order after watch, so construction installs watch and keeps the old
    // observer for the destructor.
    ui::ModelObserver* previous = ui::set_model_observer(&watch);

    RestoreWait() {
        module_values().mREG_AppName = "VelmoraRestoreWaitTest";
        module_values().mKalba = 1;
    }
    // Puts back the observer saved at construction, then releases the windows.
    ~RestoreWait() override {
        ui::set_model_observer(previous);
        release_windows();
    }
    static frmProgresAtstat* window() {
        return dynamic_cast<frmProgresAtstat*>(existing_window("frmProgresAtstat"));
    }
    static frmProgres* progress() { return dynamic_cast<frmProgres*>(existing_window("frmProgres")); }
    // The window's caption while it waits.
    std::string caption_shown(const std::string& code) {
        std::string caption;
        // The caption can only be read while the wait is open, because the call returns with the
        // window unloaded.
        ui::set_idle_source([&] {
            caption = window()->Caption();
            return false;
        });
        // Kind 1 and a one-second wait; the last argument 0 leaves any progress window alone.
        Atstatymo_laukimas(1, code, 1, 0);
        ui::set_idle_source(nullptr);
        return caption;
    }
};

TEST_F(RestoreWait, CountsDownOnceASecondAndClosesPastTheWait) {
    struct Case {
        double seconds;
        std::vector<std::string> percents;
        std::int64_t closes_at;
        bool bar_full;  // a part second leaves the bar short of its end
    };
    // Worked example: 2.5 seconds ticks at 1000 and 2000 ms, showing 1/2.5 = 40% and 80%, and
    // closes at 2000 with the bar short; 0.5 seconds ticks once, at 500 ms, with 100%.
    const Case cases[] = {
        {5, {"20%", "40%", "60%", "80%", "100%"}, 5000, true},
        {0.5, {"100%"}, 500, true},
        {2.5, {"40%", "80%"}, 2000, false},
        {1, {"100%"}, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        ui::reset_toolkit();
        // Every case starts from a fresh toolkit and an empty record, so its times count from 0.
        watch = {};
        Atstatymo_laukimas(1, "*1", c.seconds, 0);
        EXPECT_EQ(ui::clock::now_ms(), c.closes_at);
        EXPECT_FALSE(window()->Loaded());
        EXPECT_EQ(window()->tipas, 0);
        // The extra entry is the "0%" shown when the window opens.
        ASSERT_EQ(watch.shown.size(), c.percents.size() + 1);
        EXPECT_EQ(watch.shown[0].text, "0%");
        EXPECT_EQ(watch.shown[0].at, 0);
        // A wait under a second ticks only at its own length, for example 0.5 → 500 ms; longer
        // waits tick every 1000 ms.
        const std::int64_t step = c.seconds < 1 ? std::llround(c.seconds * 1000) : 1000;
        for (std::size_t i = 0; i < c.percents.size(); ++i) {
            EXPECT_EQ(watch.shown[i + 1].text, c.percents[i]);
            EXPECT_EQ(watch.shown[i + 1].at, step * static_cast<std::int64_t>(i + 1));
        }
        EXPECT_EQ(watch.last_value == watch.last_max, c.bar_full);
    }
}

// Kinds 0 and 2, a zero, negative or NaN wait, and 0.0004 s (0.4 ms) all return without waiting.
TEST_F(RestoreWait, AWaitItCannotCountClosesAtOnce) {
    struct Case {
        std::uint8_t kind;
        double seconds;
    };
    const Case cases[] = {
        {0, 5}, {2, 5}, {1, 0}, {1, -3}, {1, 0.0004}, {1, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.seconds));
        Atstatymo_laukimas(c.kind, "*1", c.seconds, 0);  // a modal window that never closed would stall here
        // The clock has not moved, so no tick ran.
        EXPECT_EQ(ui::clock::now_ms(), 0);
        EXPECT_FALSE(window()->Loaded());
        EXPECT_EQ(window()->tipas, 0);
    }
}

// With language 1, the codes pick built-in captions, and text that is not a code is shown as
// given.
TEST_F(RestoreWait, CaptionsByCodeTranslatedUnlessLanguageOne) {
    EXPECT_EQ(caption_shown("*2"), "Atstatomas PHP ryšys");
    EXPECT_EQ(caption_shown("*4"), "Atrakinimas");
    EXPECT_EQ(caption_shown("Kita"), "Kita");

    module_values().mKalbu_katalogas = dir.path().string();
    module_values().mKalba = 2;
    // *1 reads A0_0 and *3 reads A0_2 (empty here). *2 would read A0_1, which is absent. Both fall
    // back to the built-in caption.
    write("lang_2m.ini", "[ModuleNorqGlobal]\nA0_0=Restoring the DB link\nA0_2=\nA0_3=Kita\n");
    EXPECT_EQ(caption_shown("*1"), "Restoring the DB link");
    EXPECT_EQ(caption_shown("*2"), "Atstatomas PHP ryšys");  // no key
    EXPECT_EQ(caption_shown("*3"), "Laikmatis");             // empty value
    // Only the codes are looked up; the text "A0_3" is not used as a key even though the file has
    // it.
    EXPECT_EQ(caption_shown("A0_3"), "A0_3");                // any other text stays as it is
}

TEST_F(RestoreWait, LanguageZeroBecomesOne) {
    module_values().mKalba = 0;
    Atstatymo_laukimas(1, "*1", 1, 0);
    EXPECT_EQ(module_values().mKalba, 1);
}

// With a last argument of 1, the progress window is unloaded during the wait. Afterwards it is
// reopened with its text, a 1–100 bar and the same cancel button, even though it was opened with
// 50.
TEST_F(RestoreWait, HandsTheProgressWindowOverAndBack) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        Progreso_langas("Siunčiamas failas", 1, 50, true, false, cancel, 0, "");
        bool progress_open_meanwhile = true;
        ui::set_idle_source([&] {
            progress_open_meanwhile = progress()->Loaded();
            return false;
        });
        Atstatymo_laukimas(1, "*1", 2, 1);
        ui::set_idle_source(nullptr);
        EXPECT_FALSE(progress_open_meanwhile);

        frmProgres& p = *progress();
        ASSERT_TRUE(p.Loaded());
        EXPECT_EQ(p.lblTekstas.Caption(), "Siunčiamas failas");
        EXPECT_EQ(p.pBar1.Min(), 1);
        EXPECT_EQ(p.pBar1.Max(), 100);
        EXPECT_EQ(p.cmdCancel.Visible(), cancel);
        const int before = p.pBar1.Value();
        // One bar step per 10 ms shows that its timer runs again.
        ui::clock::advance(10);  // the bar moves again
        EXPECT_EQ(p.pBar1.Value(), before + 1);
        p.Unload();
    }
}

// With 0, the progress window stays open and keeps its maximum of 50.
TEST_F(RestoreWait, WithoutHandOverTheProgressWindowStays) {
    Progreso_langas("Siunčiamas failas", 1, 50, true, false, false, 0, "");
    bool progress_open_meanwhile = false;
    ui::set_idle_source([&] {
        progress_open_meanwhile = progress()->Loaded();
        return false;
    });
    Atstatymo_laukimas(1, "*1", 2, 0);
    EXPECT_TRUE(progress_open_meanwhile);
    EXPECT_EQ(progress()->pBar1.Max(), 50);
}

// 1/8 = 12.5 → 12 and 3/8 = 37.5 → 38 (halves to even). Results are clamped to 0–100, and a whole
// of 0 gives 0.
TEST(Procentai, RoundsHalvesToEvenWithinZeroToHundred) {
    struct Case {
        double part, whole;
        std::int16_t expected;
    };
    const Case cases[] = {
        {1, 5, 20}, {1, 8, 12}, {3, 8, 38}, {1, 0.5, 100}, {7, 5, 100}, {-1, 5, 0}, {1, 0, 0}, {0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Procentai(c.part, c.whole), c.expected) << c.part << "/" << c.whole;
}

}  // namespace
}  // namespace velmora
