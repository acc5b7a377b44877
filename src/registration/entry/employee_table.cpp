// What the side list and the employee combos ask of the employee table the
// entry values hold: a former employee's name, each employee's group flag.

#include <map>
#include <string>

#include "data/text_helpers.h"
#include "registration/values/entry_values.h"
#include "registration/window_helpers.h"

namespace velmora {

std::string registration::Entry_values::Buvusio_darbuotojo_vardas(std::int32_t Darbuotojo_ID_l) const {
    for (const Asmuo& former : Buve_darbuotojai)
        if (Darbuotojo_ID_l > 0 && leading_number(former.ID) == Darbuotojo_ID_l) return former.Vardas;
    return "";
}

std::map<std::int32_t, std::int32_t> registration::Entry_values::Darbuotoju_grupiu_zymes() const {
    std::map<std::int32_t, std::int32_t> zymes;
    for (const auto& row : Darbuotoju_duomenys)
        zymes.emplace(whole_number_of(row[0]), whole_number_of(row[5]));
    return zymes;
}

}  // namespace velmora
