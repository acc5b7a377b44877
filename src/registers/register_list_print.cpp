// The printed register list: the rows shown, pasted into the list template,
// printed at once or left open for the user.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "common/colours.h"
#include "common/error_box.h"
#include "common/module_values.h"
#include "common/path_helpers.h"
#include "common/window_setup.h"
#include "platform/log/log.h"
#include "platform/office/output.h"
#include "platform/office/workbook.h"
#include "registers/register_list_window.h"

namespace velmora {

namespace {

constexpr int kSarasas_tuscias = 159;
constexpr int kSpausdinti = 50;
constexpr int kMetu_sarasas = 96;
constexpr const char* kAplankas = "Ataskaitos/Dokumentai/Sarasai/";
// The template as the suite ships it; the one before it was a binary .xlt.
constexpr const char* kSablonas = "Registru_sarasas.xltx";
constexpr const char* kKlaida = "1004";  // the number the user knows for "the template cannot be opened"
constexpr int kPirma_eilute = 12;        // the rows are pasted from A12 on
constexpr double kEilutes_aukstis = 11.25;

std::string template_folder() {
    const auto& m = module_values();
    const std::string base = m.mAppPath_Dir.empty() ? Komponento_katalogas().string() : m.mAppPath_Dir;
    return Kelio_bruksnys(base, false) + kAplankas;
}

// A step after the template is open: a failure shows its text and the print goes on.
template <class Step>
void print_step(std::string_view what, Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        log::warning(std::string("frm_reg_Registru_sarasas print: ") + std::string(what) + ": " + e.what());
        ui::MsgBox(e.what());
    }
}

}  // namespace

std::string frm_reg_Registru_sarasas::Spausdinimo_tekstas() const {
    std::string out;
    const auto& items = lv_Sarasas.ListItems();
    for (int i = 1; i <= items.Count(); ++i) {
        const ui::ListItem& item = items.Item(i);
        char padded[16];
        std::snprintf(padded, sizeof padded, "%03d", std::atoi(item.Text().c_str()));
        out += item.Text() + "." + "\t" + item.SubItems(kPavadinimas) + "\t" +
               item.SubItems(kIdentifikatorius) + "\t" + item.SubItems(kLaikotarpis) + "\t" +
               item.SubItems(kAtsakingas) + "\t" + item.SubItems(kPastabos) + "\t" + padded + "\r\n";
    }
    return out;
}

std::filesystem::path frm_reg_Registru_sarasas::Spausdinimo_katalogas() {
    std::error_code ec;
    const auto parent = std::filesystem::temp_directory_path(ec) / "velmora-spausdinimai";
    std::filesystem::create_directories(parent, ec);
    std::string pattern = (parent / "Registru_sarasas-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no working folder for the print in " + parent.string());
    return pattern;
}

void frm_reg_Registru_sarasas::m_Spausdinti_Click() {
    const int n = lv_Sarasas.ListItems().Count();
    if (n == 0) {
        Klaidos_pranesimas(kSarasas_tuscias);
        return;
    }
    Spausdinimas_tf = true;
    Mygtuku_busena();
    const std::string rows = Spausdinimo_tekstas();
    run_list_step("print: clipboard", [&] {
        ui::Clipboard::Clear();
        ui::Clipboard::SetText(rows);
    });

    std::filesystem::path path = std::filesystem::path(template_folder()) / kSablonas;
    std::optional<office::Workbook> book;
    while (!book) {
        try {
            book = office::Workbook::open(path);
        } catch (const std::exception& e) {
            // The template cannot be opened: the user may pick it elsewhere.
            log::warning(std::string("frm_reg_Registru_sarasas print: ") + e.what());
            ui::MsgBox(kKlaida);
            std::string chosen;
            run_list_step("print: d_Failas", [&] {
                d_Failas.InitDir(template_folder());
                d_Failas.Filter(std::string("(") + kSablonas + ")|" + kSablonas + "|All files(*.*)|*.*");
                d_Failas.FileName("");
                d_Failas.ShowOpen();
                chosen = d_Failas.FileName();
            });
            if (chosen.empty()) {
                Spausdinimas_tf = false;
                Mygtuku_busena();
                return;
            }
            path = chosen;
        }
    }

    const auto& m = module_values();
    constexpr int sheet = 1;
    print_step("A1", [&] { book->set_text(sheet, office::parse_cell("A1"), m.mVartotojo_imone); });
    print_step("A8", [&] {
        book->set_text(sheet, office::parse_cell("A8"), b_Metai.Text() + Pranesimas(kMetu_sarasas));
    });
    print_step("paste", [&] { book->paste_text(sheet, {kPirma_eilute, 1}, rows); });
    print_step("rows",
               [&] { book->set_row_height(sheet, kPirma_eilute, n + kPirma_eilute - 1, kEilutes_aukstis); });
    print_step("G", [&] { book->clear_contents(sheet, office::parse_range("G1:G1048576")); });
    print_step("print area", [&] {
        book->set_print_area(sheet, office::parse_range("$A$1:$H$" + std::to_string(n + kPirma_eilute + 12)));
    });

    if (ui::MsgBox(Pranesimas(kSpausdinti), ui::Buttons::YesNo, ui::Icon::None, std::nullopt, 1) ==
        ui::Answer::Yes) {
        print_step("print", [&] { book->print(Spausdinimo_katalogas()); });
    } else {
        // The prepared workbook, unsaved as far as the user knows, opens for the user.
        print_step("open", [&] {
            const auto file = Spausdinimo_katalogas() / "Registru_sarasas.xlsx";
            book->save(file);
            office::open_for_user(file);
        });
    }
    book.reset();
    Pasirinkta_eilute_l = select_row(Ankstesne_eilute_l);
    Spausdinimas_tf = false;
    Mygtuku_busena();
}

}  // namespace velmora
