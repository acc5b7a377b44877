// The vacationer table of a vacation order (kind 4): one row per vacationer
// with the order's line ID, the employee, the request date, the period and its
// calendar and working days, and whether the days were entered by hand.
//
// The "entered by hand" sign is kept per row (column 7): the box
// v_Rankines_dienos shows the sign of the row on view and a tick in it
// changes that row only, so saving an order keeps every line's own sign.

#include <algorithm>
#include <optional>
#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "common/error_box.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "data/vacationers.h"
#include "platform/com/date_text.h"
#include "platform/ui/message_box.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/values/vacationer_row.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// Columns of a row of the vacationer table.
enum Stulpelis : std::size_t {
    // The first seven columns share their numbers with the fields of the stored rows, so loading
    // reads a field and writes the matching cell with one index.
    kEilutes_ID = 0,
    kDarbuotojo_ID = 1,
    kPrasymo_data = 2,
    kData_nuo = 3,
    kData_iki = 4,
    kKalendorines = 5,
    kDarbo_dienos = 6,
    // The index comes from registration so that Dienos_rankiniu_budu, which reads the hand-entered
    // sign when showing and saving, looks at the same cell this file writes.
    kRankiniu_budu = registration::kDienos_rankiniu_budu,
    // The last column that Atostogu_duomenu_valymas empties. Clearing walks from kPrasymo_data
    // through this one and leaves the line ID and employee ID in place.
    kPaskutinis = 10,
};
// Employee ID of a row that holds nobody. The checks skip rows at or below it, saving deletes
// their lines, and a row of exactly this value hands its line ID to a new row.
constexpr std::int32_t kLaisva_eilute = -1;
// Message number shown by Atostogu_datu_patikra when the working days exceed the calendar days or
// are zero.
constexpr int kDarbo_dienu_daugiau = 15;

// A date typed or stored with any separator; none when it is not a real date.
std::optional<double> date_serial(const std::string& text) {
    // Separators are normalised first. A text that cleans to nothing gives no date and is not
    // passed to the parser.
    const std::string cleaned = Datos_teksto_valymas(text, false);
    if (cleaned.empty()) return std::nullopt;
    const auto d = read_date_text(cleaned.c_str(), kCalendarDateText);
    if (!d) return std::nullopt;
    // Returned as a serial number so that dates compare with < and >. Atostogu_datu_patikra also
    // subtracts two of them and compares the result with a count of days.
    return Variant(*d).to_double();
}

// A value set from code raises the control's Click: the guard keeps the
// vacationer handlers out of it.
template <class Set>
void guarded(Set&& set) {
    auto& m = module_values();
    // The earlier flag is kept and restored, so a guarded set made while events are already
    // blocked leaves them blocked on return.
    const bool was = m.mBlokuoti_ivykius;
    m.mBlokuoti_ivykius = true;
    set();
    m.mBlokuoti_ivykius = was;
}

}  // namespace

