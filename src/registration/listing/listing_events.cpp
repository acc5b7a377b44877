/*
 * Connects the listing's controls to the window's handlers: b_Registro_periodas's click and keys,
 * the clicks of m_Pirmas, m_Atgal, m_Pirmyn and m_Paskutinis, and t_Lapo_numeris's keys, then the
 * document list's handlers.
 */
#include "registration/registration_window.h"

namespace velmora {

// The handlers of the listing, its pages and its period presets.
void frm_reg_Registras::connect_listing_events() {
    b_Registro_periodas.Click = [this] { b_Registro_periodas_Click(); };
    // The key code is passed by reference, so the handler's change to it reaches the caller.
    b_Registro_periodas.KeyDown = [this](int& KeyCode, int Shift) {
        b_Registro_periodas_KeyDown(KeyCode, Shift);
    };
    b_Registro_periodas.KeyPress = [this](int& KeyAscii) { b_Registro_periodas_KeyPress(KeyAscii); };
    m_Pirmas.Click = [this] { m_Pirmas_Click(); };
    m_Atgal.Click = [this] { m_Atgal_Click(); };
    m_Pirmyn.Click = [this] { m_Pirmyn_Click(); };
    m_Paskutinis.Click = [this] { m_Paskutinis_Click(); };
    t_Lapo_numeris.KeyDown = [this](int& KeyCode, int Shift) { t_Lapo_numeris_KeyDown(KeyCode, Shift); };
    t_Lapo_numeris.KeyPress = [this](int& KeyAscii) { t_Lapo_numeris_KeyPress(KeyAscii); };
    connect_document_list_events();
}

}  // namespace velmora
