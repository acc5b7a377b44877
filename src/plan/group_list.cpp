// Groups and the case-file list: the year's groups in the group combo of the
// mode, the case files of the chosen group (or of all groups), the display of
// the selected case file, the sort and the table of highest numbers per group
// from which new indexes are proposed.

#include <cstdio>
#include <string>
#include <utility>

#include "common/combo_list_helpers.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/case_plan.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "plan/plan_helpers.h"
#include "plan/plan_values.h"
#include "plan/plan_window.h"
#include "platform/ado/recordset.h"
#include "platform/text/text.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {

// The default sort key: sub item 7, filled from result column 9. Bylu_rusiavimas uses it whenever
// mRusiavimas is below 1.
constexpr int kRusiavimo_indeksas = 7;

// Column values pass the Null rule as text, so Null and an empty value both come back as "".
std::string text_of(const ado::Recordset& rows, int column) {
    return value_to_text(Null_pakeitimas(1, rows.field(column)));
}

// The group-combo row of normal and year mode: number, ". ", three more
// blanks below 10, the title.
std::string group_row(std::int32_t number, const std::string& title) {
    // Number 7 with title T gives "7.    T" (". " plus three blanks), and 12 gives "12. T", so
    // titles line up below and above ten.
    return std::to_string(number) + ". " + (number < 10 ? "   " : "") + title;
}

// A listed index keeps a final point.
std::string listed(std::string index) {
    // "3.12" becomes "3.12.", "3.12." stays as it is, and "" becomes ".".
    if (index.empty() || index.back() != '.') index += ".";
    return index;
}

}  // namespace

void frm_reg_bylos::connect_list_events() {
    // Another group chosen while a new case file is typed lists that group's
    // case files and moves the new file into it; the fields keep what is
    // typed (its row's display would replace it). An edited case file stays in
    // its group: the box goes back to it, rather than showing one group while
    // the save writes into another.
    b_Grupe.Click = [this] {
        auto& m = module_values();
        if (m.mBlokuoti_ivykius) return;
        if (Redagavimas_tf) {
            // Rodoma_grupe_l is the row that the last normal-mode Grupes_parinkimas showed. When
            // it lies outside the box, the box is left where the person put it.
            if (Rodoma_grupe_l < 0 || Rodoma_grupe_l >= b_Grupe.ListCount()) return;
            // The guard stops the ListIndex set back from running this handler again.
            m.mBlokuoti_ivykius = true;
            plan::step("b_Grupe: kept", [&] { b_Grupe.ListIndex(Rodoma_grupe_l); });
            m.mBlokuoti_ivykius = false;
            return;
        }
        // Laukai_laikomi_tf keeps Bylu_saraso_pildymas from showing the selected row over the
        // typed fields. Both flags hold only for this one choice.
        Laukai_laikomi_tf = Naujas_tf;
        Fokusas_laikomas_tf = ActiveControl() == &b_Grupe;
        b_Grupe_Click();
        Fokusas_laikomas_tf = false;
        Laukai_laikomi_tf = false;
        if (Naujas_tf)
            // "Visos" saves into the first group.
            Naujos_bylos_grupe(
                plan::group_number_of_row(b_Grupe.ListIndex() == 0 ? b_Grupe.List(1) : b_Grupe.Text()));
    };
    // The group is chosen from the list only, by the mouse or the arrows.
    b_Grupe.KeyDown = Tik_parinkimo_klavisai;
    // Every character is dropped, so nothing can be typed into the box's text.
    b_Grupe.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    // While a case file is typed the list holds still: a row clicked is not
    // shown in the fields (its title and lists would replace what was typed)
    // and the highlight goes back to the row being edited; the keys that move
    // the highlight do nothing. A double click still copies the row's title,
    // as the person asks by it.
    lv_Bylu_sarasas.Click = [this] {
        if (Naujas_tf || Redagavimas_tf)
            Saraso_laikymas();
        else
            lv_Bylu_sarasas_Click();
    };
    lv_Bylu_sarasas.KeyDown = [this](int& KeyCode, int) {
        if ((Naujas_tf || Redagavimas_tf) && Eilute_keiciantis_klavisas(KeyCode)) KeyCode = 0;
    };
    lv_Bylu_sarasas.KeyUp = [this](int& KeyCode, int) {
        if (!Naujas_tf && !Redagavimas_tf && Eilute_keiciantis_klavisas(KeyCode)) lv_Bylu_sarasas_Click();
    };
    lv_Bylu_sarasas.DblClick = [this] {
        const auto& items = lv_Bylu_sarasas.ListItems();
        // The row saved by Saraso_laikymas is taken and reset to 0 in one step. A later double
        // click without a held row falls back to the selected item.
        const std::int32_t row = std::exchange(Spragtelta_eilute_l, 0);
        const ui::ListItem* item =
            row > 0 && row <= items.Count() ? &items.Item(row) : lv_Bylu_sarasas.SelectedItem();
        if (item) t_Antraste.Text(item->SubItems(1));
    };
    lv_Bylu_sarasas.ColumnClick = [this](ui::ColumnHeader& column) {
        // After the sort, the row whose index matches Pasirinktas_tekstas_t is found and selected
        // again, so the selection stays on the same case file.
        Bylu_rusiavimas(true, column.Index());
        plan::step("ColumnClick", [&] {
            Pasirinkta_eilute_l =
                Eilutes_parinkimas(lv_Bylu_sarasas, Eilutes_paieska(lv_Bylu_sarasas, Pasirinktas_tekstas_t));
        });
    };
}

