// The sorting of the listing: a click on a column header orders every row of
// the listing buffer (not only the page on view) by that column, ascending,
// descending or in the register's natural order in turn; every page change
// shows its page in the order last built.

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/combo_list_helpers.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/text/collation.h"
#include "platform/text/text.h"
#include "registration/entry/kept_selection.h"
#include "registration/entry/person_names.h"
#include "registration/kind_numbers.h"
#include "registration/listing/sort_keys.h"
#include "registration/registration_window.h"
#include "registration/values/number_text.h"
#include "registration/values/sort_key_block.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

using registration::Control_key;
using registration::SortKey;
using registration::SortKeySpec;

// The list column of the natural order (the sort number).
std::int32_t natural_column(const frm_reg_Registras& w) {
    return w.Rakto_stulpelis_l + 1;
}

bool has_key(std::int32_t kind, std::int32_t column) {
    return registration::sort_key_of(kind, column).key != SortKey::None;
}

// The row's number is free-form text: its flag column read as a number is not 0.
int free_form_column(std::int32_t kind) {
    switch (kind) {
        case registration::kGaunami_dokumentai:
        case registration::kAutomobiliu_naudojimas:
            return 13;
        case registration::kSiunciami_dokumentai:
        case registration::kTiekimo_sutartys:
            return 12;
        case registration::kDarbo_sutartys:
            return 9;
        default:
            return 0;
    }
}

std::string case_index(const std::string& number) {
    const auto parts = text::split(number, "-");
    if (parts.size() < 3) return "";
    std::string index = parts[2];
    if (!index.empty() && index.back() == '.') index.pop_back();
    return index;
}

using registration::KeptSelection;

// The main number and sub-number of a listed number text ("1-012/3").
std::pair<double, double> number_of(const std::string& number) {
    const std::size_t dash = number.find('-');
    const std::string_view tail = std::string_view(number).substr(dash == std::string::npos ? 0 : dash + 1);
    const std::size_t slash = tail.find('/');
    return {leading_number(tail),
            slash == std::string_view::npos ? 0 : leading_number(tail.substr(slash + 1))};
}

bool looks_up_names(const SortKeySpec& spec) {
    return spec.key == SortKey::Names || spec.key == SortKey::NamesElseCell || spec.key == SortKey::Recipient;
}

// A text that is the number 0 as a whole ("0", " 0.0"), not one that only
// begins with none ("S-15").
bool is_number_zero(const std::string& value) {
    double number = 0;
    return parse_number(text::trim(value), number) && number == 0;
}

// Where `row` stands in the order (its size if nowhere), looked for first
// among the `count` positions from `near`.
std::size_t position_of(const memory::BlockSequence<std::uint32_t>& rows, std::uint32_t row, std::size_t near,
                        std::size_t count) {
    const auto first = rows.begin() + static_cast<std::ptrdiff_t>(std::min(near, rows.size()));
    const auto last = rows.begin() + static_cast<std::ptrdiff_t>(std::min(near + count, rows.size()));
    auto found = std::find(first, last, row);
    if (found == last) found = std::find(rows.begin(), rows.end(), row);
    return static_cast<std::size_t>(found - rows.begin());
}

}  // namespace

