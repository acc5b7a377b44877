// The side pick list.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Isklotines_aktyvavimas(ui::ComboBox&, bool, const std::string&) {
    not_built_yet("Isklotines_aktyvavimas");
}

void frm_reg_Registras::Isklotines_uzpildymas(std::int32_t) {
    not_built_yet("Isklotines_uzpildymas");
}

void frm_reg_Registras::Isklotines_eilutes_parinkimas(std::int32_t) {
    not_built_yet("Isklotines_eilutes_parinkimas");
}

void frm_reg_Registras::Isklotines_antrastes_nustatymas(std::int32_t) {
    not_built_yet("Isklotines_antrastes_nustatymas");
}

void frm_reg_Registras::Isklotines_rusiavimas(std::int32_t, bool, bool) {
    not_built_yet("Isklotines_rusiavimas");
}

}  // namespace velmora
