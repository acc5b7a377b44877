/*
 * Moves the focus to the first field in tab order that accepts typed letters, passing each control
 * through the local test and then the caller's test.
 */
#include "common/first_field_focus.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/types.h"

namespace velmora {

namespace {

// A control passes only when it is an unlocked edit box and, when it is also a combo, not a
// pick-only list.
bool takes_typing(const ui::Control& c) {
    const auto* edit = dynamic_cast<const ui::EditBox*>(&c);
    if (!edit || edit->Locked()) return false;
    const auto* combo = dynamic_cast<const ui::ComboBox*>(&c);
    return !combo || combo->Style() != ui::vbComboDropdownList;
}

}  // namespace

bool focus_first_typed_field(ui::Form& window, const std::function<bool(const ui::Control&)>& keeps_letters) {
    for (ui::Control* c : window.tab_order())
        if (takes_typing(*c) && keeps_letters(*c) && ui::input::tab_reaches(*c)) return c->SetFocus();
    return false;
}

}  // namespace velmora
