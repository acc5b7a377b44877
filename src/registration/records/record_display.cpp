// The record display, the field clearing and the command states.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Iraso_rodymas(bool) {
    not_built_yet("Iraso_rodymas");
}

void frm_reg_Registras::Laukeliu_isvalymas() {
    not_built_yet("Laukeliu_isvalymas");
}

void frm_reg_Registras::Komandu_busenos() {
    not_built_yet("Komandu_busenos");
}

}  // namespace velmora
