#pragma once
// The progress window frmProgres: a line of text, a bar that keeps moving
// while a long step runs, two status lines and an optional Cancel button.
// Callers never open or close it themselves: Progreso_langas does, after the
// per-user setting "ProgresasTipas" allows it, and Progreso_busena reads it.
//
// Two ways of showing it:
// - modeless: the bar advances on a 10 ms timer (or stands still) until the
//   caller closes the window; a second show re-initialises the open window;
// - a pause: modal for a number of seconds, the bar advancing once a second;
//   the window closes itself on the last tick and the caller goes on.
// Cancel stops the bar, shows "Stop" and sets mProgresas_nutrauktas; the
// caller reads the flag and closes the window. Cancel during a pause ends the
// pause at once, since the modal window has no other way to close.

#include <cstdint>
#include <string>

#include "platform/com/variant.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/small_controls.h"
#include "platform/ui/timer.h"

namespace velmora {

class frmProgres : public ui::Form {
  public:
    ui::Label lblTekstas{this, "lblTekstas"};
    ui::ProgressBar pBar1{this, "pBar1"};
    ui::Label lblSituacija{this, "lblSituacija"};
    ui::Label lblSituacija2{this, "lblSituacija2"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::Label lblFTitle{this, "lblFTitle"};
    ui::Timer Timer1{this, "Timer1"};

    frmProgres();

    // The pause: its length in seconds (0: none) and its text. Set before the
    // window loads; the load starts the pause.
    std::int16_t TimerToPause_Sek() const { return TimerToPause_Sek_; }
    void TimerToPause_Sek(std::int16_t v) { TimerToPause_Sek_ = v; }
    const std::string& TimerToPause_Txt() const { return TimerToPause_Txt_; }
    void TimerToPause_Txt(std::string v) { TimerToPause_Txt_ = std::move(v); }

    // A run without a pause: text ("*" stands for "Pakeitimų tvirtinimas"),
    // range (equal ends widen to s1..s1+1), the 10 ms timer on or off, Cancel
    // visible. IsKur is not used.
    void InitForm(const std::string& Txt, std::int32_t s1, std::int32_t f1, bool tmrr,
                  const std::string& IsKur);
    // One step of the bar; past the range's maximum it starts again at 1 (the
    // bar shows its minimum when that lies above 1).
    void NextIter();
    // Shows the window when it is hidden, then the text.
    void ChangeText(const std::string& S);
    void GalimaCancel(bool T);
    // Cancel from outside, as a press of Cancel.
    void Cancel_Frgn();
    // Writes or clears a status line: 1 percent, 2 current/total, 3 cleared on
    // the first line; 4, 5, 6 the same on the second with TxtPriesPrg before
    // the figure; 7 clears both. A non-empty DabarVisoStrPrg stands in for the
    // figure's text. Other kinds change nothing.
    void ChangeBusena(std::uint8_t TipasPrg, std::int32_t DabarPrg, std::int32_t VisoPrg,
                      const std::string& TxtPriesPrg, const std::string& DabarVisoStrPrg);

    // The kept range and the bar's steps since the window loaded.
    std::int32_t range_min() const { return Nuo_; }
    std::int32_t range_max() const { return Iki_; }
    std::int32_t ticks() const { return Zingsniai_; }

  protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

  private:
    void Timer1_Timer();
    void cmdCancel_Click();
    void Pauzes_pradzia();
    void Laikmatis(int Intervalas_ms);

    std::int16_t TimerToPause_Sek_ = 0;
    std::string TimerToPause_Txt_;
    std::int32_t Nuo_ = 0, Iki_ = 0;
    std::int32_t Zingsniai_ = 0;
};

// Whether the progress window may be used: never when the setting
// "ProgresasTipas" is exactly "0"; otherwise mode 0 no, mode 2 only while the
// window is loaded, any other mode yes.
bool Progreso_leidimas(std::int16_t Budas_i);

// Shows the window (Rodyti_tf true) or closes it (false). With Pauze_sek_i
// above 0 it is a modal pause of that many seconds with Tekstas_t as its text,
// and the call returns when the pause is over; otherwise the window opens
// modeless (or is re-initialised) with the range Nuo_l..Iki_l, the bar moving
// when Laikmatis_tf and Cancel shown when Atsaukiama_tf.
void Progreso_langas(const std::string& Tekstas_t, std::int32_t Nuo_l, std::int32_t Iki_l, bool Rodyti_tf,
                     bool Laikmatis_tf, bool Atsaukiama_tf, std::int16_t Pauze_sek_i,
                     const std::string& IsKur_v);

// The window's state: 0 its text, 1 whether Cancel is visible, 2 whether Cancel
// was pressed, 3 and 4 the status lines; Empty for any other question, when
// the window is not loaded or the setting switches it off.
Variant Progreso_busena(std::uint8_t Kas_b);

// Loads the window and shows it modal for mode 1, modeless otherwise.
void Formos_rodymas(ui::Form& Forma_ob, std::uint8_t Budas_b, const std::string& Vardas_t);

// Sizes a window so that its inner area (without border and caption bar) is
// that large in twips.
void Vidinis_dydis(ui::Form& Forma_ob, int Plotis, int Aukstis);

}  // namespace velmora
