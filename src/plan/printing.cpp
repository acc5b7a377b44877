// Printing the plan: not in this build yet.

#include "plan/plan_window.h"
#include "platform/log/not_built_yet.h"

namespace velmora {

void frm_reg_bylos::m_Spausdinti_Click() {
    not_built_yet("m_Spausdinti_Click");
}

}  // namespace velmora
