// The check and copy of an employment-contract record (kind 60).

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

bool frm_reg_Registras::Laukeliu_patikra60(std::int32_t, bool) {
    return not_built_yet<bool>("Laukeliu_patikra60");
}

}  // namespace velmora
