// The case-file index field: the combo of this year's case files, and the
// documentation plan as its picker.

#include <string>

#include "common/combo_list_helpers.h"
#include "common/window_registry.h"
#include "data/case_plan.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "platform/settings/clock.h"
#include "platform/ui/form.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// The year of the record a new or edited record's case index belongs to: that
// of its registration date; this year's otherwise (and while the date is none).
std::int32_t record_year(frm_reg_Registras& w, registration::Record_values& record_values) {
    const std::int32_t siemet = settings::today().year;
    if (!record_values.Naujas_irasas_tf && !record_values.Redagavimas_tf) return siemet;
    try {
        const DateTime d = Variant(w.t_Data_nuo(0).Text()).to_date();
        return d.year >= 1000 ? d.year : siemet;
    } catch (const std::exception&) {
        return siemet;
    }
}

}  // namespace

// The case files of the record's year's plan. This year's plan is opened from
// the latest earlier one on its first use here, not only when the plan window
// opens (in January the combo was empty until then). A year without a plan
// leaves the combo empty: a record is never filed under another year's index.
void frm_reg_Registras::Bylu_saraso_uzpildymas() {
    auto& m = module_values();
    auto& r = registration_values();
    record_values.Bylu_metai_l = record_year(*this, record_values);
    const std::string metai = std::to_string(record_values.Bylu_metai_l);
    if (record_values.Bylu_metai_l == settings::today().year) Bylu_nauji_metai(m.mImones_ID, true, "");
    if (!Bylu_skaitymas(-m.mImones_ID, m.mImones_ID, metai, "", false)) {
        run_step("Bylu_saraso_uzpildymas: none", [&] {
            b_Bylos_numeris.Clear();
            b_Bylos_numeris.Text("");
        });
        record_values.Bylu_pavadinimai.clear();
        record_values.Bylu_skaiciai.clear();
        return;
    }
    const auto rows = data_values().mRinkinys;
    if (!rows) return;
    run_step("Bylu_saraso_uzpildymas", [&] {
        const auto count = static_cast<std::size_t>(std::max(rows->record_count(), 0));
        record_values.Bylu_pavadinimai.assign(count, "");
        record_values.Bylu_skaiciai.assign(count, 0);
        b_Bylos_numeris.Clear();
        for (std::size_t i = 0; !rows->eof() && i < count; rows->move_next(), ++i) {
            const std::int32_t id = value_to_long(rows->field(0));
            const Variant& index = rows->field(1);
            b_Bylos_numeris.AddItem(index.is_null() ? "" : value_to_text(index));
            const int item = b_Bylos_numeris.NewIndex();
            b_Bylos_numeris.ItemData(item, id);
            if (id == r.mGrazintas_ID) {
                // The handed-back case file is chosen without its Click reaction.
                m.mBlokuoti_ivykius = true;
                b_Bylos_numeris.ListIndex(item);
                m.mBlokuoti_ivykius = false;
            }
            record_values.Bylu_pavadinimai[i] = value_to_text(rows->field(2));
            record_values.Bylu_skaiciai[i] = value_to_long(rows->field(3));
        }
    });
    rows->close();
    if (r.mGrazintas_ID == 0) Parinkti_pagal_ID(b_Bylos_numeris, r.mBylos_ID, true, true);
}

// A new or edited record dated into another year than the case list's takes
// that year's case files, with the register's own case file chosen again.
void frm_reg_Registras::Bylu_metu_atnaujinimas() {
    if (record_year(*this, record_values) == record_values.Bylu_metai_l) return;
    Bylu_saraso_uzpildymas();
    if (Be_bylos_tf) return;
    const auto byla = Registro_byla_l.find(module_values().mRegistro_tipas);
    run_step("Bylu_metu_atnaujinimas", [&] {
        Parinkti_pagal_ID(b_Bylos_numeris, byla == Registro_byla_l.end() ? 0 : byla->second, true, true);
    });
}

void frm_reg_Registras::z_Bylos_numeris_Click() {
    if (!b_Bylos_numeris.Visible()) return;
    auto& r = registration_values();
    ui::Form* plan = window_instance("frm_reg_bylos");
    if (!plan) return;  // the documentation plan is not part of this build
    r.mPogrupis = registration::kBylu_indeksai;
    Enabled(false);
    run_step("z_Bylos_numeris_Click", [&] {
        if (b_Bylos_numeris.ListIndex() < 0 && !b_Bylos_numeris.Text().empty())
            Parinkti_pagal_teksta(b_Bylos_numeris, b_Bylos_numeris.Text(), true, false, false);
        if (b_Bylos_numeris.ListIndex() >= 0)
            r.mPagalbines_ID[registration::kBylu_indeksai] =
                b_Bylos_numeris.ItemData(b_Bylos_numeris.ListIndex());
        r.mGrazintas_ID = r.mPagalbines_ID[registration::kBylu_indeksai];
        plan->Show(ui::vbModeless);
    });
}

}  // namespace velmora
