// The working selection and the person ID lists: reading a stored list into
// names, collecting the ticked rows of the side pick list, ticking the
// selection there, and writing the selection back as a list.
//
// Stored form: the IDs joined by ", ", a leading "-" for the group
// "Administracija". Kind 10's free holders are rows "[name]" with placeholder
// IDs; the writer numbers the placeholders 0, -1, -2 ... in row order, so a
// list never begins with a negative number that the group marker would hide.
// Their names travel as the free names text, joined by ","; a "," or "\" in a
// name is written with "\" before it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/combo_list_helpers.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "platform/text/text.h"
#include "platform/ui/toolkit.h"
#include "registration/entry/person_names.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr const char* kTuscia = "tuscia";
constexpr std::int32_t kDarbuotojai = 17;
constexpr int kSaraso_ID_stulpelis = 1;  // side list sub-item of the ID ("00#")
using registration::kAtostogu_isakymai;
using registration::kIgaliojimai;

// Where the ticked people go, per kind.
enum class Collected {
    Nowhere,
    BySlot,       // the first slot's table or the second's
    Vacationers,  // the first table, from the employees' list only, with the vacationer
    Second,       // the second table, and the active field's caption
    Recipient,    // the sending methods, or the slot's table
    Employees,    // the first table, from the employees' list only
    First,        // the first table
};
struct KindCollected {
    std::int32_t kind;
    Collected to;
};
constexpr KindCollected kCollected[] = {
    {1, Collected::BySlot},      {2, Collected::BySlot}, {3, Collected::BySlot},
    {4, Collected::Vacationers}, {7, Collected::Second}, {8, Collected::Recipient},
    {10, Collected::Employees},  {39, Collected::First}, {44, Collected::First},
};
Collected collected_to(std::int32_t kind) {
    for (const KindCollected& k : kCollected)
        if (k.kind == kind) return k.to;
    return Collected::Nowhere;
}

// The table the ticked people go to, by kind, the picker's slot and the list
// shown; none where they go nowhere.
Asmenu_lentele* collected_table(registration::Entry_values& e, std::int32_t kind, bool employee_recipient) {
    const bool employees = registration_values().mPogrupis == kDarbuotojai;
    switch (collected_to(kind)) {
        case Collected::BySlot:
            return e.Asmens_vieta_l == 0 ? &e.Asmenys_1 : &e.Asmenys_2;
        case Collected::Vacationers:
        case Collected::Employees:
            return employees ? &e.Asmenys_1 : nullptr;
        case Collected::Second:
            return &e.Asmenys_2;
        case Collected::Recipient:
            if (e.Budu_parinkimas_tf) return &e.Issiuntimo_budai;
            if (e.Asmens_vieta_l == 0) return &e.Asmenys_1;
            return e.Asmens_vieta_l == 1 && employee_recipient ? &e.Asmenys_2 : nullptr;
        case Collected::First:
            return &e.Asmenys_1;
        case Collected::Nowhere:
            break;
    }
    return nullptr;
}

std::vector<std::string> free_names_of(const std::string& text) {
    std::vector<std::string> names(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            names.back() += text[++i];
        } else if (text[i] == ',') {
            names.emplace_back();
        } else {
            names.back() += text[i];
        }
    }
    return names;
}

