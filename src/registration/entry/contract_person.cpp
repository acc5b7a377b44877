// A contract record's personal code and social-insurance number are its
// employee's: another person named in place of one takes his own code, never
// the former one's.

#include <string>

#include "data/contracts.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// The person the employee combo names: the chosen item, else the item its
// typed text names, else the typed name alone (ID 0).
Asmuo named_employee(frm_reg_Registras& w) {
    ui::ComboBox& combo = w.b_Darbuotojas(2);
    const std::string name = text::trim(combo.Text());
    int item = combo.ListIndex();
    for (int i = 0; item < 0 && !name.empty() && i < combo.ListCount(); ++i)
        if (text::equal_nocase(combo.List(i), name)) item = i;
    return {name, std::to_string(item >= 0 ? combo.ItemData(item) : 0)};
}

// One key per person: the employee's ID, else the name without case.
std::string person_key(const Asmuo& a) {
    const std::int32_t id = leading_number(a.ID);
    return id > 0 ? std::to_string(id) : "=" + text::upper(a.Vardas);
}

bool same_person(const Asmuo& a, const Asmuo& b) {
    const std::int32_t first = leading_number(a.ID), second = leading_number(b.ID);
    if (first > 0 || second > 0) return first == second;
    return text::equal_nocase(a.Vardas, b.Vardas);
}

}  // namespace

void frm_reg_Registras::Sutarties_kodu_asmuo() {
    entry_values.Kodu_asmuo = named_employee(*this);
}

void frm_reg_Registras::Sutarties_kodu_pradzia() {
    entry_values.Kodu_atmintis.clear();
    Sutarties_kodu_asmuo();
}

// Only a choice while the record is written: browsing, a search's criteria
// and the focus that raises the combo's Click change nothing.
void frm_reg_Registras::Sutarties_darbuotojo_keitimas(int Index) {
    const auto& m = module_values();
    if (Index != 2 || m.mBlokuoti_ivykius || registration_values().mFiltras) return;
    if (registration::kind_row(m.mRegistro_tipas).employee != registration::EmployeeField::Contract) return;
    if (!record_values.Naujas_irasas_tf && !record_values.Redagavimas_tf) return;
    const Asmuo now = named_employee(*this);
    if (now.Vardas.empty() || same_person(now, entry_values.Kodu_asmuo)) return;
    // The first person a new record names keeps what the clerk typed for him:
    // only another person's code is replaced.
    if (entry_values.Kodu_asmuo.Vardas.empty()) {
        entry_values.Kodu_asmuo = now;
        return;
    }
    // The record's own person (or another named before) picked back gets what
    // the fields held for him: the stored values the clerk never touched.
    // The store holds no person's social-insurance number: a new person's is
    // typed in.
    entry_values.Kodu_atmintis[person_key(entry_values.Kodu_asmuo)] = {t_AK_GD.Text(), t_Sodra.Text()};
    const auto held = entry_values.Kodu_atmintis.find(person_key(now));
    const std::string code = held != entry_values.Kodu_atmintis.end()
                                 ? held->second[0]
                                 : DS_darbuotojo_kodas(leading_number(now.ID));
    const std::string insurance = held != entry_values.Kodu_atmintis.end() ? held->second[1] : std::string();
    run_step("Sutarties_darbuotojo_keitimas: code", [&] { t_AK_GD.Text(code); });
    run_step("Sutarties_darbuotojo_keitimas: insurance", [&] { t_Sodra.Text(insurance); });
    entry_values.Kodu_asmuo = now;
}

}  // namespace velmora