void frm_reg_bylos::b_Grupe_Click() {
    // A forced choice: the group is read again even when its ID is already current, with the group
    // number taken from the row's text.
    Grupes_parinkimas(b_Grupe, b_Grupe.ListIndex(), true, plan::group_number_of_row(b_Grupe.Text()), false,
                      false);
}

void frm_reg_bylos::Grupiu_uzkrovimas() {
    auto& m = module_values();
    auto& d = data_values();
    // Grupiu_yra_tf records whether the year's groups were found. Without them the group boxes of
    // normal and year mode are emptied.
    Grupiu_yra_tf = Grupiu_skaitymas(m.mImones_ID, Metai_t);
    plan::step("Grupiu_uzkrovimas", [&] {
        if (Grupiu_yra_tf) {
            if (Darbas_su_grupem_tf) b_Grupes_antraste.Clear();
        } else {
            b_Grupe.Clear();
            if (Darbas_su_metais_tf) b_Grupe_metuose.Clear();
        }
    });
    // The result stays closed until a combo fill reopens it.
    Grupiu_rinkinys = d.mRinkinys;
    // The group result now lives in Grupiu_rinkinys alone. Grupiu_saraso_pildymas and
    // Grupes_parinkimas reopen it and walk it from there.
    d.mRinkinys = nullptr;
    if (Grupiu_rinkinys) plan::step("Grupiu_uzkrovimas: close", [&] { Grupiu_rinkinys->close(); });
    if (Grupiu_yra_tf && !Darbas_su_grupem_tf) {
        ui::ComboBox& combo = Darbas_su_metais_tf ? b_Grupe_metuose : b_Grupe;
        plan::step("Grupiu_uzkrovimas: Visos", [&] {
            combo.Clear();
            combo.AddItem(Pranesimas(kVisos));
            combo.ItemData(combo.NewIndex(), 0);
        });
        Visos_grupes_tf = true;
    }
    // -1 matches no group ID, so the first group chosen after a load is never skipped as already
    // current.
    plan_values().mGrupes_ID = -1;
    Grupiu_saraso_pildymas(Darbas_su_grupem_tf   ? b_Grupes_antraste
                           : Darbas_su_metais_tf ? b_Grupe_metuose
                                                 : b_Grupe);
}

void frm_reg_bylos::Grupiu_saraso_pildymas(ui::ComboBox& Sarasas) {
    plan::step("Grupiu_saraso_pildymas: list", [&] { lv_Bylu_sarasas.ListItems().Clear(); });
    // Only normal mode drops the case file shown, because its list is refilled from scratch.
    if (!Darbas_su_grupem_tf && !Darbas_su_metais_tf) registration_values().mBylos_ID = -1;
    if (Darbas_su_grupem_tf) Sarasas.Clear();
    // Without groups or a held result the box keeps what it had: empty, or just "Visos" in normal
    // and year mode.
    if (!Grupiu_yra_tf || !Grupiu_rinkinys) return;
    // The title box of group mode lists titles only; the other boxes list rows built by group_row.
    // In each box, ItemData holds result column 0 as a whole number.
    const bool titles_only = &Sarasas == &b_Grupes_antraste;
    plan::step("Grupiu_saraso_pildymas", [&] {
        Grupiu_rinkinys->open();
        for (; !Grupiu_rinkinys->eof(); Grupiu_rinkinys->move_next()) {
            // DoEvents lets the window repaint and take input while long results are read.
            ui::DoEvents();
            const std::string title = text_of(*Grupiu_rinkinys, 2);
            Sarasas.AddItem(titles_only ? title
                                        : group_row(whole_number_of(text_of(*Grupiu_rinkinys, 1)), title));
            Sarasas.ItemData(Sarasas.NewIndex(), value_to_long(Grupiu_rinkinys->field(0)));
        }
    });
    plan::step("Grupiu_saraso_pildymas: close", [&] { Grupiu_rinkinys->close(); });
}