// One step of the sort cycle on list column Stulpelis_l.
void frm_reg_Registras::Saraso_rusiavimas(std::int32_t Stulpelis_l, bool Tesiamas_ciklas_tf) {
    auto& r = registration_values();
    const std::int32_t kind = module_values().mRegistro_tipas;
    if (!Tesiamas_ciklas_tf) r.mRusiavimas = record_values.Naujas_irasas_tf && !Tiekimo_registras_tf ? 1 : 0;
    if (Stulpelis_l > Rakto_stulpelis_l) return;

    std::int32_t stulpelis = Stulpelis_l;
    if (r.mRusiavimas != 0 && r.mRusiavimas != 1)
        stulpelis = natural_column(*this);
    else if (Stulpelis_l == (Stulpeliai_sukeisti_tf ? 1 : 2))
        stulpelis = natural_column(*this);
    if (!has_key(kind, stulpelis)) return;

    run_step("Saraso_rusiavimas: direction", [&] {
        if (r.mRusiavimas == 0) {
            lv_Sarasas_rusiavimui.SortOrder(ui::lvwAscending);
        } else {
            if (r.mRusiavimas != 1) r.mRusiavimas = -1;
            lv_Sarasas_rusiavimui.SortOrder(ui::lvwDescending);
        }
    });
    listing_values.Rusiuotas_stulpelis_l = stulpelis;
    if (Rusiavimo_tvarka(stulpelis, false)) r.mRusiavimas = r.mRusiavimas == 1 ? 0 : r.mRusiavimas + 1;
}

// A column the current kind has no key for (one remembered from another
// register) falls back to the kind's default, so that the pages still move.
// A page change in the order last built, over a buffer and names unchanged
// since, takes that order again: the keys would come out the same.
bool frm_reg_Registras::Rusiavimo_tvarka(std::int32_t Stulpelis_l, bool Be_progreso_tf) {
    const std::int32_t kind = module_values().mRegistro_tipas;
    if (Stulpelis_l != 0 && !has_key(kind, Stulpelis_l)) {
        Stulpelis_l = 0;
        listing_values.Rusiuotas_stulpelis_l = 0;
    }
    if (Stulpelis_l == 0) {
        Stulpelis_l = registration::default_sort_column(kind);
        run_step("Rusiavimo_tvarka: direction", [&] { lv_Sarasas_rusiavimui.SortOrder(ui::lvwDescending); });
    }
    registration::OrderBasis basis = order_basis(Stulpelis_l);
    if (listing_values.built_order && listing_values.built_order->basis == basis &&
        (!listing_values.built_order->listed ||
         static_cast<std::size_t>(lv_Sarasas_rusiavimui.ListItems().Count()) ==
             listing_values.built_order->ids.size())) {
        run_step("Rusiavimo_tvarka: order",
                 [&] { listing_values.set_display_order(listing_values.built_order->ids); });
        Saraso_puslapio_rodymas(Be_progreso_tf);
        return true;
    }
    if (!Rusiavimo_raktai(Stulpelis_l)) return false;

    // Our own stable sort of the keys in the Lithuanian alphabet: rows with
    // equal keys keep their buffer order in both directions. Rows that stand
    // in order already are not sorted again.
    run_step("Rusiavimo_tvarka: sort", [&] {
        auto& items = lv_Sarasas_rusiavimui.ListItems();
        const bool descending = lv_Sarasas_rusiavimui.SortOrder() == ui::lvwDescending;
        const auto rows = static_cast<std::uint32_t>(items.Count());
        std::vector<std::uint32_t> order(rows);
        std::iota(order.begin(), order.end(), 0);
        if (listing_values.sort_keys.size() == rows && !listing_values.sort_keys.in_order(descending)) {
            order = listing_values.sort_keys.order(descending);
            items.reorder(order);
        }
        listing_values.sort_keys = {};
        // Item i was made from buffer row i + 1: its ID is that row's. The
        // IDs are read in buffer order, one pass through the rows as they lie
        // in memory, then put in the new order: read in that order, each was
        // a jump to another row's block (a fifth of a click in a large year).
        std::vector<std::int32_t> buffer_ids(rows);
        for (std::uint32_t i = 0; i < rows; ++i)
            buffer_ids[i] = value_to_long(listing_values.Saraso_eilutes[i + 1][1]);
        std::vector<std::int32_t> ids;
        ids.reserve(rows);
        for (std::uint32_t& i : order) ids.push_back(buffer_ids[i++]);
        listing_values.set_display_order(ids);
        // Kept only when building the keys left the buffer as it found it.
        if (Saraso_eilute::changes() == basis.row_changes)
            listing_values.built_order = registration::BuiltOrder{
                std::move(basis), {ids.begin(), ids.end()}, {order.begin(), order.end()}, true};
    });
    Saraso_puslapio_rodymas(Be_progreso_tf);
    return true;
}

