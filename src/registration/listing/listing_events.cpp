#include "registration/registration_window.h"

namespace velmora {

// The handlers of the listing, its pages and its period presets.
void frm_reg_Registras::connect_listing_events() {
    b_Registro_periodas.Click = [this] { b_Registro_periodas_Click(); };
    connect_document_list_events();
}

}  // namespace velmora
