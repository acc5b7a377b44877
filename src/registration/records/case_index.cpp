// The case-file index field: the combo of this year's case files, and the
// documentation plan as its picker.

#include <string>

#include "common/combo_list_helpers.h"
#include "common/module_values.h"
#include "common/window_registry.h"
#include "data/case_plan.h"
#include "data/data_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "platform/settings/clock.h"
#include "platform/ui/form.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

// The current calendar year's case files, whatever year the listing shows:
// a record is filed in this year's plan.
void frm_reg_Registras::Bylu_saraso_uzpildymas() {
    auto& m = module_values();
    auto& r = registration_values();
    const std::string metai = std::to_string(settings::today().year);
    if (!Bylu_skaitymas(-m.mImones_ID, m.mImones_ID, metai, "", false)) return;
    const auto rows = data_values().mRinkinys;
    if (!rows) return;
    run_step("Bylu_saraso_uzpildymas", [&] {
        const auto count = static_cast<std::size_t>(std::max(rows->record_count(), 0));
        Bylu_pavadinimai.assign(count, "");
        Bylu_skaiciai.assign(count, 0);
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
            Bylu_pavadinimai[i] = value_to_text(rows->field(2));
            Bylu_skaiciai[i] = value_to_long(rows->field(3));
        }
    });
    rows->close();
    if (r.mGrazintas_ID == 0) Parinkti_pagal_ID(b_Bylos_numeris, r.mBylos_ID, true, true);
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
