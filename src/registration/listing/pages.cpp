// The pages of the listing.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Puslapiavimo_paruosimas(bool) {
    not_built_yet("Puslapiavimo_paruosimas");
}

void frm_reg_Registras::Saraso_puslapio_rodymas(bool) {
    not_built_yet("Saraso_puslapio_rodymas");
}

}  // namespace velmora
