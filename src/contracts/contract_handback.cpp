// What the contract editor hands to the registration window: the contract's
// key values into its register-60 fields when the editor closes, the row write
// after a save, and the contract's document.

#include "common/window_registry.h"
#include "contracts/contract_editor.h"
#include "contracts/contract_fields.h"
#include "contracts/contract_values.h"
#include "contracts/editor_helpers.h"
#include "registration/registration_window.h"

namespace velmora {

using contracts::step;

namespace {

frm_reg_Registras* registracija() {
    return dynamic_cast<frm_reg_Registras*>(window_instance("frm_reg_Registras"));
}

}  // namespace

void frm_reg_Darbo_sutartis::m_Sablonas_Click() {
    if (frm_reg_Registras* w = registracija()) w->Sablono_formavimas(true);
}

void frm_reg_Darbo_sutartis::Uzdarymas() {
    frm_reg_Registras* w = registracija();
    if (w) {
        // The registration window opened the editor when it is loaded; one that
        // is not loaded has no register-60 row behind the contract: it is loaded
        // hidden for the fields, but no row of its listing is written.
        const bool opened_by_registration = w->Loaded();
        step("Uzdarymas: load", [&] {
            if (!w->Loaded()) w->Load();
        });
        step("Uzdarymas: t_DS_ID", [&] { w->t_DS_ID.Text(DS_laukas_t(0)); });
        step("Uzdarymas: b_Darbuotojas", [&] {
            std::string name = DS_laukas_t(11);
            if (DS_laukas_l(10) > 0) {
                name.clear();
                ui::ComboBox& own = b_Darbuotojas(2);
                for (int i = 0; i < own.ListCount(); ++i)
                    if (own.ItemData(i) == DS_laukas_l(10)) {
                        name = own.List(i);
                        break;
                    }
            }
            w->b_Darbuotojas(2).Text(name);
        });
        step("Uzdarymas: t_AK_GD", [&] { w->t_AK_GD.Text(DS_laukas_t(14)); });
        step("Uzdarymas: b_Pastabos", [&] { w->b_Pastabos.Text(DS_laukas_t(25)); });
        step("Uzdarymas: t_Data", [&] { w->t_Data(60).Text(DS_laukas_t(34)); });
        step("Uzdarymas: t_Data_iki", [&] { w->t_Data_iki(60).Text(DS_laukas_t(41)); });
        step("Uzdarymas: b_Pagrindas", [&] { w->b_Pagrindas.Text(DS_laukas_t(42)); });
        const auto& c = contract_values();
        if (!c.mDS_redaguojama && c.mDS_issaugota && opened_by_registration) {
            const std::int32_t row = registration_values().mPasirinkta_eilute;
            step("Uzdarymas: Laukeliu_patikra60", [&] { w->Laukeliu_patikra60(row, true); });
            step("Uzdarymas: Irasoma", [&] { w->Irasoma(false); });
            step("Uzdarymas: Eilutes_irasymas", [&] { w->Eilutes_irasymas(row, true); });
        }
    }
    step("Uzdarymas: hide", [&] { Hide(); });
    if (w) step("Uzdarymas: enable", [&] { w->Enabled(true); });
}

}  // namespace velmora
