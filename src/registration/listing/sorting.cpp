// The sorting of the listing.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Saraso_rusiavimas(std::int32_t, bool) {
    not_built_yet("Saraso_rusiavimas");
}

bool frm_reg_Registras::Rusiavimo_tvarka(std::int32_t, bool) {
    return not_built_yet<bool>("Rusiavimo_tvarka");
}

}  // namespace velmora