void frm_reg_bylos::Bylu_saraso_pildymas() {
    auto& r = registration_values();
    // Indeksu_sarasas starts as one empty entry, is emptied before reading, and is given that
    // entry back when no index was read, so it is never empty.
    Indeksu_sarasas.assign(1, "");
    const auto rows = data_values().mRinkinys;
    plan::step("Bylu_saraso_pildymas: list", [&] { lv_Bylu_sarasas.ListItems().Clear(); });
    r.mBylos_ID = -1;
    if (rows) {
        plan::step("Bylu_saraso_pildymas", [&] {
            Indeksu_sarasas.clear();
            for (; !rows->eof(); rows->move_next()) {
                ui::DoEvents();
                const std::string index = text_of(*rows, 1);
                // A row with an empty or Null index gets no list item at all.
                if (index.empty()) continue;
                Indeksu_sarasas.push_back(listed(index));
                ui::ListItem& item = lv_Bylu_sarasas.ListItems().Add(Indeksu_sarasas.back());
                item.SubItems(1, text_of(*rows, 2));
                item.SubItems(2, text_of(*rows, 4));
                item.SubItems(3, text_of(*rows, 5));
                item.SubItems(4, text_of(*rows, 6));
                item.SubItems(5, std::to_string(value_to_long(rows->field(0))));
                // Column 3 becomes 4-digit text with Null read as 0 (5 gives "0005"), so a text
                // sort on this sub item puts 9 before 10.
                item.SubItems(6, padded(value_to_long(Null_pakeitimas(0, rows->field(3))), 4));
                item.SubItems(7, text_of(*rows, 9));
                item.SubItems(8, text_of(*rows, 7));
                item.SubItems(9, text_of(*rows, 8));
            }
        });
        if (Indeksu_sarasas.empty()) Indeksu_sarasas.assign(1, "");
        plan::step("Bylu_saraso_pildymas: close", [&] { rows->close(); });
    }
    Bylu_yra_tf = lv_Bylu_sarasas.ListItems().Count() > 0;
    // A fill resets the column-click cycle and sorts by the default key ascending.
    Bylu_rusiavimas(false, 1);
    Eilute_is_naujo();
    if (ui::ListItem* item = lv_Bylu_sarasas.SelectedItem()) Pasirinktas_tekstas_t = item->Text();
    // Laukai_laikomi_tf is set while a new case file's group changes, so the typed fields are not
    // overwritten by the selected row.
    if (!Laukai_laikomi_tf) lv_Bylu_sarasas_Click();
}

