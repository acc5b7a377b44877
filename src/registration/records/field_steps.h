#pragma once
// The field-check steps of single register kinds that are more than a rule of
// the step tables (check_steps.h): each copies one group of entry controls.
// `refused` is the refusal rules' refusal when it is this step's (refusals.h):
// the step shows it and answers false.

#include "registration/records/field_check_view.h"
#include "registration/records/refusals.h"

namespace velmora::registration {

// Kind 4: somebody goes on vacation (98); every vacationer's dates.
bool Atostogaujantys_nurodyti(Field_check_view& w, const Refusal* refused);
bool Atostogu_datos(Field_check_view& w);
// Kind 7: the resolution unless "Nėra"; the responsible persons.
bool Rezoliucija(Field_check_view& w);
bool Atsakingi_asmenys(Field_check_view& w);
// Kind 8: the recipient; the employees named in the notes.
bool Gavejas(Field_check_view& w, const Refusal* refused);
bool Pastabu_darbuotojai(Field_check_view& w);
// Kind 10: the holders, their free names, and the list extension unticked.
bool Igaliotieji(Field_check_view& w, const Refusal* refused);
// Kind 32: the valid-until text, a date only while "Data" is ticked.
bool Galiojimas(Field_check_view& w, const Refusal* refused);
// Kind 39: the record number (free text or numbered) and its flag.
bool Paskolos_numeris(Field_check_view& w, const Refusal* refused);
bool Laisvos_formos_pozymis(Field_check_view& w);
// Kind 40: the first day of the incapacity (30); its last, not before the
// first; the substitute (176).
bool Nedarbingumo_pradzia(Field_check_view& w, const Refusal* refused);
bool Nedarbingumo_pabaiga(Field_check_view& w, const Refusal* refused);
bool Pavaduojantis(Field_check_view& w, const Refusal* refused);

}  // namespace velmora::registration
