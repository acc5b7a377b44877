// The register list's years: the year combo, year-work mode, switching a
// register off and on for the shown year, and the next year's list.

#include <optional>
#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "common/error_box.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/data_values.h"
#include "data/executors.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/register_list.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"
#include "registers/register_list_window.h"

namespace velmora {

namespace {

// A switch the database answered with a two-character column 0 was done.
bool switched(const std::shared_ptr<ado::Recordset>& answer) {
    // An answer that is missing, empty or has a first column of any other length counts as not
    // switched, and m_Pasalinti_Click then tries importing() and after that the error box.
    return answer && !answer->eof() && text::length(text_of(answer->field(0))) == 2;
}

// Who imports into the register, when the database refused the switch for that.
std::optional<std::string> importing(const std::shared_ptr<ado::Recordset>& answer) {
    // The importer's name is column 1, so an answer marked as importing but with fewer than two
    // columns gives nothing, and the caller shows the error box instead.
    if (!answer || answer->eof() || text_of(answer->field(0)) != kImportuojama || answer->field_count() < 2)
        return std::nullopt;
    return text_of(answer->field(1));
}

}  // namespace

// Asks the store for the list of year `Metai` first, then reads the company's register years and
// rebuilds both Metu_masyvas and the combo from them. Calling it with the next year is how
// v_Nauji_metai_Click adds a year.
void frm_reg_Registru_sarasas::Metu_saraso_pildymas(const std::string& Metai) {
    const auto& m = module_values();
    const std::int32_t now = current_year();
    run_list_step("Saraso_nauji_metai", [&] { Saraso_nauji_metai(m.mImones_ID, Metai); });
    bool rows = false;
    run_list_step("Registru_metu_sarasas", [&] { rows = Registru_metu_sarasas(m.mImones_ID, false); });
    // The rows come from the shared recordset after the listing call and are read only when that
    // call reported rows. With no rows, Siulomi_metai gets an empty list along with the current
    // year.
    const auto result = data_values().mRinkinys;
    std::vector<std::string> sarasai;
    if (rows && result) {
        run_list_step("Metu_saraso_pildymas: rows", [&] {
            for (result->move_first(); !result->eof(); result->move_next()) {
                // Window events run between rows, so a long list does not hold the window still.
                ui::DoEvents();
                sarasai.push_back(text_of(result->field(0)));
            }
            result->close();
        });
    }
    // Metu_masyvas is the array the combo is filled from, so combo row i is Metu_masyvas[i].
    Metu_masyvas = Siulomi_metai(sarasai, now);
    run_list_step("Metu_saraso_pildymas: b_Metai", [&] {
        b_Metai.Clear();
        for (const auto& year : Metu_masyvas) b_Metai.AddItem(year);
        // The row chosen is the one Siu_metu_eilute finds for the current year in the rebuilt
        // array.
        b_Metai.ListIndex(Siu_metu_eilute(Metu_masyvas, now));
    });
}

void frm_reg_Registru_sarasas::b_Metai_Click() {
    // Offered whenever the newest year is chosen, also when the choice reads
    // nothing (the combo refilled after "Nauji metai" chooses the year shown).
    run_list_step("b_Metai: v_Nauji_metai",
                  [&] { v_Nauji_metai.Visible(b_Metai.ListIndex() == b_Metai.ListCount() - 1); });
    // When the text equals Metai_t, nothing is read again; v_Darbas_su_metais_Click relies on this
    // after it sets Metai_t itself.
    if (b_Metai.Text() == Metai_t) return;
    auto& m = module_values();
    Metai_t = b_Metai.Text();
    // The flag is set for the reread and afterwards set to false, not back to the value it had
    // before.
    m.mBlokuoti_ivykius = true;
    Saraso_inicializacija();
    // The list of switched-off registers belongs to the shown year, so it is refilled only in
    // year-work mode.
    if (Darbas_su_metais_tf) Pasalintu_registru_pildymas();
    m.mBlokuoti_ivykius = false;
}

void frm_reg_Registru_sarasas::b_Metai_KeyPress(int& KeyAscii) {
    // Typed keys are dropped, so the combo's text changes only by choosing one of its years.
    KeyAscii = 0;
}

void frm_reg_Registru_sarasas::Pasalintu_registru_pildymas() {
    run_list_step("Pasalintu_registru_pildymas: Clear", [&] { b_Pasalinta.Clear(); });
    // One empty entry stays even when nothing is read. With rows, the first row overwrites it:
    // after each AddItem the array is resized to ListCount, so with two rows the sizes go 1, 1, 2,
    // and entry i holds the years of item i.
    Pasalintu_metu_sarasai.assign(1, "");
    bool rows = false;
    run_list_step("Saraso_neaktyviu_skaitymas",
                  [&] { rows = Saraso_neaktyviu_skaitymas(module_values().mImones_ID, Metai_t); });
    const auto result = data_values().mRinkinys;
    if (rows && result) {
        run_list_step("Pasalintu_registru_pildymas: rows", [&] {
            for (result->move_first(); !result->eof(); result->move_next()) {
                ui::DoEvents();
                b_Pasalinta.AddItem(text_of(result->field(2)));
                b_Pasalinta.ItemData(b_Pasalinta.NewIndex(), whole_number_of(result->field(0)));
                // Resizing to ListCount rather than appending keeps the array the same length as
                // the combo.
                Pasalintu_metu_sarasai.resize(static_cast<std::size_t>(b_Pasalinta.ListCount()));
                Pasalintu_metu_sarasai.back() = text_of(result->field(3));
            }
            result->close();
            // Choosing item 0 fires the Click that sets Pasalintas_ID_l, as the reselect in
            // m_Atstatyti_Click does.
            if (b_Pasalinta.ListCount() > 0) b_Pasalinta.ListIndex(0);
        });
    }
    run_list_step("Pasalintu_registru_pildymas: enable", [&] {
        // With a single item there is nothing to choose between, so the combo is enabled only from
        // two items up; restoring needs just one.
        b_Pasalinta.Enabled(b_Pasalinta.ListCount() > 1);
        m_Atstatyti.Enabled(b_Pasalinta.ListCount() > 0);
    });
}

void frm_reg_Registru_sarasas::b_Pasalinta_Click() {
    const int index = b_Pasalinta.ListIndex();
    run_list_step("b_Pasalinta_Click",
                  [&] { Pasalintas_ID_l = index >= 0 ? b_Pasalinta.ItemData(index) : 0; });
}

void frm_reg_Registru_sarasas::v_Darbas_su_metais_Click() {
    auto& m = module_values();
    // Ticked, the shown year becomes the working year and the year frame is moved into place and
    // shown. Unticked, the window goes back to the current year when another year was shown.
    if (v_Darbas_su_metais.Value() == ui::vbChecked) {
        Darbas_su_metais_tf = true;
        Metai_t = b_Metai.Text();
        Pasalintu_registru_pildymas();
        run_list_step("v_Darbas_su_metais: f_Metai", [&] {
            f_Metai.Move(120, 420, 14910, f_Metai.Height());
            f_Metai.Visible(true);
        });
    } else {
        Darbas_su_metais_tf = false;
        run_list_step("v_Darbas_su_metais: f_Metai", [&] { f_Metai.Visible(false); });
        const std::string now = std::to_string(current_year());
        // Comparing the year as a number means a Metai_t of the current year reads nothing again,
        // whatever combo row it came from.
        if (whole_number_of(Variant(Metai_t)) != current_year()) {
            // The list of the current year is read again, so that the list
            // shown is the year that new entries and saves use.
            const bool saved = m.mBlokuoti_ivykius;
            m.mBlokuoti_ivykius = true;
            Metai_t = now;
            // The combo's Click finds its text equal to Metai_t and reads nothing.
            run_list_step("v_Darbas_su_metais: b_Metai", [&] {
                int index = -1;
                // Only exact text matches count; with two equal rows the last one is chosen. With
                // none, the text is set directly.
                for (int i = 0; i < b_Metai.ListCount(); ++i)
                    if (b_Metai.List(i) == Metai_t) index = i;
                if (index >= 0)
                    b_Metai.ListIndex(index);
                else
                    b_Metai.Text(Metai_t);
                // This is worked out again here for both paths, the row chosen or the text set.
                v_Nauji_metai.Visible(b_Metai.ListIndex() == b_Metai.ListCount() - 1);
            });
            Saraso_inicializacija();
            m.mBlokuoti_ivykius = saved;
        }
    }
    Mygtuku_busena();
    // The previously highlighted row is selected again, and its row number is kept in
    // Pasirinkta_eilute_l.
    Pasirinkta_eilute_l = select_row(Ankstesne_eilute_l);
    // The highlighted row is the chosen register in either mode, as a click on it makes it.
    lv_Sarasas_Click();
}

void frm_reg_Registru_sarasas::m_Pasalinti_Click() {
    const auto& m = module_values();
    const ui::ListItem* item = lv_Sarasas.SelectedItem();
    // With no highlighted register there is nothing to switch off, so no message is shown.
    if (!item) return;
    const std::string years = Metu_pasalinimas(item->SubItems(kMetu_sarasas), Metai_t);
    // The register switched off is the highlighted one, whose years were just read.
    const std::int32_t id = whole_number_of(Variant(item->SubItems(kID)));
    // Saraso_ID_l is set to the register before the switch, whatever the store answers.
    Saraso_ID_l = id;
    bool rows = false;
    run_list_step("Saraso_aktyvumo_keitimas",
                  [&] { rows = Saraso_aktyvumo_keitimas(-id, m.mModifikatorius, Metai_t, years); });
    const auto answer = data_values().mRinkinys;
    // A call that gave no rows returns without any message.
    if (!rows || !answer) return;
    if (switched(answer)) {
        run_list_step("m_Pasalinti: close", [&] { answer->close(); });
        // After a switch, both the switched-off list and the register list are read again, so the
        // register moves from one to the other.
        Pasalintu_registru_pildymas();
        Saraso_inicializacija();
    } else if (const std::optional<std::string> importer = importing(answer)) {
        tell_store_held(*importer, true);
    } else {
        Klaidos_pranesimas(kIstrinti_negalima);
    }
}

void frm_reg_Registru_sarasas::m_Atstatyti_Click() {
    const int index = b_Pasalinta.ListIndex();
    // The index must fit both the combo and Pasalintu_metu_sarasai; with no item chosen it is -1
    // and nothing happens.
    if (index < 0 || index >= static_cast<int>(Pasalintu_metu_sarasai.size())) return;
    const std::string years =
        Metu_pasalinimas(Pasalintu_metu_sarasai[static_cast<std::size_t>(index)], Metai_t);
    bool rows = false;
    run_list_step("Saraso_aktyvumo_keitimas", [&] {
        // The ID is the one the combo's Click stored, which is the chosen item's ItemData.
        rows = Saraso_aktyvumo_keitimas(Pasalintas_ID_l, module_values().mModifikatorius, Metai_t, years);
    });
    const auto answer = data_values().mRinkinys;
    if (!rows || !answer) return;
    // Here any answer that has rows counts as done; its content is not read.
    run_list_step("m_Atstatyti: close", [&] { answer->close(); });
    run_list_step("m_Atstatyti: b_Pasalinta", [&] {
        b_Pasalinta.RemoveItem(index);
        // Erasing the same index keeps the array lined up with the combo's items.
        Pasalintu_metu_sarasai.erase(Pasalintu_metu_sarasai.begin() + index);
        if (b_Pasalinta.ListCount() > 0) {
            // Going through -1 makes the move to 0 a real change even when item 0 was already
            // chosen, so its Click runs.
            b_Pasalinta.ListIndex(-1);
            b_Pasalinta.ListIndex(0);  // its Click takes the first item's ID
        }
        b_Pasalinta.Enabled(b_Pasalinta.ListCount() > 1);
        m_Atstatyti.Enabled(b_Pasalinta.ListCount() > 0);
    });
    // The restored register appears in the list again.
    Saraso_inicializacija();
}

void frm_reg_Registru_sarasas::v_Nauji_metai_Click() {
    // An untick also lands here and returns at once.
    if (v_Nauji_metai.Value() != ui::vbChecked) return;
    // Default button 2 is No, so Enter does not create a year.
    if (ui::MsgBox(Pranesimas(kNauju_metu_sarasas), ui::Buttons::YesNo, ui::Icon::Information,
                   Pranesimas(kAntrastes), 2) != ui::Answer::Yes)
        return;
    // The refill offers the new year once the store holds its list.
    Metu_saraso_pildymas(std::to_string(whole_number_of(Variant(b_Metai.Text())) + 1));
    run_list_step("v_Nauji_metai: untick", [&] {
        v_Nauji_metai.Value(ui::vbUnchecked);
        v_Nauji_metai.Visible(false);
    });
}

}  // namespace velmora