// A load whose rows stand in the order a page change would build (the
// default column, descending: the year's order) keeps that order, so that
// the first page change does not key and sort the whole year again.
void frm_reg_Registras::keep_load_order(const std::vector<std::int32_t>* added) {
    listing_values.built_order.reset();  // an order of the rows listed before
    const std::int32_t kind = module_values().mRegistro_tipas;
    const std::int32_t column = registration::default_sort_column(kind);
    if (Tiekimo_registras_tf || !has_key(kind, column)) return;
    // A column clicked before orders the rows by itself as the load ends
    // (end_load), which drops the load's order unused: the whole year keyed
    // for it would be work thrown away at every listing and import so ordered.
    const std::int32_t clicked = listing_values.Rusiuotas_stulpelis_l;
    if (clicked != 0 && has_key(kind, clicked) &&
        (clicked != column || lv_Sarasas_rusiavimui.SortOrder() != ui::lvwDescending))
        return;
    registration::OrderBasis basis = order_basis(column);
    basis.descending = true;
    const std::int32_t rows = listing_values.listed_rows();
    // The rows keyed, in runs: the whole buffer, or each run of added rows
    // with the rows on either side (the rest stood in order, each beside the same row).
    std::vector<std::pair<std::int32_t, std::int32_t>> runs;
    if (!added || basis.names) {
        runs.emplace_back(1, rows);
    } else {
        for (const std::int32_t row : *added) {
            if (!runs.empty() && row <= runs.back().second) {
                runs.back().second = std::min(rows, row + 1);
                continue;
            }
            runs.emplace_back(std::max(1, row - 1), std::min(rows, row + 1));
        }
    }
    bool in_order = false;
    run_step("keep_load_order", [&] {
        std::optional<KeptSelection> kept;
        if (basis.names) kept.emplace(entry_values);
        ui::ComboBox* names = key_names_combo(column);
        registration::SortKeyBlock keys;
        for (const auto& [first, last] : runs) {
            keys.clear(static_cast<std::size_t>(std::max(last - first + 1, 0)));
            for (std::int32_t r = first; r <= last; ++r) keys.add(Rusiavimo_raktas(column, r, names));
            if (!keys.in_order(true)) return;
        }
        in_order = true;
    });
    if (!in_order || Saraso_eilute::changes() != basis.row_changes) return;
    std::vector<std::int32_t> ids;
    ids.reserve(static_cast<std::size_t>(rows));
    for (std::int32_t r = 1; r <= rows; ++r)
        ids.push_back(value_to_long(listing_values.Saraso_eilutes[r][1]));
    std::vector<std::uint32_t> in_buffer(static_cast<std::size_t>(rows));
    std::iota(in_buffer.begin(), in_buffer.end(), 1U);
    listing_values.built_order = registration::BuiltOrder{
        std::move(basis), {ids.begin(), ids.end()}, {in_buffer.begin(), in_buffer.end()}, false};
}

registration::OrderBasis frm_reg_Registras::order_basis(std::int32_t Stulpelis_l) {
    registration::OrderBasis basis;
    basis.kind = module_values().mRegistro_tipas;
    basis.column = Stulpelis_l;
    basis.descending = lv_Sarasas_rusiavimui.SortOrder() == ui::lvwDescending;
    basis.rows = listing_values.Eiluciu_kiekis_l;
    basis.listed = listing_values.listed_rows();
    basis.row_changes = Saraso_eilute::changes();
    basis.names = key_names_combo(Stulpelis_l);
    basis.name_items = registration::items_of(basis.names);
    return basis;
}

