// The person pickers and the vacationer box.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::v_Atostogaujantis_Click() {
    not_built_yet("v_Atostogaujantis_Click");
}

void frm_reg_Registras::m_Igaliotas_Click() {
    not_built_yet("m_Igaliotas_Click");
}

void frm_reg_Registras::Atostogu_lenteles_paruosimas() {
    not_built_yet("Atostogu_lenteles_paruosimas");
}

void frm_reg_Registras::Atostogaujancio_pazymejimas(std::int32_t) {
    not_built_yet("Atostogaujancio_pazymejimas");
}

std::string frm_reg_Registras::Atostogu_duomenu_ikelimas(std::int32_t, bool) {
    return not_built_yet<std::string>("Atostogu_duomenu_ikelimas");
}

std::int32_t frm_reg_Registras::Numeris_masyve(std::int32_t, bool, bool) {
    not_built_yet("Numeris_masyve");
    return -1;
}

}  // namespace velmora
