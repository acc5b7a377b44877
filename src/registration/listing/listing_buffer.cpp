// The listing buffer's own questions, which the load, the pages, the sort and
// the record shown all ask: the buffer row of a record ID (and of the list's
// selected item), the rows and pages it holds, a cell written, the display
// order set.

#include <algorithm>
#include <string>
#include <utility>

#include "common/page_count.h"
#include "data/procedure_call.h"
#include "platform/com/variant.h"
#include "registration/registration_window.h"

namespace velmora {

std::int32_t registration::Listing_values::Puslapiu_skaicius(std::int32_t Eiluciu_l) {
    return whole_pages(Eiluciu_l, kPuslapio_dydis);
}

std::int32_t registration::Listing_values::listed_rows() const {
    return std::clamp<std::int32_t>(Eiluciu_kiekis_l, 0,
                                    static_cast<std::int32_t>(Saraso_eilutes.size()) - 1);
}

void registration::Listing_values::set_cell_text(std::int32_t row, int column, const std::string& text) {
    Saraso_eilute& cells = Saraso_eilutes.at(static_cast<std::size_t>(row));
    const Variant& now = std::as_const(cells).at(static_cast<std::size_t>(column));
    if (now.type() == Variant::Type::String && now.string_ref() == text) return;
    cells.cell(static_cast<std::size_t>(column)) = Variant(text);
}

std::int32_t registration::Listing_values::Buferio_eilute(std::int32_t Iraso_ID_l) {
    const auto id_at = [&](std::int32_t row) { return value_to_long(Saraso_eilutes[row][1]); };
    const auto rebuild_row_index = [&](std::int32_t last) {
        Eiluciu_rodykle.clear();
        Eiluciu_rodykle.reserve(static_cast<std::size_t>(std::max(last, 0)));
        for (std::int32_t row = 1; row <= last; ++row) Eiluciu_rodykle.emplace_back(id_at(row), row);
        std::sort(Eiluciu_rodykle.begin(), Eiluciu_rodykle.end());
    };
    const auto last =
        std::min<std::int32_t>(Eiluciu_kiekis_l, static_cast<std::int32_t>(Saraso_eilutes.size()) - 1);
    const auto find = [&]() -> std::int32_t {
        const auto at = std::lower_bound(Eiluciu_rodykle.begin(), Eiluciu_rodykle.end(),
                                         std::pair<std::int32_t, std::int32_t>{Iraso_ID_l, 0});
        return at != Eiluciu_rodykle.end() && at->first == Iraso_ID_l ? at->second : 0;
    };
    // The index covers rows 1 to its size, one entry each. Rows are only
    // added at the end (a saved record, a load going on): they join it as
    // they are, so a save costs the new rows, not the year.
    const auto covered = static_cast<std::int32_t>(Eiluciu_rodykle.size());
    if (covered > last) {
        rebuild_row_index(last);
    } else if (covered < last) {
        const auto tail = Eiluciu_rodykle.size();
        for (std::int32_t row = covered + 1; row <= last; ++row)
            Eiluciu_rodykle.emplace_back(id_at(row), row);
        const auto middle = Eiluciu_rodykle.begin() + static_cast<std::ptrdiff_t>(tail);
        std::sort(middle, Eiluciu_rodykle.end());
        // A new record's ID is the highest: then the merge has nothing to move.
        if (tail > 0 && *middle < Eiluciu_rodykle[tail - 1])
            std::inplace_merge(Eiluciu_rodykle.begin(), middle, Eiluciu_rodykle.end());
    }
    const std::int32_t found = find();
    if (found && id_at(found) == Iraso_ID_l) return found;
    // A row changed its ID under the index: a miss is checked against the
    // rows themselves (no sort), and a row found there makes the index anew.
    // Sorted by ID and row, the first row wins.
    bool held = false;
    for (std::int32_t row = 1; row <= last && !held; ++row) held = id_at(row) == Iraso_ID_l;
    if (!found && !held) return 0;
    rebuild_row_index(last);
    return find();
}

// Without a selected item nothing is selected: 0, never row 1.
std::int32_t frm_reg_Registras::Pasirinkto_iraso_eilute() {
    const ui::ListItem* item = lv_Sarasas.SelectedItem();
    if (!item || Rakto_stulpelis_l < 1) return 0;
    double id = 0;
    if (!parse_number(item->SubItems(Rakto_stulpelis_l - 1), id)) return 0;
    return listing_values.Buferio_eilute(round_to_long(id));
}

std::int32_t frm_reg_Registras::Pasirinkto_iraso_indeksas() {
    const ui::ListItem* item = lv_Sarasas.SelectedItem();
    return item && Pasirinkto_iraso_eilute() > 0 ? item->Index() : 0;
}

// Written over the order's own blocks: a save in a large year moves one ID,
// never copies the year's order.
bool registration::Listing_values::move_in_display_order(std::size_t from, std::size_t to,
                                                         const memory::BlockSequence<std::int32_t>& ids) {
    const std::size_t count = ids.size();
    const auto at = [this](std::size_t p) { return Eiliu_tvarka[p + 1]; };
    // A record added comes from the position past the old order, still empty.
    const bool added = from + 1 == count && Eiliu_tvarka.size() > count && at(from) == 0;
    const std::size_t before = added ? count - 1 : count;
    // Where it did not stand for the order before the move, it is set whole.
    const bool stood = to < count && from < count && Eiliu_tvarka.size() > before + 1 &&
                       (added || at(from) == ids[to]) && at(before) == 0;
    if (stood) {
        if (!added) Eiliu_tvarka.erase(from + 1);
        Eiliu_tvarka.insert(to + 1, ids[to]);
        pad_display_order(count);
        if (at(0) == ids.front() && at(count - 1) == ids.back()) return true;
    }
    set_display_order(ids);
    return false;
}

void registration::Listing_values::set_display_order(const memory::BlockSequence<std::int32_t>& ids) {
    Eiliu_tvarka.assign(1, 0);
    ids.for_each_block([this](const std::int32_t* p, std::size_t n) { Eiliu_tvarka.append(p, n); });
    pad_display_order(ids.size());
}

void registration::Listing_values::set_display_order(const std::vector<std::int32_t>& ids) {
    Eiliu_tvarka.assign(1, 0);
    Eiliu_tvarka.append(ids.data(), ids.size());
    pad_display_order(ids.size());
}

// Past the order's `count` IDs, zeros up to a position past the listing's rows.
void registration::Listing_values::pad_display_order(std::size_t count) {
    Eiliu_tvarka.resize(std::max(static_cast<std::size_t>(std::max(Eiluciu_kiekis_l, 0)) + 2, count + 1), 0);
}

}  // namespace velmora
