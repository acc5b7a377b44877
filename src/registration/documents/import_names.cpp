// The import's name matching (names of a cell to employee IDs, with the
// user's confirmation remembered for the run) and its date prompt.

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/procedure_call.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// The pattern of a mode: the name at the start (0), at the end (1) or anywhere.
bool matches(const std::string& item, const std::string& name, std::int32_t mode) {
    if (mode == 0) return item.starts_with(name);
    if (mode == 1) return item.ends_with(name);
    return item.find(name) != std::string::npos;
}

// "A.", "A. Jonaitis": a first part of one character before the first ".".
bool written_with_initial(const std::string& name) {
    const auto dot = name.find('.');
    return dot != std::string::npos && text::length(text::trim(name.substr(0, dot))) == 1;
}

// An item in the form "surname  first name" (two blanks), lower-cased: the
// employee lists that show "first name surname" are brought into it.
std::string item_form(const std::string& item) {
    const std::string lower = text::lower(item);
    return lower.find("  ") != std::string::npos ? lower : text::lower(Vardo_pavardes_sukeitimas(lower));
}

// An initial and a surname in either order ("J. Jonaitis", "Jonaitis J.")
// against an item's form: the surname equal, the first name beginning with
// the initial.
bool initial_matches(const std::string& name, const std::string& form) {
    const auto parts = text::split(form, "  ");
    if (parts.size() < 2) return false;
    const std::string surname = text::trim(parts[0]), first = text::trim(parts[1]);
    std::string initial, other;
    for (const auto& word : text::split(text::replace_all(name, ".", ". "), " ")) {
        const std::string w = text::trim(word);
        if (w.empty()) continue;
        if (w.ends_with(".") && text::length(w) == 2)
            initial = text::left(w, 1);
        else
            other = other.empty() ? w : other + " " + w;
    }
    return !initial.empty() && other == surname && text::left(first, 1) == initial;
}

// The people a name is matched among: each one's text as listed, ID and
// form, and their positions by the texts a name may equal.
using Asmuo = registration::Document_values::Importo_asmuo;
using Zmones = registration::Document_values::Importo_zmones;

Asmuo person(std::string text, std::int32_t id) {
    std::string form = item_form(text);
    return Asmuo{.Tekstas = std::move(text), .ID = id, .Forma = std::move(form)};
}

// The texts a name must equal for the person to be asked about (see
// name_id): the form, and its surname and first name parts.
void index_people(Zmones& zmones) {
    zmones.Pagal_rakta.clear();
    for (std::uint32_t i = 0; i < zmones.Asmenys.size(); ++i) {
        const std::string& form = zmones.Asmenys[i].Forma;
        const auto add = [&](const std::string& key) {
            auto& at = zmones.Pagal_rakta[key];
            if (at.empty() || at.back() != i) at.push_back(i);
        };
        add(form);
        for (const auto& part : text::split(form, "  ")) add(text::trim(part));
    }
}

// The list's people, prepared anew only when the list changed since.
const Zmones& prepared_people(registration::Document_values& d, const ui::ComboBox& list) {
    auto kept = std::find_if(d.Importo_sarasai.begin(), d.Importo_sarasai.end(),
                             [&](const Zmones& z) { return z.Sarasas == &list; });
    if (kept == d.Importo_sarasai.end()) kept = d.Importo_sarasai.insert(kept, Zmones{.Sarasas = &list});
    if (kept->Asmenys.empty() || kept->Zyme != list.ListStamp()) {
        kept->Asmenys.clear();
        kept->Asmenys.reserve(static_cast<std::size_t>(list.ListCount()));
        for (int item = 0; item < list.ListCount(); ++item)
            kept->Asmenys.push_back(person(list.List(item), list.ItemData(item)));
        kept->Zyme = list.ListStamp();
        index_people(*kept);
    }
    return *kept;
}

