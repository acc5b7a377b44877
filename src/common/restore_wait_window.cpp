/*
 * Shows frmProgresAtstat, a modal countdown window for waits such as restoring a connection.
 * Atstatymo_laukimas sets its kind, caption and length and then shows it. Form_Load derives the
 * timer interval and bar range from those fields, each tick advances the bar and its percent
 * label, and the window unloads itself once the bar passes the length in seconds. An open progress
 * window can be closed for the wait and reopened afterwards with its text and Cancel state.
 */
#include "common/restore_wait_window.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>

#include "common/progress_window.h"
#include "common/resume_next.h"
#include "common/translation.h"
#include "common/window_registry.h"
#include "data/module_values.h"
#include "platform/log/log.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {

constexpr const char* kLangas = "frmProgresAtstat";

const bool registered = register_window(kLangas, [] { return std::make_unique<frmProgresAtstat>(); });

struct Antraste {
    const char* kodas;
    const char* tekstas;
    const char* raktas;  // in "ModuleNorqGlobal" of the module-texts file
};
// The codes "*1" to "*4" map to a Lithuanian caption and its translation key; caption_of shows any
// other code as given.
constexpr Antraste kAntrastes[] = {
    {"*1", "Atstatomas DB ryšys", "A0_0"},
    {"*2", "Atstatomas PHP ryšys", "A0_1"},
    {"*3", "Laikmatis", "A0_2"},
    {"*4", "Atrakinimas", "A0_3"},
};

std::string caption_of(const std::string& kodas) {
    for (const auto& a : kAntrastes) {
        if (kodas != a.kodas) continue;
        // Language 1 uses the Lithuanian text directly; any other language goes through
        // Teksto_vertimas with that text passed along.
        if (module_values().mKalba == 1) return a.tekstas;
        return Teksto_vertimas("ModuleNorqGlobal", a.raktas, a.tekstas, 0);
    }
    return kodas;
}

// Rounded to whole milliseconds, halves to the even neighbour; 0 when the wait
// gives no interval.
int interval_ms(double sekundes) {
    // The negated comparison also sends NaN to 0.
    if (!(sekundes > 0)) return 0;
    // Waits of a second or more tick once a second. A shorter wait ticks once, for example every
    // 250 ms for 0.25 s, and that single tick already closes the window.
    if (sekundes >= 1) return 1000;
    return static_cast<int>(std::nearbyint(sekundes * 1000));
}

}  // namespace

frmProgresAtstat::frmProgresAtstat() : Form(kLangas) {
    Caption("-");
    BorderStyle(ui::vbFixedSingle);
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    StartUpPosition(ui::vbStartUpScreen);
    Vidinis_dydis(*this, 4665, 1335);

    ui::Label& procentai = Label1.add(1);
    procentai.Caption("-");
    procentai.Move(150, 240, 4335, 255);
    procentai.ForeColor(ui::vbBlack);
    ui::StdFont arial;
    arial.Name = "Arial";
    procentai.Font(arial);
    pBar1.Move(120, 515, 4410, 330);
    Timer1.Enabled(false);

    Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmProgresAtstat::Form_Load() {
    // Only kind 1 counts down; any other kind, or a wait with no interval, unloads during the
    // load, so the window never stays up.
    const int intervalas = tipas == 1 ? interval_ms(timeout_sek) : 0;
    if (intervalas <= 0) {
        // Nothing to count down: close before showing rather than wait for ever.
        Unload();
        return;
    }
    Caption(timeout_pran);
    pBar1.Min(1);
    // The bar runs from 1 to the length plus one, rounded and capped at int's largest value; for
    // example, 3 s gives 1..4.
    const double iki = std::min(timeout_sek + 1, static_cast<double>(std::numeric_limits<int>::max()));
    pBar1.Max(static_cast<int>(std::nearbyint(iki)));
    pBar1.Value(1);
    Label1(1).Caption("0%");
    Timer1.Interval(intervalas);
    Timer1.Enabled(true);
}

void frmProgresAtstat::Form_Unload(int&) {
    // Clearing the kind means a reload counts down only after Atstatymo_laukimas sets the kind
    // again.
    tipas = 0;
}

void frmProgresAtstat::Timer1_Timer() {
    ui::DoEvents();
    if (!Loaded()) return;
    // The percent is taken before the step; for a 4 s wait the label reads 25%, 50%, 75% and then
    // 100%, as the bar reaches 5 and the window closes.
    Label1(1).Caption(std::to_string(Procentai(pBar1.Value(), timeout_sek)) + "%");
    pBar1.Value(pBar1.Value() + 1);
    if (pBar1.Value() > timeout_sek) {
        Timer1.Enabled(false);
        Unload();
    }
}

void Atstatymo_laukimas(std::uint8_t Tipas_i, const std::string& Kodas_t, double Sekundes_d,
                        std::int16_t Atstatyti_progresa_i) {
    auto& m = module_values();
    // A language of 0 is stored as 1 from here on, so the caption lookup uses the Lithuanian text.
    if (m.mKalba == 0) m.mKalba = 1;

    bool progresas_uzdarytas = false;
    std::string progreso_tekstas;
    bool progreso_atsaukiama = false;
    // The progress window is set aside only when asked and when it is loaded. Its text and Cancel
    // visibility are read first so that it can be reopened.
    if (Atstatyti_progresa_i == 1 && m.mProgresas_rodomas) {
        resume_next("Atstatymo_laukimas Progreso_busena", [&] {
            progreso_tekstas = Progreso_busena(0).to_string();
            progreso_atsaukiama = Progreso_busena(1).to_bool();
        });
        Progreso_langas("", 0, 0, false, false, false, 0, "");
        progresas_uzdarytas = true;
    }

    const std::string antraste = caption_of(Kodas_t);
    // An open countdown is unloaded first, so the new kind, caption and length take effect at the
    // next load.
    if (ui::Form* atviras = existing_window(kLangas))
        resume_next("Atstatymo_laukimas Unload", [&] { atviras->Unload(); });
    if (auto* langas = dynamic_cast<frmProgresAtstat*>(window_instance(kLangas))) {
        langas->tipas = Tipas_i;
        langas->timeout_pran = antraste;
        langas->timeout_sek = Sekundes_d;
        resume_next("Atstatymo_laukimas Show", [&] { langas->Show(ui::vbModal); });
    }

    // The progress window comes back modeless with a 1..100 range and its timer on, whatever range
    // it had before.
    if (progresas_uzdarytas)
        Progreso_langas(progreso_tekstas, 1, 100, true, true, progreso_atsaukiama, 0, "");
}

std::int16_t Procentai(double Dalis_d, double Visas_d) {
    // A total of 0 gives 0, as does a NaN result; other results are held to 0..100, so 5 of 4
    // gives 100.
    if (Visas_d == 0) return 0;
    const double procentai = std::nearbyint(Dalis_d / Visas_d * 100);
    if (std::isnan(procentai)) return 0;
    return static_cast<std::int16_t>(std::clamp(procentai, 0.0, 100.0));
}

}  // namespace velmora