std::string escaped(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (c == ',' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// The parts of a list, each read as a number (a text that is not one reads 0).
std::vector<std::int32_t> ids_of(const std::string& list) {
    std::vector<std::int32_t> ids;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = list.find(',', from);
        ids.push_back(
            leading_number(text::trim(list.substr(from, at == std::string::npos ? at : at - from))));
        if (at == std::string::npos) return ids;
        from = at + 1;
    }
}

// The person of `id` as the combo names him: an employee combo offers the
// present employees only, and a record keeps naming the former ones it names.
std::optional<Asmuo> person_of(const registration::Entry_values& w, const ui::ComboBox& combo,
                               std::int32_t id) {
    const int item = combo.IndexOfData(id);
    if (item >= 0) return Asmuo{combo.List(item), std::to_string(id)};
    if (combo.Name() != "b_Darbuotojas") return std::nullopt;
    const std::string former = w.Buvusio_darbuotojo_vardas(id);
    if (former.empty()) return std::nullopt;
    return Asmuo{former, std::to_string(id)};
}

// Kind 10: the free holders from their names text, as "[name]" rows with
// placeholder IDs, added to the combo when asked (its old ones taken out
// first). True while row 0 is still the "tuscia" row.
bool read_free_holders(registration::Entry_values& entry_values, ui::ComboBox& combo,
                       const std::string& free_names, bool add) {
    if (add)
        run_step("Vardai_pagal_ID: free names out", [&] {
            for (int i = combo.ListCount() - 1; i >= 0; --i)
                if (combo.ItemData(i) < 1) combo.RemoveItem(i);
        });
    if (free_names.empty()) {
        entry_values.Laikinas_ID_l = 1;
        return true;
    }
    const auto names = free_names_of(free_names);
    entry_values.Pasirinkimas.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string shown = "[" + names[i] + "]";
        const auto placeholder = -static_cast<std::int32_t>(i);
        entry_values.Pasirinkimas.push_back(Asmuo{shown, std::to_string(placeholder)});
        if (!add) continue;
        bool listed = false;
        for (int j = 0; j < combo.ListCount() && !listed; ++j) listed = combo.List(j) == shown;
        if (!listed)
            run_step("Vardai_pagal_ID: free name in", [&] {
                combo.AddItem(shown);
                combo.ItemData(combo.NewIndex(), placeholder);
            });
    }
    entry_values.Laikinas_ID_l = -static_cast<std::int32_t>(names.size() - 1);
    return false;
}

// Kind 4: the position of the vacationer just added (the last selection
// row), by the employee's ID, and the ID into the vacationer table's row.
void add_vacationer(frm_reg_Registras& w, registration::Entry_values& entry_values, std::size_t at,
                    std::int32_t id) {
    const auto row = entry_values.Pasirinkimas.size() - 1;
    entry_values.Atostogaujanciu_pareigos.resize(row + 1);
    const std::int32_t position = entry_values.Darbuotojo_pareigos(id);
    entry_values.Atostogaujanciu_pareigos[row] =
        position >= 1
            ? Asmuo{Parinkti_pagal_ID(w.b_Pareigos, position, false, false), std::to_string(position)}
            : Asmuo{"", "0"};
    entry_values.Atostogaujantys[at][1] = Variant(id);
}

// How the IDs were read: `single` when only the first name is to be shown,
// `not_ids` when the stored text stands for the names itself.
struct IdsRead {
    bool single = false;
    bool not_ids = false;
};

// The people of the IDs found in the combo, into the working selection.
IdsRead read_ids(frm_reg_Registras& w, registration::Entry_values& entry_values, ui::ComboBox& combo,
                 const std::vector<std::int32_t>& ids, const std::string& list,
                 const std::function<std::string()>& default_part, bool by_part, bool marker) {
    const std::int32_t kind = module_values().mRegistro_tipas;
    IdsRead read;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::int32_t id = ids[i];
        if (id <= 0) {
            if (kind == kIgaliojimai) continue;  // a free holder's placeholder
            // Not a list of IDs: the stored text stands for the names.
            entry_values.Pasirinkimas[0].Vardas = by_part ? default_part() : list;
            marker = false;
            read.single = read.not_ids = true;
            continue;
        }
        const std::optional<Asmuo> person = person_of(entry_values, combo, id);
        if (!person) continue;
        const Asmuo& found = *person;
        if (marker) {
            entry_values.Pasirinkimas[0] = found;
            marker = false;
        } else {
            entry_values.Pasirinkimas.push_back(found);
        }
        if (kind == kAtostogu_isakymai) add_vacationer(w, entry_values, i, id);
    }
    return read;
}

