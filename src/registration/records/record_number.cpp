// The record number text.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Numerio_rodymas(std::int32_t, std::int32_t) {
    not_built_yet("Numerio_rodymas");
}

std::string frm_reg_Registras::Numerio_rodinys(const std::string&, std::int32_t) {
    return not_built_yet<std::string>("Numerio_rodinys");
}

std::string frm_reg_Registras::Numerio_isskaidymas(const std::string&, bool, std::int32_t) {
    return not_built_yet<std::string>("Numerio_isskaidymas");
}

}  // namespace velmora
