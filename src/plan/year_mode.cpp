// Year mode: the year list, the choice of a year and of a group in it, the
// case files switched off in the year, switching them off and on, and the
// forming of the next year's plan.

#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "common/error_box.h"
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
#include "platform/settings/clock.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {

// Caption numbers for Antraste_su_imone: kMetai when year mode is switched on, kPlanas when it is
// switched off.
constexpr int kPlanas = 45, kMetai = 48;
// Column index passed to SubItems in m_Pasalinti_Click to read the selected case's year list.
constexpr int kMetu_sarasas = 8;  // list column "Metu sarasas"

std::string text_of(const ado::Recordset& rows, int column) {
    return value_to_text(Null_pakeitimas(1, rows.field(column)));
}

// The current year, used for the default year list and as Metai_t when year mode is switched off.
std::int32_t this_year() {
    return settings::today().year;
}

}  // namespace

// Each KeyPress handler sets KeyAscii to 0, so typing never changes these lists; a value changes
// only when it is picked from the list.
void frm_reg_bylos::connect_year_events() {
    v_Darbas_su_metais.Click = [this] { v_Darbas_su_metais_Click(); };
    b_Metai.Click = [this] { b_Metai_Click(); };
    b_Metai.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    b_Grupe_metuose.Click = [this] {
        // The handlers below set mBlokuoti_ivykius around their own ListIndex changes, so a change
        // made in code does not run the group handler twice; they call b_Grupe_metuose_Click
        // themselves afterwards.
        if (!module_values().mBlokuoti_ivykius) b_Grupe_metuose_Click();
    };
    b_Grupe_metuose.KeyDown = Tik_parinkimo_klavisai;
    b_Grupe_metuose.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    b_Pasalinta.Click = [this] {
        const int row = b_Pasalinta.ListIndex();
        // Keeps the picked case's ItemData for m_Atstatyti_Click; a click with no row picked (-1)
        // leaves the earlier id in place.
        if (row >= 0) Pasalintas_ID_l = b_Pasalinta.ItemData(row);
    };
    b_Pasalinta.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    m_Pasalinti.Click = [this] { m_Pasalinti_Click(); };
    m_Atstatyti.Click = [this] { m_Atstatyti_Click(); };
    v_Nauji_metai.Click = [this] { v_Nauji_metai_Click(); };
}

// Returns true only when Bylu_metu_sarasas succeeds and leaves a result set in mRinkinys.
// Otherwise the list falls back to the current year alone and the group caption and index fields
// are cleared. In both cases b_Metai is refilled and the row from Siu_metu_eilute is selected.
bool frm_reg_bylos::Metu_saraso_formavimas(const std::string& Nauju_metu_t) {
    const std::int32_t company = module_values().mImones_ID;
    const std::int32_t now = this_year();
    Bylu_nauji_metai(company, true, Nauju_metu_t);
    bool found = Bylu_metu_sarasas(company, false);
    const auto rows = data_values().mRinkinys;
    // A call that reports success but leaves no result set is treated like no years found.
    found = found && rows;
    if (found) {
        std::vector<std::string> sarasai;
        plan::step("Metu_saraso_formavimas", [&] {
            // Column 0 of each row is one year text; Siulomi_metai builds the shown list from
            // these and the current year.
            for (; !rows->eof(); rows->move_next()) sarasai.push_back(text_of(*rows, 0));
        });
        plan::step("Metu_saraso_formavimas: close", [&] { rows->close(); });
        Metu_masyvas = Siulomi_metai(sarasai, now);
    } else {
        Metu_masyvas.assign(1, std::to_string(now));
        plan::step("Metu_saraso_formavimas: fields", [&] {
            z_Grupe.Caption("");
            t_Indeksas.Text("");
            t_Indeksas1.Text("");
        });
    }
    plan::step("Metu_saraso_formavimas: b_Metai", [&] {
        b_Metai.Clear();
        for (const std::string& y : Metu_masyvas) b_Metai.AddItem(y);
        b_Metai.ListIndex(Siu_metu_eilute(Metu_masyvas, now));
    });
    return found;
}

