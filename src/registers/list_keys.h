#pragma once
// The keys by which a list view moves its highlight: the windows of this
// folder let them through while browsing and drop them while an item is
// typed, so that the item being edited stays the highlighted one.

#include <algorithm>
#include <iterator>

#include "platform/ui/types.h"

namespace velmora {

inline bool moves_selection(int KeyCode) {
    constexpr int keys[] = {ui::vbKeyUp,       ui::vbKeyDown, ui::vbKeyPageUp,
                            ui::vbKeyPageDown, ui::vbKeyHome, ui::vbKeyEnd};
    return std::find(std::begin(keys), std::end(keys), KeyCode) != std::end(keys);
}

}  // namespace velmora
