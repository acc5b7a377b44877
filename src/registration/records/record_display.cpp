// The display of the selected document in the entry fields.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Iraso_rodymas(bool) {
    not_built_yet("Iraso_rodymas");
}

}  // namespace velmora
