// The side pick list: the items of the active entry combo, a check-box list
// while a picker works, the vacationers in the vacation register's view mode.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "common/combo_list_helpers.h"
#include "common/list_sort_cycle.h"
#include "common/window_setup.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/text/text.h"
#include "platform/ui/toolkit.h"
#include "registration/entry/entry_tables.h"
#include "registration/entry/side_list_rows.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// kAktyvus marks the field whose items the side list shows, and kBalta puts a field back to plain
// once another takes its place.
constexpr ui::Color kAktyvus = 0xC0FFFF, kBalta = 0xFFFFFF;
// List number of the case indexes, whose rows are built differently below: a padded index with its
// title, then the ID and a count taken from record_values.
constexpr std::int32_t kBylu_indeksai = 20;
constexpr int kPaskutinis_tekstas = 300;

// Only numbers from 1 to kPaskutinis_tekstas read a message, so 0 or 301 give an empty heading
// instead of a lookup.
std::string heading_text(std::int32_t number) {
    return number >= 1 && number <= kPaskutinis_tekstas ? Pranesimas(number) : std::string();
}

// Entering a field chooses nothing of its own: a typed text finds its item,
// an empty or unknown text stays as it is (only a pick or typing fills a field).
void choose_typed_item(ui::ComboBox& combo) {
    // An empty text is never looked up, so entering a blank field leaves it blank rather than
    // picking some item.
    if (!combo.Text().empty()) Parinkti_pagal_teksta(combo, combo.Text(), false, false, false);
}

}  // namespace

namespace registration {

// Pads the index to eight places by the length text::length gives, then adds the title: an index
// of length 4 gets 4 spaces, and one of 8 or more gets none, so it runs straight into the title.
std::string case_index_row(const std::string& index, const std::string& title) {
    const std::size_t length = text::length(index);
    return index + std::string(length < 8 ? 8 - length : 0, ' ') + title;
}

}  // namespace registration

