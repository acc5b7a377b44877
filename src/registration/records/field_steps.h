#pragma once
// The field-check steps of single register kinds that are more than a rule of
// the step tables (field_validation.cpp): each checks and copies one group of
// entry controls and answers false after its error box.

#include "registration/registration_window.h"

namespace velmora::registration {

// Kind 4: somebody goes on vacation (98); every vacationer's dates.
bool Atostogaujantys_nurodyti(frm_reg_Registras& w);
bool Atostogu_datos(frm_reg_Registras& w);
// Kind 7: the resolution unless "Nėra"; the responsible persons.
bool Rezoliucija(frm_reg_Registras& w);
bool Atsakingi_asmenys(frm_reg_Registras& w);
// Kind 8: the recipient; the employees named in the notes.
bool Gavejas(frm_reg_Registras& w);
bool Pastabu_darbuotojai(frm_reg_Registras& w);
// Kind 10: the holders, their free names, and the list extension unticked.
bool Igaliotieji(frm_reg_Registras& w);
// Kind 32: the valid-until text, a date only while "Data" is ticked.
bool Galiojimas(frm_reg_Registras& w);
// Kind 39: the record number (free text or numbered) and its flag.
bool Paskolos_numeris(frm_reg_Registras& w);
bool Laisvos_formos_pozymis(frm_reg_Registras& w);
// Kind 40: the first day of the incapacity (30); its last, not before the
// first; the substitute (176).
bool Nedarbingumo_pradzia(frm_reg_Registras& w);
bool Nedarbingumo_pabaiga(frm_reg_Registras& w);
bool Pavaduojantis(frm_reg_Registras& w);

}  // namespace velmora::registration
