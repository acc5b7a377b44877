#pragma once
// The restore-wait window frmProgresAtstat: a modal countdown while a lost
// connection is restored. Its caption names what is awaited, the bar grows
// once a second, a label shows the elapsed share, and the window closes
// itself when the wait is over.
//
// Kind 1 is the only kind the window counts down. A wait it cannot count
// (another kind, 0 seconds or less, or shorter than half a millisecond) would
// leave a modal window without a close button open for ever: such a window
// closes as soon as it loads, and the caller goes on at once.

#include <cstdint>
#include <string>

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/small_controls.h"
#include "platform/ui/timer.h"

namespace velmora {

class frmProgresAtstat : public ui::Form {
  public:
    ui::ControlArray<ui::Label> Label1{this, "Label1"};
    ui::ProgressBar pBar1{this, "pBar1"};
    ui::Timer Timer1{this, "Timer1"};

    frmProgresAtstat();

    // Set before the window loads: the kind (0 again once it unloads), the
    // wait in seconds and the caption.
    std::uint8_t tipas = 0;
    double timeout_sek = 0;
    std::string timeout_pran;

  protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

  private:
    void Timer1_Timer();
};

// Shows the countdown of `Sekundes_d` seconds and returns when it has closed.
// Kodas_t "*1".."*4" gives a fixed caption (translated unless mKalba is 1),
// any other text is the caption itself. mKalba 0 becomes 1. With
// Atstatyti_progresa_i 1 an open progress window is closed for the wait and
// shown again afterwards with its text and Cancel button.
void Atstatymo_laukimas(std::uint8_t Tipas_i, const std::string& Kodas_t, double Sekundes_d,
                        std::int16_t Atstatyti_progresa_i);

// part / whole * 100, halves to the even neighbour, limited to 0..100; 0 when
// whole is 0.
std::int16_t Procentai(double Dalis_d, double Visas_d);

}  // namespace velmora
