// The listing buffer's rows: writing a row into the document list, finding the
// selected row, and a combo's choice into the working row.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

void frm_reg_Registras::Eilutes_irasymas(std::int32_t, bool) {
    not_built_yet("Eilutes_irasymas");
}

std::int32_t frm_reg_Registras::Pasirinkto_iraso_eilute() {
    return not_built_yet<std::int32_t>("Pasirinkto_iraso_eilute");
}

void frm_reg_Registras::Saraso_lauko_irasymas(ui::ComboBox&, std::int32_t, std::int32_t, bool, bool, bool) {
    not_built_yet("Saraso_lauko_irasymas");
}

}  // namespace velmora
