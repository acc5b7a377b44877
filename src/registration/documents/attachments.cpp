// The attachments of the working record.

#include "common/module_values.h"
#include "common/text_helpers.h"
#include "data/auxiliary_lists.h"
#include "data/data_values.h"
#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Priedu_mygtuku_busena(bool) {
    not_built_yet("Priedu_mygtuku_busena");
}

// The attach dialog's remembered folder: an item of auxiliary list 6, the
// first one for ID 0; "" when the list is empty or has no such item.
std::string frm_reg_Registras::Katalogo_pavadinimas_pagal_ID(std::int32_t ID_l) {
    constexpr std::int32_t kKatalogai = 6;
    if (!Pagalbiniu_skaitymas(0, kKatalogai, module_values().mImones_ID)) return "";
    const auto rs = data_values().mRinkinys;
    if (!rs) return "";
    for (rs->move_first(); !rs->eof(); rs->move_next()) {
        if (ID_l == 0 || Null_pakeitimas(0, rs->field(0)).to_long() == ID_l)
            return Null_pakeitimas(1, rs->field(1)).to_string();
    }
    return "";
}

std::string frm_reg_Registras::Priedu_ikelimas_is_saraso(std::int32_t, std::int32_t, std::int32_t, bool) {
    return not_built_yet<std::string>("Priedu_ikelimas_is_saraso");
}

}  // namespace velmora