void frm_reg_bylos::v_Darbas_su_metais_Click() {
    auto& m = module_values();
    if (v_Darbas_su_metais.Value() == ui::vbChecked) {
        Darbas_su_metais_tf = true;
        Metai_t = b_Metai.Text();
        Antraste_su_imone(kMetai);
        m.mBlokuoti_ivykius = true;
        Grupiu_uzkrovimas();
        plan::step("v_Darbas_su_metais: group", [&] {
            // Row 0 is the all-groups row (see Visos_grupes_tf), so row 1 exists only when there
            // is at least one real group.
            if (Grupiu_yra_tf && b_Grupe_metuose.ListCount() > 1) b_Grupe_metuose.ListIndex(1);
        });
        m.mBlokuoti_ivykius = false;
        plan::step("v_Darbas_su_metais: f_Metai", [&] {
            f_Metai.Move(45, 630, 12165, f_Metai.Height());
            f_Metai.Visible(true);
        });
        // Called directly because the ListIndex change above ran while events were blocked.
        b_Grupe_metuose_Click();
    } else {
        Darbas_su_metais_tf = false;
        // Leaving year mode always returns to the current year, whatever b_Metai shows.
        Metai_t = std::to_string(this_year());
        m.mBlokuoti_ivykius = true;
        f_Metai.Visible(false);
        Grupiu_uzkrovimas();
        plan_values().mGrupes_ID = -1;
        plan::step("v_Darbas_su_metais: b_Grupe", [&] {
            if (Grupiu_yra_tf) b_Grupe.ListIndex(1);
        });
        m.mBlokuoti_ivykius = false;
        b_Grupe_Click();
        Antraste_su_imone(kPlanas);
    }
    Valdikliu_busenos();
}

// The year is read before Grupiu_uzkrovimas, so the groups are loaded for the new year. In year
// mode, group row 1 is picked; otherwise b_Grupe row 0 is picked. The matching click handler is
// then run by hand once events are unblocked.
void frm_reg_bylos::b_Metai_Click() {
    auto& m = module_values();
    m.mBlokuoti_ivykius = true;
    Metai_t = b_Metai.Text();
    Grupiu_uzkrovimas();
    if (Darbas_su_metais_tf) {
        plan::step("b_Metai: group", [&] {
            if (b_Grupe_metuose.ListCount() > 1) b_Grupe_metuose.ListIndex(1);
        });
        m.mBlokuoti_ivykius = false;
        b_Grupe_metuose_Click();
        m_Pasalinti.Enabled(lv_Bylu_sarasas.ListItems().Count() > 0);
    } else {
        plan::step("b_Metai: b_Grupe", [&] {
            if (b_Grupe.ListCount() > 0) b_Grupe.ListIndex(0);
        });
        m.mBlokuoti_ivykius = false;
        b_Grupe_Click();
    }
    // The new-year box appears only on the last year row: with 3 years it is shown only when index
    // 2 is chosen.
    v_Nauji_metai.Visible(b_Metai.ListIndex() == b_Metai.ListCount() - 1);
}

void frm_reg_bylos::b_Grupe_metuose_Click() {
    auto& m = module_values();
    const int row = b_Grupe_metuose.ListIndex();
    if (b_Grupe_metuose.ListCount() > 0) {
        Visos_grupes_tf = row == 0;
        m.mBlokuoti_ivykius = true;
        Grupes_parinkimas(b_Grupe_metuose, row, false, 0, false, true);
        m.mBlokuoti_ivykius = false;
        // For all groups the company id goes in negated, so a company of 7 reads with -7;
        // otherwise the group row's ItemData is used.
        std::int32_t id = -m.mImones_ID;
        if (!Visos_grupes_tf) plan::step("b_Grupe_metuose", [&] { id = b_Grupe_metuose.ItemData(row); });
        Pasalintu_bylu_sarasas(id);
    }
    // These enable states are refreshed even when the group list is empty.
    m_Atstatyti.Enabled(b_Pasalinta.ListCount() > 0);
    m_Pasalinti.Enabled(lv_Bylu_sarasas.ListItems().Count() > 0);
}

// b_Pasalinta row i and Pasalintu_metu_sarasai[i] always describe the same case, because both are
// cleared and filled together. Column 0 is kept as ItemData, columns 1 and 2 are shown, and column
// 3 is the case's year list.
void frm_reg_bylos::Pasalintu_bylu_sarasas(std::int32_t ID_l) {
    b_Pasalinta.Clear();
    Pasalintu_metu_sarasai.clear();
    if (Bylu_neaktyviu_skaitymas(ID_l, module_values().mImones_ID, Metai_t)) {
        if (const auto rows = data_values().mRinkinys) {
            plan::step("Pasalintu_bylu_sarasas", [&] {
                for (; !rows->eof(); rows->move_next()) {
                    // Lets the window process its messages while a long list is read.
                    ui::DoEvents();
                    b_Pasalinta.AddItem(text_of(*rows, 1) + "  " + text_of(*rows, 2));
                    b_Pasalinta.ItemData(b_Pasalinta.NewIndex(), value_to_long(rows->field(0)));
                    Pasalintu_metu_sarasai.push_back(text_of(*rows, 3));
                }
            });
            plan::step("Pasalintu_bylu_sarasas: close", [&] { rows->close(); });
        }
    }
    if (b_Pasalinta.ListCount() > 0) b_Pasalinta.ListIndex(0);
    // The list can be opened only when there is a choice, meaning 2 or more rows; a single row
    // still enables restoring.
    b_Pasalinta.Enabled(b_Pasalinta.ListCount() > 1);
    m_Atstatyti.Enabled(b_Pasalinta.ListCount() > 0);
}

