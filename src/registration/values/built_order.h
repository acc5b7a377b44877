#pragma once
// The display order last built and everything its keys were made of. A page
// change asks for the order again; while none of this moved, the keys and
// their stable sort would come out the same, so the order is taken as built
// instead of keying every buffer row once more.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/memory/block_sequence.h"

namespace velmora::ui {
class ComboBox;
}

namespace velmora::registration {

struct OrderBasis {
    std::int32_t kind = 0;
    std::int32_t column = 0;  // the key column
    bool descending = false;
    std::int32_t rows = 0;                                         // the listing's row count
    std::int32_t listed = 0;                                       // the buffer rows the keys read
    std::uint64_t row_changes = 0;                                 // Saraso_eilute::changes() before the keys
    const ui::ComboBox* names = nullptr;                           // the combo that names the column's people
    std::vector<std::pair<std::string, std::int32_t>> name_items;  // its items

    bool operator==(const OrderBasis&) const = default;
};

// The items (text, item data) of the combo, none without one.
std::vector<std::pair<std::string, std::int32_t>> items_of(const ui::ComboBox* combo);

struct BuiltOrder {
    OrderBasis basis;
    // Held in blocks: a save moves its one row within a large year's order.
    memory::BlockSequence<std::int32_t> ids;    // the record ID at each position, from position 1
    memory::BlockSequence<std::uint32_t> rows;  // the buffer row at each position
    bool listed = true;                         // the sorting list stands in this order (not so for a load's)
};

}  // namespace velmora::registration
