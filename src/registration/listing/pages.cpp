// The pages of the listing.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Puslapiavimo_paruosimas(bool) {
    not_built_yet("Puslapiavimo_paruosimas");
}

}  // namespace velmora
