// The load of a result's rows into the listing buffer: each row made once
// from the result's own values, the first page written into the list as the
// rows come, the load's order kept. The rows an import wrote are listed with
// the same steps.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr int kPaskutinis_tipas = 200;  // Registru_numeriai_l's last index

}  // namespace

void frm_reg_Registras::Irasu_ikelimas() {
    auto& m = module_values();
    auto& r = registration_values();
    r.mRegistro_ID = -1;
    listing_values.built_order.reset();  // an order of the rows listed before
    run_step("Irasu_ikelimas: lv_Sarasas", [&] { lv_Sarasas.ListItems().Clear(); });
    const std::shared_ptr<ado::Recordset> rows = listing_values.Registro_rinkinys;
    if (!rows) return;
    listing_values.Eiluciu_kiekis_l = rows->record_count();
    if (m.mRegistro_tipas == registration::kAtostogu_isakymai) Atostogu_lenteles_paruosimas();
    if (listing_values.Eiluciu_kiekis_l < 0) {
        // The provider cannot tell the count: nothing is loaded.
        rows->close();
        listing_values.Registro_rinkinys.reset();
        listing_values.Eiluciu_kiekis_l = 0;
        return;
    }

    const std::int32_t total = listing_values.Eiluciu_kiekis_l;
    // Rows are appended as they are read: a row is made once, from the
    // result's own values, which the result gives up.
    // Room for the records saved after it too: the working row and the
    // display order grow into it rather than into a copy of the year.
    listing_values.Saraso_eilutes.clear();
    listing_values.Saraso_eilutes.reserve(registration::with_room(static_cast<std::size_t>(total) + 2));
    listing_values.Saraso_eilutes.emplace_back();
    listing_values.Eiliu_tvarka.assign(1, 0);
    listing_values.Eiluciu_rodykle.clear();

    const int progress_max = load_progress(total);

    const std::string prefix = listed_number_prefix();
    const auto columns = static_cast<std::size_t>(std::max(rows->field_count(), 0));
    PackedValues::Builder cells;
    std::int32_t loaded = 0;
    std::int32_t position = 0;
    for (rows->move_first(); !rows->eof(); rows->move_next(), ++position) {
        const bool hit = position >= 0 &&
                         static_cast<std::size_t>(position) < listing_values.Paieskos_pozymiai.size() &&
                         listing_values.Paieskos_pozymiai[position];
        if (r.mFiltras && !hit) {
            ui::DoEvents();
            continue;
        }
        const std::int32_t i = ++loaded;
        listing_values.Saraso_eilutes.push_back(
            row_of_result(rows->take_packed_row(), columns, prefix, cells));
        listing_values.Eiliu_tvarka.push_back(value_to_long(listing_values.Saraso_eilutes[i][1]));
        list_loaded_row(i, progress_max);
    }
    // Rows skipped by the filter take no buffer row: the listing ends at the last loaded one.
    if (loaded < total) listing_values.Eiluciu_kiekis_l = loaded;
    if (loaded == 0) listing_values.Saraso_eilutes.resize(2);
    keep_load_order();
    end_load(loaded);
    if (listing_values.Registro_rinkinys) listing_values.Registro_rinkinys->close();
}

int frm_reg_Registras::load_progress(std::int32_t total) {
    const auto& r = registration_values();
    const bool last_page = r.mPuslapis == r.mPuslapiu_kiekis;
    const int progress_max = last_page
                                 ? std::max(1, total - (r.mPuslapis - 1) * listing_values.kPuslapio_dydis + 1)
                                 : listing_values.kPuslapio_dydis;
    run_step("Irasu_ikelimas: pr_Progress", [&] {
        pr_Progress.Min(0);
        pr_Progress.Max(progress_max);
        pr_Progress.Value(0);
        pr_Progress.Visible(true);
    });
    return progress_max;
}

void frm_reg_Registras::list_loaded_row(std::int32_t i, int progress_max) {
    if (i <= listing_values.kPuslapio_dydis) {
        Eilutes_irasymas(i, false);
        run_step("Irasu_ikelimas: progress", [&] { pr_Progress.Value(std::min(i, progress_max)); });
    }
    ui::DoEvents();
}

void frm_reg_Registras::end_load(std::int32_t loaded) {
    auto& r = registration_values();
    if (loaded == 0)
        ui::message_box({Pranesimas(kNieko_nerasta), ui::Buttons::Ok, ui::Icon::None, 1, std::nullopt});
    run_step("Irasu_ikelimas: pr_Progress", [&] { pr_Progress.Visible(false); });
    // A column clicked before orders every page of the year listed again or
    // of a search's hits, the first as the ones after it (shown in the load's
    // order, the first page showed rows the next showed again and left
    // others on none).
    const bool ordered = loaded > 0 && listing_values.Rusiuotas_stulpelis_l != 0 &&
                         Rusiavimo_tvarka(listing_values.Rusiuotas_stulpelis_l, true);
    if (!r.mFiltras && !ordered) Iraso_rodymas(false);
    run_step("Irasu_ikelimas: lv_Isklotine", [&] { lv_Isklotine.Checkboxes(false); });
    r.mRusiavimas = 0;
    if (Tiekimo_registras_tf) Saraso_rusiavimas(1, false);
}

std::string frm_reg_Registras::listed_number_prefix() const {
    const std::int32_t kind = module_values().mRegistro_tipas;
    return kind >= 0 && kind <= kPaskutinis_tipas ? std::to_string(Registru_numeriai_l[kind]) + "-" : "-";
}

Saraso_eilute frm_reg_Registras::row_of_result(PackedValues values, std::size_t columns,
                                               const std::string& prefix,
                                               PackedValues::Builder& cells) const {
    // Column 1 is the record ID as a number, a Null elsewhere the empty text,
    // and column 3 carries the register's number in front (not for kind 32).
    const bool numbered = !Tiekimo_registras_tf;
    std::size_t count = values.size();
    // An empty number the result left out still takes the register's number.
    if (numbered && count < 3 && columns >= 3) count = 3;
    cells.clear();
    cells.add(Variant());
    for (std::size_t c = 0; c < count; ++c) {
        const bool given = c < values.size();
        const bool null = given && values.type(c) == Variant::Type::Null;
        if (c == 0 && given)
            cells.add_long(value_to_long(Null_pakeitimas(0, values.value(0))));
        else if (c == 2 && numbered)
            cells.add_text(prefix + (given && !null ? value_to_text(values.value(2)) : std::string()));
        else if (!given || null)
            cells.add_text(std::string_view());
        else
            cells.add_from(values, c);
    }
    // The row takes the result's block: its values were copied into `cells`.
    Saraso_eilute row(cells, columns, std::move(values));
    if (numbered && row[3].is_empty()) row.cell(3) = Variant(prefix);  // a result without the column
    return row;
}

}  // namespace velmora
