#pragma once
// The connection-loss window frmRysysOff: a small window above all others
// saying "Nėra ryšio su DB serveriu", with the links "Atstatyti" (manual
// restore of the connections) and "Uždaryti". The component has no main frame
// of its own, so it is a top-level window. mRysysOff_busena is 1 only while
// it is shown.

#include <cstdint>
#include <string>

#include "platform/com/variant.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace velmora {

class frmRysysOff : public ui::Form {
  public:
    ui::ControlArray<ui::Label> LabelPran{this, "LabelPran"};
    ui::ControlArray<ui::Label> LabelAct{this, "LabelAct"};

    frmRysysOff();

  protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

  private:
    void LabelAct_Click(int Index);
};

// The thread's connection-loss window, made on first use.
frmRysysOff& RysysOff_langas();

// Action "show", "hide", "verify" or "focus" (letter case ignored); the
// position is "left;top;width;height" in twips (a part that is missing, not a
// number or -1 is not given), width at least 6795 and height at least 1200.
// "show" opens a closed window at the position (0, 0, 6795, 1200 for parts
// not given) and changes nothing on a shown one; "verify" places a shown
// window again and gives "focus"; every other case gives "".
std::string RysysOff_valdymas(const std::string& Veiksmas_t, const std::string& Padetis_t);

// Keeps a window above all others.
void Langas_virs_visu(ui::Form& Forma);

// The leading number of the value's text (sign, digits, "." and decimals) as
// a fixed-point number with four decimals, scaled by 10,000; 0 when there is
// no number or it does not fit.
std::int64_t Tekstas_i_skaiciu(const Variant& Reiksme_v);

}  // namespace velmora
