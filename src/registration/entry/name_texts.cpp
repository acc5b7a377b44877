// The name texts of the working selection.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

std::string frm_reg_Registras::Vardu_tekstas(bool, bool) {
    return not_built_yet<std::string>("Vardu_tekstas");
}

std::string frm_reg_Registras::Vardu_tekstas_ribotas(bool, bool, std::int32_t) {
    return not_built_yet<std::string>("Vardu_tekstas_ribotas");
}

}  // namespace velmora