// The positions, in list order, of the people whose form or one of its parts
// is one of `keys`.
std::vector<std::uint32_t> candidates(const Zmones& people, std::initializer_list<const std::string*> keys) {
    std::vector<std::uint32_t> at;
    for (const std::string* key : keys)
        if (const auto found = people.Pagal_rakta.find(*key); found != people.Pagal_rakta.end())
            at.insert(at.end(), found->second.begin(), found->second.end());
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

// The ID the user confirmed for a name (lower case) during the run, if any:
// the first confirmation of it, as a walk of Importo_vardai would find.
const std::string* confirmed_id(registration::Document_values& d, const std::string& lower) {
    const auto& vardai = d.Importo_vardai;
    if (d.Importo_vardu_indeksuota > vardai.size() || d.Importo_vardu_indeksuota == 0) {
        d.Importo_vardu_rodykle.clear();
        d.Importo_vardu_indeksuota = 1;  // entry 0 stays blank
    }
    for (; d.Importo_vardu_indeksuota < vardai.size(); ++d.Importo_vardu_indeksuota) {
        const auto& vardas = vardai[d.Importo_vardu_indeksuota];
        d.Importo_vardu_rodykle.emplace(text::lower(vardas[0]), vardas[1]);
    }
    const auto found = d.Importo_vardu_rodykle.find(lower);
    return found == d.Importo_vardu_rodykle.end() ? nullptr : &found->second;
}

// Words joined by single blanks: "Ona  Onaitė " is "Ona Onaitė".
std::string single_blanks(const std::string& t) {
    std::string out;
    for (const auto& word : text::split(text::trim(t), " "))
        if (!word.empty()) out += (out.empty() ? "" : " ") + word;
    return out;
}

// A full name written surname first ("Onaitė Ona", as staff lists often are)
// in the item form "surname  first name": its first blank doubled.
std::string surname_first_form(const std::string& lower_as_written) {
    const auto blank = lower_as_written.find(' ');
    if (blank == std::string::npos) return lower_as_written;
    return lower_as_written.substr(0, blank) + "  " + text::trim(lower_as_written.substr(blank + 1));
}

// The ID of one name: from the run's cache, else the first person whose text
// fits the name and whom the user confirms; "" when none.
std::string name_id(frm_reg_Registras& w, registration::Document_values& document_values,
                    const Zmones& people, const std::string& as_written, std::int32_t mode, bool swap,
                    bool initials_on) {
    const std::string name = swap ? text::trim(Vardo_pavardes_sukeitimas(as_written)) : as_written;
    if (name.empty()) return "";
    const std::string lower = text::lower(name);
    if (const std::string* id = confirmed_id(document_values, lower)) return *id;

    const bool initial = initials_on && (written_with_initial(as_written) || written_with_initial(name));
    const std::string surname_first = surname_first_form(text::lower(single_blanks(as_written)));
    // Without an initial only a person whose form or part equals the name
    // (or its surname-first form) is ever asked about: those alone, in the
    // list's order. An initial is weighed against every person.
    std::vector<std::uint32_t> all;
    if (initial) {
        all.resize(people.Asmenys.size());
        for (std::uint32_t i = 0; i < all.size(); ++i) all[i] = i;
    }
    for (const std::uint32_t at : initial ? all : candidates(people, {&lower, &surname_first})) {
        const Asmuo& person = people.Asmenys[at];
        const std::string& item_text = person.Tekstas;
        const std::int32_t item_id = person.ID;
        const std::string& item_lower = person.Forma;
        const auto ask = [&] { return w.Vardu_identiskumas(name, item_text, item_id); };
        bool yes = false;
        if (initial) {
            yes = initial_matches(lower, item_lower) && ask();
        } else if (matches(item_lower, lower, mode) || item_lower == surname_first) {
            const auto parts = text::split(item_lower, "  ");
            if (parts.size() >= 2) {
                yes = text::trim(parts[1]) == lower && ask();
                if (!yes) yes = text::trim(parts[0]) == lower && ask();
                // A full name, swapped into the item's own form or written so.
                if (!yes) yes = item_lower == lower && ask();
                if (!yes && surname_first != lower) yes = item_lower == surname_first && ask();
            } else {
                yes = text::trim(parts[0]) == lower && ask();
            }
        }
        if (yes) return std::to_string(item_id);
    }
    return "";
}

}  // namespace

std::string frm_reg_Registras::ID_pagal_vardus(ui::ComboBox& Sarasas_ob, const std::string& Vardai_t,
                                               std::int32_t Sablono_rezimas_l, bool Sukeisti_tf,
                                               bool Inicialai_tf) {
    if (Vardai_t.empty()) return "0";
    const Zmones& people = prepared_people(document_values, Sarasas_ob);
    std::string result;
    for (const auto& part : text::split(Vardai_t, ",")) {
        const std::string id = name_id(*this, document_values, people, text::trim(part), Sablono_rezimas_l,
                                       Sukeisti_tf, Inicialai_tf);
        if (!id.empty()) result += (result.empty() ? "" : ", ") + id;
    }
    return result;
}

std::int32_t frm_reg_Registras::Darbuotojo_ID_pagal_varda(const std::string& Vardas_t) {
    const std::string as_written = single_blanks(Vardas_t);
    if (as_written.empty()) return 0;
    // Everyone the company employs or employed, each once, present ones first.
    std::vector<std::pair<std::string, std::int32_t>> staff;
    std::set<std::int32_t> listed;
    for (const auto& row : entry_values.Darbuotoju_duomenys) {
        const std::int32_t id = whole_number_of(row[0]);
        if (id > 0 && listed.insert(id).second) staff.emplace_back(value_to_text(row[1]), id);
    }
    // Written as the staff list shows the person: no question.
    for (const auto& [text, id] : staff)
        if (text::equal_nocase(single_blanks(text), as_written)) return id;
    Zmones people;
    people.Asmenys.reserve(staff.size());
    for (auto& [text, id] : staff) people.Asmenys.push_back(person(std::move(text), id));
    index_people(people);
    return leading_number(name_id(*this, document_values, people, as_written, 2, true, true));
}

bool frm_reg_Registras::Vardu_identiskumas(const std::string& Vardas1_t, const std::string& Vardas2_t,
                                           std::int32_t ID_l) {
    const std::string question = Vardas1_t + "\n" + Pranesimas(kTas_pats_is_saraso) + "\n" + Vardas2_t + "?";
    if (ui::MsgBox(question, ui::Buttons::YesNo, ui::Icon::None, std::string(), 2) != ui::Answer::Yes)
        return false;
    document_values.Importo_vardai.push_back({Vardas1_t, std::to_string(ID_l)});
    return true;
}

bool frm_reg_Registras::Importo_datos_klaida(std::int32_t Eilute_l, std::int32_t Stulpelis_l) {
    // Columns beyond Z are named as the sheet names them (AA, AB ...).
    std::string column;
    for (std::int32_t c = Stulpelis_l + 1; c > 0; c = (c - 1) / 26)
        column.insert(column.begin(), static_cast<char>('A' + (c - 1) % 26));
    const std::string text = "Aptiktas klaidingas datos ilgis!!!\n\nEilute: " + std::to_string(Eilute_l) +
                             ".   Stulpelis:  " + column +
                             "\n\nPataisykite ir spauskite OK pratęsimu arba nutraukite importą.";
    return ui::MsgBox(text, ui::Buttons::OkCancel) == ui::Answer::Ok;
}

}  // namespace velmora
