/*
 * Builds and drives the progress window frmProgres, which the window registry creates on demand
 * under the name "frmProgres". Progreso_langas opens, re-initialises or closes it after
 * Progreso_leidimas allows it, wrapping each window call in resume_next with a label naming the
 * step. Form_Load and Form_Unload keep module_values().mProgresas_rodomas in step with whether the
 * window is loaded, and Progreso_leidimas(2), and so Progreso_busena, answers from that flag. The
 * Cancel button sets mProgresas_nutrauktas, which every show through Progreso_langas clears and
 * Progreso_busena(2) reads.
 */
#include "common/progress_window.h"

#include <cmath>
#include <exception>
#include <memory>

#include "common/resume_next.h"
#include "common/window_registry.h"
#include "data/module_values.h"
#include "platform/log/log.h"
#include "platform/settings/store.h"
#include "platform/ui/ending.h"
#include "platform/ui/metrics.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {

constexpr const char* kLangas = "frmProgres";

// Registering during static initialisation lets window_instance build the window by name on its
// first use.
const bool registered = register_window(kLangas, [] { return std::make_unique<frmProgres>(); });

frmProgres* progress_window() {
    // window_instance may create the window; the cast gives null if the registered object is not a
    // frmProgres.
    return dynamic_cast<frmProgres*>(window_instance(kLangas));
}

// The window only when it was made already: closing must not make one.
frmProgres* existing_progress_window() {
    return dynamic_cast<frmProgres*>(existing_window(kLangas));
}

ui::StdFont font(const char* name, double size) {
    ui::StdFont f;
    f.Name = name;
    f.Size = size;
    return f;
}

}  // namespace

