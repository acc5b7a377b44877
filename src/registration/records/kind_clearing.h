#pragma once
// The clearing of a register kind's own entry controls for a new record, an
// empty listing or a search mask: each kind's table of steps, run on the
// display view. The window's clearing (clearing.cpp) does the number, the
// files and the rest every kind shares.

#include <cstdint>

#include "registration/records/display_view.h"

namespace velmora::registration {

void Rusies_isvalymas(Display_view& w, std::int32_t kind);

}  // namespace velmora::registration
