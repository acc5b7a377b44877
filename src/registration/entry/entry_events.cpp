#include "registration/registration_window.h"

namespace velmora {

// The handlers of the entry fields, the side pick list and the people.
void frm_reg_Registras::connect_entry_events() {
    connect_picker_events();
    connect_side_list_events();
    connect_entry_field_events();
}

}  // namespace velmora
