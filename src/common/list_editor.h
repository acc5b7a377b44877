#pragma once
// Opening the auxiliary-list editor for the list of the active field.

#include "platform/ui/types.h"

namespace velmora {

namespace ui {
class Form;
}

// The key that opens, from a list's field, the editor of its list: the same in
// every window (the registration window's side pick list takes Enter and F4
// too), and the field's tip that says so.
inline constexpr int kRedaktoriaus_klavisas = ui::vbKeyF2;
inline constexpr const char* kRedaktoriaus_patarimas = "F2 – pagalbinio sąrašo redagavimas";
inline bool Redaktoriaus_klavisas(int KeyCode, int Shift) {
    return KeyCode == kRedaktoriaus_klavisas && Shift == 0;
}

// Shows the editor frm_reg_Pagalbines, modeless, for the list in mPogrupis,
// opened by `Iskvietejas`, whose name it keeps in mPagalbiniu_iskvietejas:
// the list goes back to that window when the editor closes. A window that
// owns the list (the documentation plan for lists 9, 22 and 23, the register
// list for 12 and 13, the contract editor for 30 to 39) waits for the editor,
// disabled; the registration window, which opens every other list and some of
// those windows' lists from its own fields, stays enabled. The editor is shown
// for the opener, which keeps it in front; it enables a disabled opener again
// when it closes. The editor shows, and saves into, the list it was opened
// for: an item typed into another list is asked about first, and kept, it
// keeps the editor on its list and its opener.
void Pagalbiniu_formos_atidarymas(ui::Form& Iskvietejas);

}  // namespace velmora
