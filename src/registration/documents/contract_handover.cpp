// The contract hand-over between the registration window and the contract editor.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::DS_issamiau(bool) {
    not_built_yet("DS_issamiau");
}

std::string frm_reg_Registras::DS_darbuotojo_ikelimas(std::int32_t) {
    return not_built_yet<std::string>("DS_darbuotojo_ikelimas");
}

}  // namespace velmora
