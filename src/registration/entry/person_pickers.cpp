// The person pickers and the vacationer box.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::v_Atostogaujantis_Click() {
    not_built_yet("v_Atostogaujantis_Click");
}

void frm_reg_Registras::m_Issiuntimo_budas_Click() {
    not_built_yet("m_Issiuntimo_budas_Click");
}

void frm_reg_Registras::m_Igaliotas_Click() {
    not_built_yet("m_Igaliotas_Click");
}

}  // namespace velmora
