/*
 * Fills a combo box from a list that Importo_skaitymas or Pagalbiniu_skaitymas opens into the
 * shared mRinkinys, reading column 0 as the ID, 1 as the text, 2 as the popularity and 3 as the
 * employee's position. The chosen ID, the popularity per combo item and the positions go into the
 * registration value tables of the list. Selections made here set mBlokuoti_ivykius, so handlers
 * stay silent. Istustintas_laukelis and the refill keep an emptied combo empty, where the fill
 * would choose item 0.
 */
#include "data/list_filler.h"
#include "data/module_values.h"

#include <algorithm>
#include <cstdlib>

#include "data/auxiliary_lists.h"
#include "data/data_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"
#include "platform/ui/error.h"

namespace velmora {

namespace {

constexpr std::int32_t kEmployees = 17;

// Import lists are 17 of either sign, and 19, 24 and 29 only as positive numbers.
bool is_import_list(std::int32_t list) {
    return std::abs(list) == kEmployees || list == 19 || list == 24 || list == 29;
}

}  // namespace

void Pagalbiniu_saraso_uzpildymas(ui::ComboBox& Sarasas, std::int32_t Pogrupis_l, std::int32_t Saraso_ID_l,
                                  bool Didziosios_tf, bool Papildomai_tf) {
    auto& r = registration_values();
    // The typed text is matched against items only while mGrazintas_ID is 0; otherwise only the
    // recorded ID can select an item.
    const std::string kept = r.mGrazintas_ID == 0 ? Sarasas.Text() : std::string();
    Sarasas.Clear();

    // On the window's connection: one opened for it would have a store file
    // written since (an import) checked page by page first.
    const bool found =
        is_import_list(Pogrupis_l)
            ? Importo_skaitymas(Pogrupis_l, r.mDarbuotoju_grupe, ProcedureCall::Connection::Shared)
            : Pagalbiniu_skaitymas(Saraso_ID_l, Pogrupis_l, module_values().mImones_ID,
                                   ProcedureCall::Connection::Shared);
    const std::int32_t list = std::abs(Pogrupis_l);
    // A negative list is recorded under its absolute number, so -17 shares the tables of 17.
    const bool recorded = list < static_cast<std::int32_t>(RegistrationValues::kLists);
    const auto record = [&](std::int32_t id) {
        if (recorded) r.mPagalbines_ID[list] = id;
    };
    const bool employees = list == kEmployees && Papildomai_tf;

    // Our own reference: a Click raised by a selection may make other calls.
    const std::shared_ptr<ado::Recordset> rows = found ? data_values().mRinkinys : nullptr;
    if (rows && rows->is_open()) {
        rows->move_first();
        bool selected = false;
        // A negative record count is taken as 0.
        const auto count = static_cast<std::size_t>(std::max(rows->record_count(), 0));
        // Positions are reset to zeros only for the employee list with Papildomai_tf; otherwise
        // they are only grown.
        if (employees) r.mDarbuotoju_pareigos.assign(count, 0);
        if (r.mPopuliarumai[0].size() < count)
            for (auto& by_row : r.mPopuliarumai) by_row.resize(count, 0);
        if (Papildomai_tf && r.mDarbuotoju_pareigos.size() < count) r.mDarbuotoju_pareigos.resize(count, 0);

        for (; !rows->eof(); rows->move_next()) {
            std::string item = value_to_text(Null_pakeitimas(1, rows->field(1)));
            if (Didziosios_tf) item = Pirma_didzioji(item, false);
            const std::int32_t id = whole_number_of(rows->field(0));
            Sarasas.AddItem(item);
            const int at = Sarasas.NewIndex();
            Sarasas.ItemData(at, id);
            // Only the first match is selected. The guard keeps handlers of the selection from
            // running, and the ID is recorded by hand.
            if (!selected && ((recorded && id == r.mPagalbines_ID[list]) || text::equal_nocase(item, kept))) {
                module_values().mBlokuoti_ivykius = true;
                Sarasas.ListIndex(at);
                module_values().mBlokuoti_ivykius = false;
                record(id);
                selected = true;
            }
            // Popularity and position are stored by the item's index in the combo, as NewIndex
            // gives it, not by read order.
            const auto row = static_cast<std::size_t>(at);
            if (recorded && row < r.mPopuliarumai[list].size())
                r.mPopuliarumai[list][row] = whole_number_of(rows->field(2));
            if (employees && row < r.mDarbuotoju_pareigos.size())
                r.mDarbuotoju_pareigos[row] = whole_number_of(rows->field(3));
        }
        rows->close();
        // With no match, item 0 is selected without the guard, so its handlers run, and its ID is
        // recorded.
        if (Sarasas.ListCount() > 0 && !selected) {
            Sarasas.ListIndex(0);
            record(Sarasas.ItemData(0));
        }
    } else {
        try {
            Sarasas.Text("");
        } catch (const ui::Error&) {
            // A drop-down list that has no items has no text to clear.
        }
        // -1 marks a list that gave no items.
        record(-1);
    }
    if (recorded) r.mPradinis_pagalbines_ID[list] = r.mPagalbines_ID[list];
}

bool Istustintas_laukelis(ui::ComboBox& Sarasas, std::int32_t Pogrupis_l) {
    const std::string typed = Sarasas.Text();
    if (!text::trim(typed).empty()) return false;
    // A text of blanks only is cleared as well.
    if (!typed.empty()) Sarasas.Text("");
    // Unlike the fill, a negative list number records nothing here.
    if (Pogrupis_l >= 0 && Pogrupis_l < static_cast<std::int32_t>(RegistrationValues::kLists))
        registration_values().mPagalbines_ID[static_cast<std::size_t>(Pogrupis_l)] = 0;
    return true;
}

void Pagalbiniu_saraso_atnaujinimas(ui::ComboBox& Sarasas, std::int32_t Pogrupis_l, bool Didziosios_tf) {
    // Emptiness is judged before the fill, which would otherwise put item 0 in.
    const bool emptied = Sarasas.ListIndex() < 0 && text::trim(Sarasas.Text()).empty();
    Pagalbiniu_saraso_uzpildymas(Sarasas, Pogrupis_l, 0, Didziosios_tf, false);
    if (!emptied) return;
    auto& m = module_values();
    // The caller's guard value is restored rather than cleared, so an outer guard stays in force.
    const bool guard = m.mBlokuoti_ivykius;
    m.mBlokuoti_ivykius = true;
    Sarasas.ListIndex(-1);
    Sarasas.Text("");
    m.mBlokuoti_ivykius = guard;
    Istustintas_laukelis(Sarasas, Pogrupis_l);
}

}  // namespace velmora
