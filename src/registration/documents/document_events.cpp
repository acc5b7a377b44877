#include "registration/registration_window.h"

namespace velmora {

// The handlers of the templates, the import, the attachments and the
// contract hand-over.
void frm_reg_Registras::connect_document_events() {
    m_Importas_is_xls.Click = [this] { m_Importas_is_xls_Click(); };
    m_Sablonas.Click = [this] { m_Sablonas_Click(); };
    connect_attachment_events();
}

}  // namespace velmora