void frm_reg_bylos::Grupes_parinkimas(ui::ComboBox& Sarasas, std::int32_t Eilute_l, bool Priverstinai_tf,
                                      std::int32_t Numeris_l, bool Grupiu_rezimas_tf, bool Metu_rezimas_tf) {
    auto& m = module_values();
    auto& p = plan_values();
    auto& items = lv_Bylu_sarasas.ListItems();
    Indeksu_sarasas.assign(1, "");
    // The list stays hidden while it is refilled and is shown again at the end, whatever branch
    // ran.
    plan::step("Grupes_parinkimas: hide", [&] { lv_Bylu_sarasas.Visible(false); });
    const bool keiciama = Naujas_tf || Redagavimas_tf;

    if (Sarasas.ListCount() == 0 || !Grupiu_yra_tf) {
        Bylos_laukeliu_valymas();
    } else {
        plan::step("Grupes_parinkimas", [&] {
            Bylu_yra_tf = false;
            // Row 0 of normal and year mode is "Visos": all groups.
            const bool visos = !Grupiu_rezimas_tf && Eilute_l == 0;
            // A negative row takes the ID of row 0. "Visos" takes row 1's ID, the first real
            // group.
            const std::int32_t id = Eilute_l < 0 ? Sarasas.ItemData(0)
                                    : visos      ? Sarasas.ItemData(1)
                                                 : Sarasas.ItemData(Eilute_l);
            // Rows 2 and up that name the group already current are not read again unless forced.
            // This return leaves only the step, so Valdikliu_busenos still runs.
            if (Eilute_l >= 2 && id == p.mGrupes_ID && !Priverstinai_tf) return;
            Versijos_.Zymos_skaitymas();

            if (Grupiu_rezimas_tf) {
                p.mGrupes_ID = id;
                items.Clear();
                if (Grupiu_rinkinys) {
                    Grupiu_rinkinys->open();
                    // The group result is moved forward by the box's row, which reaches the chosen
                    // group's row because both hold the same order. The number is then written
                    // under the guard, so t_Grupes_indeksas.Change does not start an edit.
                    if (Sarasas.ListIndex() > 0) Grupiu_rinkinys->move(Sarasas.ListIndex());
                    const bool guard = m.mBlokuoti_ivykius;
                    m.mBlokuoti_ivykius = true;
                    if (!Grupiu_rinkinys->eof()) t_Grupes_indeksas.Text(text_of(*Grupiu_rinkinys, 1));
                    m.mBlokuoti_ivykius = guard;
                    Grupiu_rinkinys->close();
                }
                if (Bylu_skaitymas(p.mGrupes_ID, m.mImones_ID, Metai_t, "", false)) Bylu_saraso_pildymas();
                Grupes_eilute_l = Eilute_l;
                // In group mode a group can be deleted only while it has no case files and nothing
                // is being typed.
                m_Trinti.Enabled(!keiciama && items.Count() == 0);
            } else if (Metu_rezimas_tf) {
                // The company ID made negative reads the case files of all groups when "Visos" is
                // chosen.
                const std::int32_t read = visos ? -m.mImones_ID : id;
                if (Bylu_skaitymas(read, m.mImones_ID, Metai_t, "", false)) {
                    Bylu_saraso_pildymas();
                    p.mGrupes_ID = visos ? Sarasas.ItemData(1) : Sarasas.ItemData(Eilute_l);
                } else {
                    items.Clear();
                    p.mGrupes_ID = Sarasas.ItemData(std::max(Eilute_l, 0));
                }
                // Year mode never offers deletion.
                m_Trinti.Enabled(false);
            } else {
                Rodoma_grupe_l = Eilute_l;
                // A case file being typed keeps its group here, whose number
                // its index shows and whose file numbers it proposes and gives
                // back; the group box moves a new one on its own.
                if (!keiciama) Grupes_numeris_l = visos ? Pirmas_grupes_numeris_l : Numeris_l;
                if (Bylu_skaitymas(visos ? -m.mImones_ID : id, m.mImones_ID, Metai_t, "", false)) {
                    Bylu_saraso_pildymas();
                    p.mGrupes_ID =
                        visos ? Sarasas.ItemData(Sarasas.ListCount() - 1) : Sarasas.ItemData(Eilute_l);
                    if (!keiciama)
                        if (ui::ListItem* item = lv_Bylu_sarasas.SelectedItem())
                            z_Grupe.Caption(text::split(item->Text(), ".").front() + ".");
                } else {
                    items.Clear();
                    p.mGrupes_ID = Sarasas.ItemData(std::max(Eilute_l, 0));
                    if (!keiciama) {
                        Bylos_laukeliu_valymas();
                        const std::int32_t g = Eilute_l <= 0 ? Pirmas_grupes_numeris_l : Numeris_l;
                        // An empty group still needs a slot in the table of highest numbers before
                        // a new index can be proposed, so the table grows to reach it. Be indekso
                        // starts ticked.
                        if (g >= 0 && static_cast<std::size_t>(g) >= Didziausi_numeriai.size())
                            Didziausi_numeriai.resize(static_cast<std::size_t>(g) + 1, 0);
                        z_Grupe.Caption(std::to_string(g) + ".");
                        v_Be_indekso.Value(ui::vbChecked);
                    }
                }
                // In normal mode, unlike group mode, deletion is offered only when the listed
                // group has case files.
                m_Trinti.Enabled(!keiciama && items.Count() > 0);
            }
        });
        Valdikliu_busenos();
    }
    plan::step("Grupes_parinkimas: show", [&] { lv_Bylu_sarasas.Visible(true); });
    Eilute_is_naujo();
    if (ui::ListItem* item = lv_Bylu_sarasas.SelectedItem()) Pasirinktas_tekstas_t = item->Text();
}

