// The buffer rows a record is worked in: the working row's cells, the buffer
// grown to reach them, and the listed row of the record the window works on.

#include <algorithm>

#include "data/registration_values.h"
#include "registration/registration_window.h"
#include "registration/values/listing_values.h"

namespace velmora {

Variant& registration::Listing_values::Darbines_eilutes_langelis(int Stulpelis_l) {
    const auto row = static_cast<std::size_t>(std::max(Darbine_eilute_l, 0));
    if (Saraso_eilutes.size() <= row) Saraso_eilutes.resize(row + 1);
    return Saraso_eilutes[row].cell(static_cast<std::size_t>(Stulpelis_l));
}

// The first buffer row whose record ID is mRegistro_ID; 0 when none.
std::int32_t frm_reg_Registras::Eilute_pagal_ID() {
    const std::int32_t id = registration_values().mRegistro_ID;
    // Through the buffer's index by ID: a saved record's row is found without
    // a walk over the year.
    return id > 0 ? listing_values.Buferio_eilute(id) : 0;
}

}  // namespace velmora
