// The rows an import wrote, taken into the year as it was read: the import
// read only its own rows back (by their IDs) and where they stand among the
// listed ones, not the year again, so that its cost does not grow with the
// year. The buffer then holds what a fresh listing of the year holds, in its
// order, and the window shows it as a fresh listing does: the first page of
// the load's order, the pages counted anew.
//
// Taken only while nothing else can differ: the buffer holds the year as
// read (no other load, no record edited or saved since), nobody wrote to
// the store between that reading and the import's start (the row-version
// mark is the same), the listing is of the same register, company, year and
// kind, and the store's answers fit the buffer row for row. Otherwise the
// year is read again, as it always was.

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/data_values.h"
#include "data/executors.h"
#include "data/module_values.h"
#include "data/register_search.h"
#include "data/registration_values.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// Where an import's row goes: before the listed row `before` (one past the
// last for the listing's end).
struct Place {
    std::int32_t id = 0;
    std::int32_t before = 0;
};

// The store's answer of where the rows stand, checked against the buffer:
// every row the import's, each once, and the rows they go before in the
// buffer's order as the rows themselves come.
std::optional<std::vector<Place>> places_in(registration::Listing_values& listing,
                                            const std::unordered_map<std::int32_t, Saraso_eilute>& fresh) {
    const auto rows = data_values().mRinkinys;
    if (!rows) return std::nullopt;
    const std::int32_t end = listing.listed_rows() + 1;
    std::vector<Place> places;
    places.reserve(fresh.size());
    for (rows->move_first(); !rows->eof(); rows->move_next()) {
        const std::int32_t id = value_to_long(rows->field(0));
        const std::int32_t next = value_to_long(rows->field(1));
        const std::int32_t before = next == 0 ? end : listing.Buferio_eilute(next);
        if (!fresh.count(id) || before == 0 || (!places.empty() && before < places.back().before))
            return std::nullopt;
        places.push_back({id, before});
    }
    rows->close();
    if (places.size() != fresh.size()) return std::nullopt;
    return places;
}

// The buffer with the fresh rows in their places; the buffer rows they took (ascending).
std::vector<std::int32_t> merge(registration::Listing_values& listing, const std::vector<Place>& places,
                                std::unordered_map<std::int32_t, Saraso_eilute>& fresh) {
    auto& rows = listing.Saraso_eilutes;
    const std::int32_t listed = listing.listed_rows();
    const auto total = static_cast<std::size_t>(listed) + places.size();
    // The working row of a new record is dropped, as a load drops it.
    rows.resize(static_cast<std::size_t>(listed) + 1);
    if (rows.capacity() < total + 2) rows.reserve(registration::with_room(total + 2));
    rows.resize(total + 1);
    // From the end back: a row only ever moves down the buffer, and the rows
    // before the first place stay where they are.
    std::size_t to = total;
    auto from = static_cast<std::size_t>(listed);
    std::vector<std::int32_t> taken(places.size());
    for (std::size_t k = places.size(); k-- > 0;) {
        for (const auto before = static_cast<std::size_t>(places[k].before); from >= before; --from)
            rows[to--] = std::move(rows[from]);
        taken[k] = static_cast<std::int32_t>(to);
        rows[to--] = std::move(fresh.at(places[k].id));
    }
    listing.Eiluciu_kiekis_l = static_cast<std::int32_t>(total);
    // The rows moved: the ID index is made again when next asked.
    listing.Eiluciu_rodykle.clear();
    return taken;
}

}  // namespace

registration::Listed_year frm_reg_Registras::listed_year_now() const {
    return {Saraso_ID_l,
            module_values().mImones_ID,
            Pasirinkti_metai_t,
            module_values().mRegistro_tipas,
            record_values.Skaitymo_versijos_.Zyma_l,
            listing_values.Eiluciu_kiekis_l,
            listing_values.built_order.has_value() && !listing_values.built_order->listed};
}

void frm_reg_Registras::list_after_import(std::optional<registration::Imported_rows> imported) {
    listing_values.imported_rows = std::move(imported);
    try {
        b_Registras_Click();
    } catch (...) {
        listing_values.imported_rows.reset();
        throw;
    }
    listing_values.imported_rows.reset();
}

