// The period presets of the registration date.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::b_Registro_periodas_Click() {
    not_built_yet("b_Registro_periodas_Click");
}

}  // namespace velmora
