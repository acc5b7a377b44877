#pragma once
// A person's close of a window that holds typed work asks first, as desktop
// programs do: "Išsaugoti pakeitimus?" with Taip (save, and close only when
// the save went through), Ne (drop the work and close) and Atšaukti (stay).
// A command that leaves the entry other than its cancel ("Baigti", "Naujas"
// unticked, a listed row copied over it) asks the same, and goes on as the
// close would. A close from code (the host ending, a signal, the dispatcher)
// never asks.

#include <functional>

namespace velmora {

// Whether the close goes on. `save` answers whether the work was saved;
// `drop` discards it.
bool Uzdarymo_klausimas(const std::function<bool()>& save, const std::function<void()>& drop);

}  // namespace velmora
