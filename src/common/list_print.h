#pragma once
// What the printed lists share: the folder of the list templates, opening a
// template (the user may pick it elsewhere when it cannot be opened) and a
// working folder of its own for each print.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/office/workbook.h"

namespace velmora {

namespace ui {
class FileDialog;
}

// "<base>/Ataskaitos/Dokumentai/Sarasai/": the base is mAppPath_Dir, or the
// component's folder when that is empty.
std::string Sarasu_sablonu_katalogas();

// Opens the template `Sablonas_t` of that folder. When it cannot be opened a
// box shows "1004" and the file dialog offers the folder, filtered on the
// template's name; the chosen file is tried next. None when the user cancels.
std::optional<office::Workbook> Sablono_atidarymas(ui::FileDialog& d_Failas, const std::string& Sablonas_t);

// A new folder under the temporary folder for one print's files.
std::filesystem::path Spausdinimo_katalogas(const std::string& Pavadinimas_t);

// The filled list handed over: printed (`Spausdinti_tf`), else saved as
// NAME.xlsx and opened for the user, in a folder of its own. When that fails
// (no printer and no desktop to show it) the user is told as for a filled
// template (Failas_neatidarytas) with the folder where the list was kept; the
// cause goes to the log under `Langas_t`.
void Saraso_perdavimas(office::Workbook& book, const std::string& Pavadinimas_t, bool Spausdinti_tf,
                       std::string_view Langas_t);

}  // namespace velmora
