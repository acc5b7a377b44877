// What the contract editor hands to the registration window: the contract's
// key values into its register-60 fields when the editor closes, the row write
// after a save, and the contract's document. The registration window is
// reached by name, its fields by their names and its methods through its
// interface (common/window_methods.h).

#include "common/window_methods.h"
#include "common/window_registry.h"
#include "contracts/contract_editor.h"
#include "contracts/contract_fields.h"
#include "contracts/editor_helpers.h"
#include "data/contract_values.h"

namespace velmora {

using contracts::step;

namespace {

constexpr const char* kRegistracija = "frm_reg_Registras";

// A field of the registration window; errors as a missing control would.
template <class T>
T& field(ui::Form& w, const char* name, int index = -1) {
    T* c = w.find<T>(name, index);
    if (!c) throw std::runtime_error(std::string("no field ") + name);
    return *c;
}

}  // namespace

void frm_reg_Darbo_sutartis::m_Sablonas_Click() {
    if (auto* w = dynamic_cast<Registracijos_langas*>(window_instance(kRegistracija)))
        w->Sablono_formavimas(true);
}

void frm_reg_Darbo_sutartis::Uzdarymas() {
    ui::Form* w = window_instance(kRegistracija);
    // Only the registration window's own register-60 row takes the contract
    // back: opened by the start-up, the editor would write its values into
    // the fields and the listing row of whatever record that window shows.
    auto& c = contract_values();
    if (w && w->Loaded() && c.mDS_is_registracijos) Grazinimas(*w);
    // Handed back once: by the time the editor closes again (the start-up's
    // unloading), that window may show another record.
    c.mDS_is_registracijos = false;
    step("Uzdarymas: hide", [&] { Hide(); });
    if (w) step("Uzdarymas: enable", [&] { w->Enabled(true); });
}

void frm_reg_Darbo_sutartis::Grazinimas(ui::Form& w) {
    // No contract (none saved yet, or deleted): no ID.
    step("Uzdarymas: t_DS_ID",
         [&] { field<ui::TextBox>(w, "t_DS_ID").Text(DS_laukas_l(0) > 0 ? DS_laukas_t(0) : std::string()); });
    step("Uzdarymas: b_Darbuotojas", [&] {
        const std::string name = DS_laukas_l(10) > 0 ? Darbuotojo_vardas(DS_laukas_l(10)) : DS_laukas_t(11);
        field<ui::ComboBox>(w, "b_Darbuotojas", 2).Text(name);
    });
    // The social-insurance number is the entry's former person's.
    if (Darbuotojas_pakeistas) step("Uzdarymas: t_Sodra", [&] { field<ui::TextBox>(w, "t_Sodra").Text(""); });
    step("Uzdarymas: t_AK_GD", [&] { field<ui::TextBox>(w, "t_AK_GD").Text(DS_laukas_t(14)); });
    step("Uzdarymas: b_Pastabos", [&] { field<ui::ComboBox>(w, "b_Pastabos").Text(DS_laukas_t(25)); });
    step("Uzdarymas: t_Data", [&] { field<ui::TextBox>(w, "t_Data", 60).Text(DS_laukas_t(34)); });
    step("Uzdarymas: t_Data_iki", [&] { field<ui::TextBox>(w, "t_Data_iki", 60).Text(DS_laukas_t(41)); });
    step("Uzdarymas: b_Pagrindas", [&] { field<ui::ComboBox>(w, "b_Pagrindas").Text(DS_laukas_t(42)); });
    const auto& c = contract_values();
    auto* methods = dynamic_cast<Registracijos_langas*>(&w);
    if (!methods || c.mDS_redaguojama || !c.mDS_issaugota || c.mDS_naujas_irasas) return;
    const std::int32_t row = registration_values().mPasirinkta_eilute;
    // A row that fails its check, or a write the database refused, is not listed.
    bool patikrinta = false;
    step("Uzdarymas: Laukeliu_patikra60", [&] { patikrinta = methods->Laukeliu_patikra60(row, true); });
    std::int32_t irasyta = 0;
    if (patikrinta) step("Uzdarymas: Irasoma", [&] { irasyta = methods->Irasoma(false); });
    if (irasyta > 0) step("Uzdarymas: Eilutes_irasymas", [&] { methods->Eilutes_irasymas(row, true); });
}

}  // namespace velmora