// Loads an order's vacationers into the table and, with Rodyti_tf, shows the first row. Returns
// the number placed as text. A failed read leaves the table rows as they were and returns "0" when
// showing, or an empty string otherwise.
std::string frm_reg_Registras::Atostogu_duomenu_ikelimas(std::int32_t Isakymo_ID_l, bool Rodyti_tf) {
    if (!Atostogaujanciu_skaitymas(Isakymo_ID_l, module_values().mImones_ID, false)) {
        if (!Rodyti_tf) return "";
        entry_values.Atostogaujancio_indeksas_l = -1;
        entry_values.Atostogaujancio_eilute_l = -1;
        Atostogu_duomenu_valymas(-1);
        return "0";
    }
    // Rows come from the shared result set right after the read, and the set is closed at the end
    // of the step.
    const auto rows = data_values().mRinkinys;
    std::int32_t placed = 0;
    run_step("Atostogu_duomenu_ikelimas", [&] {
        // The search stops at the table's upper bound or at the end of the person list, whichever
        // is smaller, so no index past either is read.
        const std::int32_t top =
            std::min<std::int32_t>(entry_values.Atostogaujanciu_virsus_l,
                                   static_cast<std::int32_t>(entry_values.Asmenys_1.size()) - 1);
        // At most virsus+1 rows are placed. A stored row whose employee is not in the person list
        // is skipped and does not count toward that limit.
        for (rows->move_first(); !rows->eof() && placed < entry_values.Atostogaujanciu_virsus_l + 1;
             rows->move_next()) {
            const std::int32_t employee = whole_number_of(rows->field(1));
            std::int32_t at = -1;
            // A row's place in the table is its employee's place in Asmenys_1, so table row p and
            // person p describe the same employee.
            for (std::int32_t p = 0; p <= top && at < 0; ++p)
                if (leading_number(entry_values.Asmenys_1[p].ID) == employee) at = p;
            if (at < 0) continue;
            // The table grows to reach that place; rows added by the resize start empty.
            if (entry_values.Atostogaujantys.size() <= static_cast<std::size_t>(at))
                entry_values.Atostogaujantys.resize(at + 1);
            auto& row = entry_values.Atostogaujantys[at];
            row[kEilutes_ID] = whole_number_of(rows->field(0));
            row[kDarbuotojo_ID] = employee;
            // Fields 2 to 4 share their numbers with the date columns, so c both reads the field
            // and writes the cell. Dates are kept as cleaned text.
            for (std::size_t c : {kPrasymo_data, kData_nuo, kData_iki})
                row[c] = Datos_teksto_valymas(value_to_text(Null_pakeitimas(1, rows->field(c))), false);
            const std::int32_t days = whole_number_of(rows->field(kKalendorines));
            // The sign of the stored calendar days marks hand-entered days: -12 becomes 12 days
            // with the sign set, and 12 becomes 12 days with it clear. Atostogaujanciu_irasymas
            // writes the sign back the same way.
            row[kKalendorines] = days < 0 ? -days : days;
            row[kDarbo_dienos] = whole_number_of(rows->field(kDarbo_dienos));
            row[kRankiniu_budu] = days < 0;
            ++placed;
        }
        rows->close();
    });
    if (Rodyti_tf) {
        // Row 0 is shown first. When the table is empty the result is -1, so both the index and
        // the row on view become -1.
        entry_values.Atostogaujancio_indeksas_l = Atostogu_duomenu_rodymas(0, true);
        entry_values.Atostogaujancio_eilute_l = entry_values.Atostogaujancio_indeksas_l;
        run_step("Atostogu_duomenu_ikelimas: z_Atostogaujantis", [&] {
            if (registration_values().mFiltras) {
                z_Atostogaujantis.Caption("");
            } else {
                const std::string position = entry_values.Atostogaujanciu_pareigos.empty()
                                                 ? ""
                                                 : entry_values.Atostogaujanciu_pareigos[0].Vardas;
                // An order none of whose vacationers the lists hold shows nobody,
                // not the marker of that selection.
                const bool nobody =
                    entry_values.Asmenys_1.empty() ||
                    (entry_values.Asmenys_1[0].Vardas == "tuscia" && entry_values.Asmenys_1[0].ID.empty());
                z_Atostogaujantis.Caption(nobody ? "" : position + " " + entry_values.Asmenys_1[0].Vardas);
            }
        });
    }
    // Counts only the rows matched to a person, not every row read.
    return std::to_string(placed);
}

