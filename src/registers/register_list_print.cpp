// The printed register list: the rows shown, pasted into the list template,
// printed at once or left open for the user.

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "common/error_box.h"
#include "common/list_print.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/module_values.h"
#include "data/text_helpers.h"
#include "platform/log/log.h"
#include "platform/office/workbook.h"
#include "platform/text/text.h"
#include "registers/register_list_window.h"

namespace velmora {

namespace {

// The template as the suite ships it; the one before it was a binary .xlt.
constexpr const char* kSablonas = "Registru_sarasas.xltx";
constexpr int kPirma_eilute = 12;  // the rows are pasted from A12 on
constexpr double kEilutes_aukstis = 11.25;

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

// A cell of the pasted text: a line break or tab typed into a name or a note
// would start a new sheet row or cell, so each becomes a space.
std::string cell(std::string text) {
    for (const char* separator : {"\r\n", "\r", "\n", "\t"}) text = text::replace_all(text, separator, " ");
    return text;
}

}  // namespace

std::string frm_reg_Registru_sarasas::Spausdinimo_tekstas() const {
    std::string out;
    const auto& items = lv_Sarasas.ListItems();
    for (int i = 1; i <= items.Count(); ++i) {
        const ui::ListItem& item = items.Item(i);
        out += item.Text() + "." + "\t" + cell(item.SubItems(kPavadinimas)) + "\t" +
               cell(item.SubItems(kIdentifikatorius)) + "\t" + cell(item.SubItems(kLaikotarpis)) + "\t" +
               cell(item.SubItems(kAtsakingas)) + "\t" + cell(item.SubItems(kPastabos)) + "\t" +
               padded(std::atoi(item.Text().c_str()), 3) + "\r\n";
    }
    return out;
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

    std::optional<office::Workbook> book = Sablono_atidarymas(d_Failas, kSablonas);
    if (!book) {
        Spausdinimas_tf = false;
        Mygtuku_busena();
        return;
    }

    const auto& m = module_values();
    constexpr int sheet = 1;
    print_step("A1", [&] { book->set_text(sheet, office::parse_cell("A1"), m.mVartotojo_imone); });
    print_step("A8", [&] {
        book->set_text(sheet, office::parse_cell("A8"), b_Metai.Text() + Pranesimas(kSaraso_antraste));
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
        Saraso_perdavimas(*book, "Registru_sarasas", true, "frm_reg_Registru_sarasas");
    } else {
        // The prepared workbook, unsaved as far as the user knows, opens for the user.
        Saraso_perdavimas(*book, "Registru_sarasas", false, "frm_reg_Registru_sarasas");
    }
    book.reset();
    Pasirinkta_eilute_l = select_row(Ankstesne_eilute_l);
    Spausdinimas_tf = false;
    Mygtuku_busena();
}

}  // namespace velmora
