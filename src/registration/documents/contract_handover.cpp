// The contract hand-over between the registration window and the contract editor.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::DS_issamiau(bool) {
    not_built_yet("DS_issamiau");
}

}  // namespace velmora
