#include "registration/registration_window.h"

namespace velmora {

// The handlers of filter mode and the search.
void frm_reg_Registras::connect_search_events() {
    v_Iki.Click = [this] { v_Iki_Click(); };
    v_Nera.on(&ui::CheckBox::Click, this, &frm_reg_Registras::v_Nera_Click);
}

}  // namespace velmora