// The sorting list is filled in buffer order; the order of rows with equal
// keys is decided by the sort above, not by where the items were put.
bool frm_reg_Registras::Rusiavimo_raktai(std::int32_t Stulpelis_l) {
    const std::int32_t kind = module_values().mRegistro_tipas;
    if (!has_key(kind, Stulpelis_l)) return false;
    listing_values.built_order.reset();  // the sorting list no longer stands in that order
    const std::int32_t rows = listing_values.listed_rows();
    listing_values.Eiliu_tvarka.assign(
        static_cast<std::size_t>(std::max(listing_values.Eiluciu_kiekis_l, 0)) + 2, 0);
    const SortKeySpec spec = registration::sort_key_of(kind, Stulpelis_l);
    std::optional<KeptSelection> kept;
    if (looks_up_names(spec)) kept.emplace(entry_values);
    run_step("Rusiavimo_raktai", [&] {
        listing_values.sort_keys.clear(static_cast<std::size_t>(rows));
        // The combo is looked up once for the column, not once per row, and
        // each distinct person list once, not once per row that holds it.
        ui::ComboBox* names = key_names_combo(Stulpelis_l);
        std::unordered_map<std::string, std::string> looked_up;
        std::optional<registration::Person_names> people;
        if (names) people.emplace(entry_values, *names);
        std::string made;
        // The key of row r as a view: a cell's own text is not copied.
        const auto key_of = [&](std::int32_t r) -> std::string_view {
            if (spec.key == SortKey::Cell) {
                const auto text = listing_values.Saraso_eilutes[static_cast<std::size_t>(r)].text_of(
                    static_cast<std::size_t>(spec.cell));
                if (text) return *text;
            }
            if (spec.key != SortKey::Names) return made = Rusiavimo_raktas(Stulpelis_l, r, names);
            // A plain list is named person by person; any other as the window reads it.
            const auto list = listing_values.Saraso_eilutes[static_cast<std::size_t>(r)].text_of(
                static_cast<std::size_t>(spec.cell));
            if (people && list)
                if (std::optional<std::string> plain = people->of(*list)) return made = std::move(*plain);
            auto [at, fresh] = looked_up.try_emplace(names_lookup_inputs(spec, r));
            if (fresh) at->second = Rusiavimo_raktas(Stulpelis_l, r, names);
            return at->second;
        };
        for (std::int32_t r = 1; r <= rows; ++r) {
            std::string_view key;
            run_step("Rusiavimo_raktai: row", [&] { key = key_of(r); });
            listing_values.sort_keys.add(key);
        }
        // The sorting list's items are made from the rows only when someone
        // reads them: a click does not copy every key of the year into them.
        std::vector<std::uint32_t> in_buffer(static_cast<std::size_t>(rows));
        std::iota(in_buffer.begin(), in_buffer.end(), 1U);
        lv_Sarasas_rusiavimui.ListItems().defer(
            {in_buffer.begin(), in_buffer.end()}, [this, Stulpelis_l](std::uint32_t r) {
                return sorting_item(Stulpelis_l, static_cast<std::int32_t>(r));
            });
    });
    return true;
}

// The sorting list's item of buffer row r: its record ID and its key, made
// from the row as it reads when the item is read.
ui::ListItem::Data frm_reg_Registras::sorting_item(std::int32_t Stulpelis_l, std::int32_t r) {
    ui::ListItem::Data item;
    if (r < 1 || static_cast<std::size_t>(r) >= listing_values.Saraso_eilutes.size()) return item;
    item.text = value_to_text(listing_values.Saraso_eilutes[static_cast<std::size_t>(r)][1]);
    const SortKeySpec spec = registration::sort_key_of(module_values().mRegistro_tipas, Stulpelis_l);
    std::optional<KeptSelection> kept;
    if (looks_up_names(spec)) kept.emplace(entry_values);
    std::string key;
    run_step("Rusiavimo_raktai: row", [&] { key = Rusiavimo_raktas(Stulpelis_l, r); });
    if (lv_Sarasas_rusiavimui.ColumnHeaders().Count() > 1) item.sub_items.push_back(std::move(key));
    return item;
}