// Clears the side list and refills it in one of three ways: the order's vacationers in view mode,
// nothing when there is no active combo or it is empty, or else a row per item of the active
// combo. Each way ends by restarting the sort cycle on column 1.
void frm_reg_Registras::Isklotines_uzpildymas(std::int32_t Antrastes_indeksas_l) {
    auto& m = module_values();
    auto& r = registration_values();
    auto& rows = lv_Isklotine.ListItems();
    run_step("Isklotines_uzpildymas", [&] {
        // Rows go in unsorted; the sort at the end orders them.
        lv_Isklotine.Sorted(false);
        rows.Clear();
        lv_Isklotine.Enabled(true);
        if (lv_Isklotine.ColumnHeaders().Count() > 0)
            lv_Isklotine.ColumnHeaders()(1).Text(heading_text(Antrastes_indeksas_l));
        // The group frame is shown only while the employee list is filled.
        f_Grupe.Visible(r.mPogrupis == registration::kDarbuotojai);
    });

    if (r.mAtostogaujanciu_perziura) {
        run_step("Isklotines_uzpildymas: vacationers", [&] {
            lv_Isklotine.Checkboxes(false);
            // Pasirinktu_virsus_l is the index of the last chosen person, so adding 1 gives a
            // count, clamped to the vector size. For example, 2 with five people gives 3 rows, and
            // -1 or lower gives none.
            const auto last = std::min<std::size_t>(
                static_cast<std::size_t>(std::max(entry_values.Pasirinktu_virsus_l, -1) + 1),
                entry_values.Pasirinkimas.size());
            for (std::size_t p = 0; p < last; ++p) {
                ui::ListItem& row = rows.Add(entry_values.Pasirinkimas[p].Vardas);
                row.SubItems(1, entry_values.Pasirinkimas[p].ID);
                row.Checked(true);
            }
        });
        Isklotines_rusiavimas(1, true, true);
        return;
    }

    // combo_of may find no field for mAktyvus_laukas. In that case, as with an empty combo, the
    // list stays cleared.
    ui::ComboBox* combo = combo_of(r.mAktyvus_laukas);
    if (!combo || combo->ListCount() == 0) {
        Isklotines_rusiavimas(1, true, true);
        return;
    }

    // The registers are list 0 whoever lists them: a number left from the
    // field worked in last (the case indexes, while a register switch lays
    // out a kind that has them) would dress their rows as that list's.
    if (combo == &b_Registras) r.mPogrupis = 0;
    const std::int32_t list = r.mPogrupis;
    // Guards the index into mPopuliarumai. A list number outside the table leaves the popularity
    // column empty.
    const bool listed = list >= 0 && list < static_cast<std::int32_t>(RegistrationValues::kLists);
    run_step("Isklotines_uzpildymas: rows", [&] {
        // The group marks map each employee ID to a group. They are built once per fill, not once
        // per row.
        const auto grupes = list == registration::kDarbuotojai ? entry_values.Darbuotoju_grupiu_zymes()
                                                               : std::map<std::int32_t, std::int32_t>();
        for (int i = 0; i < combo->ListCount(); ++i) {
            const std::int32_t id = combo->ItemData(i);
            const auto at = static_cast<std::size_t>(i);
            if (list == kBylu_indeksai) {
                const std::string title = at < record_values.Bylu_pavadinimai.size()
                                              ? record_values.Bylu_pavadinimai[at]
                                              : std::string();
                ui::ListItem& row = rows.Add(registration::case_index_row(combo->List(i), title));
                row.SubItems(1, registration::three_digits(id));
                row.SubItems(2, at < record_values.Bylu_skaiciai.size()
                                    ? registration::three_digits(record_values.Bylu_skaiciai[at])
                                    : std::string());
                continue;
            }
            ui::ListItem& row = rows.Add(combo->List(i));
            row.SubItems(1, registration::three_digits(id));
            std::string popularity;
            // IDs below 1 always show "000". An item past the end of its popularity table shows an
            // empty text, and so sorts apart from any number.
            if (id < 1)
                popularity = "000";
            else if (listed && at < r.mPopuliarumai[list].size())
                popularity = registration::three_digits(r.mPopuliarumai[list][at]);
            row.SubItems(2, popularity);
            if (list == registration::kDarbuotojai) {
                const auto grupe = grupes.find(id);
                // An employee with no group mark is shown in group 0.
                row.SubItems(3, std::to_string(grupe == grupes.end() ? 0 : grupe->second));
            }
        }
        // A former employee the record names stays listed, to be kept or
        // taken off; no one else is offered him.
        if (list == registration::kDarbuotojai)
            for (const Asmuo& person : entry_values.Pasirinkimas) {
                // Each person is looked for both in the combo and among the rows added so far.
                // This stops the same former employee from being listed twice when the record
                // names him twice.
                const std::int32_t id = leading_number(person.ID);
                const std::string former = entry_values.Buvusio_darbuotojo_vardas(id);
                bool listed = combo->IndexOfData(id) >= 0;
                for (int i = 1; i <= rows.Count() && !listed; ++i)
                    listed = leading_number(rows(i).SubItems(1)) == id;
                if (former.empty() || listed) continue;
                ui::ListItem& row = rows.Add(former);
                row.SubItems(1, registration::three_digits(id));
                row.SubItems(2, "000");
                row.SubItems(3, "0");
            }
        // The fill leaves the check boxes off, and only the picker paths below turn them back on.
        lv_Isklotine.Checkboxes(false);
    });

    const bool sending = combo == &b_Issiuntimo_budas;
    // The name test matches every element of the b_Darbuotojas array, but only in the kIgaliojimai
    // register.
    const bool employee_list =
        combo->Name() == "b_Darbuotojas" && m.mRegistro_tipas == registration::kIgaliojimai;
    if (sending || employee_list) {
        if (!r.mRegistro_keitimas)
            run_step("Isklotines_uzpildymas: check boxes", [&] { lv_Isklotine.Checkboxes(true); });
        // Lets pending window events run before the picker's button is clicked.
        ui::DoEvents();
        // These combos are picked from by a person picker: its button is
        // pressed, which runs the picker its Click was connected to
        // (person_pickers.cpp).
        if (!entry_values.Asmenu_parinkimas_tf) {
            // The button's Click runs its picker, which fills Pasirinkimas and ticks the rows.
            // Setting Asmenu_parinkimas_tf afterwards holds even when the picker's own guards
            // return early, so the next fill does not click again.
            ui::CommandButton& picker = sending ? m_Issiuntimo_budas : m_Igaliotas;
            run_step("Isklotines_uzpildymas: picker", [&] {
                picker.Caption(combo->Text());
                picker.Click();
            });
            entry_values.Asmenu_parinkimas_tf = true;
        }
    } else if (combo->ListIndex() < 0 && !combo->Text().empty()) {
        // The automatic choice does not run the combo's own Click.
        const bool was_blocked = m.mBlokuoti_ivykius;
        // The old flag is restored rather than cleared, so a block set by a caller survives the
        // choice.
        m.mBlokuoti_ivykius = true;
        run_step("Isklotines_uzpildymas: choice", [&] { choose_typed_item(*combo); });
        m.mBlokuoti_ivykius = was_blocked;
    }

    // The combo's chosen item becomes the selected row. During a register switch the field keeps
    // its colour.
    if (combo->ListIndex() >= 0) {
        Isklotines_eilutes_parinkimas(combo->ItemData(combo->ListIndex()));
        if (!r.mRegistro_keitimas)
            run_step("Isklotines_uzpildymas: colour", [&] { combo->BackColor(kAktyvus); });
    }
    Isklotines_rusiavimas(1, true, true);
}

