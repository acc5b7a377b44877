// The attachments of the working record.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Priedu_mygtuku_busena(bool) {
    not_built_yet("Priedu_mygtuku_busena");
}

std::string frm_reg_Registras::Katalogo_pavadinimas_pagal_ID(std::int32_t) {
    return not_built_yet<std::string>("Katalogo_pavadinimas_pagal_ID");
}

}  // namespace velmora
