#include "registration/registration_window.h"

namespace velmora {

// The handlers of the entry fields, the side pick list and the people.
void frm_reg_Registras::connect_entry_events() {
    v_Atostogaujantis.Click = [this] { v_Atostogaujantis_Click(); };
    connect_entry_field_events();
}

}  // namespace velmora
