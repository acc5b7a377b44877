// The record commands: close.

#include "common/module_values.h"
#include "registration/registration_window.h"

namespace velmora {

// "Uždaryti": ends the vacationer view of kind 4, unloads the window and
// clears its open flags. Unload releases a held reservation.
void frm_reg_Registras::m_Uzdaryti_Click() {
    auto& m = module_values();
    if (m.mRegistro_tipas == 4) v_Atostogaujantis.Value(ui::vbUnchecked);
    Unload();
    m.mAtidarytos_formos[1] = false;
    m.mForma_atidaryta = false;
}

}  // namespace velmora
