/*
 * Copies a combo box's items as (text, item data) pairs, so a stored OrderBasis can be compared
 * with a fresh copy.
 */
#include "registration/values/built_order.h"

#include "platform/ui/combo_box.h"

namespace velmora::registration {

std::vector<std::pair<std::string, std::int32_t>> items_of(const ui::ComboBox* combo) {
    std::vector<std::pair<std::string, std::int32_t>> items;
    // A null combo gives an empty list, so two bases without a combo compare equal on this field.
    if (!combo) return items;
    items.reserve(static_cast<std::size_t>(combo->ListCount()));
    for (int i = 0; i < combo->ListCount(); ++i) items.emplace_back(combo->List(i), combo->ItemData(i));
    return items;
}

}  // namespace velmora::registration
