// The employee table and the employee groups.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

bool frm_reg_Registras::Darbuotoju_duomenu_skaitymas(const std::string&) {
    return not_built_yet<bool>("Darbuotoju_duomenu_skaitymas");
}

void frm_reg_Registras::Darbuotoju_grupes_uzpildymas() {
    not_built_yet("Darbuotoju_grupes_uzpildymas");
}

void frm_reg_Registras::Darbuotoju_sarasu_uzpildymas(std::int32_t, bool, std::int32_t) {
    not_built_yet("Darbuotoju_sarasu_uzpildymas");
}

}  // namespace velmora