// Puts row Eilute_l into the vacation fields and returns it. An index outside the table clears the
// fields and returns -1.
std::int32_t frm_reg_Registras::Atostogu_duomenu_rodymas(std::int32_t Eilute_l, bool Rodyti_tf) {
    // Without Rodyti_tf nothing is shown or checked, and the index comes back as given.
    if (!Rodyti_tf) return Eilute_l;
    if (Eilute_l < 0 || static_cast<std::size_t>(Eilute_l) >= entry_values.Atostogaujantys.size()) {
        Atostogu_duomenu_valymas(-1);
        return -1;
    }
    const auto& row = entry_values.Atostogaujantys[Eilute_l];
    run_step("Atostogu_duomenu_rodymas", [&] {
        t_Data(4).Text(value_to_text(row[kPrasymo_data]));
        t_Data_nuo(4).Text(value_to_text(row[kData_nuo]));
        t_Data_iki(4).Text(value_to_text(row[kData_iki]));
        t_Trukme(4).Text(entry_values.Teigiamas_skaicius_tekstu(whole_number_of(row[kKalendorines])));
        t_Trukme(0).Text(entry_values.Teigiamas_skaicius_tekstu(whole_number_of(row[kDarbo_dienos])));
        // Set under the guard so that the box's Click does not store the shown sign back as if the
        // clerk had ticked it.
        guarded([&] {
            v_Rankines_dienos.Value(registration::Dienos_rankiniu_budu(row) ? ui::vbChecked
                                                                            : ui::vbUnchecked);
        });
    });
    return Eilute_l;
}

// Empties the vacation fields. When Eilute_l is a row of the table, it also empties that row's
// data columns and unticks the hand-entered box; -1 clears the fields only and leaves the box as
// it is.
void frm_reg_Registras::Atostogu_duomenu_valymas(std::int32_t Eilute_l) {
    run_step("Atostogu_duomenu_valymas", [&] {
        for (ui::TextBox* box : {&t_Data(4), &t_Data_nuo(4), &t_Data_iki(4), &t_Trukme(4), &t_Trukme(0)})
            box->Text("");
    });
    if (Eilute_l < 0 || static_cast<std::size_t>(Eilute_l) >= entry_values.Atostogaujantys.size()) return;
    auto& row = entry_values.Atostogaujantys[Eilute_l];
    // The columns from the request date to kPaskutinis become empty strings. The line ID and
    // employee ID stay, so the row keeps its person and its line.
    for (std::size_t c = kPrasymo_data; c <= kPaskutinis; ++c) row[c] = std::string();
    run_step("Atostogu_duomenu_valymas: v_Rankines_dienos",
             [&] { guarded([&] { v_Rankines_dienos.Value(ui::vbUnchecked); }); });
}

// Finds an employee's table row among the rows up to the upper bound. Rows with ID 0 are passed
// over; with Skyle_tf the first negative ID ends the search, even before a later match. Example:
// for employees -1, 7, 9, looking for 9 gives 0 with Skyle_tf and 2 without.
std::int32_t registration::Entry_values::Numeris_masyve(std::int32_t Atostogaujancio_ID_l,
                                                        bool Neradus_pirmas_tf, bool Skyle_tf) {
    std::int32_t first = -1;
    const std::int32_t top = std::min<std::int32_t>(Atostogaujanciu_virsus_l,
                                                    static_cast<std::int32_t>(Atostogaujantys.size()) - 1);
    for (std::int32_t r = 0; r <= top; ++r) {
        const std::int32_t id = whole_number_of(Atostogaujantys[r][kDarbuotojo_ID]);
        if (id > 0) {
            if (id == Atostogaujancio_ID_l) return r;
            if (first < 0) first = r;
        } else if (Skyle_tf && id < 0) {
            return r;
        }
    }
    // When nothing matches, the result is the first occupied row if Neradus_pirmas_tf is set, else
    // -1. For the rows above, looking for 5 with that flag gives 1.
    return Neradus_pirmas_tf ? first : -1;
}

// Builds the empty table from the employee combo. Row 0 stays blank and row i+1 holds the ID of
// combo item i, so the table has one row more than the list.
void frm_reg_Registras::Atostogu_lenteles_paruosimas() {
    ui::ComboBox& darbuotojai = b_Darbuotojas(0);
    const int n = darbuotojai.ListCount();
    entry_values.Darbuotoju_kiekis_l = n;
    entry_values.Atostogaujantys_tusti.assign(static_cast<std::size_t>(n) + 1, {});
    for (int i = 0; i < n; ++i)
        entry_values.Atostogaujantys_tusti[i + 1][kDarbuotojo_ID] = darbuotojai.ItemData(i);
    entry_values.Atostogaujancio_indeksas_l = -1;
    // The live table starts as a copy of the template, and Nauju_atostogaujanciu_lentele copies it
    // again for each new order.
    entry_values.Atostogaujantys = entry_values.Atostogaujantys_tusti;
}