// The names of the selection: the first alone (with " ..." for more, unless
// told not to), or all of them joined by ", ".
std::string selection_text(registration::Entry_values& entry_values, bool single, bool no_dots) {
    if (single) {
        const bool more = entry_values.Pasirinktu_virsus_l > 0 && !no_dots;
        return entry_values.Pasirinkimas[0].Vardas + (more ? " ..." : "");
    }
    std::string names;
    for (std::int32_t i = 0; i <= entry_values.Pasirinktu_virsus_l; ++i)
        names += (i ? ", " : "") + entry_values.Pasirinkimas[static_cast<std::size_t>(i)].Vardas;
    return names;
}

}  // namespace

// A part of a plain list: digits only, blanks around them.
std::optional<std::int32_t> plain_id(std::string_view part) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (part.empty() || part.size() > 9) return std::nullopt;
    std::int32_t id = 0;
    for (const char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + (c - '0');
    }
    return id > 0 ? std::optional(id) : std::nullopt;
}

std::optional<std::string> registration::Person_names::of(std::string_view list) {
    if (combo_.ListCount() == 0 || module_values().mRegistro_tipas == kIgaliojimai) return std::nullopt;
    if (!list.empty() && list[0] == '-') list.remove_prefix(1);
    std::string names;
    bool anyone = false;
    for (std::size_t from = 0;;) {
        const std::size_t at = list.find(',', from);
        const std::optional<std::int32_t> id = plain_id(list.substr(from, at == list.npos ? at : at - from));
        if (!id) return std::nullopt;
        if (const std::string& name = name_of(*id); !name.empty() || combo_.IndexOfData(*id) >= 0) {
            names += anyone ? ", " : "";
            names += name;
            anyone = true;
        }
        if (at == list.npos) return names;
        from = at + 1;
    }
}

const std::string& registration::Person_names::name_of(std::int32_t id) {
    auto [at, fresh] = names_.try_emplace(id);
    if (fresh)
        if (const std::optional<Asmuo> person = person_of(people_, combo_, id)) at->second = person->Vardas;
    return at->second;
}

std::int32_t registration::Entry_values::Darbuotojo_pareigos(std::int32_t Darbuotojo_ID_l) const {
    for (const auto& row : Darbuotoju_duomenys)
        if (value_to_long(row[0]) == Darbuotojo_ID_l) return value_to_long(row[3]);
    return 0;
}

std::string frm_reg_Registras::Vardai_pagal_ID(ui::ComboBox& Laukelis_ob, const std::string& ID_sarasas_t,
                                               const std::string& Laisvi_vardai, bool Prideti_laisvus_tf,
                                               bool Vienas_tf, std::int32_t Vardo_dalis_l,
                                               std::int32_t Eilute_l, bool Be_tasku_tf) {
    const std::int32_t kind = module_values().mRegistro_tipas;
    const std::string list =
        !ID_sarasas_t.empty() && ID_sarasas_t[0] == '-' ? ID_sarasas_t.substr(1) : ID_sarasas_t;
    const std::function<std::string()> default_part = [&] {
        return listing_values.Numatytojo_vardo_dalis(Vardo_dalis_l, Eilute_l);
    };

    entry_values.Pasirinkimas.assign(1, Asmuo{kTuscia, ""});
    bool marker = true;  // row 0 is still the "tuscia" row
    if (kind == kIgaliojimai)
        marker = read_free_holders(entry_values, Laukelis_ob, Laisvi_vardai, Prideti_laisvus_tf);

    if (Laukelis_ob.ListCount() == 0) {
        entry_values.Pasirinkimas.assign(1, Asmuo{});
        entry_values.Pasirinktu_virsus_l = 0;
        if (Vardo_dalis_l < 0) return "";
        entry_values.Pasirinkimas[0].Vardas = default_part();
        return entry_values.Pasirinkimas[0].Vardas;
    }

    if (text::trim(list).empty()) {
        entry_values.Pasirinkimas.assign(1, Asmuo{});
        entry_values.Pasirinkimas[0].Vardas = Vardo_dalis_l >= 0 ? default_part() : Laisvi_vardai;
        entry_values.Pasirinktu_virsus_l = 0;
        return entry_values.Pasirinkimas[0].Vardas;
    }

    const std::vector<std::int32_t> ids = ids_of(list);
    if (kind == kAtostogu_isakymai) {
        entry_values.Atostogaujantys.assign(ids.size(), {});
        entry_values.Atostogaujanciu_virsus_l = static_cast<std::int32_t>(ids.size()) - 1;
    }
    const IdsRead read =
        read_ids(*this, entry_values, Laukelis_ob, ids, list, default_part, Vardo_dalis_l >= 0, marker);
    entry_values.Pasirinktu_virsus_l =
        read.not_ids ? 0 : static_cast<std::int32_t>(entry_values.Pasirinkimas.size()) - 1;

    if (entry_values.Pasirinkimas[0].Vardas == kTuscia && entry_values.Pasirinkimas[0].ID.empty()) return "";
    return selection_text(entry_values, Vienas_tf || read.single, Be_tasku_tf);
}

