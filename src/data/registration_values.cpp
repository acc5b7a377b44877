/*
 * Keeps one RegistrationValues per thread behind registration_values(), and turns combo boxes into
 * window-and-key references and back.
 */
#include "data/registration_values.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {
thread_local RegistrationValues values;
}

RegistrationValues& registration_values() {
    return values;
}

void reset_registration_values() {
    values = RegistrationValues{};
}

ComboRef combo_ref(ui::ComboBox& combo) {
    return {&combo.Parent(), combo.control_key()};
}

ui::ComboBox* combo_of(const ComboRef& ref) {
    // An empty key or a window no longer alive gives null before the window is read; a control
    // under that key that is no combo gives null too.
    if (ref.key.empty() || !ui::window_alive(ref.window)) return nullptr;
    return dynamic_cast<ui::ComboBox*>(ref.window->control_by_key(ref.key));
}

bool refers_to(const ComboRef& ref, const ui::ComboBox& combo) {
    return ref.window == &combo.Parent() && ref.key == combo.control_key();
}

}  // namespace velmora