// A new order holds exactly the people the clerk ticks: none of the rows of
// an order shown before stays within the table's upper bound.
void frm_reg_Registras::Nauju_atostogaujanciu_lentele() {
    // The template is built only while no employee count is kept. An empty combo leaves the count
    // at 0, so in that case it is rebuilt on every call.
    if (entry_values.Darbuotoju_kiekis_l == 0) Atostogu_lenteles_paruosimas();
    entry_values.Atostogaujantys = entry_values.Atostogaujantys_tusti;
    // With an upper bound of -1, no copied row is read, checked or saved while the bound stays
    // there.
    entry_values.Atostogaujanciu_virsus_l = -1;
    entry_values.Atostogaujancio_indeksas_l = -1;
    entry_values.Atostogaujancio_eilute_l = -1;
}

// Walks every row the side list has (its employee list may have changed since
// the empty table was made).
std::int32_t frm_reg_Registras::Aktyvaus_atostogaujancio_parinkimas(bool Pazymeti_tf) {
    // Picks the vacationer to show from the side list and returns its table row, or -1. Checked
    // items set the caption and the candidate row in turn, so the last checked item before the
    // first selected unchecked item wins, and that selected item ends the walk.
    auto& items = lv_Isklotine.ListItems();
    const int rows = items.Count();
    std::int32_t found = -1;
    for (int i = 1; i <= rows; ++i) {
        ui::ListItem& item = items(i);
        if (item.Checked()) {
            z_Atostogaujantis.Caption(item.Text());
            found = entry_values.Numeris_masyve(leading_number(item.SubItems(1)));
            continue;
        }
        if (!item.Selected()) continue;
        // When no earlier checked item matched a table row, the result falls back to the first
        // list item whose employee is in the table. With Pazymeti_tf that item is also selected.
        if (found == -1) {
            for (int j = 1; j <= rows && found == -1; ++j) {
                const std::int32_t id = leading_number(items(j).SubItems(1));
                const std::int32_t at = entry_values.Numeris_masyve(id);
                if (at < 0) continue;
                found = at;
                if (Pazymeti_tf)
                    run_step("Aktyvaus_atostogaujancio_parinkimas", [&] { items(j).Selected(true); });
                z_Atostogaujantis.Caption(Parinkti_pagal_ID(b_Darbuotojas(0), id, false, true));
            }
            // When no list item matches any table row, the method returns without showing or
            // focusing anything.
            if (found == -1) return -1;
        }
        break;
    }
    // Showing -1 here clears the vacation fields.
    Atostogu_duomenu_rodymas(found, true);
    run_step("Aktyvaus_atostogaujancio_parinkimas: focus", [&] { lv_Isklotine.SetFocus(); });
    return found;
}

// Selects the checked list item of the given row's employee. A negative row, or one past the upper
// bound, falls back to row 0: row 5 with an upper bound of 2 selects row 0's person. Nothing is
// selected when no rows are in use or no checked item matches.
void frm_reg_Registras::Atostogaujancio_pazymejimas(std::int32_t Eilute_l) {
    if (entry_values.Atostogaujanciu_virsus_l < 0) return;
    if (Eilute_l < 0 || Eilute_l > entry_values.Atostogaujanciu_virsus_l) Eilute_l = 0;
    if (static_cast<std::size_t>(Eilute_l) >= entry_values.Atostogaujantys.size()) return;
    const std::int32_t id = whole_number_of(entry_values.Atostogaujantys[Eilute_l][kDarbuotojo_ID]);
    auto& items = lv_Isklotine.ListItems();
    for (int i = 1; i <= items.Count(); ++i) {
        if (items(i).Checked() && leading_number(items(i).SubItems(1)) == id) {
            items(i).Selected(true);
            return;
        }
    }
}

