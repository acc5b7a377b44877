#pragma once
// The contract field array mDS_laukai (registration values) filled from the
// database: the stored contract, the employee's record and the defaults of a
// new contract. Slots 10, 11, 14, 25, 34, 41 and 42 are never read from the
// contract row: they come from the registration window's register-60 entry or
// from the employee's record.

#include <cstdint>
#include <string>

#include "platform/com/variant.h"

namespace velmora {

namespace ui {
class ComboBox;
}

// A slot as the controls show it: "" when empty, a date in the short-date
// format. A slot as a whole number: the number its text begins with, 0 when none.
std::string DS_laukas_t(int Nr_l);
std::int32_t DS_laukas_l(int Nr_l);

// The contract with that ID over the seeded slots; a contract that does not
// exist gets the new-contract defaults. A failing step ends the load there.
void DS_ikelimas(std::int32_t DS_ID_l);
// The employee's record into slots 11 and 14 to 17 and mDS_be_darbuotojo
// false; no such employee: slot 10 := 0 and mDS_be_darbuotojo true.
void DS_darbuotojo_ikelimas(std::int32_t Darbuotojo_ID_l);
// The representative of slot 18 as the document prints him: slot 8 his name,
// slot 9 his position, read from his employee record; both "" for nobody.
void DS_atstovo_ikelimas();
// The employee the stored contract with that ID was made with: his ID (0
// without a record) and his name as stored; false when there is no such contract.
bool DS_sutarties_darbuotojas(std::int32_t DS_ID_l, std::int32_t& Darbuotojo_ID_l, std::string& Vardas_t);
// The defaults of a new contract; the editor's list combos are loaded (without
// showing the window) to give the first item of each list.
void DS_numatytosios_reiksmes();
// The combo's text becomes its first item's text, or the default when it has
// no items; that text is returned.
std::string Pirmoji_reiksme(ui::ComboBox& Laukelis, const std::string& Numatytasis_t);

}  // namespace velmora
