// The record number text.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Numerio_rodymas(std::int32_t, std::int32_t) {
    not_built_yet("Numerio_rodymas");
}

}  // namespace velmora