// Does nothing while events are blocked. Re-entering the same field with a choice only reselects
// its row, unless the call is forced or in filter mode. In new, edit, filter or vacationer view,
// the field becomes the active one and the list is refilled under the heading number parsed from
// the text. In plain view with another field, nothing is refilled.
void frm_reg_Registras::Isklotines_aktyvavimas(ui::ComboBox& Laukelis_ob, bool Priverstinai_tf,
                                               const std::string& Antrastes_indeksas_t) {
    auto& m = module_values();
    auto& r = registration_values();
    if (m.mBlokuoti_ivykius) return;

    ui::ComboBox* active = combo_of(r.mAktyvus_laukas);
    const bool same = active && active->same_field(Laukelis_ob);
    if (same && Laukelis_ob.ListIndex() >= 0 && !Priverstinai_tf && !r.mFiltras) {
        Isklotines_eilutes_parinkimas(Laukelis_ob.ItemData(Laukelis_ob.ListIndex()));
        if (!r.mRegistro_keitimas)
            run_step("Isklotines_aktyvavimas: colour", [&] { Laukelis_ob.BackColor(kAktyvus); });
    } else if (record_values.Naujas_irasas_tf || record_values.Redagavimas_tf || r.mFiltras ||
               r.mAtostogaujanciu_perziura) {
        // In plain view mode the list does not follow the fields.
        if (active) run_step("Isklotines_aktyvavimas: colour", [&] { active->BackColor(kBalta); });
        r.mAktyvus_laukas = combo_ref(Laukelis_ob);
        Isklotines_uzpildymas(leading_number(Antrastes_indeksas_t));
    }

    // A typed text is matched only while no picker works, so it does not change the picked people.
    if (Laukelis_ob.ListIndex() < 0 && !entry_values.Asmenu_parinkimas_tf && !Laukelis_ob.Text().empty())
        run_step("Isklotines_aktyvavimas: choice", [&] { choose_typed_item(Laukelis_ob); });

    // mPagalbines_ID keeps one chosen ID per list number. It comes from the combo's choice, or,
    // for a hidden combo with no choice, from the first chosen person's ID.
    const std::int32_t list = r.mPogrupis;
    if (list < 0 || list >= static_cast<std::int32_t>(RegistrationValues::kLists)) return;
    if (Laukelis_ob.ListIndex() >= 0)
        r.mPagalbines_ID[list] = Laukelis_ob.ItemData(Laukelis_ob.ListIndex());
    else if (!Laukelis_ob.Visible())
        r.mPagalbines_ID[list] = leading_number(
            entry_values.Pasirinkimas.empty() ? std::string() : entry_values.Pasirinkimas[0].ID);
}

// Any picker ticking the record's side list: people, sending methods, the
// notes' people alike.
bool frm_reg_Registras::Parinkiklis_atviras() const {
    // True only in new or edit mode with the check boxes on and filter mode off.
    return lv_Isklotine.Checkboxes() && !registration_values().mFiltras &&
           (record_values.Naujas_irasas_tf || record_values.Redagavimas_tf);
}

// Passing false for Tesiamas_ciklas_tf resets the cycle state to -1 even when the column is 2 or
// higher, which returns without sorting. Passing true for Is_pradziu_tf sets the state to 0 before
// the cycle runs.
void frm_reg_Registras::Isklotines_rusiavimas(std::int32_t Stulpelis_l, bool Tesiamas_ciklas_tf,
                                              bool Is_pradziu_tf) {
    auto& state = registration_values().mIsklotines_rusiavimas;
    if (!Tesiamas_ciklas_tf) state = -1;
    if (Stulpelis_l >= 2) return;
    if (Is_pradziu_tf) state = 0;
    run_step("Isklotines_rusiavimas", [&] { Rusiavimo_ciklas(lv_Isklotine, state, 0, 2); });
}

void frm_reg_Registras::Isklotines_eilutes_parinkimas(std::int32_t Elemento_ID_l) {
    // The ID is formatted with three_digits exactly as column 1 was written. The first matching
    // row is selected and scrolled into view, and no match leaves the selection as it was.
    const std::string id = registration::three_digits(Elemento_ID_l);
    auto& rows = lv_Isklotine.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) {
        if (rows(i).SubItems(1) != id) continue;
        run_step("Isklotines_eilutes_parinkimas", [&] {
            lv_Isklotine.SelectedItem(&rows(i));
            rows(i).EnsureVisible();
        });
        return;
    }
}

void frm_reg_Registras::Isklotines_antrastes_nustatymas(std::int32_t Teksto_numeris_l) {
    run_step("Isklotines_antrastes_nustatymas", [&] {
        // Numbers below 1 clear the heading, and heading_text also clears it for any number above
        // kPaskutinis_tekstas.
        lv_Isklotine.ColumnHeaders()(1).Text(Teksto_numeris_l >= 1 ? heading_text(Teksto_numeris_l) : "");
    });
}

}  // namespace velmora