void frm_reg_Registras::Pazymetu_asmenu_surinkimas(ui::ComboBox& Laukelis_ob, bool Visi_tf) {
    auto& r = registration_values();
    const std::int32_t kind = module_values().mRegistro_tipas;
    entry_values.Pasirinktu_virsus_l = -1;
    entry_values.Atostogaujancio_indeksas_l = -1;

    auto& items = lv_Isklotine.ListItems();
    for (int n = 1; n <= items.Count(); ++n) {
        ui::ListItem& row = items(n);
        if (Visi_tf) row.Checked(true);
        if (!row.Checked()) continue;
        ++entry_values.Pasirinktu_virsus_l;
        if (entry_values.Pasirinktu_virsus_l == 0 && kind != kAtostogu_isakymai)
            lv_Isklotine.SelectedItem(&row);
        const auto size = static_cast<std::size_t>(entry_values.Pasirinktu_virsus_l) + 1;
        entry_values.Pasirinkimas.resize(size);
        const std::optional<Asmuo> person =
            person_of(entry_values, Laukelis_ob, leading_number(row.SubItems(kSaraso_ID_stulpelis)));
        const std::int32_t id = person ? leading_number(person->ID) : 0;
        entry_values.Pasirinkimas[size - 1] = person.value_or(Asmuo{});
        if (kind == kAtostogu_isakymai) {
            entry_values.Atostogaujanciu_pareigos.resize(size);
            const std::int32_t position = person ? entry_values.Darbuotojo_pareigos(id) : 0;
            entry_values.Atostogaujanciu_pareigos[size - 1] =
                position >= 1
                    ? Asmuo{Parinkti_pagal_ID(b_Pareigos, position, false, false), std::to_string(position)}
                    : Asmuo{"", "0"};
            if (person) entry_values.Atostogaujancio_indeksas_l = entry_values.Numeris_masyve(id);
        }
        // Filter mode takes one person.
        if (r.mFiltras && person) break;
    }

    Asmenu_lentele* table = collected_table(entry_values, kind, v_Darbuotojas.Value() == ui::vbChecked);
    if (!table) return;
    *table = entry_values.Pasirinkimas;
    if (collected_to(kind) == Collected::Vacationers && entry_values.Pasirinktu_virsus_l >= 0)
        entry_values.Atostogaujancio_indeksas_l =
            entry_values.Numeris_masyve(leading_number(entry_values.Pasirinkimas[0].ID));
    if (collected_to(kind) == Collected::Second)
        run_step("Pazymetu_asmenu_surinkimas: caption", [&] {
            Laukelis_ob.Text(entry_values.Pasirinkimas.empty()
                                 ? ""
                                 : entry_values.Pasirinkimas[0].Vardas +
                                       (entry_values.Pasirinktu_virsus_l > 0 ? " ..." : ""));
        });
}

// A picker left open while a listed row is copied into a new record ticks the
// copied people: its ticks are the record's people, and the next tick adds to
// those, never to the ticks of the record given up.
void frm_reg_Registras::Atviro_parinkiklio_atnaujinimas() {
    if (!entry_values.Asmenu_parinkimas_tf || !lv_Isklotine.Checkboxes() || registration_values().mFiltras)
        return;
    const Asmenu_lentele* table = collected_table(entry_values, module_values().mRegistro_tipas,
                                                  v_Darbuotojas.Value() == ui::vbChecked);
    if (!table) return;
    entry_values.Pasirinkimas = *table;
    Isklotines_pazymejimas();
}

