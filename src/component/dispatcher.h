#pragma once
// The window dispatcher of the start-up.

namespace velmora {

// Raises the company's popularity in list 21, then opens window mIndeksas
// modeless and marks it in mAtidarytos_formos: 0 the documentation plan, 1 the
// registration window, 2 the register list (with "Darbas su metais"
// unticked), 4 the contract editor; 3 and other numbers open nothing. A
// window of this number that the build does not hold is reported in the log
// and nothing opens.
void Formos_paleidimas();

}  // namespace velmora
