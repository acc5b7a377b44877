#include "registration/registration_window.h"

namespace velmora {

// The handlers of the templates, the import, the attachments and the
// contract hand-over; none of them is connected in this build yet.
void frm_reg_Registras::connect_document_events() {}

}  // namespace velmora
