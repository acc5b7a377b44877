#pragma once
// Walking a window's controls while window events may run in between, as the
// translation and the colour scheme do (they yield once per control).

#include <functional>

namespace velmora {

namespace ui {
class Form;
class Control;
}  // namespace ui

// Runs `step` for every control of the window, at any depth, in the order of
// its control collection, first yielding once to pending window events. Stops
// when the window unloads or goes away meanwhile; a control removed meanwhile
// is passed over. A step that fails is skipped and the walk goes on.
void for_each_control(ui::Form& window, const std::function<void(ui::Control&)>& step);

}  // namespace velmora
