// Filling the register kind's word-processor template with the template
// values: the choice of the template, the key replacement, the table of a
// group vacation order, and the new document handed to the user's desktop.

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/colours.h"
#include "common/desktop_failures.h"
#include "common/error_box.h"
#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "common/office_helpers.h"
#include "common/window_setup.h"
#include "data/module_values.h"
#include "data/path_helpers.h"
#include "data/registration_values.h"
#include "platform/files/disk_full.h"
#include "platform/log/log.h"
#include "platform/office/document.h"
#include "platform/office/error.h"
#include "platform/office/output.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit.h"
#include "registration/documents/template_keys.h"
#include "registration/kind_numbers.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

using registration::KeyBlock;
using registration::TemplateChoice;

constexpr int kAsmens_langeliai = 5;    // cells of a vacationer's row
constexpr int kLangeliu_zingsniai = 5;  // progress steps per chosen person

std::filesystem::path template_path(std::string_view file) {
    const auto& m = module_values();
    const std::string base = m.mAppPath_Dir.empty() ? Komponento_katalogas().string() : m.mAppPath_Dir;
    return Kelio_bruksnys(base, false) +
           Kelio_bruksnys(std::string(registration::kSablonu_katalogas), false) + std::string(file);
}

// A folder of its own for each new document, so that two documents of one
// template never share a file; the document keeps the template's name.
std::filesystem::path new_document_file(std::string_view template_file) {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-dokumentas-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(),
                                "cannot make a folder for the new document under " +
                                    std::filesystem::temp_directory_path().string());
    return std::filesystem::path(pattern) / (std::filesystem::path(template_file).stem().string() + ".docx");
}

void advance(ui::ProgressBar& bar) {
    if (bar.Value() < bar.Max()) bar.Value(bar.Value() + 1);
    ui::DoEvents();
}

// The file of the template chosen; none, the user told why, when there is none.
std::optional<std::filesystem::path> template_file_of(const TemplateChoice& choice) {
    if (choice.result == TemplateChoice::Result::NoTemplate) {
        Klaidos_pranesimas(kNera_sablono);
        return std::nullopt;
    }
    if (choice.result == TemplateChoice::Result::UndefinedVacation) {
        ui::MsgBox(Pranesimas(kNeaprasytas_tipas));
        return std::nullopt;
    }
    const std::filesystem::path path = template_path(choice.file);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Klaidos_pranesimas(kNerastas_sablonas);
        ui::MsgBox(Pranesimas(kIeskota_cia) + path.string());
        return std::nullopt;
    }
    return path;
}

// The template read as a document; none, the user told, when it cannot be read.
std::optional<office::Document> opened_template(const std::filesystem::path& path) {
    try {
        return office::Document::from_template(path);
    } catch (const std::exception& e) {
        // A template that cannot be read (damaged, a legacy binary file, or
        // beyond what is read at all) makes no document.
        log::warning("Sablono_uzpildymas: " + std::string(e.what()));
        const auto* office_error = dynamic_cast<const office::Error*>(&e);
        Klaidos_pranesimas(office_error && office_error->kind == office::Error::Kind::TooLarge
                               ? kPer_didelis_sablonas
                               : kFailo_nera);
        return std::nullopt;
    }
}

// The filled document written to a folder of its own and, when `shown`,
// opened on the user's desktop; false, the user told, when either fails.
bool save_and_show(office::Document& document, std::string_view template_file, bool shown) {
    std::filesystem::path file;
    try {
        file = new_document_file(template_file);
        document.save(file);
    } catch (const std::exception& e) {
        // A document that could not be written is no document: its folder goes.
        log::warning("Sablono_uzpildymas: " + std::string(e.what()));
        std::error_code ec;
        if (!file.empty()) std::filesystem::remove_all(file.parent_path(), ec);
        // The template is there: a full disk is told as what it is, with the
        // folder to free, not as a file missing.
        const auto* office_error = dynamic_cast<const office::Error*>(&e);
        if (files::disk_full(e) || (office_error && files::disk_full(office_error->cause))) {
            using namespace savi_pranesimai;
            Klaidos_tekstas(kDokumentui_nera_vietos + std::filesystem::temp_directory_path().string() +
                            kDokumentui_nera_vietos_pabaiga);
        } else {
            Klaidos_pranesimas(kFailo_nera);
        }
        return false;
    }
    if (!shown) return true;
    try {
        office::open_for_user(file);
    } catch (const std::exception& e) {
        // Without a desktop to open it the filled document stays where it was
        // written, and the box says where.
        log::warning("Sablono_uzpildymas: " + std::string(e.what()) + "; the document is kept at " +
                     file.string());
        Failas_neatidarytas(file);
        return false;
    }
    return true;
}

