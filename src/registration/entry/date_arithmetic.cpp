// Date arithmetic of the entry fields.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

std::string frm_reg_Registras::Dienu_tarp_datu(const std::string&, const std::string&) {
    return not_built_yet<std::string>("Dienu_tarp_datu");
}

std::string frm_reg_Registras::Teigiamas_skaicius_tekstu(std::int32_t) {
    return not_built_yet<std::string>("Teigiamas_skaicius_tekstu");
}

}  // namespace velmora
