#pragma once
// Module values of the employment-contract editor, one set per thread: the
// flags that tell the editor's state. The contract's fields themselves
// (mDS_laukai) live with the registration values, which seed and read them.
// Like those, they stand below the windows: the registration window hands a
// contract over through them. Tests reset them in their fixture.

#include <cstdint>

namespace velmora {

struct ContractValues {
    // The contract is being edited.
    bool mDS_redaguojama = false;
    // The contract was deleted; only a save clears it.
    bool mDS_istrinta = false;
    // The editor comes back from the auxiliary-list editor: its Activate keeps
    // what is on the screen.
    bool mDS_grizimas = false;
    // The contract's employee has no employee record, or his shown data differ
    // from it.
    bool mDS_be_darbuotojo = false;
    // The contract was saved during this opening of the editor.
    bool mDS_issaugota = false;
    // The register entry the contract belongs to, handed over by the
    // registration window: the shown record, or a new record's reservation.
    std::int32_t mDS_irasas = 0;
    // That entry is a new record not written yet: the clerk's own save writes
    // it, so closing the editor writes no row.
    bool mDS_naujas_irasas = false;
    // The registration window's contract button opened the editor: its shown
    // register-60 row stands behind the contract. Opened by the start-up, the
    // editor has no row of whatever register that window shows.
    bool mDS_is_registracijos = false;
};

ContractValues& contract_values();
void reset_contract_values();

}  // namespace velmora
