/*
 * Keeps folder paths ending in exactly one separator, or none, and checks file names character by
 * character against a fixed ASCII set, either reporting the first character outside it or
 * replacing each one.
 */
#include "data/path_helpers.h"

#include <string_view>

#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace velmora {

namespace {

bool ends_with_separator(const std::string& path) {
    return path.ends_with('/') || path.ends_with('\\');
}

std::string with_separator(const std::string& path) {
    // An empty path stays empty rather than becoming "/", and a path ending in "\" keeps it; only
    // "/" is ever added.
    return path.empty() || ends_with_separator(path) ? path : path + "/";
}

std::string without_separator(const std::string& path) {
    // Only one character goes, so "a//" becomes "a/".
    return ends_with_separator(path) ? path.substr(0, path.size() - 1) : path;
}

bool allowed_in_file_name(char32_t c) {
    constexpr std::u32string_view signs = U".!@#$%^&*()_+-=[]{}";
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') ||
           signs.find(c) != std::u32string_view::npos;
}

}  // namespace

std::string Kelio_bruksnys(const std::string& Kelias_t, bool Pasalinti_tf) {
    return Pasalinti_tf ? without_separator(Kelias_t) : with_separator(Kelias_t);
}

std::string Kelio_galas(const std::string& Kelias_t, bool Prideti_tf) {
    return Prideti_tf ? with_separator(Kelias_t) : without_separator(Kelias_t);
}

bool Failo_vardo_patikra(std::string& Failo_vardas_t, std::uint8_t Rezimas_b) {
    if (Rezimas_b == 1) return true;
    // Working on decoded code points makes a multi-byte character one unit, named whole in the box
    // and replaced by a single "_".
    auto name = text::decode(Failo_vardas_t);
    for (char32_t& c : name) {
        if (allowed_in_file_name(c)) continue;
        if (Rezimas_b == 0) {
            ui::MessageBoxRequest box;
            box.text = "Klaida failo pavadinime. Klaidingas simbolis: '" + text::encode(c) + "'";
            box.icon = ui::Icon::Exclamation;
            ui::message_box(box);
            return false;
        }
        if (Rezimas_b == 2) c = U'_';
    }
    // Only mode 2 writes the name back; other modes leave the caller's string as it came.
    if (Rezimas_b == 2) Failo_vardas_t = text::encode(name);
    return true;
}

}  // namespace velmora
