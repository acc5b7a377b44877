// "Importas": register entries of the current register from a workbook. Each
// data row (for vacation orders each group of rows of one order) becomes a
// new record through the record write in import mode.
//
// The user chooses the sheet and the first cell of the first data row in a
// spreadsheet program and saves the workbook; the import reads the file when
// the user confirms the sheet question, and again after a corrected date.
// The register is cleared, when the user asked for it, only once the workbook
// is read and holds rows, so a cancelled or empty import never loses it; the
// clearing and the rows are then stored in one transaction.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/window_setup.h"
#include "data/module_values.h"
#include "data/register_entries.h"
#include "data/registration_values.h"
#include "data/store_transaction.h"
#include "platform/log/log.h"
#include "platform/office/error.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit.h"
#include "registration/documents/import_rows.h"
#include "registration/documents/import_sheet.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr int kDuomenys_gauti = 118;
constexpr int kIsvalyti_registra = 140;
constexpr int kTesti = 167;

constexpr const char* kUzverskite = "Prieš importą užverskite visus EXCEL langus!";
constexpr const char* kFiltras = "(*.xls)|*.xls|(*.xlsx)|*.xlsx|All files(*.*)|*.*";
constexpr const char* kNetinkama_byla = "Pasirinkta netinkamo formato byla. Kartoti?";
constexpr const char* kAtidarymo_klaida = "Atidarymo klaida";
// A workbook beyond what an import can be (it unpacks too far, or holds too many rows or cells).
constexpr const char* kByla = "Byla „";
constexpr const char* kPer_didele = "“ per didelė importui. Kartoti?";
constexpr const char* kPasirinkite_lapa =
    "Pasirinkite tinkamą lapą ir suaktyvinkite duomenų pradžios eilutės pirmą stulpelį. TĘSTI?";
constexpr const char* kNeimportuojama = "Šio registro įrašų importuoti negalima";
constexpr const char* kNeirasytos_eilutes = "Neįrašytos eilutės: ";

// A data row as read, kept until the rows are written.
struct ReadRow {
    int sheet_row;
    std::array<Variant, 31> values;
    std::vector<std::array<Variant, 11>> vacationers;
    std::int32_t vacationers_top;
};

// Workbooks the import can read; the binary .xls of old is not among them.
bool readable_extension(const std::filesystem::path& file) {
    const std::string ext = text::lower(file.extension().string());
    return ext == ".xlsx" || ext == ".xlsm";
}

}  // namespace

