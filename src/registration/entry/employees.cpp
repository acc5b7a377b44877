// The employee table, the employee combos and the employee groups.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/combo_list_helpers.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/auxiliary_lists.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/ui/error.h"
#include "registration/entry/entry_tables.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// Serves as the employee list's index into the registration value arrays and as the subgroup
// number that asks for an employee refill.
constexpr std::int32_t kDarbuotoju_sarasas = registration::kDarbuotojai;

// The free holders among a combo's items: their IDs are placeholders below 1.
std::vector<std::pair<std::string, std::int32_t>> free_holders(ui::ComboBox& combo) {
    std::vector<std::pair<std::string, std::int32_t>> held;
    // Keeps each item with ItemData below 1, with its text, in list order; the caller takes them
    // before the combo is cleared and adds them back after.
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.ItemData(i) < 1) held.emplace_back(combo.List(i), combo.ItemData(i));
    return held;
}

}  // namespace

namespace {

using Darbuotojo_eilute = std::array<Variant, 6>;

// The former employees as rows of the employee table (ID, name, no
// popularity, position ID, no text, no group): the records that name them
// keep their names and positions.
std::vector<Darbuotojo_eilute> former_employees() {
    std::vector<Darbuotojo_eilute> former;
    if (!Buvusiu_darbuotoju_skaitymas()) return former;
    const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys;
    run_step("Buvusiu_darbuotoju_skaitymas", [&] {
        // Fields 0 to 2 give ID, name and position ID; popularity and group are set to 0 and the
        // text left empty, so a former employee adds no popularity and never counts as a group
        // member.
        for (rows->move_first(); !rows->eof(); rows->move_next())
            former.push_back({Null_pakeitimas(0, rows->field(0)), Null_pakeitimas(1, rows->field(1)),
                              std::int32_t{0}, Null_pakeitimas(0, rows->field(2)), std::string(),
                              std::int32_t{0}});
    });
    rows->close();
    return former;
}

}  // namespace

// Returns true only when the import succeeded and some present employee has a group flag above 0;
// a failed or empty import returns false with only the blank row, and no former rows are appended.
bool frm_reg_Registras::Darbuotoju_duomenu_skaitymas(const std::string& Grupe_t) {
    auto& r = registration_values();
    const std::vector<Darbuotojo_eilute> former = former_employees();
    // Rebuilt on each read: each former employee becomes a name with its ID as decimal text, which
    // Buvusio_darbuotojo_vardas turns back into a number to match.
    entry_values.Buve_darbuotojai.clear();
    for (const Darbuotojo_eilute& row : former)
        entry_values.Buve_darbuotojai.push_back(
            {value_to_text(row[1]), std::to_string(whole_number_of(row[0]))});
    // One blank row, so front() in Darbuotoju_saraso_uzpildymas has a row to read even when the
    // import below fails or is empty.
    entry_values.Darbuotoju_duomenys.assign(1, {});
    // On the window's connection, as the lists of its combos (list_filler).
    if (!Importo_skaitymas(kDarbuotoju_sarasas, Grupe_t, ProcedureCall::Connection::Shared)) return false;
    const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys;
    if (!rows || !rows->is_open() || rows->record_count() <= 0) {
        if (rows) rows->close();
        return false;
    }
    bool members = false;
    run_step("Darbuotoju_duomenu_skaitymas", [&] {
        // The table is sized to record_count and the loop stops at that count too, so rows beyond
        // it are dropped.
        const auto count = static_cast<std::size_t>(rows->record_count());
        entry_values.Darbuotoju_duomenys.assign(count, {});
        // Positions and popularities are stored at the same index as the table row, so index i
        // belongs to present employee i.
        r.mDarbuotoju_pareigos.assign(count, 0);
        for (auto& states : entry_values.Grupiu_busenos) states.clear();
        // Popularity rows only grow: with 3 rows before and 5 now, each list's row is padded with
        // zeros to 5; with 5 before and 3 now they stay at 5. Only list 0's size is checked.
        if (r.mPopuliarumai[0].size() < count)
            for (auto& by_row : r.mPopuliarumai) by_row.resize(count, 0);
        std::size_t at = 0;
        for (rows->move_first(); !rows->eof() && at < count; rows->move_next(), ++at) {
            auto& row = entry_values.Darbuotoju_duomenys[at];
            row[0] = Null_pakeitimas(0, rows->field(0));
            row[1] = Null_pakeitimas(1, rows->field(1));
            row[2] = Null_pakeitimas(0, rows->field(2));
            row[3] = Null_pakeitimas(0, rows->field(3));
            row[4] = Null_pakeitimas(1, rows->field(4));
            row[5] = Null_pakeitimas(0, rows->field(5));
            if (!members && whole_number_of(row[5]) > 0) members = true;
            r.mPopuliarumai[kDarbuotoju_sarasas][at] = whole_number_of(row[2]);
            r.mDarbuotoju_pareigos[at] = whole_number_of(row[3]);
        }
        // After the present ones, so that their rows keep the combos' places.
        entry_values.Darbuotoju_duomenys.insert(entry_values.Darbuotoju_duomenys.end(), former.begin(),
                                                former.end());
    });
    rows->close();
    return members;
}

