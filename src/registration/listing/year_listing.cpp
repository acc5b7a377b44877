// The year listing: the year's documents of the current register are read
// once into the listing buffer; only the first page is written into the list
// during the load.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "common/combo_list_helpers.h"
#include "common/date_arithmetic.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/register_entries.h"
#include "data/register_search.h"
#include "data/registration_values.h"
#include "platform/settings/clock.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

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
        // The mark the rows are read under, which an edit's save sends back.
        record_values.Skaitymo_versijos_.Zymos_skaitymas();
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
    // While the clerk looks at the year: a new record's first number and save
    // then find the store's statements prepared (a third of the first "Naujas").
    Iraso_proceduru_paruosimas();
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
