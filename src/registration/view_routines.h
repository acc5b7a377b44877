#pragma once
// The window's routines that several step views hold, as they hold them; the
// window binds each once (window_routines.h) for every view that calls it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/com/variant.h"
#include "platform/ui/ui.h"

namespace velmora::registration {

// Darbines_eilutes_langelis: a cell of the working row, the buffer grown to reach it.
using Working_cell = std::function<Variant&(int)>;
// set_cell_text: a text into a buffer cell that does not hold it already.
using Cell_writer = std::function<void(std::int32_t, int, const std::string&)>;
// Vardai_pagal_ID: the names of a person ID list, found in a combo's items.
using Names_of_ids = std::function<std::string(ui::ComboBox&, const std::string&, const std::string&, bool,
                                               bool, std::int32_t, std::int32_t, bool)>;

}  // namespace velmora::registration
