// The register list's reading and showing, browsing, sorting and control rules.

#include <cmath>
#include <cstdio>

#include "common/combo_list_helpers.h"
#include "common/list_sort_cycle.h"
#include "common/read_only.h"
#include "data/case_plan.h"
#include "data/data_values.h"
#include "data/executors.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/register_list.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "registers/register_list_window.h"

namespace velmora {

namespace {

// Holds the event guard for a scope and puts back the value it had.
class Guard {
  public:
    // Saves the flag's current value before raising it, so that a Guard opened while the flag is
    // already raised leaves it raised on exit instead of clearing it.
    Guard() : saved_(module_values().mBlokuoti_ivykius) { module_values().mBlokuoti_ivykius = true; }
    ~Guard() { module_values().mBlokuoti_ivykius = saved_; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

  private:
    bool saved_;
};

}  // namespace

// row starts as the current selection, so that is the value returned if the step leaves it
// unassigned.
std::int32_t frm_reg_Registru_sarasas::select_row(std::int32_t Eilute_l) {
    std::int32_t row = Pasirinkta_eilute_l;
    run_list_step("Eilutes_parinkimas", [&] { row = Eilutes_parinkimas(lv_Sarasas, Eilute_l); });
    return row;
}

void frm_reg_Registru_sarasas::Saraso_inicializacija() {
    bool rows = false;
    // The versions of the rows now shown are copied before the marks are read again, so that a
    // failed read can put them back.
    const Skaitymo_versijos shown = Versijos_;
    Versijos_.Zymos_skaitymas();
    run_list_step("Saraso_skaitymas", [&] { rows = Saraso_skaitymas(module_values().mImones_ID, Metai_t); });
    // An empty read only counts as a failure when the failure was also reported; a read that
    // succeeds with no rows goes on to empty the list.
    if (!rows && store_failure_told()) {
        // A read that gave up (the server away) is no empty list: the rows
        // shown stay, under the versions they were read at, and no first
        // entry starts. The next activation reads them again.
        Versijos_ = shown;
        // The read's set is dropped, so no later fill takes rows from this failed read.
        data_values().mRinkinys.reset();
        Eilutes_rodymas();
        Mygtuku_busena();
        return;
    }
    Saraso_ID_l = -1;
    const auto result = data_values().mRinkinys;
    // Both the read's answer and a result set are needed; either one missing reloads with zero
    // rows, which empties the list.
    if (rows && result) {
        Saraso_perkrovimas(result->record_count());
    } else {
        Saraso_perkrovimas(0);
        if (Metai_t == std::to_string(current_year()) && !Atsaukimas_tf && !Tik_skaitymas()) {
            // An empty list of this year starts the first entry by itself
            // (for a user who may write).
            auto& guard = module_values().mBlokuoti_ivykius;
            // The guard is lowered only for this one call, because v_Nauja_Click returns at once
            // while mBlokuoti_ivykius is set and would not start the entry. The old value is put
            // back afterwards.
            const bool saved = guard;
            guard = false;
            run_list_step("v_Nauja", [&] { v_Nauja.Value(ui::vbChecked); });
            guard = saved;
        }
    }
    // Removal is enabled only while the list holds at least one row.
    run_list_step("m_Pasalinti", [&] { m_Pasalinti.Enabled(lv_Sarasas.ListItems().Count() > 0); });
    Mygtuku_busena();
}

// With rows, the set is closed here so that Saraso_pildymas can open it and walk it from the
// start. With zero rows a null set is passed, and the fill only clears the list. The shared slot
// is emptied once the fill has read it.
void frm_reg_Registru_sarasas::Saraso_perkrovimas(std::int32_t Irasu_kiekis_l) {
    auto& d = data_values();
    if (Irasu_kiekis_l > 0 && d.mRinkinys) d.mRinkinys->close();
    Saraso_rinkinys = Irasu_kiekis_l > 0 ? d.mRinkinys : nullptr;
    Saraso_pildymas();
    d.mRinkinys.reset();
}

// Each fill starts from nothing: the current ID, the highest number and the linked-case map are
// all reset before the rows are added again.
void frm_reg_Registru_sarasas::Saraso_pildymas() {
    Saraso_ID_l = -1;
    Didziausias_numeris_l = 0;
    Priristu_bylu_ID.clear();
    auto& items = lv_Sarasas.ListItems();
    run_list_step("Saraso_pildymas: Clear", [&] { items.Clear(); });
    const auto rows = Saraso_rinkinys;
    bool any = false;
    run_list_step("Saraso_pildymas: open", [&] {
        if (!rows) return;
        rows->open();
        any = !rows->eof();
    });
    // No set, or a set with no rows, leaves the list cleared and Saraso_ID_l at -1.
    if (!any) {
        Saraso_ID_l = -1;
        if (rows) run_list_step("Saraso_pildymas: close", [&] { rows->close(); });
        return;
    }
    // The list is hidden while rows are added and shown again after the sort.
    run_list_step("Saraso_pildymas: hide", [&] { lv_Sarasas.Visible(false); });
    for (rows->move_first(); !rows->eof(); rows->move_next()) {
        ui::DoEvents();
        run_list_step("Saraso_pildymas: row", [&] {
            const std::int32_t numeris = whole_number_of(rows->field(1));
            ui::ListItem& item = items.Add(std::to_string(numeris));
            // Columns kPavadinimas to kAtsakingas take set fields one place higher (column k reads
            // field k+1).
            for (int k = kPavadinimas; k <= kAtsakingas; ++k) item.SubItems(k, text_of(rows->field(k + 1)));
            const std::int32_t byla = whole_number_of(rows->field(9));
            // Maps each register's ID to its linked case ID (0 when none). kept_link reads this
            // map when an edit saves without the link shown.
            Priristu_bylu_ID[whole_number_of(rows->field(0))] = byla;
            item.SubItems(kPriristas_BI,
                          byla > 0 ? Parinkti_pagal_ID(b_Bylos_numeris, byla, false, true) : "");
            item.SubItems(kElektroninis, Null_pakeitimas(2, rows->field(7)).to_bool() ? "+" : "");
            item.SubItems(kPastabos, text_of(rows->field(6)));
            item.SubItems(kPopuliarumas, padded(whole_number_of(rows->field(8)), 4));
            item.SubItems(kID, std::to_string(whole_number_of(rows->field(0))));
            // The sort key is padded to three places, so that a text sort orders the number column
            // numerically (7 before 12).
            item.SubItems(kNumeris_rusiavimui, padded(numeris, 3));
            item.SubItems(kMetu_sarasas, text_of(rows->field(10)));
            item.SubItems(kIsjungtu_metu_sarasas, text_of(rows->field(11)));
            // The highest number read feeds the next new entry's proposal. For rows numbered 1, 4
            // and 9 it is 9, and Naujas_numeris proposes 10.
            Didziausias_numeris_l = std::max(Didziausias_numeris_l, numeris);
        });
    }
    // Called as a non-header sort, so the sort state is first reset (to 1 during a new entry, else
    // 0) and the rows are ordered by number.
    Stulpelio_rusiavimas(kNumeris, false);
    run_list_step("Saraso_pildymas: show", [&] { lv_Sarasas.Visible(true); });
    // Rodyti_pirma_tf is cleared by the save that renumbers an entry. In that case the row holding
    // the typed number is marked instead of row 1.
    if (Rodyti_pirma_tf) {
        Pasirinkta_eilute_l = select_row(1);
        Eilutes_rodymas();
        select_row(1);
    } else {
        // Numerio_eilute gives 0 when no row holds the typed number, and then no row is marked.
        Pasirinkta_eilute_l = Numerio_eilute(t_Eilutes_numeris.Text());
        if (Pasirinkta_eilute_l > 0)
            run_list_step("Saraso_pildymas: mark", [&] { items.Item(Pasirinkta_eilute_l).Selected(true); });
    }
    run_list_step("Saraso_pildymas: close", [&] { rows->close(); });
}

void frm_reg_Registru_sarasas::Bylu_indeksu_pildymas() {
    const auto& m = module_values();
    bool rows = false;
    run_list_step("Bylu_skaitymas", [&] {
        rows = Bylu_skaitymas(-m.mImones_ID, m.mImones_ID, std::to_string(current_year()), "", true);
    });
    const auto result = data_values().mRinkinys;
    // A failed read leaves the case combo's items as they were.
    if (!rows || !result) return;
    run_list_step("Bylu_indeksu_pildymas", [&] {
        b_Bylos_numeris.Clear();
        for (result->move_first(); !result->eof(); result->move_next()) {
            b_Bylos_numeris.AddItem(text_of(result->field(1)));
            b_Bylos_numeris.ItemData(b_Bylos_numeris.NewIndex(),
                                     whole_number_of(Variant(value_to_text(result->field(0)))));
        }
        result->close();
        if (b_Bylos_numeris.ListCount() > 0) {
            // The choice moves to the last item and then back to the first, leaving the first case
            // chosen.
            b_Bylos_numeris.ListIndex(b_Bylos_numeris.ListCount() - 1);
            b_Bylos_numeris.ListIndex(0);
        }
    });
}

// Only the text fields and the two check boxes are cleared; the combos keep their text.
void frm_reg_Registru_sarasas::Laukeliu_valymas() {
    run_list_step("Laukeliu_valymas", [&] {
        t_Eilutes_numeris.Text("");
        t_Pavadinimas.Text("");
        t_Identifikatorius.Text("");
        t_Pastabos.Text("");
        v_Elektroninis.Value(ui::vbUnchecked);
        v_Priristas.Value(ui::vbUnchecked);
    });
}

// Name and notes are always copied from the highlighted row. The number, identifier, combos, link,
// electronic mark and Saraso_ID_l are copied only while no entry is being typed.
void frm_reg_Registru_sarasas::Eilutes_rodymas() {
    ui::ListItem* item = lv_Sarasas.SelectedItem();
    if (!item || lv_Sarasas.ListItems().Count() == 0) return;
    run_list_step("Eilutes_rodymas", [&] {
        t_Pavadinimas.Text(item->SubItems(kPavadinimas));
        t_Pastabos.Text(item->SubItems(kPastabos));
        if (Naujas_tf || Redagavimas_tf) return;
        t_Eilutes_numeris.Text(item->Text());
        t_Identifikatorius.Text(item->SubItems(kIdentifikatorius));
        // The row's own items are chosen, so that an edit saves what the combos show.
        auto& chosen = registration_values().mPagalbines_ID;
        // show_in_list returns the ID of the item it shows. That ID is stored as the chosen one,
        // so a save writes the row's own period and responsible person.
        chosen[kLaikotarpiai] = show_in_list(b_Laikotarpis, item->SubItems(kLaikotarpis));
        chosen[kAtsakingi] = show_in_list(b_Atsakingas, item->SubItems(kAtsakingas));
        v_Priristas.Value(item->SubItems(kPriristas_BI).empty() ? ui::vbUnchecked : ui::vbChecked);
        b_Bylos_numeris.Text(item->SubItems(kPriristas_BI));
        v_Elektroninis.Value(item->SubItems(kElektroninis) == "+" ? ui::vbChecked : ui::vbUnchecked);
        Saraso_ID_l = whole_number_of(Variant(item->SubItems(kID)));
    });
}

// Letters: N new entry, R edit, M year work, S printing, E edited register is electronic, H list
// has rows. For example, while an electronic register is edited (R and E), the identifier is
// locked and v_Priristas is the only link control that can be ticked.
void frm_reg_Registru_sarasas::Mygtuku_busena() {
    const bool N = Naujas_tf, R = Redagavimas_tf, M = Darbas_su_metais_tf, S = Spausdinimas_tf,
               E = Elektroninis_tf, H = lv_Sarasas.ListItems().Count() > 0;
    const bool irasas = N || R;
    struct Rule {
        ui::Control* control;
        bool enabled;
    };
    const Rule rules[] = {
        {&f_Eiles_numeris, !N && H && !E},
        {&k_Eilutes_numeris, !N && H && !E},
        {&f_Pavadinimas, irasas},
        {&t_Pavadinimas, irasas},
        {&f_Identifikatorius, irasas && !E},
        {&t_Identifikatorius, irasas && !E},
        {&z_Laikotarpis, irasas},
        {&b_Laikotarpis, irasas},
        {&z_Atsakingas, irasas},
        {&b_Atsakingas, irasas},
        {&f_Pastabos, irasas},
        {&t_Pastabos, irasas},
        {&v_Elektroninis, false},
        {&v_Priristas, R && E},
        {&f_Bylos_numeris, irasas},
        {&b_Bylos_numeris, irasas},
        {&lv_Sarasas, H},
        {&v_Nauja, !(R || M || S)},
        {&m_Trinti, !(N || R || M || S) && H},
        {&m_Redaguoti, !(R || M || S) && H},
        {&m_Spausdinti, !(N || R || M) && H},
        {&v_Darbas_su_metais, (!(N || R || S) && H) || M},
        {&m_Uzdaryti, !(N || R || M || S)},
    };
    for (const auto& rule : rules)
        run_list_step("Mygtuku_busena", [&] { rule.control->Enabled(rule.enabled); });
    // A user the store lets read only neither adds, edits nor deletes, nor
    // enters year work, whose every command writes.
    run_list_step("Mygtuku_busena: read only", [&] {
        // This runs after the rules loop; run before it, the loop would enable these commands
        // again.
        Tik_skaitymo_komandos({&v_Nauja, &m_Redaguoti, &m_Trinti, &v_Darbas_su_metais});
    });
    run_list_step("Mygtuku_busena: visible", [&] {
        // Delete is shown only when mDerinimas is above zero. Save and Cancel are shown only
        // during an entry, and Close only outside one.
        m_Trinti.Visible(module_values().mDerinimas > 0);
        m_Issaugoti.Visible(irasas);
        m_Atsaukti.Visible(irasas);
        m_Uzdaryti.Visible(!irasas);
        b_Laikotarpis.Visible(true);
    });
}

// The sort cycle state lives in mRusiavimas, which the other list views step
// too. The third state shows the most used registers first.
void frm_reg_Registru_sarasas::Stulpelio_rusiavimas(int Stulpelis_l, bool Is_antrastes_tf) {
    auto& state = registration_values().mRusiavimas;
    // A header click keeps the cycle state and steps it. Any other call starts the cycle again.
    if (!Is_antrastes_tf) state = Naujas_tf ? 1 : 0;
    // Column numbers below 0 or past kPastabos change nothing beyond that reset.
    if (Stulpelis_l < 0 || Stulpelis_l > kPastabos) return;
    // The number column sorts on its padded key rather than on the shown text.
    const int key = Stulpelis_l == kNumeris ? kNumeris_rusiavimui : Stulpelis_l;
    run_list_step("Stulpelio_rusiavimas", [&] { Rusiavimo_ciklas(lv_Sarasas, state, key, kPopuliarumas); });
}

std::int32_t frm_reg_Registru_sarasas::Numerio_eilute(const std::string& Numeris_t) {
    const auto& items = lv_Sarasas.ListItems();
    // Rows are 1-based and compared as exact text, so "07" does not find row "7"; 0 means no
    // match.
    for (int i = 1; i <= items.Count(); ++i)
        if (items.Item(i).Text() == Numeris_t) return i;
    return 0;
}

// While an entry is typed the list holds still: a row clicked is not shown
// in the fields (its name and notes would replace what was typed) and the
// highlight goes back to the row being edited, which the change check and the
// row's rewrite read.
void frm_reg_Registru_sarasas::lv_Sarasas_Click() {
    ui::ListItem* item = lv_Sarasas.SelectedItem();
    if (!item) return;
    if (Darbas_su_metais_tf) {
        // In year work a click only records the row's register ID; the fields are not touched.
        Saraso_ID_l = whole_number_of(Variant(item->SubItems(kID)));
        return;
    }
    // The selection changes below run with the event guard raised.
    Guard guard;
    if (Naujas_tf || Redagavimas_tf) {
        if (Pasirinkta_eilute_l > 0) select_row(Pasirinkta_eilute_l);
        return;
    }
    Pasirinkta_eilute_l = select_row(item->Index());
    Eilutes_rodymas();
}

// Likewise the keys that move the highlight do nothing while an entry is
// typed. In browse mode the key is let through and the fields follow it on
// KeyUp, once the selection has moved.
void frm_reg_Registru_sarasas::lv_Sarasas_KeyDown(int& KeyCode, int) {
    // Setting KeyCode to 0 drops the key, so the highlight stays on the edited row.
    if ((Naujas_tf || Redagavimas_tf) && Eilute_keiciantis_klavisas(KeyCode)) KeyCode = 0;
}

void frm_reg_Registru_sarasas::lv_Sarasas_KeyUp(int&, int) {
    if (Naujas_tf || Redagavimas_tf) return;
    // Browsing keys move the selection before KeyUp, so the Click logic then shows the newly
    // selected row.
    lv_Sarasas_Click();
}

// The row shown stays highlighted in its new place; the register being
// edited is found by its ID, as its number box may hold a number typed
// anew (another register's, which the save then asks about).
void frm_reg_Registru_sarasas::lv_Sarasas_ColumnClick(ui::ColumnHeader& ColumnHeader) {
    // Header indexes start at 1 and column numbers at 0, so the first header sorts column 0.
    Stulpelio_rusiavimas(ColumnHeader.Index() - 1, true);
    Ankstesne_eilute_l =
        Redagavimas_tf ? ID_eilute(Redaguojamas_ID_l) : Eilutes_paieska(lv_Sarasas, t_Eilutes_numeris.Text());
    Pasirinkta_eilute_l = select_row(Ankstesne_eilute_l);
}

void frm_reg_Registru_sarasas::k_Eilutes_numeris_UpClick() {
    if (Naujas_tf) return;
    Guard guard;
    if (Redagavimas_tf) {
        const std::int32_t n = whole_number_of(Variant(t_Eilutes_numeris.Text()));
        // While editing, the arrow changes the typed number instead of the row; it never goes
        // below 1.
        if (n > 1) run_list_step("k_Eilutes_numeris", [&] { t_Eilutes_numeris.Text(std::to_string(n - 1)); });
        return;
    }
    // While browsing, the arrow stops at row 1.
    if (Pasirinkta_eilute_l <= 1) return;
    Pasirinkta_eilute_l = select_row(Pasirinkta_eilute_l - 1);
    Eilutes_rodymas();
    ui::DoEvents();
}

void frm_reg_Registru_sarasas::k_Eilutes_numeris_DownClick() {
    if (Naujas_tf) return;
    Guard guard;
    if (Redagavimas_tf) {
        const std::int32_t n = whole_number_of(Variant(t_Eilutes_numeris.Text()));
        // Here the number grows with no upper bound; the save checks whether it is taken.
        run_list_step("k_Eilutes_numeris", [&] { t_Eilutes_numeris.Text(std::to_string(n + 1)); });
        return;
    }
    // While browsing, the arrow stops at the last row.
    if (Pasirinkta_eilute_l >= lv_Sarasas.ListItems().Count()) return;
    Pasirinkta_eilute_l = select_row(Pasirinkta_eilute_l + 1);
    Eilutes_rodymas();
    ui::DoEvents();
}

void frm_reg_Registru_sarasas::t_Eilutes_numeris_KeyPress(int& KeyAscii) {
    // Only digits and backspace are kept; any other key becomes 0 and is dropped.
    if (KeyAscii == ui::vbKeyBack || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    KeyAscii = 0;
}

void frm_reg_Registru_sarasas::t_Eilutes_numeris_KeyDown(int& KeyCode, int) {
    // Return or Tab applies the typed number, as does leaving the field.
    if (KeyCode == ui::vbKeyReturn || KeyCode == ui::vbKeyTab) number_entered();
}

void frm_reg_Registru_sarasas::t_Eilutes_numeris_LostFocus() {
    number_entered();
}

void frm_reg_Registru_sarasas::number_entered() {
    Guard guard;
    // With an empty list there is no row to jump to, so nothing is applied.
    if (lv_Sarasas.ListItems().Count() == 0) return;
    const std::string text = t_Eilutes_numeris.Text();
    const auto n = static_cast<std::int32_t>(std::lround(Null_pakeitimas(0, Variant(text)).to_double()));
    run_list_step("t_Eilutes_numeris", [&] {
        if (Naujas_tf || Redagavimas_tf) {
            // An entry's number: at least 1 once something is typed.
            if (!text.empty() && n <= 0) t_Eilutes_numeris.Text("1");
            return;
        }
        // While browsing, the number is clamped between row 1's number and the highest read. With
        // row 1 showing 3 and a highest of 12, typing 20 shows 12 and typing 1 shows 3; the row
        // holding it is then selected and shown.
        const std::int32_t first = whole_number_of(Variant(lv_Sarasas.ListItems().Item(1).Text()));
        std::int32_t shown = n;
        if (n > Didziausias_numeris_l)
            shown = Didziausias_numeris_l;
        else if (n < first)
            shown = first;
        t_Eilutes_numeris.Text(std::to_string(shown));
        Ankstesne_eilute_l = Eilutes_paieska(lv_Sarasas, t_Eilutes_numeris.Text());
        Pasirinkta_eilute_l = select_row(Ankstesne_eilute_l);
        Eilutes_rodymas();
    });
}

void frm_reg_Registru_sarasas::v_Priristas_Click() {
    // The case field is shown only while the link box is ticked.
    run_list_step("v_Priristas_Click",
                  [&] { f_Bylos_numeris.Visible(v_Priristas.Value() == ui::vbChecked); });
}

}  // namespace velmora
