// The buffer rows a record is worked in: the working row's cells, the buffer
// grown to reach them.

#include <algorithm>

#include "registration/listing/listing_values.h"

namespace velmora {

Variant& registration::Listing_values::Darbines_eilutes_langelis(int Stulpelis_l) {
    const auto row = static_cast<std::size_t>(std::max(Darbine_eilute_l, 0));
    if (Saraso_eilutes.size() <= row) Saraso_eilutes.resize(row + 1);
    return Saraso_eilutes[row].cell(static_cast<std::size_t>(Stulpelis_l));
}

}  // namespace velmora