void frm_reg_bylos::lv_Bylu_sarasas_Click() {
    auto& m = module_values();
    ui::ListItem* item = lv_Bylu_sarasas.SelectedItem();
    if (lv_Bylu_sarasas.ListItems().Count() == 0 || !item) return;
    // The selection is remembered only outside editing and outside guarded updates.
    if (!Redagavimas_tf && !m.mBlokuoti_ivykius) {
        Pasirinkta_eilute_l = item->Index();
        Pasirinktas_tekstas_t = item->Text();
    }
    if (Darbas_su_metais_tf) {
        // Year mode records just the selected case file's ID and shows nothing in the fields.
        registration_values().mBylos_ID = whole_number_of(item->SubItems(plan::kID_stulpelis));
        return;
    }
    const bool guard = m.mBlokuoti_ivykius;
    // The guard is held while fields are filled, so their Change handlers, such as the title's, do
    // not take the display for typing.
    m.mBlokuoti_ivykius = true;
    plan::step("Bylos_rodymas", [&] { Bylos_rodymas(); });
    m.mBlokuoti_ivykius = guard;
}

void frm_reg_bylos::Saraso_laikymas() {
    const ui::ListItem* item = lv_Bylu_sarasas.SelectedItem();
    Spragtelta_eilute_l = item ? item->Index() : 0;
    Eilute_is_naujo();
}

void frm_reg_bylos::Bylos_rodymas() {
    auto& r = registration_values();
    ui::ListItem* item = lv_Bylu_sarasas.SelectedItem();
    if (!item) return;
    const std::int32_t id = whole_number_of(item->SubItems(plan::kID_stulpelis));
    // The case file already shown is not shown again unless it is being edited.
    if (id == r.mBylos_ID && !Redagavimas_tf) return;
    if (!Naujas_tf && !Redagavimas_tf) {
        // An index "3.12.1." splits at each point into "3", "12", "1" and a final empty part. This
        // gives caption "3.", group 3, index "12" and second part "1". An empty part after the
        // group ("3.") ticks Be indekso.
        Indekso_dalys = text::split(item->Text(), ".");
        z_Grupe.Caption(Indekso_dalys[0] + ".");
        Grupes_numeris_l = whole_number_of(Indekso_dalys[0]);
        if (Indekso_dalys.size() >= 2) {
            v_Be_indekso.Value(Indekso_dalys[1].empty() ? ui::vbChecked : ui::vbUnchecked);
            t_Indeksas.Text(Indekso_dalys[1]);
        }
        if (Indekso_dalys.size() > 2 && v_Be_indekso.Value() == ui::vbUnchecked) {
            t_Indeksas1.Text(Indekso_dalys[2]);
            const bool shown = !Indekso_dalys[2].empty();
            t_Indeksas1.Visible(shown);
            z_Indekso1_taskas.Visible(shown);
        } else {
            t_Indeksas1.Text("");
            t_Indeksas1.Visible(false);
            z_Indekso1_taskas.Visible(false);
        }
        // The shown ID changes only outside typing, so a new or edited case file keeps its own ID.
        r.mBylos_ID = id;
    }
    t_Antraste.Text(item->SubItems(1));
    // The lists' chosen IDs follow what the fields show.
    r.mPagalbines_ID[plan::kTerminai] = show_in_list(b_Terminas, item->SubItems(2));
    r.mPagalbines_ID[plan::kTeises_aktai] = show_in_list(b_Teises_aktas, item->SubItems(3));
    r.mPagalbines_ID[plan::kAtsakingi] = show_in_list(b_Atsakingas, item->SubItems(4));
}