// Everything a names key of row r is looked up from: the ID list, the free
// names and the row's default name.
std::string frm_reg_Registras::names_lookup_inputs(const registration::SortKeySpec& spec, std::int32_t r) {
    const Saraso_eilute& row = listing_values.Saraso_eilutes[static_cast<std::size_t>(r)];
    std::string inputs = value_to_text(row[static_cast<std::size_t>(spec.cell)]);
    inputs += '\x1f';
    if (spec.other > 0) inputs += value_to_text(row[static_cast<std::size_t>(spec.other)]);
    inputs += '\x1f';
    if (spec.part >= 0) inputs += listing_values.Numatytojo_vardo_dalis(spec.part, r);
    return inputs;
}

ui::ComboBox* frm_reg_Registras::key_names_combo(std::int32_t Stulpelis_l) {
    const SortKeySpec spec = registration::sort_key_of(module_values().mRegistro_tipas, Stulpelis_l);
    const Control_key key = spec.key == SortKey::Recipient ? Control_key("b_Imone(8)") : spec.combo;
    return key ? dynamic_cast<ui::ComboBox*>(control_by_key(key)) : nullptr;
}

std::string frm_reg_Registras::Rusiavimo_raktas(std::int32_t Stulpelis_l, std::int32_t Eilute_l) {
    return Rusiavimo_raktas(Stulpelis_l, Eilute_l, key_names_combo(Stulpelis_l));
}

std::string frm_reg_Registras::Rusiavimo_raktas(std::int32_t Stulpelis_l, std::int32_t Eilute_l,
                                                ui::ComboBox* field) {
    const std::int32_t kind = module_values().mRegistro_tipas;
    const auto& row = listing_values.Saraso_eilutes.at(static_cast<std::size_t>(Eilute_l));
    const auto c = [&](int n) { return value_to_text(row.at(static_cast<std::size_t>(n))); };
    const int flag_column = free_form_column(kind);
    const bool free_form = flag_column > 0 && leading_number(c(flag_column)) != 0;
    const auto number_text = [&] {
        const std::string number = c(3);
        if (!free_form) return number;
        const std::size_t dash = number.find('-');
        return dash == std::string::npos ? number : number.substr(dash + 1);
    };
    const auto names = [&](int cell, std::int32_t part, int free_names) -> std::string {
        if (!field) return "";
        return Vardai_pagal_ID(*field, c(cell), free_names > 0 ? c(free_names) : "", false, false, part,
                               part >= 0 ? Eilute_l : 0, false);
    };

    const SortKeySpec spec = registration::sort_key_of(kind, Stulpelis_l);
    switch (spec.key) {
        case SortKey::None:
        case SortKey::Empty:
            return "";
        case SortKey::Cell:
            return c(spec.cell);
        case SortKey::NumberText:
            return number_text();
        case SortKey::SortNumber:
            return free_form ? record_values.Indekso_dalis(c(3), 1)
                             : registration::number_sort_key(registration::Tekstas_po_bruksnelio(c(3)));
        case SortKey::Position: {
            char position[16];
            std::snprintf(position, sizeof position, "%04d", static_cast<int>(Eilute_l));
            return position;
        }
        case SortKey::Names:
            return names(spec.cell, spec.part, spec.other);
        case SortKey::CaseIndex:
            return case_index(c(3));
        case SortKey::CaseReference: {
            const std::int32_t flags = leading_number(c(12));
            return flags == 2 || flags == 4 ? "" : case_index(c(3));
        }
        case SortKey::NonZeroCell:
            return is_number_zero(c(spec.cell)) ? "" : c(spec.cell);
        case SortKey::NamesElseCell:
            return c(spec.cell).empty() ? c(spec.other) : names(spec.cell, spec.part, 0);
        case SortKey::CellElseCell:
            return c(spec.cell).empty() ? c(spec.other) : c(spec.cell);
        case SortKey::Recipient: {
            // The free recipient text and the employees' ID list travel in
            // column 14 as text ":" list until the row writer splits them into
            // 19 and 18; the list holds no ":", so the last one divides them.
            std::string free_text = c(19);
            if (free_text.empty() && c(18).empty()) {
                const std::string joined = c(14);
                const std::size_t colon = joined.rfind(':');
                if (colon != std::string::npos) free_text = joined.substr(0, colon);
            }
            if (free_text.empty()) return leading_number(c(6)) == 0 ? c(4) : c(5);
            if (!field) return "";
            // The names of column 19 as the list shows them.
            return Vardai_pagal_ID(*field, free_text, "", false, false, -1, 0, false);
        }
        case SortKey::JoinedCells:
            return c(spec.cell) + ", " + c(spec.cell + 1) + ", " + c(spec.cell + 2);
    }
    return "";
}

