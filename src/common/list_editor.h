#pragma once
// Opening the auxiliary-list editor for the list of the active field.

namespace velmora {

// Shows the editor frm_reg_Pagalbines, modeless, for the list in mPogrupis,
// after disabling the window that owns that list: the documentation plan for
// lists 9, 22 and 23, the register list for 12 and 13, the contract editor for
// 30 to 39. The registration window, which opens every other list, stays
// enabled. The editor is shown for the window that owns the list (the
// registration window for its own), which keeps it in front; it enables a
// disabled owner again when it closes.
void Pagalbiniu_formos_atidarymas();

}  // namespace velmora
