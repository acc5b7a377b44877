/*
 * Binds the registration window's filter-mode and search controls to their handler members, one
 * handler per control event.
 */
#include "registration/registration_window.h"

namespace velmora {

// The handlers of filter mode and the search.
void frm_reg_Registras::connect_search_events() {
    v_Filtras.Click = [this] { v_Filtras_Click(); };
    v_Viskas.on(&ui::CheckBox::Click, this, &frm_reg_Registras::v_Viskas_Click);
    v_Iki.Click = [this] { v_Iki_Click(); };
    m_Visi_irasai.Click = [this] { m_Visi_irasai_Click(); };
    // m_Visi_irasai is the only control here that also answers losing focus, not just a click.
    m_Visi_irasai.LostFocus = [this] { m_Visi_irasai_LostFocus(); };
    v_Nera.on(&ui::CheckBox::Click, this, &frm_reg_Registras::v_Nera_Click);
    v_Tik_vardai.Click = [this] { v_Tik_vardai_Click(); };
    m_Paieska.Click = [this] { m_Paieska_Click(); };
}

}  // namespace velmora