// Whether buffer row a stands before row b in the year's own order, the
// listing's: the newest date first, then the highest number. Rows with equal
// keys stand so in a built order, as the load put them in the buffer.
bool registration::Listing_values::year_order_before(std::int32_t a, std::int32_t b) const {
    const Saraso_eilute& x = Saraso_eilutes[static_cast<std::size_t>(a)];
    const Saraso_eilute& y = Saraso_eilutes[static_cast<std::size_t>(b)];
    const std::string date_x = value_to_text(x[2]);
    const std::string date_y = value_to_text(y[2]);
    if (date_x != date_y) return date_x > date_y;
    const auto number_x = number_of(value_to_text(x[3]));
    const auto number_y = number_of(value_to_text(y[3]));
    if (number_x != number_y) return number_x > number_y;
    return a < b;
}

// The saved record's row taken out of the order on view and put back where
// that order's key puts it, found by a binary search: the year is not keyed
// and sorted again, nor read whole. Only while the order stands for every
// other row (the same kind, column and names, no other row added; a listing
// of other rows drops the order); otherwise 0. Each row the search compares
// with must still hold the record the order put there.
std::int32_t frm_reg_Registras::place_in_order(std::int32_t row) {
    if (!listing_values.built_order || row < 1 || row > listing_values.listed_rows()) return 0;
    registration::BuiltOrder& built = *listing_values.built_order;
    registration::OrderBasis now = order_basis(built.basis.column);
    if (now.kind != built.basis.kind || now.names != built.basis.names ||
        now.name_items != built.basis.name_items)
        return 0;
    // A new record's row follows the rows of the order, which holds rows up
    // to the one before: it needs no search among them.
    const auto listed_count = static_cast<std::size_t>(listing_values.listed_rows());
    const bool added = static_cast<std::size_t>(row) == listed_count && built.rows.size() + 1 == listed_count;
    // Where the row stood, the old count for one added. An edited row is
    // mostly one of the page on view, looked at before the whole order.
    const auto page_start = static_cast<std::size_t>(std::max(registration_values().mPuslapis - 1, 0)) *
                            static_cast<std::size_t>(listing_values.kPuslapio_dydis);
    const std::size_t from = added ? built.rows.size()
                                   : position_of(built.rows, static_cast<std::uint32_t>(row), page_start,
                                                 listing_values.kPuslapio_dydis);
    const bool listed = from < built.rows.size();
    if (built.rows.size() + (listed ? 0 : 1) != listed_count) return 0;
    if (listed) {
        built.ids.erase(from);
        built.rows.erase(from);
    }

    const std::int32_t column = built.basis.column;
    const bool descending = built.basis.descending;
    std::optional<KeptSelection> kept;
    if (looks_up_names(registration::sort_key_of(now.kind, column))) kept.emplace(entry_values);
    ui::ComboBox* names = key_names_combo(column);
    const std::string key = Rusiavimo_raktas(column, row, names);
    bool stale = false;
    const auto stands_before = [&](std::size_t p) {
        const std::uint32_t other = built.rows[p];
        if (other >= listing_values.Saraso_eilutes.size() ||
            value_to_long(listing_values.Saraso_eilutes[other][1]) != built.ids[p]) {
            stale = true;
            return false;
        }
        const int c = text::collate(Rusiavimo_raktas(column, static_cast<std::int32_t>(other), names), key);
        if (c != 0) return descending ? c > 0 : c < 0;
        return listing_values.year_order_before(static_cast<std::int32_t>(other), row);
    };
    // The first position whose row does not stand before the saved one.
    std::size_t position = 0;
    for (std::size_t end = built.rows.size(); position < end && !stale;) {
        const std::size_t middle = position + (end - position) / 2;
        if (stands_before(middle))
            position = middle + 1;
        else
            end = middle;
    }
    kept.reset();
    if (stale) {
        listing_values.built_order.reset();
        return 0;
    }
    built.rows.insert(position, static_cast<std::uint32_t>(row));
    built.ids.insert(position,
                     value_to_long(listing_values.Saraso_eilutes[static_cast<std::size_t>(row)][1]));

    now.descending = descending;
    built.basis = std::move(now);
    // The sorting list and the display order move the one row too: copied
    // whole, a year's order would cost a large year's save its time. All
    // three are held in blocks, so the move shifts a block, not the year.
    auto& sorting = lv_Sarasas_rusiavimui.ListItems();
    if (built.listed && !sorting.move_deferred(from, position, static_cast<std::uint32_t>(row)))
        sorting.defer(built.rows, [this, column](std::uint32_t r) {
            return sorting_item(column, static_cast<std::int32_t>(r));
        });
    listing_values.move_in_display_order(from, position, built.ids);
    return static_cast<std::int32_t>(position) + 1;
}

