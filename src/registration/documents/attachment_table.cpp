// The attachment table of the working record.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

bool frm_reg_Registras::Priedu_patikra(bool, bool) {
    return not_built_yet<bool>("Priedu_patikra");
}

void frm_reg_Registras::Priedu_irasymas_i_sarasa(std::int32_t, std::int32_t, std::int32_t) {
    not_built_yet("Priedu_irasymas_i_sarasa");
}

std::string frm_reg_Registras::Priedu_ikelimas_is_saraso(std::int32_t, std::int32_t, std::int32_t, bool) {
    return not_built_yet<std::string>("Priedu_ikelimas_is_saraso");
}

}  // namespace velmora