// Ticks the selection's people by their IDs, so that of two namesakes the
// one chosen is ticked; a row without an ID is found by its name.
void frm_reg_Registras::Isklotines_pazymejimas() {
    const std::int32_t kind = module_values().mRegistro_tipas;
    entry_values.Pasirinktu_virsus_l = static_cast<std::int32_t>(entry_values.Pasirinkimas.size()) - 1;
    if (registration::kind_row(kind).empty_name_is_nobody && entry_values.Pasirinkimas.size() == 1 &&
        entry_values.Pasirinkimas[0].Vardas.empty())
        entry_values.Pasirinktu_virsus_l = -1;

    if (!registration_values().mRegistro_keitimas) lv_Isklotine.Checkboxes(true);
    ui::DoEvents();

    auto& items = lv_Isklotine.ListItems();
    for (int n = 1; n <= items.Count(); ++n) items(n).Checked(false);
    bool first = true;
    for (std::int32_t j = 0; j <= entry_values.Pasirinktu_virsus_l &&
                             j < static_cast<std::int32_t>(entry_values.Pasirinkimas.size());
         ++j) {
        const Asmuo& person = entry_values.Pasirinkimas[j];
        for (int n = 1; n <= items.Count(); ++n) {
            ui::ListItem& row = items(n);
            const bool match = person.ID.empty() ? row.Text() == person.Vardas
                                                 : leading_number(row.SubItems(kSaraso_ID_stulpelis)) ==
                                                       leading_number(person.ID);
            if (!match) continue;
            row.Checked(true);
            if (first) lv_Isklotine.SelectedItem(&row);
            first = false;
            break;
        }
    }
    // Nobody ticked: the highlight starts on the first row shown, where the
    // keys start from (not on the field's item, which the sort may have put
    // anywhere).
    if (first && items.Count() > 0) {
        lv_Isklotine.SelectedItem(&items(1));
        items(1).EnsureVisible();
    }
}

// Free holders take placeholders 0, -1, ... in row order whatever they held.
std::string frm_reg_Registras::ID_saraso_formavimas() {
    std::string list;
    entry_values.Laisvi_vardai_t.clear();
    std::int32_t placeholder = 0;
    for (const Asmuo& person : entry_values.Pasirinkimas) {
        if (person.ID.empty()) continue;
        std::int32_t id = leading_number(person.ID);
        const bool free_name = !person.Vardas.empty() && person.Vardas[0] == '[';
        if (free_name) {
            if (id <= 0) id = placeholder--;
            const std::string inner =
                person.Vardas.size() >= 2 ? person.Vardas.substr(1, person.Vardas.size() - 2) : "";
            entry_values.Laisvi_vardai_t += escaped(inner) + ",";
        }
        list += std::to_string(id) + ", ";
    }
    if (list.size() > 2) list.resize(list.size() - 2);
    if (!list.empty() && !entry_values.Laisvi_vardai_t.empty() && entry_values.Laisvi_vardai_t.back() == ',')
        entry_values.Laisvi_vardai_t.pop_back();
    return list;
}

// 1 when the list is marked as chosen in the group and every employee of it
// who is in the employee table belongs to the group. The mark alone ("-": the
// group, nobody chosen) is the group too, as the save wrote it.
std::int32_t frm_reg_Registras::ID_saraso_grupes_patikra(const std::string& ID_sarasas_t) {
    if (ID_sarasas_t.empty() || ID_sarasas_t[0] != '-') return 0;
    for (const std::int32_t id : ids_of(ID_sarasas_t.substr(1))) {
        if (id <= 0) continue;  // a free holder
        for (const auto& row : entry_values.Darbuotoju_duomenys) {
            if (value_to_long(row[0]) != id) continue;
            if (value_to_long(row[5]) == 0) return 0;
            break;
        }
    }
    return 1;
}

}  // namespace velmora