void frm_reg_Registras::m_Importas_is_xls_Click() {
    auto& m = module_values();
    auto& r = registration_values();
    const import::Layout* layout = import::layout_of(m.mRegistro_tipas);
    if (!layout) {
        ui::MsgBox(kNeimportuojama, ui::Buttons::Ok, ui::Icon::Information);
        return;
    }

    bool clear = false;
    if (ui::MsgBox(Pranesimas(kIsvalyti_registra), ui::Buttons::YesNo, ui::Icon::Question, std::nullopt, 2) ==
        ui::Answer::Yes) {
        if (ui::MsgBox(Pranesimas(kTesti), ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes) return;
        clear = true;
    }
    ui::MsgBox(kUzverskite);

    // The file, asked for again while the user wants to retry.
    std::optional<import::ImportSheet> sheet;
    std::filesystem::path file;
    while (!sheet) {
        d_Failas.FileName("");
        d_Failas.Filter(kFiltras);
        d_Failas.ShowOpen();
        if (d_Failas.FileName().empty()) return;
        file = d_Failas.FileName();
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
            return;
    }

    // From here every way out passes the end steps.
    const auto end_steps = [&](bool ran_through, const std::vector<int>& failed) {
        if (ran_through) {
            if (failed.empty()) {
                ui::MsgBox(Pranesimas(kDuomenys_gauti), ui::Buttons::Ok, ui::Icon::Information);
            } else {
                std::string rows;
                for (int row : failed) rows += (rows.empty() ? "" : ", ") + std::to_string(row);
                ui::MsgBox(kNeirasytos_eilutes + rows, ui::Buttons::Ok, ui::Icon::Exclamation);
            }
        }
        Naujas_irasas_tf = false;
        run_step("import: progress", [&] { pr_Progress.Visible(false); });
        m.mBlokuoti_ivykius = false;
        sheet.reset();
        run_step("import: active field", [&] { r.mAktyvus_laukas = combo_ref(b_Ini); });
        // Employees the import registered join the window's employee data
        // before the register is listed again, so that its rows name them.
        run_step("import: employees", [&] {
            Administratorius_tf = Darbuotoju_duomenu_skaitymas("administracija");
            Darbuotoju_grupes_uzpildymas();
            for (auto& rows : r.mPopuliarumai) rows.assign(1, 0);
        });
        m.mRegistro_tipas = 0;
        r.mRegistro_ID = -1;
        run_step("import: reload", [&] { b_Registras_Click(); });
        run_step("import: enable", [&] { Enabled(true); });
    };

    // The user picks the sheet and start cell and saves; the file is read again.
    if (ui::MsgBox(kPasirinkite_lapa, ui::Buttons::OkCancel) != ui::Answer::Ok) {
        end_steps(false, {});
        return;
    }
    try {
        sheet.emplace(file);
    } catch (const std::exception& e) {
        log::warning("m_Importas_is_xls_Click: " + std::string(e.what()));
        end_steps(false, {});
        return;
    }

    run_step("import: list", [&] { lv_Sarasas.ListItems().Clear(); });
    Puslapiavimo_paruosimas(false);
    Laukeliu_isvalymas();
    Enabled(false);
    Naujas_irasas_tf = true;
    Importo_vardai.assign(1, {});

    const int rows = sheet->count_rows(layout->key_offset);
    if (rows == 0) {
        end_steps(true, {});
        return;
    }

    run_step("import: progress", [&] {
        pr_Progress.Min(0);
        pr_Progress.Max(rows);
        pr_Progress.Value(0);
        pr_Progress.Visible(true);
    });
    m.mBlokuoti_ivykius = true;

    // Every row is read first (its questions answered, its dates corrected);
    // a Cancel in the date prompt ends the reading, and the rows before it
    // are still written.
    std::vector<ReadRow> read;
    bool cancelled = false;
    import::RowContext row{*this, *sheet, 0, rows, 0, {}};
    row.next_row = [&] {
        run_step("import: progress", [&] { pr_Progress.Value(row.r); });
        ui::DoEvents();
    };
    try {
        for (row.r = 0; row.r < rows; ++row.r) {
            row.next_row();
            const int first_row = sheet->row(row.r);
            row.number_flag = 0;
            Irasomos_reiksmes.fill(Variant{});
            layout->read(row);
            const Variant& number = Irasomos_reiksmes[3];
            if (row.number_flag == 0 && !number.is_empty() && !number.is_null() &&
                !number.to_string().empty())
                Irasomos_reiksmes[3] = import::normalised_number(number.to_string());
            read.push_back({first_row, Irasomos_reiksmes, Atostogaujantys, Atostogaujanciu_virsus_l});
        }
    } catch (const import::Cancelled&) {
        cancelled = true;
    } catch (...) {
        end_steps(false, {});
        throw;
    }

    // The clearing and the rows are stored together: a crash or a lost
    // connection on the way leaves the register as it was.
    std::vector<int> failed;
    {
        StoreTransaction together;
        if (clear) Registro_valymas(Saraso_ID_l, m.mModifikatorius, m.mImones_ID);
        for (const ReadRow& one : read) {
            Irasomos_reiksmes = one.values;
            Atostogaujantys = one.vacationers;
            Atostogaujanciu_virsus_l = one.vacationers_top;
            Naujas_irasas_tf = true;
            if (!together.intact() || Irasoma(true) <= 0) failed.push_back(one.sheet_row);
        }
        if (!together.intact() || !together.commit()) {
            failed.clear();
            for (const ReadRow& one : read) failed.push_back(one.sheet_row);
        }
    }
    end_steps(!cancelled, failed);
}

}  // namespace velmora