void frm_reg_bylos::Bylos_laukeliu_valymas() {
    auto& r = registration_values();
    // No case file is shown from here on, so the title emptied below is no
    // edit of the one shown before (a group chosen clears the fields).
    r.mBylos_ID = -1;
    plan::step("Bylos_laukeliu_valymas", [&] {
        z_Grupe.Caption("");
        t_Indeksas.Text("");
        t_Indeksas1.Text("");
        t_Antraste.Text("");
        t_Indeksas1.Visible(false);
        z_Indekso1_taskas.Visible(false);
    });
    // Each combo is paired with its slot in mPagalbines_ID. A combo with rows goes back to row 0
    // and its ID becomes the chosen one.
    const struct {
        ui::ComboBox& box;
        std::int32_t list;
    } laukai[] = {{b_Terminas, plan::kTerminai},
                  {b_Teises_aktas, plan::kTeises_aktai},
                  {b_Atsakingas, plan::kAtsakingi}};
    for (const auto& l : laukai) {
        plan::step("Bylos_laukeliu_valymas: list", [&] {
            if (l.box.ListCount() == 0) return;
            l.box.ListIndex(0);
            r.mPagalbines_ID[static_cast<std::size_t>(l.list)] = l.box.ItemData(0);
        });
    }
}

void frm_reg_bylos::Bylu_rusiavimas(bool Stulpelio_paspaudimas_tf, std::int32_t Stulpelis_l) {
    auto& r = registration_values();
    // A fill resets the cycle. Column clicks then step mRusiavimas: 0 sorts ascending by the
    // default key; 1 sorts descending by the clicked column; 2 becomes -1 and sorts ascending by
    // the default key, and the increment brings it back to 0.
    if (!Stulpelio_paspaudimas_tf) r.mRusiavimas = 0;
    int order = ui::lvwAscending;
    if (r.mRusiavimas == 1)
        order = ui::lvwDescending;
    else if (r.mRusiavimas != 0)
        r.mRusiavimas = -1;
    // Column Index counts from 1 and SortKey 0 is the item text, so column n is sorted by key n-1.
    const int key = r.mRusiavimas < 1 ? kRusiavimo_indeksas : Stulpelis_l - 1;
    plan::step("Bylu_rusiavimas", [&] {
        lv_Bylu_sarasas.Sorted(false);
        lv_Bylu_sarasas.SortKey(key);
        lv_Bylu_sarasas.SortOrder(order);
        lv_Bylu_sarasas.Sorted(true);
    });
    if (Stulpelio_paspaudimas_tf) ++r.mRusiavimas;
}

void frm_reg_bylos::Indeksu_nuskaitymas() {
    // The table restarts with one zero entry for group 0. -1 marks that no group has been seen
    // yet.
    Didziausi_numeriai.assign(1, 0);
    Pirmas_grupes_numeris_l = -1;
    Didziausias_grupes_numeris_l = 0;
    if (!Bylu_indeksu_skaitymas(module_values().mImones_ID)) return;
    const auto rows = data_values().mRinkinys;
    if (!rows) return;
    plan::step("Indeksu_nuskaitymas", [&] {
        for (; !rows->eof(); rows->move_next()) {
            ui::DoEvents();
            const std::string index = text_of(*rows, 0);
            if (index.empty()) continue;
            Indekso_dalys = text::split(index, ".");
            const std::int32_t g = whole_number_of(Indekso_dalys[0]);
            // A negative group number is left out, so it never indexes the table.
            if (g < 0) continue;
            // The first group met in result order becomes the group used for "Visos".
            if (Pirmas_grupes_numeris_l == -1) Pirmas_grupes_numeris_l = g;
            // The table grows only past the highest group seen so far, which keeps its size at
            // that group plus one, so index g is always inside it.
            if (g > Didziausias_grupes_numeris_l) {
                Didziausias_grupes_numeris_l = g;
                Didziausi_numeriai.resize(static_cast<std::size_t>(g) + 1, 0);
            }
            if (Indekso_dalys.size() > 1) {
                auto& highest = Didziausi_numeriai[static_cast<std::size_t>(g)];
                // The second part raises the group's highest number: "4.17" makes group 4's entry
                // at least 17. An index without a second part leaves it alone.
                highest = std::max(highest, whole_number_of(Indekso_dalys[1]));
            }
        }
    });
    plan::step("Indeksu_nuskaitymas: close", [&] { rows->close(); });
}

// An exact match against the listed forms, so the index searched for must carry its final point.
bool frm_reg_bylos::Indeksas_sarase(const std::string& Indeksas_t) const {
    for (const std::string& index : Indeksu_sarasas)
        if (index == Indeksas_t) return true;
    return false;
}

}  // namespace velmora
