// The working selection and the person ID lists.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Isklotines_pazymejimas() {
    not_built_yet("Isklotines_pazymejimas");
}

}  // namespace velmora
