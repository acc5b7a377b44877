/*
 * Resolves working folders by kind and splits paths. Darbo_katalogas saves or reads a "DirPc_"
 * setting per kind; when that setting is blank, it builds the folder from a root and the kind's
 * layout in built. Kelio_dalis splits on either '/' or '\' and also unpacks a NUL-separated file
 * selection. Folders are joined with "/", and a trailing separator is removed from folders that
 * are returned.
 */
#include "data/plain_sql/working_folders.h"

#include <optional>
#include <string_view>
#include <vector>

#include "data/module_values.h"
#include "data/plain_sql/plain_sql_values.h"
#include "platform/text/text.h"

namespace velmora {

namespace {

bool is_separator(char c) {
    return c == '/' || c == '\\';
}

std::string without_final_separator(std::string folder) {
    // Only one trailing separator is removed, so "a//" becomes "a/".
    if (!folder.empty() && is_separator(folder.back())) folder.pop_back();
    return folder;
}

// folder + "/" + name, with one separator between them.
std::string joined(const std::string& folder, std::string_view name) {
    return without_final_separator(folder) + "/" + std::string(name);
}

// 1-based position of the last separator, 0 when none.
std::size_t last_separator(const std::string& path) {
    const std::size_t at = path.find_last_of("/\\");
    // For example, "C:\a\b.txt" gives 5, because the last '\' is at index 4.
    return at == std::string::npos ? 0 : at + 1;
}

// The folder of a kind built under `root`; nullopt for a kind without a layout.
std::optional<std::string> built(const std::string& kind, const std::string& root) {
    // "DEF" ignores the root and always gives the base folder plus "Ataskaitos".
    if (kind == "DEF") return joined(base_folder(), "Ataskaitos");
    if (kind == "SBL") return root;
    if (kind == "TMP") return joined(root, "_WorkingFiles");
    if (kind == "EXP") return joined(root, "_WorkingFiles/Exported");
    if (kind == "ERR") return joined(root, "_WorkingFiles/Errors");
    return std::nullopt;
}

std::string chosen_files(const std::string& list) {
    // A text with no NUL is not a multiple selection, so it gives "".
    if (list.find('\0') == std::string::npos) return "";
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nul = list.find('\0', start);
        // Every NUL splits the text. For example, "C:\dir", NUL, "a.txt", NUL, "b.txt", NUL gives
        // "C:\dir", "a.txt", "b.txt" and "".
        pieces.push_back(list.substr(start, nul == std::string::npos ? std::string::npos : nul - start));
        if (nul == std::string::npos) break;
        start = nul + 1;
    }
    // The first piece is the folder. Each name that is not blank is joined to it and ends with a
    // NUL.
    if (pieces[0].empty() || pieces.size() < 2) return "";
    std::string out;
    for (std::size_t i = 1; i < pieces.size(); ++i)
        if (!text::trim(pieces[i]).empty()) out += joined(pieces[0], pieces[i]) + '\0';
    return out;
}

}  // namespace

std::string base_folder() {
    // A set mAppPath_Dir takes priority over the component folder.
    const std::string& set = module_values().mAppPath_Dir;
    if (!set.empty()) return set;
    return Komponento_katalogas().string();
}

std::string Darbo_katalogas(const std::string& Tipas_t, std::uint8_t Rezimas_b,
                            const std::string& Katalogas_t) {
    const std::string key = "DirPc_" + Tipas_t;
    switch (Rezimas_b) {
        case 1: {
            std::string folder = Katalogas_t;
            // The added separator lets part 0 of Kelio_dalis keep the whole folder: "D:\x" becomes
            // "D:\x/", which saves "D:\x". An empty folder saves "".
            if (folder.empty() || !is_separator(folder.back())) folder += '/';
            save_plain_sql_setting(key, Kelio_dalis(folder, 0, false));
            return "";
        }
        case 2: {
            const std::string setting = plain_sql_setting(key, "");
            // A setting that is not blank wins, with its trailing separator removed.
            if (!text::trim(setting).empty()) return without_final_separator(setting);
            // For example, kind "TMP" with Katalogas_t "D:\app" gives
            // "D:\app/Ataskaitos/_WorkingFiles". An unknown kind gives the blank setting.
            const std::string root = joined(Katalogas_t.empty() ? base_folder() : Katalogas_t, "Ataskaitos");
            return without_final_separator(built(Tipas_t, root).value_or(setting));
        }
        case 3: {
            const std::string root = Katalogas_t.empty() ? base_folder() : Katalogas_t;
            // Mode 3 ignores the setting and adds no "Ataskaitos"; an unknown kind gives
            // Katalogas_t.
            return without_final_separator(built(Tipas_t, root).value_or(Katalogas_t));
        }
        default:
            return "";
    }
}

std::string Kelio_dalis(const std::string& Kelias_t, std::uint8_t Dalis_b, bool Su_bruksniu_tf) {
    const std::size_t sep = last_separator(Kelias_t);
    switch (Dalis_b) {
        case 0:
            if (sep == 0) return "";
            // For "a/b/c.txt", sep is 4, which gives "a/b", or "a/b/" when Su_bruksniu_tf is set.
            return Kelias_t.substr(0, Su_bruksniu_tf ? sep : sep - 1);
        case 1:
            // This gives "c.txt"; a path with no separator comes back whole.
            return Kelias_t.substr(sep);
        case 2: {
            const std::string name = Kelias_t.substr(sep);
            const std::size_t point = name.rfind('.');
            // The extension keeps its dot, as in ".txt"; a name with no dot gives "".
            return point == std::string::npos ? "" : text::trim(name.substr(point));
        }
        case 3:
            return chosen_files(Kelias_t);
        default:
            return "";
    }
}

}  // namespace velmora