std::optional<registration::BuiltOrder> frm_reg_Registras::standing_clicked_order() {
    const std::int32_t column = listing_values.Rusiuotas_stulpelis_l;
    std::optional<registration::BuiltOrder>& built = listing_values.built_order;
    if (registration_values().mFiltras || column == 0 || !built || !built->listed ||
        built->basis.column != column ||
        built->rows.size() != static_cast<std::size_t>(listing_values.listed_rows()) ||
        static_cast<std::size_t>(lv_Sarasas_rusiavimui.ListItems().Count()) != built->ids.size() ||
        !(built->basis == order_basis(column)))
        return std::nullopt;
    return std::exchange(built, std::nullopt);
}

// The whole year is not keyed and sorted again for the rows an import adds
// (n log n over a large year's keys at every import): they are keyed alone,
// ordered among themselves, and each put by a binary search among the rows
// the order held, after the one before it. Rows with equal keys stand in
// buffer order in both directions, as the stable sort leaves them.
void frm_reg_Registras::merge_into_order(registration::BuiltOrder built,
                                         const std::vector<std::int32_t>& added) {
    const std::int32_t column = built.basis.column;
    const bool descending = built.basis.descending;
    const auto total = static_cast<std::size_t>(listing_values.listed_rows());
    const std::size_t held = built.rows.size();
    if (held + added.size() != total) return;
    // Where each row the order held went: down the buffer past the added rows before it.
    std::vector<std::uint32_t> moved_to(held + 1);
    for (std::uint32_t r = 1, old = 0, next = 0; r <= total; ++r) {
        if (next < added.size() && added[next] == static_cast<std::int32_t>(r))
            ++next;
        else
            moved_to[++old] = r;
    }
    for (std::uint32_t& row : built.rows) {
        if (row < 1 || row > held) return;
        row = moved_to[row];
    }

    std::vector<std::uint32_t> rows;
    std::vector<std::int32_t> ids;
    bool merged = false;
    run_step("merge_into_order", [&] {
        std::optional<KeptSelection> kept;
        if (looks_up_names(registration::sort_key_of(built.basis.kind, column))) kept.emplace(entry_values);
        ui::ComboBox* names = key_names_combo(column);
        registration::SortKeyBlock keys;
        keys.clear(added.size());
        for (const std::int32_t r : added) keys.add(Rusiavimo_raktas(column, r, names));
        // A held row's key as the block holds keys: its collation bytes.
        std::string bytes;
        const auto key_of = [&](std::uint32_t row) -> std::string_view {
            const std::string key = Rusiavimo_raktas(column, static_cast<std::int32_t>(row), names);
            bytes.resize(text::most_collation_bytes(key.size()));
            bytes.resize(text::write_collation_bytes(key, bytes.data()));
            return bytes;
        };
        rows.reserve(total);
        ids.reserve(total);
        auto from = built.rows.begin();
        for (const std::uint32_t a : keys.order(descending)) {
            const auto row = static_cast<std::uint32_t>(added[a]);
            const std::string_view key = keys.key(a);
            const auto at = std::partition_point(from, built.rows.end(), [&](std::uint32_t other) {
                const int c = key_of(other).compare(key);
                if (c != 0) return descending ? c > 0 : c < 0;
                return other < row;
            });
            rows.insert(rows.end(), from, at);
            ids.insert(ids.end(), built.ids.begin() + (from - built.rows.begin()),
                       built.ids.begin() + (at - built.rows.begin()));
            rows.push_back(row);
            ids.push_back(value_to_long(listing_values.Saraso_eilutes[row][1]));
            from = at;
        }
        rows.insert(rows.end(), from, built.rows.end());
        ids.insert(ids.end(), built.ids.begin() + (from - built.rows.begin()), built.ids.end());
        merged = true;
    });
    registration::OrderBasis now = order_basis(column);
    if (!merged || now.kind != built.basis.kind || now.names != built.basis.names ||
        now.name_items != built.basis.name_items || now.descending != descending)
        return;
    built.rows.assign(rows.begin(), rows.end());
    built.ids.assign(ids.begin(), ids.end());
    built.basis = std::move(now);
    lv_Sarasas_rusiavimui.ListItems().defer(built.rows, [this, column](std::uint32_t r) {
        return sorting_item(column, static_cast<std::int32_t>(r));
    });
    listing_values.built_order = std::move(built);
}