// Checks each row in use by showing it and reading the boxes. A failure therefore stops at the
// first bad row, with that row on view and its name in the message. Returns true when every row
// passes.
bool frm_reg_Registras::Atostogu_datu_patikra() {
    const std::int32_t top =
        std::min<std::int32_t>(entry_values.Atostogaujanciu_virsus_l,
                               static_cast<std::int32_t>(entry_values.Atostogaujantys.size()) - 1);
    for (std::int32_t r = 0; r <= top; ++r) {
        const std::int32_t employee = whole_number_of(entry_values.Atostogaujantys[r][kDarbuotojo_ID]);
        // Rows whose employee is -1 or lower are not on the order and are not checked.
        if (employee <= kLaisva_eilute) continue;
        entry_values.Atostogaujancio_eilute_l = Atostogu_duomenu_rodymas(r, true);
        const std::string name = Parinkti_pagal_ID(b_Darbuotojas(0), employee, false, true);
        z_Atostogaujantis.Caption(name);
        // Every vacation type's line is a period asked for: each is checked,
        // whatever place the type has in its list.

        const auto fail = [&](int text) {
            Klaidos_pranesimas(text, name);
            return false;
        };
        // Each of the three dates must be a real date, and a missing one fails before any other
        // check.
        const auto request = date_serial(t_Data(4).Text());
        const auto from = date_serial(t_Data_nuo(4).Text());
        const auto to = date_serial(t_Data_iki(4).Text());
        if (!request || !from || !to) return fail(kTuscia_data);
        // The order's own date is checked before this; one that is no date
        // cannot be compared.
        if (const auto order = date_serial(t_Data_nuo(0).Text())) {
            // The request must fall on or before the order's date, and the period must not start
            // before it.
            if (*request > *order) return fail(kPrasymo_data_veliau);
            if (*from < *order) return fail(kPradzia_anksciau);
        }
        // The box was set from the row when it was shown. A hand-entered row therefore skips both
        // the length check and the working-days check.
        if (v_Rankines_dienos.Value() == ui::vbChecked) continue;

        const std::int32_t days = leading_number(t_Trukme(4).Text());
        // A period from the 1st to the 10th differs by 9, so it needs 10 calendar days. Zero or
        // negative days skip this comparison.
        if (days > 0 && *to - *from != days - 1) {
            Klaidos_pranesimas(kKlaidinga_trukme, name);
            const auto answer = ui::message_box(
                {Pranesimas(kPataisyti), ui::Buttons::YesNo, ui::Icon::Question, 1, std::string()});
            // Any answer but Yes stops the check. Yes replaces both the box and the row's calendar
            // days with the count between the two dates.
            if (answer != ui::Answer::Yes) return false;
            const std::string counted =
                entry_values.Dienu_tarp_datu(t_Data_nuo(4).Text(), t_Data_iki(4).Text());
            t_Trukme(4).Text(counted);
            entry_values.Atostogaujantys[r][kKalendorines] = leading_number(counted);
        }
        const std::int32_t calendar = leading_number(t_Trukme(4).Text());
        const std::int32_t working = leading_number(t_Trukme(0).Text());
        // This runs after any correction, so the recounted days are the ones compared.
        if (calendar < working || working == 0) return fail(kDarbo_dienu_daugiau);
    }
    return true;
}

