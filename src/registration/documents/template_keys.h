#pragma once
// The template format: which template file each register kind fills, and the
// keys its template holds with the element of mSablono_reiksmes each key
// takes. A key stands in a template as "//sritis_" + name + "//", matched with
// letter case ("IM_PAVAD" of the orders, "im_pavad" of the employment contract).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora::registration {

inline constexpr int kSablono_reiksmiu_kiekis = 31;  // elements 0..30
using Sablono_reiksmes = std::array<std::string, kSablono_reiksmiu_kiekis>;

// The fixed folder of the templates under the base folder.
inline constexpr std::string_view kSablonu_katalogas = "Ataskaitos/Dokumentai/Dokumentu_sablonai";

struct TemplateKey {
    std::string_view name;
    int element;
};

// "//sritis_" + name + "//".
std::string key_text(std::string_view name);

// Which block of keys follows the common ones.
enum class KeyBlock {
    Kind,      // the title block (not for kinds 4 and 60), then the kind's own keys
    Annual,    // vacation order of one person
    Unpaid,    // unpaid vacation order
    Group,     // vacation order of a group: the table fill
    Contract,  // employment contract: no common keys, no title block
};

// The outcome of the template choice for a register kind and its values.
struct TemplateChoice {
    enum class Result { Template, NoTemplate, UndefinedVacation };
    Result result = Result::NoTemplate;
    std::string_view file;  // the template file, without its folder
    int steps = 0;          // sizes the progress bar
    KeyBlock block = KeyBlock::Kind;
};
// Vacation orders (kind 4) choose by element 13 (the vacation type's list
// position) and element 12 (the upper bound of the chosen persons).
TemplateChoice choose_template(std::int32_t kind, const Sablono_reiksmes& values);

// Every register kind except 60, first.
std::span<const TemplateKey> common_keys();
// Every register kind except 4 and 60, after the common keys; its first key is the title.
std::span<const TemplateKey> title_keys();
// The block chosen, last (empty for kinds 3, 38, 44 and the group table).
std::span<const TemplateKey> block_keys(KeyBlock block, std::int32_t kind);

// The key list handed to the table fill of a group vacation order.
inline constexpr std::string_view kGrupes_lenteles_raktai =
    "//sritis_Nr//; //sritis_darb_PVP//; //sritis_doc_prasymo_data//; //sritis_doc_laikotarpis_nuo//;  "
    "//sritis_doc_laikotarpis_iki//";

// The title as the title key places it: upper case, a leading word "DĖL"
// taken away, trimmed, one blank in front.
std::string Antrastes_forma(std::string_view Antraste_t);

// The basis of an unpaid vacation order, or the placeholder the user replaces by hand.
inline constexpr std::string_view kPagrindo_vieta = "<pagrindas>";
inline constexpr int kPagrindo_elementas = 10;

}  // namespace velmora::registration
