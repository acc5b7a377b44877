// Date arithmetic of periods: end dates, calendar and working days.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

std::string frm_reg_Registras::Pabaigos_data(const std::string&, std::int32_t) {
    return not_built_yet<std::string>("Pabaigos_data");
}

std::string frm_reg_Registras::Dienu_tarp_datu(const std::string&, const std::string&) {
    return not_built_yet<std::string>("Dienu_tarp_datu");
}

std::int32_t frm_reg_Registras::Darbo_dienu_skaicius(const std::string&, const std::string&) {
    return not_built_yet<std::int32_t>("Darbo_dienu_skaicius");
}

std::string frm_reg_Registras::Teigiamas_skaicius_tekstu(std::int32_t) {
    return not_built_yet<std::string>("Teigiamas_skaicius_tekstu");
}

}  // namespace velmora
