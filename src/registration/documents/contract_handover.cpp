// The contract hand-over between the registration window and the contract
// editor: the register-60 entry seeds the contract field array, then either the
// editor opens on it or the whole contract is loaded for the template.

#include "common/combo_list_helpers.h"
#include "common/window_methods.h"
#include "common/window_registry.h"
#include "data/contract_values.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

void frm_reg_Registras::DS_issamiau(bool DS_sablonas_tf) {
    auto& r = registration_values();
    auto& c = contract_values();
    auto& laukai = r.mDS_laukai;
    for (Variant& v : laukai) v = Variant();
    if (!DS_sablonas_tf) {
        run_step("DS_issamiau: disable", [&] { Enabled(false); });
        c.mDS_redaguojama = record_values.Redagavimas_tf;
        c.mDS_grizimas = false;
        c.mDS_naujas_irasas = record_values.Naujas_irasas_tf;
        c.mDS_is_registracijos = true;
        c.mDS_irasas = record_values.Naujas_irasas_tf ? r.mRezervuotas_ID : r.mRegistro_ID;
    }
    run_step("DS_issamiau: ID", [&] { laukai[0] = leading_number(t_DS_ID.Text()); });
    run_step("DS_issamiau: employee", [&] {
        ui::ComboBox& employee = b_Darbuotojas(2);
        const int row = employee.ListIndex();
        laukai[10] = row >= 0 ? employee.ItemData(row) : 0;
        if (row < 0) laukai[11] = employee.Text();
    });
    run_step("DS_issamiau: code", [&] { laukai[14] = t_AK_GD.Text(); });
    run_step("DS_issamiau: type", [&] { laukai[25] = b_Pastabos.Text(); });
    run_step("DS_issamiau: start", [&] { laukai[34] = t_Data(60).Text(); });
    run_step("DS_issamiau: end", [&] { laukai[41] = t_Data_iki(60).Text(); });
    run_step("DS_issamiau: basis", [&] { laukai[42] = b_Pagrindas.Text(); });

    if (!DS_sablonas_tf) {
        ui::Form* editor = window_instance("frm_reg_Darbo_sutartis");
        if (editor) run_step("DS_issamiau: show", [&] { editor->Show(ui::vbModeless); });
        // Without an editor on the screen nothing would enable this window again.
        if (!editor || !editor->Visible()) Enabled(true);
    } else {
        if (const auto& load = contract_field_loaders().DS_ikelimas)
            load(value_to_long(Null_pakeitimas(0, laukai[0])));
        // A record without a contract of its own names its employee as his
        // employee record does, with the record's own code.
        const std::int32_t darbuotojas = value_to_long(Null_pakeitimas(0, laukai[10]));
        if (darbuotojas > 0 && value_to_text(laukai[11]).empty())
            run_step("DS_issamiau: employee of the record", [&] {
                const Variant kodas = laukai[14];
                DS_darbuotojo_ikelimas(darbuotojas);
                laukai[14] = kodas;
            });
        // The representative from his own record, as the editor's document
        // takes him: the employee combos here may hold another list.
        if (const auto& load = contract_field_loaders().DS_atstovo_ikelimas)
            run_step("DS_issamiau: representative", [&] { load(); });
    }
    c.mDS_issaugota = false;
}

std::string frm_reg_Registras::DS_darbuotojo_ikelimas(std::int32_t Darbuotojo_ID_l) {
    if (const auto& load = contract_field_loaders().DS_darbuotojo_ikelimas) load(Darbuotojo_ID_l);
    return "";
}

}  // namespace velmora
