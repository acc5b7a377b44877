#pragma once
// Where the keys go once a command has made an entry ready for typing.

#include <functional>

namespace velmora {

namespace ui {
class Form;
class Control;
}  // namespace ui

// A person types the entry right after the command that opened it ("Naujas",
// "Redaguoti", a save that goes on in new mode): the focus goes to the first
// field in tab order that the typing goes into, an editable text (not locked,
// not a combo that takes picks only) that Tab reaches now and that
// `keeps_letters` accepts (the window's fields that keep only digits, or that
// belong to something else, answer false). A command keeps no typing, and a
// blank typed on it would press it again. False when no such field is there.
// Called last, after every step that selects a list's row: selecting a row
// gives the list the focus.
bool focus_first_typed_field(ui::Form& window, const std::function<bool(const ui::Control&)>& keeps_letters);

}  // namespace velmora