// Item 0 is the "all" entry that Darbuotoju_grupes_parinkimas selects; the administration entry is
// added only for an administrator.
void frm_reg_Registras::Darbuotoju_grupes_uzpildymas() {
    run_step("Darbuotoju_grupes_uzpildymas", [&] {
        b_Darbuotoju_grupe.Clear();
        b_Darbuotoju_grupe.AddItem(Pranesimas(kVisi));
        if (entry_values.Administratorius_tf) b_Darbuotoju_grupe.AddItem(Pranesimas(kAdministracija));
    });
}

// The event block is cleared after a guarded choice even when it was set
// before, as the list fills do.
void frm_reg_Registras::Darbuotoju_saraso_uzpildymas(ui::ComboBox& Sarasas_ob) {
    auto& m = module_values();
    auto& r = registration_values();
    auto& chosen_id = r.mPagalbines_ID[kDarbuotoju_sarasas];
    // The shown text is kept only when mGrazintas_ID is 0, letting the refill choose an employee
    // again by name when its ID doesn't match.
    const std::string previous = r.mGrazintas_ID == 0 ? Sarasas_ob.Text() : std::string();
    std::int32_t group = 0;
    // The remembered group is read only for a place in 0..50 and a register type in 0..100;
    // otherwise it stays 0, which lists everyone.
    if (entry_values.Asmens_vieta_l >= 0 && entry_values.Asmens_vieta_l <= 50 && m.mRegistro_tipas >= 0 &&
        m.mRegistro_tipas <= 100)
        group = entry_values.Grupiu_atmintis[entry_values.Asmens_vieta_l][m.mRegistro_tipas];
    Sarasas_ob.Clear();

    // A first-row ID of 0 or less means the table holds only the blank row, so no present
    // employees were read.
    if (whole_number_of(entry_values.Darbuotoju_duomenys.front()[0]) <= 0) {
        try {
            Sarasas_ob.Text("");
        } catch (const ui::Error&) {
            // A drop-down list without items has no text to clear.
        }
        chosen_id = -1;
    } else {
        bool chosen = false;
        run_step("Darbuotoju_saraso_uzpildymas", [&] {
            for (const auto& row : entry_values.Darbuotoju_duomenys) {
                const std::int32_t id = whole_number_of(row[0]);
                // Group 0 takes every row and group 1 only rows flagged exactly 1; any other group
                // value lists no one.
                if (!(group == 0 || (group == 1 && whole_number_of(row[5]) == 1))) continue;
                // A row whose ID names a former employee with a non-empty name is left out, so the
                // former rows the reader appends never show here.
                if (!entry_values.Buvusio_darbuotojo_vardas(id).empty())
                    continue;  // offered for no new choice
                std::string name = value_to_text(row[1]);
                // The first row matching by ID or by previous text wins: with chosen_id 12 and the
                // previous text naming an earlier row, that earlier row is chosen.
                const bool chooses = !chosen && (id == chosen_id || previous == name);
                Sarasas_ob.AddItem(std::move(name));
                Sarasas_ob.ItemData(Sarasas_ob.NewIndex(), id);
                if (chooses) {
                    m.mBlokuoti_ivykius = true;
                    Sarasas_ob.ListIndex(Sarasas_ob.NewIndex());
                    m.mBlokuoti_ivykius = false;
                    chosen_id = id;
                    chosen = true;
                }
            }
            // Without a match the first item is chosen and its ID kept; an empty list leaves
            // chosen_id as it was.
            if (!chosen && Sarasas_ob.ListCount() > 0) {
                Sarasas_ob.ListIndex(0);
                chosen_id = Sarasas_ob.ItemData(0);
            }
        });
    }
    r.mPradinis_pagalbines_ID[kDarbuotoju_sarasas] = chosen_id;
}

