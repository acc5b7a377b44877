// The import's name matching (names of a cell to employee IDs, with the
// user's confirmation remembered for the run) and its date prompt.

#include <string>

#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "registration/registration_window.h"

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

}  // namespace

std::string frm_reg_Registras::ID_pagal_vardus(ui::ComboBox& Sarasas_ob, const std::string& Vardai_t,
                                               std::int32_t Sablono_rezimas_l, bool Sukeisti_tf,
                                               bool Inicialai_tf) {
    if (Vardai_t.empty()) return "0";
    std::string result;
    for (const auto& part : text::split(Vardai_t, ",")) {
        const std::string as_written = text::trim(part);
        const std::string name = Sukeisti_tf ? text::trim(Vardo_pavardes_sukeitimas(as_written)) : as_written;
        if (name.empty()) continue;
        const std::string lower = text::lower(name);
        std::string id;
        for (std::size_t i = 1; i < Importo_vardai.size() && id.empty(); ++i)
            if (text::lower(Importo_vardai[i][0]) == lower) id = Importo_vardai[i][1];

        const bool initial = Inicialai_tf && (written_with_initial(as_written) || written_with_initial(name));
        for (int item = 0; item < Sarasas_ob.ListCount() && id.empty(); ++item) {
            const std::string item_text = Sarasas_ob.List(item);
            const std::string item_lower = item_form(item_text);
            const std::int32_t item_id = Sarasas_ob.ItemData(item);
            const auto ask = [&] { return Vardu_identiskumas(name, item_text, item_id); };
            bool yes = false;
            if (initial) {
                yes = initial_matches(lower, item_lower) && ask();
            } else if (matches(item_lower, lower, Sablono_rezimas_l)) {
                const auto parts = text::split(item_lower, "  ");
                if (parts.size() >= 2) {
                    yes = text::trim(parts[1]) == lower && ask();
                    if (!yes) yes = text::trim(parts[0]) == lower && ask();
                    // A full name, swapped into the item's own form.
                    if (!yes) yes = item_lower == lower && ask();
                } else {
                    yes = text::trim(parts[0]) == lower && ask();
                }
            }
            if (yes) id = std::to_string(item_id);
        }
        if (!id.empty()) result += (result.empty() ? "" : ", ") + id;
    }
    return result;
}

bool frm_reg_Registras::Vardu_identiskumas(const std::string& Vardas1_t, const std::string& Vardas2_t,
                                           std::int32_t ID_l) {
    const std::string question = Vardas1_t + "\n" + Pranesimas(kTas_pats_is_saraso) + "\n" + Vardas2_t + "?";
    if (ui::MsgBox(question, ui::Buttons::YesNo, ui::Icon::None, std::string(), 2) != ui::Answer::Yes)
        return false;
    Importo_vardai.push_back({Vardas1_t, std::to_string(ID_l)});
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
