// "Importas": register entries of the current register from a workbook. Each
// data row (for vacation orders each group of rows of one order) becomes a
// new record through the record write in import mode.
//
// The user chooses the sheet and the first cell of the first data row in a
// spreadsheet program and saves the workbook; the import reads the file when
// the user confirms the sheet question, and again after a corrected date.
// The register is cleared, when the user asked for it, only once the workbook
// is read and holds rows, so a cancelled or empty import never loses it; the
// clearing and the rows are then stored in one transaction, the clearing only
// with at least one row, and of the documents its question counted alone.
//
// A row lands under the number the workbook gives it or not at all: a row
// that matches an entry of the register (the same number, date and title) is
// skipped (a repeated import stores nothing twice); a row without a number
// (a number without a digit is none), a row whose number an earlier row of
// the workbook holds, a row whose number another document of the register
// holds, a row whose number bears another register's prefix, a row with a
// cell that cannot be read (an error value among them) and a row the window's
// own rules refuse (an incapacity's dates and substitute) are refused and
// named in the closing message, which counts the rows stored
// (and of them those dated after today), skipped and refused.
// Clearing takes the year the window shows, never the register's other years.

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/auxiliary_lists.h"
#include "data/executors.h"
#include "data/module_values.h"
#include "data/register_entries.h"
#include "data/registration_values.h"
#include "data/row_versions.h"
#include "data/running_import.h"
#include "data/store_transaction.h"
#include "data/text_helpers.h"
#include "data/vacationers.h"
#include "platform/log/log.h"
#include "platform/office/error.h"
#include "platform/settings/clock.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit.h"
#include "registration/documents/import_rows.h"
#include "registration/documents/import_sheet.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace import {

Row_view row_view(frm_reg_Registras& w) {
    return {
        .controls = w.entry_controls,
        .Irasomos_reiksmes = w.record_values.Irasomos_reiksmes,
        .Saraso_ID_l = w.Saraso_ID_l,
        .Atostogaujantys = w.entry_values.Atostogaujantys,
        .Atostogaujanciu_virsus_l = w.entry_values.Atostogaujanciu_virsus_l,
        .ID_pagal_vardus =
            [&w](ui::ComboBox& combo, const std::string& names, std::int32_t mode, bool swap, bool initials) {
                return w.ID_pagal_vardus(combo, names, mode, swap, initials);
            },
        .Darbuotojo_ID_pagal_varda =
            [&w](const std::string& name) { return w.Darbuotojo_ID_pagal_varda(name); },
        .Importo_datos_klaida = [&w](std::int32_t row,
                                     std::int32_t column) { return w.Importo_datos_klaida(row, column); },
        .Meniu_uzpildymas = [&w](std::int32_t kind, std::int32_t list,
                                 std::int32_t group) { w.Meniu_uzpildymas(kind, list, group); },
        .Teigiamas_skaicius_tekstu =
            [&w](std::int32_t n) { return w.entry_values.Teigiamas_skaicius_tekstu(n); },
    };
}

}  // namespace import