// The line IDs of employees taken off the order pass to the new rows first;
// a line that no row takes over is deleted, so that no reader of the order's
// lines still finds an employee who is no longer on it.
bool frm_reg_Registras::Atostogaujanciu_irasymas(std::int32_t Isakymo_ID_l) {
    // Saves every row up to the upper bound under order Isakymo_ID_l. Returns false if any write
    // gave no line ID; a failed deletion does not change the result.
    const auto& m = module_values();
    const std::int32_t top =
        std::min<std::int32_t>(entry_values.Atostogaujanciu_virsus_l,
                               static_cast<std::int32_t>(entry_values.Atostogaujantys.size()) - 1);
    const auto line_of = [&](std::int32_t r) {
        return whole_number_of(entry_values.Atostogaujantys[r][kEilutes_ID]);
    };
    const auto employee_of = [&](std::int32_t r) {
        return whole_number_of(entry_values.Atostogaujantys[r][kDarbuotojo_ID]);
    };

    // A new order has no lines yet, so every row is written without one.
    if (record_values.Naujas_irasas_tf)
        for (std::int32_t r = 0; r <= top; ++r) entry_values.Atostogaujantys[r][kEilutes_ID] = 0;
    for (std::int32_t r = 0; r <= top; ++r) {
        if (line_of(r) <= 0 || employee_of(r) != kLaisva_eilute) continue;
        for (std::int32_t n = 0; n <= top; ++n) {
            if (line_of(n) != 0 || employee_of(n) <= kLaisva_eilute) continue;
            entry_values.Atostogaujantys[n][kEilutes_ID] = line_of(r);
            entry_values.Atostogaujantys[r][kEilutes_ID] = 0;
            break;
        }
    }

    bool written = true;
    for (std::int32_t r = 0; r <= top; ++r) {
        auto& row = entry_values.Atostogaujantys[r];
        // For a row not on the order, a line it still holds is deleted and then forgotten on
        // success, so the next save does not try it again.
        if (employee_of(r) <= kLaisva_eilute) {
            if (line_of(r) > 0 && Atostogaujancio_trynimas(line_of(r), Isakymo_ID_l, m.mImones_ID))
                row[kEilutes_ID] = 0;
            continue;
        }
        const std::int32_t days = whole_number_of(row[kKalendorines]);
        // A row's line ID, 0 when it has none, goes with its data. Calendar days are written
        // negative for hand-entered days, the form in which loading reads them back.
        const std::int32_t id = Atostogaujancio_irasymas(
            line_of(r), Isakymo_ID_l, employee_of(r), "", value_to_text(row[kPrasymo_data]),
            value_to_text(row[kData_nuo]), value_to_text(row[kData_iki]),
            registration::Dienos_rankiniu_budu(row) ? -days : days, whole_number_of(row[kDarbo_dienos]), 0,
            m.mModifikatorius, m.mImones_ID);
        // The row keeps its line, so that the next save rewrites it.
        if (id > 0)
            row[kEilutes_ID] = id;
        else
            written = false;
    }
    // A failed write does not stop the loop, so the other rows are still saved.
    return written;
}

// Stores the tick for the row on view, in vacation-order registers only. Ticks set from code are
// ignored through the event block.
void frm_reg_Registras::v_Rankines_dienos_Click() {
    if (module_values().mBlokuoti_ivykius ||
        module_values().mRegistro_tipas != registration::kAtostogu_isakymai)
        return;
    // The row on view is preferred, and the index chosen from the list is the fallback.
    const std::int32_t row = entry_values.Atostogaujancio_eilute_l >= 0
                                 ? entry_values.Atostogaujancio_eilute_l
                                 : entry_values.Atostogaujancio_indeksas_l;
    if (row < 0 || row > entry_values.Atostogaujanciu_virsus_l ||
        static_cast<std::size_t>(row) >= entry_values.Atostogaujantys.size())
        return;
    const bool rankiniu_budu = v_Rankines_dienos.Value() == ui::vbChecked;
    entry_values.Atostogaujantys[row][kRankiniu_budu] = rankiniu_budu;
    // Without the tick the days are the period's, as leaving a date makes them.
    const bool entered = record_values.Naujas_irasas_tf || record_values.Redagavimas_tf;
    // Days are recounted only on an untick, while an order is new or being edited, outside the
    // filter, and with both period dates filled.
    if (rankiniu_budu || !entered || registration_values().mFiltras) return;
    if (t_Data_nuo(4).Text().empty() || t_Data_iki(4).Text().empty()) return;
    // Events are blocked while the days are recounted, so the field changes made there do not run
    // these handlers again.
    module_values().mBlokuoti_ivykius = true;
    run_step("v_Rankines_dienos_Click: days", [&] { Atostogu_dienu_skaiciavimas(); });
    module_values().mBlokuoti_ivykius = false;
}

}  // namespace velmora
