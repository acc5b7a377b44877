// The entry modes, clearing the entry fields and the record number text.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

std::string frm_reg_Registras::Numerio_formavimas(bool) {
    return not_built_yet<std::string>("Numerio_formavimas");
}

std::string frm_reg_Registras::Tekstas_po_bruksnelio(const std::string&) {
    return not_built_yet<std::string>("Tekstas_po_bruksnelio");
}

std::string frm_reg_Registras::Numerio_isskaidymas(const std::string&, bool, std::int32_t) {
    return not_built_yet<std::string>("Numerio_isskaidymas");
}

void frm_reg_Registras::Laukeliu_isvalymas() {
    not_built_yet("Laukeliu_isvalymas");
}

void frm_reg_Registras::m_Atsaukti_Click() {
    not_built_yet("m_Atsaukti_Click");
}

}  // namespace velmora