// The template's keys replaced by the template values, the progress bar
// counting the replacements.
void fill_keys(frm_reg_Registras& w, registration::Entry_values& entry_values, office::Document& document,
               const TemplateChoice& choice, bool Del_antraste_sablone_tf) {
    auto& values = registration_values().mSablono_reiksmes;
    const std::int32_t kind = module_values().mRegistro_tipas;
    w.pr_Progress.Min(0);
    w.pr_Progress.Value(0);
    w.pr_Progress.Max(kind == registration::kAtostogu_isakymai && entry_values.Pasirinktu_virsus_l > 0
                          ? choice.steps + kLangeliu_zingsniai * (entry_values.Pasirinktu_virsus_l + 1)
                          : choice.steps + 1);
    w.pr_Progress.Visible(true);
    // The bar is hidden again however the replacement ends.
    struct Hide {
        ui::ProgressBar& bar;
        ~Hide() { bar.Visible(false); }
    } hide{w.pr_Progress};

    const std::string template_name(choice.file);
    const auto replace = [&](std::string_view name, const std::string& value) {
        const std::string key = registration::key_text(name);
        if (!Teksto_pakeitimas(&document, key, value))
            ui::MsgBox("Nerastas raktas " + key + " šablone " + template_name);
        advance(w.pr_Progress);
    };
    const auto replace_all = [&](std::span<const registration::TemplateKey> keys) {
        for (const auto& k : keys) {
            if (k.element == registration::kPagrindo_elementas && choice.block == KeyBlock::Unpaid &&
                values[k.element].empty())
                replace(k.name, std::string(registration::kPagrindo_vieta));
            else
                replace(k.name, values[k.element]);
        }
    };

    if (choice.block != KeyBlock::Contract) replace_all(registration::common_keys());
    if (choice.block == KeyBlock::Kind) {
        if (Del_antraste_sablone_tf) values[4] = registration::Antrastes_forma(values[4]);
        replace_all(registration::title_keys());
    }
    if (choice.block == KeyBlock::Group)
        w.Lenteles_uzpildymas(&document, std::string(registration::kGrupes_lenteles_raktai), true);
    else
        replace_all(registration::block_keys(choice.block, kind));
}

}  // namespace

void frm_reg_Registras::m_Sablonas_Click() {
    Sablono_formavimas(false);
}

bool frm_reg_Registras::Sablono_uzpildymas(std::int32_t, bool Matomumas_tf, const std::string&, bool,
                                           bool& Del_antraste_sablone_tf) {
    ui::DoEvents();
    const TemplateChoice choice = registration::choose_template(module_values().mRegistro_tipas,
                                                                registration_values().mSablono_reiksmes);
    const auto path = template_file_of(choice);
    if (!path) return false;

    Enabled(false);
    std::optional<office::Document> document = opened_template(*path);
    if (!document) return false;
    fill_keys(*this, entry_values, *document, choice, Del_antraste_sablone_tf);
    return save_and_show(*document, choice.file, Matomumas_tf);
}

void frm_reg_Registras::Lenteles_uzpildymas(office::Document* Dokumentas_owd,
                                            const std::string& Raktu_masyvas_t, bool Progresorius_tf) {
    if (!Dokumentas_owd || Raktu_masyvas_t.empty()) return;
    const auto step = [&] {
        if (Progresorius_tf) advance(pr_Progress);
    };
    // The table fill stops at its first failing step; the template fill goes on.
    try {
        const auto keys = text::split(Raktu_masyvas_t, ";");
        std::vector<int> columns(keys.size(), 0);
        int table = 0, key_row = 0;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const std::string at = Lenteles_paieska(Dokumentas_owd, text::trim(keys[k]));
            int t = 0, r = 0, c = 0;
            if (!at.empty() && std::sscanf(at.c_str(), "%d; %d; %d", &t, &r, &c) == 3) {
                if (table == 0) table = t, key_row = r;
                columns[k] = c;
            } else {
                ui::MsgBox("Nerastas stulpelis su raktu: " + keys[k]);
            }
            step();
        }
        if (table == 0) return;

        const auto text_of = [](const Asmenu_lentele& people, std::int32_t i, bool name) {
            if (i < 0 || static_cast<std::size_t>(i) >= people.size()) return std::string();
            return name ? people[i].Vardas : people[i].ID;
        };
        for (std::int32_t i = 0; i <= entry_values.Pasirinktu_virsus_l; ++i) {
            const std::int32_t id = leading_number(text_of(entry_values.Asmenys_1, i, false));
            const std::array<Variant, 11>* line = nullptr;
            for (std::int32_t r = 0; r <= entry_values.Atostogaujanciu_virsus_l && !line; ++r)
                if (static_cast<std::size_t>(r) < entry_values.Atostogaujantys.size() &&
                    value_to_long(entry_values.Atostogaujantys[r][1]) == id)
                    line = &entry_values.Atostogaujantys[r];
            // A person without a vacationer line gets empty date cells: the
            // keys of the key row must not stay in the document.
            const auto date = [&](std::size_t column) {
                return line ? value_to_text((*line)[column]) : std::string();
            };
            const std::string cells[kAsmens_langeliai] = {
                std::to_string(i + 1) + ".",
                text_of(entry_values.Atostogaujanciu_pareigos, i, true) + " " +
                    text_of(entry_values.Asmenys_1, i, true),
                date(2), date(3), date(4)};
            for (std::size_t k = 0; k < kAsmens_langeliai; ++k) {
                if (k < columns.size() && columns[k] > 0)
                    Langelio_pildymas(Dokumentas_owd, static_cast<std::int16_t>(table), key_row + i,
                                      static_cast<std::int16_t>(columns[k]), Variant(cells[k]), -1, -1, -1,
                                      -1, -1);
                step();
            }
            if (i < entry_values.Pasirinktu_virsus_l &&
                !Eilutes_pridejimas(Dokumentas_owd, static_cast<std::int16_t>(table), -1))
                return;
        }
    } catch (const std::exception& e) {
        log::warning("Lenteles_uzpildymas: " + std::string(e.what()));
    }
}

}  // namespace velmora
