#include "registration/registration_window.h"

namespace velmora {

// The handlers of the record commands, the number and the modes.
void frm_reg_Registras::connect_record_events() {
    m_Uzdaryti.Click = [this] { m_Uzdaryti_Click(); };
    m_Issaugoti.Click = [this] { m_Issaugoti_Click(); };
    m_Trinti.Click = [this] { m_Trinti_Click(); };
    v_Nauja.Click = [this] { v_Nauja_Click(); };
    m_Redaguoti.Click = [this] { m_Redaguoti_Click(); };
    m_Atsaukti.Click = [this] { m_Atsaukti_paspaudimas(); };
    v_Laisvas_irasas.Click = [this] { v_Laisvas_irasas_Click(); };
    z_Bylos_numeris.Click = [this] { z_Bylos_numeris_Click(); };
}

}  // namespace velmora
