// Person ID lists and the name texts of the working selection; the vacationers
// of an order.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

std::string frm_reg_Registras::ID_saraso_formavimas() {
    return not_built_yet<std::string>("ID_saraso_formavimas");
}

std::string frm_reg_Registras::Vardu_tekstas_trumpas(bool, bool) {
    return not_built_yet<std::string>("Vardu_tekstas_trumpas");
}

std::string frm_reg_Registras::Vardu_tekstas_ribotas(bool, bool, std::int32_t) {
    return not_built_yet<std::string>("Vardu_tekstas_ribotas");
}

std::string frm_reg_Registras::Atostogaujanciu_tekstas(bool, bool) {
    return not_built_yet<std::string>("Atostogaujanciu_tekstas");
}

std::int32_t frm_reg_Registras::ID_saraso_grupes_patikra(const std::string&) {
    return not_built_yet<std::int32_t>("ID_saraso_grupes_patikra");
}

std::string frm_reg_Registras::Atostogu_duomenu_ikelimas(std::int32_t, bool) {
    return not_built_yet<std::string>("Atostogu_duomenu_ikelimas");
}

}  // namespace velmora
