// The case-file index field.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Bylu_saraso_uzpildymas() {
    not_built_yet("Bylu_saraso_uzpildymas");
}

}  // namespace velmora
