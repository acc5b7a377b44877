// Filling the entry combos from the auxiliary lists.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Meniu_uzpildymas(std::int32_t, std::int32_t, std::int32_t) {
    not_built_yet("Meniu_uzpildymas");
}

void frm_reg_Registras::Saraso_parinkimas_pagal_ID(const std::string&, ui::ComboBox&) {
    not_built_yet("Saraso_parinkimas_pagal_ID");
}

}  // namespace velmora