// Sizes and positions are in twips; Vidinis_dydis adds the border and caption bar to the 4665 by
// 1335 inner area.
frmProgres::frmProgres() : Form(kLangas) {
    Caption("Laukite");
    BorderStyle(ui::vbFixedDialog);
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    StartUpPosition(ui::vbStartUpScreen);
    Vidinis_dydis(*this, 4665, 1335);

    lblTekstas.Caption("-");
    lblTekstas.Move(150, 120, 4410, 255);
    lblTekstas.ForeColor(ui::vbBlack);
    lblTekstas.Font(font("Arial", 8.25));
    pBar1.Move(120, 395, 4410, 330);
    lblSituacija.Alignment(ui::vbRightJustify);
    lblSituacija.Move(1440, 795, 3135, 255);
    lblSituacija.Font(font("MS Sans Serif", 9.75));
    lblSituacija2.Alignment(ui::vbRightJustify);
    lblSituacija2.Move(1440, 1065, 3135, 180);
    lblSituacija2.Font(font("Verdana", 6.75));
    cmdCancel.Caption("Cancel");
    cmdCancel.Move(120, 840, 855, 375);
    lblFTitle.Caption("FTitle");
    // lblFTitle starts partly off the left edge and stays hidden; Form_Load copies the window
    // caption into it.
    lblFTitle.Move(-120, 1200, 615, 255);
    lblFTitle.Visible(false);
    Timer1.Enabled(false);

    // The timer's ticks and Cancel's clicks are routed to the private handlers; the lambdas hold
    // this.
    Timer1.Tick = [this] { Timer1_Timer(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

// Loading marks the window as shown for Progreso_leidimas(2) and restarts the tick count that ends
// a pause. It also starts the pause when a length was set before the load.
void frmProgres::Form_Load() {
    module_values().mProgresas_rodomas = true;
    Zingsniai_ = 0;
    lblFTitle.Caption(Caption());
    if (TimerToPause_Sek_ > 0) Pauzes_pradzia();
}

// The pause settings are cleared here, so a later load starts no pause unless one is set again.
void frmProgres::Form_Unload(int&) {
    Timer1.Enabled(false);
    module_values().mProgresas_rodomas = false;
    TimerToPause_Sek_ = 0;
    TimerToPause_Txt_.clear();
}

void frmProgres::Laikmatis(int Intervalas_ms) {
    Timer1.Interval(Intervalas_ms);
    Timer1.Enabled(true);
}

// A pause of N seconds steps the bar once a second; for 5 seconds, the fifth tick brings
// Zingsniai_ to 5 and Timer1_Timer unloads the window.
void frmProgres::Pauzes_pradzia() {
    pBar1.Min(1);
    pBar1.Max(TimerToPause_Sek_);
    Nuo_ = 1;
    Iki_ = TimerToPause_Sek_;
    lblTekstas.Caption(TimerToPause_Txt_);
    Laikmatis(1000);
}

// For equal ends such as 3..3, the kept maximum and the bar maximum become 4, so the bar has a
// step to take.
void frmProgres::InitForm(const std::string& Txt, std::int32_t s1, std::int32_t f1, bool tmrr,
                          const std::string&) {
    const std::string tekstas = Txt == "*" ? "Pakeitimų tvirtinimas" : Txt;
    Nuo_ = s1;
    Iki_ = f1;
    pBar1.Min(s1);
    if (s1 == f1) Iki_ = s1 + 1;
    pBar1.Max(Iki_);
    lblTekstas.Caption(tekstas);
    // With tmrr off, any running timer stops, so a re-initialised window keeps its bar still.
    if (tmrr)
        Laikmatis(10);
    else
        Timer1.Enabled(false);
    cmdCancel.Visible(true);
}

void frmProgres::Timer1_Timer() {
    // DoEvents runs first so that pending messages, an Unload among them, are handled. The Loaded
    // check then keeps a tick from touching a window closed meanwhile.
    ui::DoEvents();
    if (!Loaded()) return;
    // Outside a pause, each tick shows the window modeless; during a pause, Formos_rodymas has
    // already shown it modal.
    if (TimerToPause_Sek_ <= 0) Show(ui::vbModeless);
    NextIter();
    if (TimerToPause_Sek_ > 0 && Zingsniai_ >= TimerToPause_Sek_) Unload();
}

// Zingsniai_ counts every tick while the bar wraps; for example, with the range 1..3 and a start
// at 1, the bar shows 2, 3, 1, 2.
void frmProgres::NextIter() {
    ++Zingsniai_;
    if (pBar1.Value() < Iki_)
        pBar1.Value(pBar1.Value() + 1);
    else
        pBar1.Value(1);
}

void frmProgres::ChangeText(const std::string& S) {
    if (!Visible()) Show(ui::vbModeless);
    ui::DoEvents();
    lblTekstas.Caption(S);
}

void frmProgres::GalimaCancel(bool T) {
    cmdCancel.Visible(T);
}

void frmProgres::Cancel_Frgn() {
    cmdCancel_Click();
}

void frmProgres::cmdCancel_Click() {
    lblTekstas.Caption("Stop");
    // The flag stays set until the next show through Progreso_langas clears it.
    module_values().mProgresas_nutrauktas = true;
    Timer1.Enabled(false);
    // A pause is modal without a close button: with its timer stopped it
    // could never end, so Cancel ends it.
    if (TimerToPause_Sek_ > 0) Unload();
}

void frmProgres::ChangeBusena(std::uint8_t TipasPrg, std::int32_t DabarPrg, std::int32_t VisoPrg,
                              const std::string& TxtPriesPrg, const std::string& DabarVisoStrPrg) {
    enum class Figure { Percent, Fraction, None };
    struct Kind {
        ui::Label* line;  // null: both lines
        Figure figure;
        bool prefixed;
    };
    // The row at TipasPrg - 1 picks the line, the figure and whether TxtPriesPrg goes first. Kind
    // 7 has no line, and the loop below then clears both lines.
    const Kind kinds[] = {
        {&lblSituacija, Figure::Percent, false},  {&lblSituacija, Figure::Fraction, false},
        {&lblSituacija, Figure::None, false},     {&lblSituacija2, Figure::Percent, true},
        {&lblSituacija2, Figure::Fraction, true}, {&lblSituacija2, Figure::None, false},
        {nullptr, Figure::None, false},
    };
    // 0 and any value above 7 change nothing.
    if (TipasPrg < 1 || TipasPrg > std::size(kinds)) return;
    const Kind& kind = kinds[TipasPrg - 1];
    if (kind.figure == Figure::None) {
        for (ui::Label* line : {&lblSituacija, &lblSituacija2})
            if (!kind.line || kind.line == line) line->Caption("");
        return;
    }

    std::int64_t current = DabarPrg;
    // A total of 0 or below counts as 1, so the percent never divides by zero.
    const std::int64_t total = VisoPrg <= 0 ? 1 : VisoPrg;
    // For the fraction, a current of 0 or below becomes 1, so 0 of 10 shows "1/10". A percent
    // keeps the 0 and shows "0%".
    if (current <= 0 && kind.figure != Figure::Percent) current = 1;
    std::string figure;
    if (kind.figure == Figure::Percent) {
        // nearbyint rounds halves to the even neighbour.
        const double percent =
            std::nearbyint(static_cast<double>(current) / static_cast<double>(total) * 100);
        figure = std::to_string(static_cast<std::int64_t>(percent)) + "%";
    } else {
        figure = std::to_string(current) + "/" + std::to_string(total);
    }
    // The prefix applies only to kinds 4 and 5 and only when TxtPriesPrg is non-empty; "Row" with
    // 3 of 10 gives "Row 3/10". A non-empty DabarVisoStrPrg replaces the prefix and the figure
    // together.
    const std::string prefix = kind.prefixed && !TxtPriesPrg.empty() ? TxtPriesPrg + " " : "";
    kind.line->Caption(DabarVisoStrPrg.empty() ? prefix + figure : DabarVisoStrPrg);
}

bool Progreso_leidimas(std::int16_t Budas_i) {
    std::string tipas = "1";
    try {
        tipas = settings::get_setting(module_values().mREG_AppName, "PARAMETRAI", "ProgresasTipas", "1");
    } catch (const std::exception& e) {
        // A read failure is logged and leaves the default "1", which allows the window.
        log::warning(std::string("ProgresasTipas: ") + e.what());
    }
    if (tipas == "0") return false;
    switch (Budas_i) {
        case 0:
            return false;
        case 2:
            return module_values().mProgresas_rodomas;
        // The -1 that Progreso_langas passes lands here and is allowed.
        default:
            return true;
    }
}

void Progreso_langas(const std::string& Tekstas_t, std::int32_t Nuo_l, std::int32_t Iki_l, bool Rodyti_tf,
                     bool Laikmatis_tf, bool Atsaukiama_tf, std::int16_t Pauze_sek_i,
                     const std::string& IsKur_v) {
    // Messages are pumped on every call, even when the setting then forbids the window.
    resume_next("Progreso_langas DoEvents", [] { ui::DoEvents(); });
    if (!Progreso_leidimas(-1)) return;
    if (!Rodyti_tf) {
        if (frmProgres* langas = existing_progress_window())
            resume_next("Progreso_langas Unload", [&] { langas->Unload(); });
        return;
    }
    frmProgres* langas = progress_window();
    if (!langas) return;
    // Every show clears the cancel flag, so a Cancel from an earlier run does not stop the new
    // one.
    module_values().mProgresas_nutrauktas = false;

    if (Pauze_sek_i > 0) {
        // The pause starts on load, and an open window cannot turn modal: a
        // pause asked while the window is open starts from a fresh window.
        resume_next("Progreso_langas Unload", [&] { langas->Unload(); });
        // The pause values are set after the unload because Form_Unload clears them. The modal
        // show then lasts until the last tick or Cancel unloads the window.
        langas->TimerToPause_Txt(Tekstas_t);
        langas->TimerToPause_Sek(Pauze_sek_i);
        resume_next("Progreso_langas Show", [&] { Formos_rodymas(*langas, 1, kLangas); });
        return;
    }
    // Show comes before InitForm, so a new window is loaded, with its tick count zeroed by
    // Form_Load, before the range and text are set.
    resume_next("Progreso_langas Show", [&] { Formos_rodymas(*langas, 0, kLangas); });
    resume_next("Progreso_langas InitForm",
                [&] { langas->InitForm(Tekstas_t, Nuo_l, Iki_l, Laikmatis_tf, IsKur_v); });
    resume_next("Progreso_langas GalimaCancel", [&] { langas->GalimaCancel(Atsaukiama_tf); });
    resume_next("Progreso_langas DoEvents", [] { ui::DoEvents(); });
}

Variant Progreso_busena(std::uint8_t Kas_b) {
    // Outside mode 2's condition, every question gives Empty. plain_sql_windows tests that Empty
    // on question 0 to decide whether a progress window must be hidden and reopened.
    if (!Progreso_leidimas(2)) return {};
    frmProgres* langas = existing_progress_window();
    if (!langas) return {};
    switch (Kas_b) {
        case 0:
            return langas->lblTekstas.Caption();
        case 1:
            return langas->cmdCancel.Visible();
        case 2:
            // A program told to end stops the step as Cancel would.
            return module_values().mProgresas_nutrauktas || ui::ending_requested();
        case 3:
            return langas->lblSituacija.Caption();
        case 4:
            return langas->lblSituacija2.Caption();
        default:
            return {};
    }
}

// The name argument is not used.
void Formos_rodymas(ui::Form& Forma_ob, std::uint8_t Budas_b, const std::string&) {
    Forma_ob.Load();
    Forma_ob.Show(Budas_b == 1 ? ui::vbModal : ui::vbModeless);
}

void Vidinis_dydis(ui::Form& Forma_ob, int Plotis, int Aukstis) {
    const auto& m = ui::metrics();
    // The border counts twice across, and twice down plus the caption bar, each converted from
    // pixels to twips. With 1-pixel borders, a 20-pixel caption and 15 twips a pixel, 4665 by 1335
    // becomes 4695 by 1665.
    Forma_ob.Width(Plotis + 2 * m.border_width_px() * m.twips_per_pixel_x());
    Forma_ob.Height(Aukstis + (2 * m.border_width_px() + m.caption_height_px()) * m.twips_per_pixel_y());
}

}  // namespace velmora
