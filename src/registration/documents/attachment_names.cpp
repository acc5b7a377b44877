/*
 * Turns attachment names into the forms the server and the local disk use. A display name is made
 * Latin, split at its last dot and given "_" and a number to become the stored name. name_mask and
 * fits_stored_name recognise that stored name again by its stem and extension, with five free
 * characters between them. Get_Image_DirOrFile builds the server folder or file address from
 * module_values(). safe_file_name and runs_as_program judge a name read from a record before it
 * becomes a local copy.
 */
#include "registration/documents/attachment_names.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "data/module_values.h"
#include "data/path_helpers.h"
#include "platform/text/text.h"

namespace velmora {

namespace {

// The last dot splits, so "a.b.pdf" gives "a.b" and "pdf". has_dot tells a name ending in "."
// (extension "") from one with no dot at all.
std::pair<std::string, std::string> split_extension(const std::string& name, bool& has_dot) {
    const std::size_t dot = name.rfind('.');
    has_dot = dot != std::string::npos;
    if (!has_dot) return {name, ""};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

std::string cleaned(std::string name) {
    Failo_vardo_patikra(name, 2);
    std::string out;
    for (char c : name)
        if (c != ' ') out += c;
    return out;
}

}  // namespace

std::string Delietuvizacija(const std::string& Vardas_t) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kRaides{{
        {"š", "s"},
        {"Š", "S"},
        {"ū", "u"},
        {"Ū", "U"},
        {"ą", "a"},
        {"Ą", "A"},
        {"ė", "e"},
        {"Ė", "E"},
        {"ę", "e"},
        {"Ę", "E"},
        {"ų", "u"},
        {"Ų", "U"},
        {"į", "i"},
        {"Į", "I"},
        {"ž", "z"},
        {"Ž", "Z"},
        {"č", "c"},
        {"Č", "C"},
    }};
    // The pairs are applied in turn, each two-byte UTF-8 letter becoming one ASCII byte, so
    // "Ąžuolas" becomes "Azuolas". Characters outside the table stay as they are.
    std::string out = Vardas_t;
    for (const auto& [raide, lotyniska] : kRaides) out = text::replace_all(out, raide, lotyniska);
    return out;
}

std::string Failu_filtras() {
    return "All files(*.*)|*.*";
}

// With t_ 1, a non-empty mDD_FTP_IMG_ADR replaces mDD_FTP_IMG_DIR as the base, and one leading and
// one trailing "/" are cut. Folder "img" and subdir "docs" give "img/docs" for t_ 0, and mHTTP1 +
// "img/docs/" + file_ for t_ 1 when there is no address.
std::string Get_Image_DirOrFile(std::uint8_t t_, const std::string& subdir_, const std::string& file_) {
    const auto& m = module_values();
    std::string base = m.mDD_FTP_IMG_DIR;
    if (t_ == 1 && !m.mDD_FTP_IMG_ADR.empty()) base = m.mDD_FTP_IMG_ADR;
    if (!subdir_.empty()) base += (base.empty() ? "" : "/") + subdir_;
    if (!base.empty() && base.front() == '/') base.erase(0, 1);
    if (!base.empty() && base.back() == '/') base.pop_back();
    if (t_ == 0) return base;
    if (t_ != 1) return "";
    // The doubled segment is collapsed here and again after mHTTP1 is put in front, since that
    // join can form it anew.
    base = text::replace_all(base, "norqsuite/norqsuite", "norqsuite");
    std::string out = base;
    if (m.mDD_FTP_IMG_ADR.empty()) {
        out = m.mHTTP1 + base;
        out = text::replace_all(out, "norqsuite/norqsuite", "norqsuite");
    }
    if (!file_.empty()) out += "/" + file_;
    return out;
}

std::string last_component(const std::string& path) {
    const std::size_t at = path.find_last_of("/\\");
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string Falo_vardas_atskirai(const std::string& Pilnas_vardas_t, bool Pletinys_tf, bool FTP_kauke_tf) {
    if (Pilnas_vardas_t.empty()) return "";
    const std::string vardas = last_component(Pilnas_vardas_t);
    if (Pletinys_tf) return FTP_kauke_tf ? name_mask(vardas) : vardas;
    const std::size_t dot = vardas.rfind('.');
    return dot == std::string::npos ? vardas : vardas.substr(0, dot);
}

std::string stored_name(const std::string& display_name, int number) {
    bool has_dot = false;
    const auto [stem, extension] = split_extension(Delietuvizacija(display_name), has_dot);
    // Latin letters and the number come first and cleaning last: "Jonas ą.pdf" with 1234 is "Jonas
    // a_1234.pdf" before cleaning drops its space.
    return cleaned(stem + "_" + std::to_string(number) + (has_dot ? "." + extension : ""));
}

std::string name_mask(const std::string& file_name) {
    bool has_dot = false;
    const auto [stem, extension] = split_extension(file_name, has_dot);
    return stem + "?????" + (has_dot ? "." + extension : "");
}

bool fits_stored_name(const std::string& stored, const std::string& display_name) {
    bool has_dot = false;
    const auto [stem, extension] = split_extension(cleaned(Delietuvizacija(display_name)), has_dot);
    const std::string tail = has_dot ? "." + extension : "";
    const std::u32string name = text::decode(stored), head = text::decode(stem), end = text::decode(tail);
    // Five is "_" plus the four digits stored_name adds for 1000..9999. Lengths count decoded
    // characters, so display "a b.pdf" (head "ab", tail ".pdf") fits an 11-character stored name
    // such as "ab_1234.pdf".
    if (name.size() != head.size() + 5 + end.size()) return false;
    return name.compare(0, head.size(), head) == 0 &&
           name.compare(name.size() - end.size(), end.size(), end) == 0;
}

std::string safe_file_name(const std::string& name) {
    std::string out;
    for (char32_t c : text::decode(last_component(name)))
        if (c >= 0x20 && c != 0x7f) out += text::encode(c);
    // The check comes after the last component is taken, so "a/.." also ends here.
    if (out == "." || out == "..") return "";
    return out;
}

bool runs_as_program(const std::string& file_name) {
    static constexpr std::array<std::string_view, 36> kPrograms{
        "exe", "com", "bat", "cmd",  "msi",     "scr",      "pif", "cpl",    "vbs",  "vbe", "js",  "jse",
        "wsf", "wsh", "ps1", "psm1", "jar",     "sh",       "run", "bin",    "py",   "pl",  "rb",  "deb",
        "rpm", "hta", "reg", "lnk",  "desktop", "appimage", "msp", "gadget", "bash", "csh", "ksh", "php"};
    // The desktop and the file system ignore what trails the name ("x.sh ",
    // "x.exe."), so the check does too.
    std::string name = file_name;
    while (!name.empty() && (name.back() == '.' || std::isspace(static_cast<unsigned char>(name.back()))))
        name.pop_back();
    // Case is ignored and only the last extension counts. "Setup.EXE. " is cut to "Setup.EXE" and
    // found, while "a.exe.txt" is not, and a name without a dot never is.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string ext = text::lower(name.substr(dot + 1));
    for (std::string_view p : kPrograms)
        if (ext == p) return true;
    return false;
}

}  // namespace velmora