// After a save: the record in its place in the order on view, its page shown
// with its item selected. For an edited record still on the page on view that
// is the same page; one the edit moved off it is followed to its own page, so
// that the record chosen stays the one saved, never the neighbour that took
// its place. False when the order could not take the row (the caller lists it
// as before).
bool frm_reg_Registras::show_saved_in_order(std::int32_t row) {
    const std::int32_t position = place_in_order(row);
    if (position <= 0) return false;
    auto& r = registration_values();
    r.mPuslapis = (position - 1) / listing_values.kPuslapio_dydis + 1;
    Puslapiu_skaiciaus_atnaujinimas();
    run_step("show_saved_in_order: page", [&] { t_Lapo_numeris.Text(std::to_string(r.mPuslapis)); });
    // The page's items in the order's sequence: in new mode the row writer
    // would put each at the top.
    run_step("show_saved_in_order: lv_Sarasas", [&] { lv_Sarasas.ListItems().Clear(); });
    const std::int32_t start = (r.mPuslapis - 1) * listing_values.kPuslapio_dydis + 1;
    const std::int32_t last =
        std::min(listing_values.Eiluciu_kiekis_l, start + listing_values.kPuslapio_dydis - 1);
    {
        const registration::Rows_in_sequence in_sequence(record_values);
        for (std::int32_t p = start; p <= last; ++p) {
            const std::int32_t shown =
                listing_values.Buferio_eilute(listing_values.Eiliu_tvarka[static_cast<std::size_t>(p)]);
            if (shown > 0) Eilutes_irasymas(shown, false);
        }
    }
    if (position >= start && position <= last)
        run_step("show_saved_in_order: select",
                 [&] { Eilutes_parinkimas(lv_Sarasas, position - start + 1); });
    return true;
}

}  // namespace velmora
