#include "common/list_print.h"

#include <stdlib.h>

#include <exception>
#include <filesystem>
#include <stdexcept>

#include "common/colours.h"
#include "common/desktop_failures.h"
#include "common/error_box.h"
#include "common/message_numbers.h"
#include "common/resume_next.h"
#include "data/module_values.h"
#include "data/path_helpers.h"
#include "platform/log/log.h"
#include "platform/office/output.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"

namespace velmora {

namespace {
constexpr const char* kAplankas = "Ataskaitos/Dokumentai/Sarasai/";
// The number the user knows for "the template cannot be opened".
constexpr const char* kSablono_klaida = "1004";
}  // namespace

std::string Sarasu_sablonu_katalogas() {
    const auto& m = module_values();
    const std::string base = m.mAppPath_Dir.empty() ? Komponento_katalogas().string() : m.mAppPath_Dir;
    return Kelio_bruksnys(base, false) + kAplankas;
}

std::optional<office::Workbook> Sablono_atidarymas(ui::FileDialog& d_Failas, const std::string& Sablonas_t) {
    std::filesystem::path path = std::filesystem::path(Sarasu_sablonu_katalogas()) / Sablonas_t;
    for (;;) {
        try {
            return office::Workbook::open(path);
        } catch (const std::exception& e) {
            log::warning(std::string("list template: ") + e.what());
        }
        ui::MsgBox(kSablono_klaida);
        std::string chosen;
        resume_next("list template: d_Failas", [&] {
            d_Failas.InitDir(Sarasu_sablonu_katalogas());
            d_Failas.Filter("(" + Sablonas_t + ")|" + Sablonas_t + "|All files(*.*)|*.*");
            d_Failas.FileName("");
            d_Failas.ShowOpen();
            chosen = d_Failas.FileName();
        });
        if (chosen.empty()) return std::nullopt;
        path = chosen;
    }
}

// Each print gets a new folder of its own, the user's alone (mkdtemp makes it
// 0700), right in the temporary folder: a shared folder there could be made
// first, or pointed elsewhere, by another user.
std::filesystem::path Spausdinimo_katalogas(const std::string& Pavadinimas_t) {
    std::error_code ec;
    const auto temp = std::filesystem::temp_directory_path(ec);
    std::string pattern = (temp / ("velmora-spausdinimas-" + Pavadinimas_t + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no working folder for the print in " + temp.string());
    return pattern;
}

void Saraso_perdavimas(office::Workbook& book, const std::string& Pavadinimas_t, bool Spausdinti_tf,
                       std::string_view Langas_t) {
    std::filesystem::path folder;
    try {
        folder = Spausdinimo_katalogas(Pavadinimas_t);
        if (Spausdinti_tf) {
            book.print(folder);
        } else {
            const auto file = folder / (Pavadinimas_t + ".xlsx");
            book.save(file);
            office::open_for_user(file);
        }
    } catch (const std::exception& e) {
        log::warning(std::string(Langas_t) + " print: " + e.what());
        // The folder holds what was made (the list, its PDF) unless nothing was.
        std::error_code ec;
        Failas_neatidarytas(
            !folder.empty() && !std::filesystem::is_empty(folder, ec) ? folder : std::filesystem::path());
    }
}

}  // namespace velmora
