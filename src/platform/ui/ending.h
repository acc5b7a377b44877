#pragma once
// Whether the program was asked to end (a signal to its host): a step in
// progress stops as its Cancel button would stop it, typing stops, a
// statement waiting for a database server is cancelled, and the windows then
// close as a person's close would. The host sets the check;
// without one nothing ends early.

#include <functional>

namespace velmora::ui {

void set_ending_check(std::function<bool()> check);
bool ending_requested();

}  // namespace velmora::ui