void frm_reg_Registras::Darbuotoju_sarasu_uzpildymas(std::int32_t Tipas_l, bool Atnaujinti_isklotine_tf,
                                                     std::int32_t Pogrupis_l) {
    auto& m = module_values();
    auto& r = registration_values();
    // Asking for the employee list alone first resets the group picker, before any combo is
    // filled.
    if (Pogrupis_l == kDarbuotoju_sarasas) Darbuotoju_grupes_parinkimas();
    const bool list_asked = Pogrupis_l == 0 || Pogrupis_l == kDarbuotoju_sarasas;
    // A power of attorney's free holders are no employees, yet the record
    // holds them: a refill (a group chosen by its picker) keeps them offered.
    const auto fill = [&](int slot) {
        if (!b_Darbuotojas.exists(slot)) return;
        ui::ComboBox& combo = b_Darbuotojas(slot);
        // Only for a power of attorney are placeholders taken before the refill clears the combo;
        // appended afterwards, they end below the employees.
        const auto held = Tipas_l == registration::kIgaliojimai
                              ? free_holders(combo)
                              : std::vector<std::pair<std::string, std::int32_t>>{};
        Darbuotoju_saraso_uzpildymas(combo);
        run_step("Darbuotoju_sarasu_uzpildymas: free holders", [&] {
            for (const auto& [name, id] : held) {
                combo.AddItem(name);
                combo.ItemData(combo.NewIndex(), id);
            }
        });
    };
    const auto usual = [&](int slot) {
        // With a side list refresh, only the slot of the current place is filled.
        if (list_asked && (!Atnaujinti_isklotine_tf || entry_values.Asmens_vieta_l == slot)) fill(slot);
    };

    const registration::EmployeeField field = registration::kind_row(Tipas_l).employee;
    const auto recipient = [&] {
        return Tipas_l == registration::kSiunciami_dokumentai && entry_values.Gavejas_yra_darbuotojas_tf;
    };
    // For an employee subgroup, typed kinds fill only the current place; for subgroup 0 they fill
    // slots 0 and 1. Any other subgroup fills nothing, and the refresh flag isn't checked here.
    if (field == registration::EmployeeField::Typed) {
        if (Pogrupis_l == kDarbuotoju_sarasas) {
            fill(entry_values.Asmens_vieta_l);
        } else if (Pogrupis_l == 0) {
            fill(0);
            fill(1);
        }
    } else if (field == registration::EmployeeField::Contract) {
        if (list_asked && (!Atnaujinti_isklotine_tf || entry_values.Asmens_vieta_l == 2)) {
            fill(0);
            fill(2);
        }
    } else {
        // Other kinds follow the slot table's order; a kind absent from it fills no employee
        // combo.
        for (int slot : registration::employee_slots(Tipas_l)) usual(slot);
        if (recipient()) Darbuotoju_saraso_uzpildymas(b_Imone(8));
    }

    if (!Atnaujinti_isklotine_tf) return;
    // The recipient flag counts in kind 8 only: it outlives a register switch.
    if (recipient())
        r.mAktyvus_laukas = combo_ref(b_Imone(8));
    else if (b_Darbuotojas.exists(entry_values.Asmens_vieta_l))
        r.mAktyvus_laukas = combo_ref(b_Darbuotojas(entry_values.Asmens_vieta_l));
    Isklotines_uzpildymas(kDarbuotoju_antraste);
    // Cleared unconditionally, even when a caller such as fill_entry_combos set the block before
    // calling.
    m.mBlokuoti_ivykius = false;
}

void frm_reg_Registras::Darbuotoju_grupes_parinkimas() {
    // Resets to item 0 only when the picker has items and the record is neither new nor being
    // edited; otherwise the chosen group stays.
    if (b_Darbuotoju_grupe.ListCount() > 0 && !record_values.Naujas_irasas_tf &&
        !record_values.Redagavimas_tf)
        run_step("Darbuotoju_grupes_parinkimas", [&] { b_Darbuotoju_grupe.ListIndex(0); });
}

}  // namespace velmora