bool frm_reg_Registras::take_imported_rows(const Registro_paieskos_argumentai& a,
                                           const registration::Imported_rows& imported,
                                           const registration::Listed_year& listed) {
    auto& m = module_values();
    auto& r = registration_values();
    const registration::Listed_year now = listed_year_now();
    if (r.mFiltras || Tiekimo_registras_tf || imported.mark != listed.mark || listed.mark == 0 ||
        now.Saraso_ID_l != listed.Saraso_ID_l || now.Imones_ID_l != listed.Imones_ID_l ||
        now.Metai_t != listed.Metai_t || now.kind != listed.kind || now.mark != listed.mark ||
        now.rows != listed.rows || listing_values.listed_rows() != listed.rows || listed.rows <= 0)
        return false;

    // A column's order built over the year as read takes the rows in as they
    // come, rather than ordering the whole year again as the load ends. Asked
    // before the rows are made: making them counts as a change of rows.
    std::optional<registration::BuiltOrder> clicked = standing_clicked_order();

    // The import's rows that the year lists, made as a load makes them.
    std::unordered_map<std::int32_t, Saraso_eilute> fresh;
    std::vector<std::int32_t> ids = imported.ids;
    std::sort(ids.begin(), ids.end());
    if (!ids.empty() && Registro_eilutes(a, ids.front(), ids.back())) {
        const auto rows = data_values().mRinkinys;
        const std::string prefix = listed_number_prefix();
        const auto columns = static_cast<std::size_t>(std::max(rows->field_count(), 0));
        PackedValues::Builder cells;
        for (rows->move_first(); !rows->eof(); rows->move_next()) {
            Saraso_eilute row = row_of_result(rows->take_packed_row(), columns, prefix, cells);
            const std::int32_t id = value_to_long(row[1]);
            // Only the import's rows: another's in the range, and the year is read again.
            if (!std::binary_search(ids.begin(), ids.end(), id)) return false;
            fresh.emplace(id, std::move(row));
        }
        rows->close();
    } else if (!ids.empty() && store_failure_told()) {
        return false;  // no answer is no sign that the year lists none of them
    }
    data_values().mRinkinys.reset();
    std::optional<std::vector<Place>> places;
    if (fresh.empty()) {
        places.emplace();
    } else if (Registro_eiliu_vietos(a, ids.front(), ids.back())) {
        places = places_in(listing_values, fresh);
    }
    data_values().mRinkinys.reset();
    if (!places) return false;

    const std::vector<std::int32_t> added = merge(listing_values, *places, fresh);
    const std::int32_t total = listing_values.Eiluciu_kiekis_l;
    listing_values.Registro_rinkinys.reset();
    listing_values.Paieskos_pozymiai.assign(static_cast<std::size_t>(total) + 1, false);
    listing_values.Eiliu_tvarka.assign(1, 0);
    for (std::int32_t i = 1; i <= total; ++i)
        listing_values.Eiliu_tvarka.push_back(
            value_to_long(listing_values.Saraso_eilutes[static_cast<std::size_t>(i)][1]));

    // The pages and the first page, as a load sets them.
    r.mPuslapiu_kiekis = listing_values.Puslapiu_skaicius(total);
    Puslapiavimo_paruosimas(r.mPuslapiu_kiekis > 1);
    r.mRegistro_ID = -1;
    run_step("Irasu_ikelimas: lv_Sarasas", [&] { lv_Sarasas.ListItems().Clear(); });
    if (m.mRegistro_tipas == registration::kAtostogu_isakymai) Atostogu_lenteles_paruosimas();
    const int progress_max = load_progress(total);
    for (std::int32_t i = 1; i <= std::min(total, listing_values.kPuslapio_dydis); ++i)
        list_loaded_row(i, progress_max);
    keep_load_order(listed.in_order ? &added : nullptr);
    if (clicked) merge_into_order(std::move(*clicked), added);
    end_load(total);
    data_values().mRinkinys.reset();
    Komandu_busenos();
    listing_values.listed_year = listed_year_now();
    return true;
}

}  // namespace velmora