void frm_reg_bylos::m_Pasalinti_Click() {
    auto& m = module_values();
    auto& p = plan_values();
    ui::ListItem* item = lv_Bylu_sarasas.SelectedItem();
    // With no selected case, an empty year list goes to Metu_pasalinimas.
    const std::string years = item ? item->SubItems(kMetu_sarasas) : "";
    // The case id goes in negated here, while m_Atstatyti_Click passes Pasalintas_ID_l unchanged.
    const std::string answer = Bylos_aktyvumo_keitimas(-registration_values().mBylos_ID, m.mModifikatorius,
                                                       Metai_t, Metu_pasalinimas(years, Metai_t));
    if (answer != "OK") {
        // Any answer but "OK" shows the error and leaves every list as it was.
        Klaidos_pranesimas(kByla_registruose);
        return;
    }
    // Uses mGrupes_ID before the next line clears it to -1.
    Pasalintu_bylu_sarasas(p.mGrupes_ID);
    p.mGrupes_ID = -1;
    Grupes_parinkimas(b_Grupe_metuose, b_Grupe_metuose.ListIndex(), false, 0, false, true);
    m_Pasalinti.Enabled(lv_Bylu_sarasas.ListItems().Count() > 0);
}

void frm_reg_bylos::m_Atstatyti_Click() {
    auto& m = module_values();
    const int row = b_Pasalinta.ListIndex();
    // Checks the index against both the combo and the parallel year list before indexing.
    if (row >= 0 && static_cast<std::size_t>(row) < Pasalintu_metu_sarasai.size()) {
        const std::string list =
            Metu_pasalinimas(Pasalintu_metu_sarasai[static_cast<std::size_t>(row)], Metai_t);
        if (Bylos_aktyvumo_keitimas(Pasalintas_ID_l, m.mModifikatorius, Metai_t, list) == "OK") {
            plan::step("m_Atstatyti", [&] {
                // Removes the row from the combo and the year list together, keeping them
                // parallel.
                b_Pasalinta.RemoveItem(row);
                Pasalintu_metu_sarasai.erase(Pasalintu_metu_sarasai.begin() + row);
                if (b_Pasalinta.ListCount() > 0) b_Pasalinta.ListIndex(0);
                b_Pasalinta.Enabled(b_Pasalinta.ListCount() > 1);
                m_Atstatyti.Enabled(b_Pasalinta.ListCount() > 0);
            });
            // Kept so the same group row can be chosen again after Grupiu_uzkrovimas refills the
            // list.
            const int group = b_Grupe_metuose.ListIndex();
            Grupiu_uzkrovimas();
            plan::step("m_Atstatyti: group", [&] { b_Grupe_metuose.ListIndex(group); });
            plan_values().mGrupes_ID = -1;
            Grupes_parinkimas(b_Grupe_metuose, b_Grupe_metuose.ListIndex(), false, 0, false, true);
            Indeksu_nuskaitymas();
        }
    }
    // On a failed restore only this state changes; unlike switching a case off, no message is
    // shown.
    m_Pasalinti.Enabled(lv_Bylu_sarasas.ListItems().Count() > 0);
}

void frm_reg_bylos::v_Nauji_metai_Click() {
    // Acts only on checking. If unchecking below raises Click again, this line ends that run at
    // once.
    if (v_Nauji_metai.Value() != ui::vbChecked) return;
    if (ui::MsgBox(Pranesimas(kNauju_metu_bylos), ui::Buttons::YesNo, ui::Icon::Information,
                   Pranesimas(kAntrastes), 2) != ui::Answer::Yes)
        return;
    // The refill offers the new year once the store holds its plan.
    Metu_saraso_formavimas(std::to_string(whole_number_of(b_Metai.Text()) + 1));
    // Unchecked and hidden, so the box works as a one-shot button until b_Metai_Click shows it
    // again.
    v_Nauji_metai.Value(ui::vbUnchecked);
    v_Nauji_metai.Visible(false);
}

}  // namespace velmora
