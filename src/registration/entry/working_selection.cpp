// The working selection and the person ID lists.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

std::string frm_reg_Registras::Vardai_pagal_ID(ui::ComboBox&, const std::string&, const std::string&, bool, bool,
                                              std::int32_t, std::int32_t, bool) {
    return not_built_yet<std::string>("Vardai_pagal_ID");
}

void frm_reg_Registras::Pazymetu_asmenu_surinkimas(ui::ComboBox&, bool) {
    not_built_yet("Pazymetu_asmenu_surinkimas");
}

void frm_reg_Registras::Isklotines_pazymejimas() {
    not_built_yet("Isklotines_pazymejimas");
}

}  // namespace velmora
