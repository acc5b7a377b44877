/*
 * Creates the registration window's factory entry in the window registry during static
 * initialization, and connects the life and register-choice controls' events to the window's
 * handlers when it is constructed.
 */
#include "registration/registration_window.h"

#include <memory>

#include "common/window_registry.h"

namespace velmora {

namespace {
// Initializing this flag is what calls register_window; the factory makes a new window on each
// call.
const bool registered =
    register_window("frm_reg_Registras", [] { return std::make_unique<frm_reg_Registras>(); });
}  // namespace

frm_reg_Registras::frm_reg_Registras() {
    connect_life_events();
    connect_listing_events();
    connect_entry_events();
    connect_record_events();
    connect_search_events();
    connect_document_events();
}

// Each lambda captures this, so a handler always acts on the window that owns the control.
void frm_reg_Registras::connect_life_events() {
    b_Metai.Click = [this] { b_Metai_Click(); };
    // KeyAscii is passed by reference so the handler can change the key before the control gets
    // it.
    b_Metai.KeyPress = [this](int& KeyAscii) { b_Metai_KeyPress(KeyAscii); };
    b_Pagaminta.KeyPress = [this](int& KeyAscii) { b_Pagaminta_KeyPress(KeyAscii); };
    m_DS_issamiau.Click = [this] { m_DS_issamiau_Click(); };
    b_Registras.Click = [this] { b_Registras_Click(); };
    v_Laisva_forma.Click = [this] { v_Laisva_forma_Click(); };
    v_Indeksiukas.Click = [this] { v_Indeksiukas_Click(); };
    v_Bylos_numeris.Click = [this] { v_Bylos_numeris_Click(); };
}

}  // namespace velmora
