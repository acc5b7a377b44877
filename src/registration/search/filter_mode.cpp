// Filter mode and its criterion boxes.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::v_Iki_Click() {
    not_built_yet("v_Iki_Click");
}

void frm_reg_Registras::v_Nera_Click(int) {
    not_built_yet("v_Nera_Click");
}

}  // namespace velmora
