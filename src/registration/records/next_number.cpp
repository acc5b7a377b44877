// The next number and its reservation.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Numerio_nustatymas(bool, bool, std::int32_t) {
    not_built_yet("Numerio_nustatymas");
}

void frm_reg_Registras::Numerio_rezervacijos_atnaujinimas(std::int32_t) {
    not_built_yet("Numerio_rezervacijos_atnaujinimas");
}

}  // namespace velmora