namespace {

// Rows named in the closing message; the count covers the rest.
constexpr std::size_t kVardijamu_eiluciu = 30;

constexpr const char* kUzverskite = "Prieš importą užverskite visus EXCEL langus!";
constexpr const char* kFiltras = "(*.xls)|*.xls|(*.xlsx)|*.xlsx|All files(*.*)|*.*";
constexpr const char* kNetinkama_byla = "Pasirinkta netinkamo formato byla. Kartoti?";
constexpr const char* kAtidarymo_klaida = "Atidarymo klaida";
// A workbook beyond what an import can be (it unpacks too far, or holds too many rows or cells).
using savi_pranesimai::kByla;
using savi_pranesimai::kPer_didele;
constexpr const char* kPasirinkite_lapa =
    "Pasirinkite tinkamą lapą ir suaktyvinkite duomenų pradžios eilutės pirmą stulpelį. TĘSTI?";
using savi_pranesimai::kNeimportuojama;
// Rows refused as read: a number of another register, a cell that cannot be read.
constexpr const char* kKito_registro = ": numeris ne šio registro (šio registro numeriai „";
constexpr const char* kLangelyje = ": langelyje ";
constexpr const char* kIssaugokite =
    " formulė be apskaičiuotos reikšmės (atverkite bylą skaičiuoklėje ir išsaugokite)";
constexpr const char* kNeperskaitomas = ": langelio ";
constexpr const char* kSugadinta = " perskaityti nepavyko (byla sugadinta)";
constexpr const char* kKlaida = " klaida „";
constexpr const char* kIstaisykite = "“ (ištaisykite langelį skaičiuoklėje ir išsaugokite)";
// Rows stored with a date after today.
constexpr const char* kVeliau_nei_siandien = "Iš jų su vėlesne nei šiandien data: ";
constexpr const char* kPatikrinkite_metus = " (patikrinkite metus)";
// The clearing: how many of the year's documents went, or that none did.
constexpr const char* kIstrinta = "Ištrinta ";
constexpr const char* kM_dokumentu = " m. dokumentų: ";
constexpr const char* kNeistrinta = " m. dokumentai neištrinti, nes neįrašyta nė viena eilutė.";
// Fewer went than the question counted: the rest another clerk changed or deleted meanwhile.
constexpr const char* kIs = " iš ";
constexpr const char* kKiti_pakeisti =
    " (kitus, kol buvo skaitoma byla, pakeitė ar ištrynė kitas naudotojas; pakeisti liko registre)";

// A data row as read, kept until the rows are written.
struct ReadRow {
    int sheet_row;
    std::string number;  // as the workbook gives it, when the import changes its form
    std::array<Variant, 31> values;
    std::vector<std::array<Variant, 11>> vacationers;
    std::int32_t vacationers_top;
    std::string refusal;  // why reading refused it; "" when it may be written
    std::vector<import::NewVacationer> new_vacationers;
};

// What became of a row; a refused row's reason is its catalogue text, or its
// own text where the catalogue has none.
enum class Outcome { Stored, Skipped, NoNumber, Repeated = 273, Taken = 274, Failed = 275, Other, Refused };

struct RowOutcome {
    int sheet_row;
    std::string number;  // as the clerk knows it
    Outcome outcome;
    std::string why = {};  // Refused: the reason reading gave
    bool ahead = false;    // Stored: dated after today
    std::int32_t id = 0;   // Stored: the entry written
};

std::string reason(const RowOutcome& o) {
    switch (o.outcome) {
        case Outcome::NoNumber:
            return ": eilutėje nėra numerio";
        case Outcome::Other:
            return ": šiuo numeriu ir data registre yra kitas dokumentas";
        case Outcome::Refused:
            return o.why;
        default:
            return Pranesimas(static_cast<int>(o.outcome));
    }
}

// Vacationers the clerk agreed to add join the staff with the row's write,
// so that a row refused or a run undone adds nobody; the order then names them.
bool add_new_vacationers(registration::Entry_values& entry_values, registration::Record_values& record_values,
                         const ReadRow& row) {
    for (const import::NewVacationer& v : row.new_vacationers) {
        const std::int32_t id = Atostogaujancio_darbuotojo_irasymas(v.surname, v.first_name, v.position,
                                                                    module_values().mImones_ID);
        if (id <= 0) return false;
        entry_values.Atostogaujantys[static_cast<std::size_t>(v.line)][0] = id;
    }
    if (row.new_vacationers.empty()) return true;
    std::string ids;
    for (const auto& line : entry_values.Atostogaujantys)
        ids += (ids.empty() ? "" : ", ") + std::to_string(whole_number_of(line[0]));
    record_values.Irasomos_reiksmes[4] = ids;
    return true;
}

// Writes the row in the values array unless it has no number or its number
// is held already: by an entry an earlier row wrote or matched (the workbook
// repeats the number), by the row's own document (the row is registered), or
// by another document.
RowOutcome write_row(frm_reg_Registras& w, registration::Entry_values& entry_values,
                     registration::Record_values& record_values, const ReadRow& row,
                     std::set<std::int32_t>& this_run) {
    const auto found = w.Irasomo_numerio_irasai();
    const std::string& number = found.Numeris_t;
    const auto& holders = found.Irasai;
    RowOutcome out{row.sheet_row, row.number.empty() ? number : row.number, Outcome::Stored};
    const auto held = [&](auto which) { return std::find_if(holders.begin(), holders.end(), which); };
    const auto dated = [](const Numerio_irasas& h) { return h.Irasytas_tf && h.Ta_pati_data_tf; };
    const auto same = held([&](const Numerio_irasas& h) { return dated(h) && w.Tas_pats_dokumentas(h); });
    if (number.empty()) {
        out.outcome = Outcome::NoNumber;
    } else if (held([&](const Numerio_irasas& h) { return this_run.count(h.ID_l) > 0; }) != holders.end()) {
        out.outcome = Outcome::Repeated;
    } else if (same != holders.end()) {
        this_run.insert(same->ID_l);
        out.outcome = Outcome::Skipped;
    } else if (held(dated) != holders.end()) {
        out.outcome = Outcome::Other;
    } else if (!holders.empty()) {
        out.outcome = Outcome::Taken;
    } else if (!add_new_vacationers(entry_values, record_values, row)) {
        out.outcome = Outcome::Failed;
    } else {
        record_values.Naujas_irasas_tf = true;
        const std::int32_t id = w.Irasoma(true);
        if (id > 0) this_run.insert(id);
        out.outcome = id > 0 ? Outcome::Stored : Outcome::Failed;
        out.id = id;
    }
    return out;
}

bool refused(const RowOutcome& o) {
    return o.outcome != Outcome::Stored && o.outcome != Outcome::Skipped;
}
bool none_refused(const std::vector<RowOutcome>& outcomes) {
    return std::none_of(outcomes.begin(), outcomes.end(), refused);
}
bool any_ahead(const std::vector<RowOutcome>& outcomes) {
    return std::any_of(outcomes.begin(), outcomes.end(), [](const RowOutcome& o) { return o.ahead; });
}

// A registration date after today: a mistyped year, as often as not.
bool dated_ahead(const Variant& date) {
    try {
        return day_number(date.to_date()) > day_number(settings::today());
    } catch (const std::exception&) {
        return false;
    }
}

// Why a run that began stored nothing: each would fail every row after it.
enum class Stop {
    None,
    Held,             // another client held the register or the store
    Lost,             // the transaction was lost under the rows (rolled back)
    DiskFull,         // the store's disk had no room
    StoreFailed,      // the store read-only, removed or damaged
    RegisterChanged,  // the clearing met documents the question did not count
};

// What the rows came to.
struct Written {
    std::vector<RowOutcome> outcomes;
    Stop stop = Stop::None;
    // Held: what the clerk was told.
    std::string held;
    // The year whose documents the clerk agreed to delete (0 for none), how
    // many the clearing deleted (-1 when it did not run), and whether it was
    // undone with the run for want of a row stored.
    std::int32_t clear_year = 0;
    std::int32_t counted = -1;  // how many the question counted (-1: not told)
    std::int32_t deleted = -1;
    bool clearing_undone = false;
    // The store's row-version mark as the import began; 0 when not read.
    std::int32_t mark = 0;
};

bool cleared(const Written& written) {
    return written.deleted >= 0 && written.stop == Stop::None && !written.clearing_undone;
}

// The listing that ends the import takes the rows it wrote into the year as
// read, rather than reading the year again, when the run only added rows:
// nothing cleared, nothing lost or left unstored by a failure.
std::optional<registration::Imported_rows> rows_to_take(const Written& written) {
    if (written.deleted >= 0 || written.stop != Stop::None || written.mark == 0) return std::nullopt;
    registration::Imported_rows rows{{}, written.mark};
    for (const RowOutcome& o : written.outcomes)
        if (o.outcome == Outcome::Stored && o.id > 0) rows.ids.push_back(o.id);
    return rows;
}

// What the closing message says of a run stopped so.
std::string stop_text(const Written& written) {
    switch (written.stop) {
        case Stop::Held:
            return written.held;
        case Stop::Lost:
            return savi_pranesimai::kImportui_nutruko_rysys;
        case Stop::DiskFull:
            return savi_pranesimai::kImportui_nera_vietos;
        case Stop::StoreFailed:
            return savi_pranesimai::kImportui_nepavyko;
        case Stop::RegisterChanged:
            return savi_pranesimai::kRegistras_pasikeite;
        case Stop::None:
            break;
    }
    return "";
}

// The closing message: how the run ended, the counts, then the refused rows.
// A run stopped by a failure that would fail every row (a full disk, the
// store held or lost) tells it once, not each row as one not written; a
// clearing says how many documents it deleted, or that it was undone.
std::string closing_text(bool ran_through, const Written& written) {
    const std::vector<RowOutcome>& outcomes = written.outcomes;
    const auto count = [&](auto which) {
        return std::to_string(std::count_if(outcomes.begin(), outcomes.end(), which));
    };
    std::string text = Pranesimas(!ran_through             ? kImportas_nutrauktas
                                  : none_refused(outcomes) ? kDuomenys_gauti
                                                           : kNe_visos_eilutes);
    text += "\n\n" + Pranesimas(kIrasyta) +
            count([](const RowOutcome& o) { return o.outcome == Outcome::Stored; });
    if (any_ahead(outcomes))
        text += "\n" + std::string(kVeliau_nei_siandien) +
                count([](const RowOutcome& o) { return o.ahead; }) + kPatikrinkite_metus;
    text += "\n" + Pranesimas(kPraleista) +
            count([](const RowOutcome& o) { return o.outcome == Outcome::Skipped; });
    text += "\n" + Pranesimas(kAtmesta) + count(refused);
    const std::string year = std::to_string(written.clear_year);
    if (cleared(written)) {
        text += "\n" + std::string(kIstrinta) + year + kM_dokumentu + std::to_string(written.deleted);
        if (written.deleted < written.counted) text += kIs + std::to_string(written.counted) + kKiti_pakeisti;
    }
    if (written.clearing_undone) text += "\n\n" + year + kNeistrinta;
    if (written.stop != Stop::None) text += "\n\n" + stop_text(written);
    const bool failed_together = written.stop != Stop::None;
    std::size_t named = 0;
    for (const RowOutcome& o : outcomes) {
        if (!refused(o) || (failed_together && o.outcome == Outcome::Failed)) continue;
        if (named++ == kVardijamu_eiluciu) {
            text += "\n...";
            break;
        }
        text += (named == 1 ? "\n\n" : "\n") + Pranesimas(kEilute) + std::to_string(o.sheet_row);
        if (!o.number.empty()) text += Pranesimas(kNr) + o.number;
        text += reason(o);
    }
    return text;
}

// Workbooks the import can read; the binary .xls of old is not among them.
bool readable_extension(const std::filesystem::path& file) {
    const std::string ext = text::lower(file.extension().string());
    return ext == ".xlsx" || ext == ".xlsm";
}

// The year whose documents a clearing deletes: the one the window shows.
std::int32_t shown_year(const frm_reg_Registras& w) {
    const std::int32_t year = leading_number(w.Pasirinkti_metai_t);
    return year > 0 ? year : settings::today().year;
}

// The clearing the clerk agreed to: the year whose documents go (0 for none)
// and those the question counted, which alone the clearing deletes.
struct Clearing {
    std::int32_t year = 0;
    Metu_irasai named;
};

// Text 140, then which year's documents go and how many.
std::string clear_question(std::int32_t year, const Metu_irasai& named) {
    std::string text =
        Pranesimas(kIsvalyti_registra) + "\n\n" + std::to_string(year) + " m. dokumentai bus ištrinti";
    if (named.Kiekis >= 0) text += ": " + std::to_string(named.Kiekis);
    return text;
}

// Whether the register's shown year is cleared first; none when the user
// stops at the second question.
std::optional<Clearing> clear_answer(const frm_reg_Registras& w, std::int32_t year) {
    const Metu_irasai named = Registro_metu_irasai(w.Saraso_ID_l, module_values().mImones_ID, year);
    if (ui::MsgBox(clear_question(year, named), ui::Buttons::YesNo, ui::Icon::Question, std::nullopt, 2) !=
        ui::Answer::Yes)
        return Clearing{};
    if (ui::MsgBox(Pranesimas(kTesti), ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes)
        return std::nullopt;
    return Clearing{year, named};
}

// The workbook the user picks into `sheet` and its file, asked for again
// while the user wants to retry; false when the user gives up.
bool choose_workbook(frm_reg_Registras& w, std::optional<import::ImportSheet>& sheet,
                     std::filesystem::path& file) {
    while (!sheet) {
        w.d_Failas.FileName("");
        w.d_Failas.Filter(kFiltras);
        w.d_Failas.ShowOpen();
        if (w.d_Failas.FileName().empty()) return false;
        file = w.d_Failas.FileName();
        std::string question = kNetinkama_byla;
        if (readable_extension(file)) {
            try {
                sheet.emplace(file);
                break;
            } catch (const office::Error& e) {
                log::warning("m_Importas_is_xls_Click: " + std::string(e.what()));
                if (e.kind == office::Error::Kind::TooLarge)
                    question = kByla + file.filename().string() + kPer_didele;
            } catch (const std::exception& e) {
                log::warning("m_Importas_is_xls_Click: " + std::string(e.what()));
            }
        }
        if (ui::MsgBox(question, ui::Buttons::YesNo, ui::Icon::Information, std::string(kAtidarymo_klaida)) !=
            ui::Answer::Yes)
            return false;
    }
    return true;
}

// The number of the register the window shows, its numbers' prefix.
std::int32_t own_register_number(const frm_reg_Registras& w) {
    const std::int32_t kind = module_values().mRegistro_tipas;
    return kind >= 0 && kind < static_cast<std::int32_t>(w.Registru_numeriai_l.size())
               ? w.Registru_numeriai_l[static_cast<std::size_t>(kind)]
               : 0;
}

std::string unreadable_reason(const import::UnreadableCell& cell) {
    const std::string name = office::cell_name(cell.cell);
    switch (cell.why) {
        case import::UnreadableCell::Why::Formula:
            return kLangelyje + name + kIssaugokite;
        case import::UnreadableCell::Why::Error:
            return kLangelyje + name + kKlaida + cell.error + kIstaisykite;
        case import::UnreadableCell::Why::Damaged:
            break;
    }
    return kNeperskaitomas + name + kSugadinta;
}

// The steps every way out of a run passes once the workbook is chosen.
// `written`: the rows the run came to write; none when it wrote nothing.
void end_import(frm_reg_Registras& w, registration::Entry_values& entry_values,
                registration::Record_values& record_values, std::optional<import::ImportSheet>& sheet,
                bool ran_through, const std::optional<Written>& written) {
    auto& m = module_values();
    auto& r = registration_values();
    if (written)
        ui::MsgBox(closing_text(ran_through, *written), ui::Buttons::Ok,
                   ran_through && none_refused(written->outcomes) && !any_ahead(written->outcomes)
                       ? ui::Icon::Information
                       : ui::Icon::Exclamation);
    // The closing message told why the run stopped; the import's note, ended
    // after it, may fail alike (a full disk) without a box of its own.
    if (written && written->stop != Stop::None) store_failure_told_by_action();
    record_values.Naujas_irasas_tf = false;
    run_step("import: progress", [&] { w.pr_Progress.Visible(false); });
    m.mBlokuoti_ivykius = false;
    sheet.reset();
    run_step("import: active field", [&] { r.mAktyvus_laukas = combo_ref(w.b_Ini); });
    // Employees the import registered join the window's employee data
    // before the register is listed again, so that its rows name them.
    run_step("import: employees", [&] {
        entry_values.Administratorius_tf = w.Darbuotoju_duomenu_skaitymas("administracija");
        w.Darbuotoju_grupes_uzpildymas();
        for (auto& rows : r.mPopuliarumai) rows.assign(1, 0);
    });
    m.mRegistro_tipas = 0;
    r.mRegistro_ID = -1;
    run_step("import: reload", [&] { w.list_after_import(written ? rows_to_take(*written) : std::nullopt); });
    run_step("import: enable", [&] { w.Enabled(true); });
}

// The window emptied and locked for the run.
void start_run(frm_reg_Registras& w, registration::Record_values& record_values,
               registration::Document_values& document_values) {
    run_step("import: list", [&] { w.lv_Sarasas.ListItems().Clear(); });
    w.Puslapiavimo_paruosimas(false);
    w.Laukeliu_isvalymas();
    w.Enabled(false);
    record_values.Naujas_irasas_tf = true;
    document_values.Importo_vardai.assign(1, {});
}

void show_progress(frm_reg_Registras& w, int rows) {
    run_step("import: progress", [&] {
        w.pr_Progress.Min(0);
        w.pr_Progress.Max(rows);
        w.pr_Progress.Value(0);
        w.pr_Progress.Visible(true);
    });
    module_values().mBlokuoti_ivykius = true;
}

bool has_digit(const std::string& number) {
    return number.find_first_of("0123456789") != std::string::npos;
}

// One data row (an order's group of rows) read into the values array and
// kept; the number as the clerk means it, and in the form the import gives
// it when it rewrites it (the workbook's form is kept to name the row).
// A row is refused for the first cell it could not read, else for the reason
// its reading gave, else for a number of another register.
ReadRow read_row(frm_reg_Registras& w, registration::Entry_values& entry_values,
                 registration::Record_values& record_values, const import::Layout& layout,
                 import::RowContext& row) {
    const int first_row = row.sheet.row(row.r);
    row.number_flag = 0;
    row.refusal.clear();
    row.new_vacationers.clear();
    record_values.Irasomos_reiksmes.fill(Variant{});
    layout.read(row);
    if (const auto unreadable = row.sheet.take_unreadable(); !unreadable.empty())
        row.refusal = unreadable_reason(unreadable.front());
    Variant& number = record_values.Irasomos_reiksmes[3];
    std::string given = number.is_empty() || number.is_null() ? "" : import::clerk_number(number.to_string());
    if (given.empty()) {
        number = Variant{};
    } else if (row.number_flag == 0) {
        if (!import::own_prefix(given, own_register_number(w)))
            import::refuse(row, kKito_registro + std::to_string(own_register_number(w)) + "-…“)");
        number = import::normalised_number(given);
    } else {
        number = given;
    }
    // A number without a digit ("b/n", "1-A") is no number.
    if (!given.empty() && !has_digit(number.to_string())) number = std::string();
    // Written as read, the write's own number text names the row; one
    // refused here, or no number, is named as the workbook gives it.
    if (row.number_flag != 0 && row.refusal.empty() && !number.to_string().empty()) given.clear();
    return {first_row,
            given,
            record_values.Irasomos_reiksmes,
            entry_values.Atostogaujantys,
            entry_values.Atostogaujanciu_virsus_l,
            row.refusal,
            row.new_vacationers};
}

struct ReadRows {
    std::vector<ReadRow> rows;
    bool cancelled = false;
};

// Every row is read first (its questions answered, its dates corrected); a
// Cancel in the date prompt ends the reading, and the rows before it are
// still written.
ReadRows read_rows(frm_reg_Registras& w, registration::Entry_values& entry_values,
                   registration::Record_values& record_values, const import::Layout& layout,
                   import::ImportSheet& sheet, int rows) {
    ReadRows read;
    import::Row_view view = import::row_view(w);
    import::RowContext row{view, sheet, 0, rows, 0, {}, {}, {}, {}};
    row.next_row = [&] {
        run_step("import: progress", [&] { w.pr_Progress.Value(row.r); });
        ui::DoEvents();
    };
    try {
        for (row.r = 0; row.r < rows; ++row.r) {
            row.next_row();
            read.rows.push_back(read_row(w, entry_values, record_values, layout, row));
        }
    } catch (const import::Cancelled&) {
        read.cancelled = true;
    }
    return read;
}

// Why the run stops after a call of its transaction, if it does: another
// client holds what it writes, or a failure that no row after it would
// escape (a full disk, the store read-only, removed or damaged, the
// transaction lost).
Stop stop_after_call(const StoreTransaction& together, Written& written) {
    written.held = store_held_told();
    if (!written.held.empty()) return Stop::Held;
    switch (store_failure_met().value_or(StoreFailure::Other)) {
        case StoreFailure::Full:
            return Stop::DiskFull;
        case StoreFailure::Lost:
        case StoreFailure::ReadOnly:
        case StoreFailure::Damaged:
            return Stop::StoreFailed;
        case StoreFailure::KeyClash:
        case StoreFailure::Other:
            break;
    }
    return together.intact() ? Stop::None : Stop::Lost;
}

// The clearing of the year, of the documents its question counted alone: an
// import of the register that ran meanwhile may have written documents that
// the question did not count, which are then not the clerk's to delete.
void clear_year(const frm_reg_Registras& w, const Clearing& clearing, const StoreTransaction& together,
                Written& written) {
    const auto& m = module_values();
    written.deleted = Registro_valymas(w.Saraso_ID_l, m.mModifikatorius, m.mImones_ID, clearing.year,
                                       clearing.named.Kiekis >= 0 ? clearing.named.Versija : -1);
    written.stop = stop_after_call(together, written);
    if (written.stop == Stop::None && clearing.named.Kiekis >= 0 && written.deleted > clearing.named.Kiekis)
        written.stop = Stop::RegisterChanged;
}

// The clearing and the rows are stored together: a crash or a lost
// connection on the way leaves the register as it was, and so does a run in
// which no row was stored (a clearing is stored with rows only). The
// transaction is named an import: it holds the register (on a store file the
// whole store, on a server the register alone), so no other user takes a
// number between a row's check and its write, and a clerk of the register
// whose save meets it is told an import is running, and by whom. A row that
// fails for a cause that would fail every row after it ends the run: nothing
// is stored, and the closing message says why. The rows' uses of list items
// are counted together at the end, so that an item other clerks' saves count
// too is held for a moment, not for the whole import.
Written write_rows(frm_reg_Registras& w, registration::Entry_values& entry_values,
                   registration::Record_values& record_values, const std::vector<ReadRow>& read,
                   const Clearing& clearing, Importo_zyma& running) {
    Written written;
    written.clear_year = clearing.year;
    written.counted = clearing.named.Kiekis;
    std::vector<RowOutcome>& outcomes = written.outcomes;
    StoreTransaction together(kImportWork);
    // On a store file another client's write may keep the import from
    // beginning at all.
    if (!together.intact()) written.stop = stop_after_call(together, written);
    // Read while the import holds the register: whether anyone wrote since the year was listed.
    if (written.stop == Stop::None) written.mark = Irasu_versiju_zyma();
    record_values.Importo_populiarumai.clear();
    if (clearing.year > 0 && written.stop == Stop::None) clear_year(w, clearing, together, written);
    std::set<std::int32_t> this_run;  // entries the rows so far wrote or matched
    for (const ReadRow& one : read) {
        if (!one.refusal.empty()) {
            outcomes.push_back({one.sheet_row, one.number, Outcome::Refused, one.refusal});
            continue;
        }
        record_values.Irasomos_reiksmes = one.values;
        entry_values.Atostogaujantys = one.vacationers;
        entry_values.Atostogaujanciu_virsus_l = one.vacationers_top;
        const bool go_on = written.stop == Stop::None;
        outcomes.push_back(go_on ? write_row(w, entry_values, record_values, one, this_run)
                                 : RowOutcome{one.sheet_row, one.number, Outcome::Failed});
        outcomes.back().ahead = outcomes.back().outcome == Outcome::Stored && dated_ahead(one.values[2]);
        if (go_on) written.stop = stop_after_call(together, written);
    }
    const bool stored = std::any_of(outcomes.begin(), outcomes.end(),
                                    [](const RowOutcome& o) { return o.outcome == Outcome::Stored; });
    written.clearing_undone = written.deleted >= 0 && written.stop == Stop::None && !stored;
    if (written.stop == Stop::None && stored) {
        for (const auto& uses : record_values.Importo_populiarumai)
            run_step("import: popularity", [&] { Pagalbines_populiarinimas(uses.first, uses.second); });
        written.stop = stop_after_call(together, written);
    }
    record_values.Importo_populiarumai.clear();
    // The note's end goes with the rows, so that a disk that fills after
    // them leaves no note of an import that ended.
    if (written.stop == Stop::None && stored) {
        running.Pabaiga_kartu();
        written.stop = stop_after_call(together, written);
    }
    if (written.stop == Stop::None && stored && !together.commit())
        written.stop = together.disk_full() ? Stop::DiskFull
                       : together.intact()  ? Stop::StoreFailed
                                            : Stop::Lost;
    if (written.stop == Stop::None && stored) running.Baigta();
    if (written.stop != Stop::None)
        for (RowOutcome& o : outcomes)
            if (o.outcome == Outcome::Stored) o = {o.sheet_row, o.number, Outcome::Failed};
    return written;  // what was not committed is rolled back as `together` goes
}

}  // namespace

void frm_reg_Registras::m_Importas_is_xls_Click() {
    const import::Layout* layout = import::layout_of(module_values().mRegistro_tipas);
    if (!layout) {
        ui::MsgBox(kNeimportuojama, ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    // Noted from its first step to its end, so that its register is not
    // switched off under it; a note the store did not take was told, and ends
    // the import, unless the connection was lost: the server may be back by
    // the time the rows are written (whose writes then hold the register),
    // and the rows' transaction stores them all or none.
    Importo_zyma running(Saraso_ID_l, module_values().mModifikatorius);
    if (!running.Pazymeta() && !connection_lost_met()) return;
    const std::optional<Clearing> clearing = clear_answer(*this, shown_year(*this));
    if (!clearing) return;
    ui::MsgBox(kUzverskite);

    std::optional<import::ImportSheet> sheet;
    std::filesystem::path file;
    if (!choose_workbook(*this, sheet, file)) return;

    // From here every way out passes end_import. The user picks the sheet
    // and start cell and saves; the file is read again.
    if (ui::MsgBox(kPasirinkite_lapa, ui::Buttons::OkCancel) != ui::Answer::Ok) {
        end_import(*this, entry_values, record_values, sheet, false, std::nullopt);
        return;
    }
    try {
        sheet.emplace(file);
    } catch (const std::exception& e) {
        log::warning("m_Importas_is_xls_Click: " + std::string(e.what()));
        end_import(*this, entry_values, record_values, sheet, false, std::nullopt);
        return;
    }

    start_run(*this, record_values, document_values);
    const int rows = sheet->count_rows(layout->key_offset);
    if (rows == 0) {
        end_import(*this, entry_values, record_values, sheet, true, Written{});
        return;
    }
    show_progress(*this, rows);

    ReadRows read;
    try {
        read = read_rows(*this, entry_values, record_values, *layout, *sheet, rows);
    } catch (...) {
        end_import(*this, entry_values, record_values, sheet, false, std::nullopt);
        throw;
    }
    end_import(*this, entry_values, record_values, sheet, !read.cancelled,
               write_rows(*this, entry_values, record_values, read.rows, *clearing, running));
}

}  // namespace velmora
