// The year listing: the year's documents of the current register are read
// once into the listing buffer; only the first page is written into the list
// during the load.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "common/combo_list_helpers.h"
#include "common/date_arithmetic.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/register_search.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/settings/clock.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr int kPaskutinis_tipas = 200;  // Registru_numeriai_l's last index

}  // namespace

void frm_reg_Registras::Metu_irasu_skaitymas() {
    auto& m = module_values();
    auto& r = registration_values();
    // The rows an import wrote join the year as it was read, or the year is read again.
    const std::optional<registration::Imported_rows> imported =
        std::exchange(listing_values.imported_rows, {});
    const std::optional<registration::Listed_year> listed = std::exchange(listing_values.listed_year, {});
    r.mRegistro_ID = -1;
    run_step("Metu_irasu_skaitymas: lv_Sarasas", [&] { lv_Sarasas.ListItems().Clear(); });
    Puslapiavimo_paruosimas(false);
    if (Pasirinkti_metai_t.empty()) Pasirinkti_metai_t = std::to_string(settings::today().year);

    Registro_paieskos_argumentai a;
    a.Saraso_ID_l = Saraso_ID_l;
    const std::string& sep = m.mDatos_skirtukas;
    const auto from = date_of_text(Pasirinkti_metai_t + sep + "01" + sep + "01");
    const auto to = date_of_text(Pasirinkti_metai_t + sep + "12" + sep + "31");
    a.Imones_ID_l = m.mImones_ID;
    a.Paieska_tf = false;
    bool rows = false;
    if (from && to) {
        a.Data_nuo_t12 = *from;
        a.Data_iki_t12 = *to;
        if (imported && listed && take_imported_rows(a, *imported, *listed)) {
            r.mPogrupis = 0;
            return;
        }
        Versiju_zymos_skaitymas();
        rows = Registro_paieska(a);
    }
    const auto& result = data_values().mRinkinys;
    if (rows && result) {
        listing_values.Paieskos_pozymiai.assign(
            static_cast<std::size_t>(std::max(result->record_count(), 0)) + 1, false);
        Puslapiu_paruosimas(result->record_count());
        if (!r.mFiltras && listing_values.Eiluciu_kiekis_l > 0)
            listing_values.listed_year = listed_year_now();
    } else {
        Puslapiu_paruosimas(-1);
    }
    r.mPogrupis = 0;
}

registration::Listed_year frm_reg_Registras::listed_year_now() const {
    return {Saraso_ID_l,
            module_values().mImones_ID,
            Pasirinkti_metai_t,
            module_values().mRegistro_tipas,
            record_values.Skaitymo_versijos_.Zyma_l,
            listing_values.Eiluciu_kiekis_l,
            listing_values.built_order.has_value() && !listing_values.built_order->listed};
}

void frm_reg_Registras::Puslapiu_paruosimas(std::int32_t Irasu_kiekis_l) {
    auto& r = registration_values();
    listing_values.listed_year.reset();  // the buffer is loaded anew
    if (Irasu_kiekis_l < 0) {
        listing_values.Registro_rinkinys.reset();
        run_step("Puslapiu_paruosimas: lv_Sarasas", [&] { lv_Sarasas.ListItems().Clear(); });
        listing_values.Eiluciu_kiekis_l = 0;
        r.mRegistro_ID = -1;
        Laukeliu_isvalymas();
        r.mPuslapiu_kiekis = 0;
        Puslapiavimo_paruosimas(false);
        listing_values.Saraso_eilutes.assign(2, Saraso_eilute{});
        listing_values.built_order.reset();
        listing_values.Eiliu_tvarka.assign(1, 0);
        listing_values.Eiluciu_rodykle.clear();
    } else {
        listing_values.Registro_rinkinys = data_values().mRinkinys;
        r.mPuslapiu_kiekis = listing_values.Puslapiu_skaicius(Irasu_kiekis_l);
        Puslapiavimo_paruosimas(r.mPuslapiu_kiekis > 1);
        Irasu_ikelimas();
    }
    data_values().mRinkinys.reset();
    Komandu_busenos();
}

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
    listing_values.Eiliu_tvarka.clear();
    listing_values.Eiliu_tvarka.reserve(registration::with_room(static_cast<std::size_t>(total) + 2));
    listing_values.Eiliu_tvarka.assign(static_cast<std::size_t>(total) + 1, 0);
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
        listing_values.Eiliu_tvarka[i] = value_to_long(listing_values.Saraso_eilutes[i][1]);
        list_loaded_row(i, progress_max);
    }
    // Rows skipped by the filter take no buffer row: the listing ends at the last loaded one.
    if (loaded < total) {
        listing_values.Eiluciu_kiekis_l = loaded;
        listing_values.Eiliu_tvarka.resize(static_cast<std::size_t>(loaded) + 1);
    }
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
    // A column clicked before orders every page of the year listed again,
    // the first as the ones after it (shown in the load's order, the first
    // page showed rows the next showed again and left others on none).
    const bool ordered = !r.mFiltras && loaded > 0 && listing_values.Rusiuotas_stulpelis_l != 0 &&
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

bool frm_reg_Registras::Saraso_lauko_irasymas(ui::ComboBox& Laukelis_ob, std::int32_t Stulpelis_l,
                                              std::int32_t Eilute_l, bool Neradus_pirmas_tf,
                                              bool Blokuoti_ivykius_tf, bool) {
    if (Stulpelis_l < 0 || Stulpelis_l >= listing_values.kSaraso_stulpeliai) return false;
    bool matched = true;
    if (Laukelis_ob.Text().empty()) {
        record_values.Irasomos_reiksmes[Stulpelis_l] = Variant(0);
    } else {
        if (Laukelis_ob.ListIndex() < 0) {
            // A typed text is taken only for the item it names; the first item
            // stands in only for an empty text, never for another one.
            Parinkti_pagal_teksta(Laukelis_ob, Laukelis_ob.Text(), false, false, Blokuoti_ivykius_tf);
            matched = Laukelis_ob.ListIndex() >= 0;
            (void)Neradus_pirmas_tf;
        }
        record_values.Irasomos_reiksmes[Stulpelis_l] = Variant(Pasirinkto_ID(Laukelis_ob));
    }
    if (Eilute_l >= 1) {
        if (static_cast<std::size_t>(Eilute_l) >= listing_values.Saraso_eilutes.size())
            listing_values.Saraso_eilutes.resize(static_cast<std::size_t>(Eilute_l) + 1);
        listing_values.Saraso_eilutes[Eilute_l].cell(Stulpelis_l) = Variant(Laukelis_ob.Text());
    }
    return matched;
}

}  // namespace velmora
