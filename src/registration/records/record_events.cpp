#include "registration/registration_window.h"

namespace velmora {

// The handlers of the record commands, the number and the modes.
void frm_reg_Registras::connect_record_events() {
    m_Uzdaryti.Click = [this] { m_Uzdaryti_Click(); };
    m_Issaugoti.Click = [this] { m_Issaugoti_Click(); };
    m_Trinti.Click = [this] { m_Trinti_Click(); };
}

}  // namespace velmora
