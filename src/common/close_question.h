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

namespace ui {
class CommandButton;
}

// Whether the close goes on. `save` answers whether the work was saved;
// `drop` discards it.
bool Uzdarymo_klausimas(const std::function<bool()>& save, const std::function<void()>& drop);

// The close box's question. The close box takes no focus, so the field being
// typed has not been left: "Taip" first gives the focus to the window's save
// button, as a click on it would, so that what leaving the field does (a date
// completed, a typed list item registered) is saved with the rest. A field
// that keeps the focus when left refused what was typed: the window stays,
// with the focus there, and nothing is saved.
bool Uzdarymo_klausimas(ui::CommandButton& Issaugoti, const std::function<bool()>& save,
                        const std::function<void()>& drop);

}  // namespace velmora
