// The listing buffer and the year listing.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Metu_irasu_skaitymas() {
    not_built_yet("Metu_irasu_skaitymas");
}

std::string frm_reg_Registras::Indekso_dalis(const std::string&, std::int32_t) {
    return not_built_yet<std::string>("Indekso_dalis");
}

}  // namespace velmora
