/*
 * Maps each register kind to the template file it fills and lists the keys each template holds,
 * each key paired with the element of Sablono_reiksmes it takes. choose_template picks the file,
 * the progress-bar steps and the KeyBlock from the kind and, for vacation orders, from two of the
 * values. Per the header, callers then take common_keys, title_keys and block_keys in that order,
 * and block_keys resolves the chosen block. Antrastes_forma shapes the title value. All tables are
 * constant and there is no shared mutable state.
 */
#include "registration/documents/template_keys.h"

#include "platform/text/text.h"
#include "registration/register_kinds.h"
#include "registration/window_helpers.h"

namespace velmora::registration {

namespace {

// Elements 4 to 6 are skipped here because the title block and the vacation blocks place their
// keys there.
constexpr TemplateKey kCommon[] = {
    {"IM_PAVAD", 0}, {"doc_indeks", 1}, {"doc_data", 2}, {"im_miestas", 3}, {"pasiraso", 7}, {"direkt_VP", 8},
};

// The title keys end at element 11, so each kind's own keys below start at 12.
constexpr TemplateKey kTitle[] = {
    {"doc_antraste", 4}, {"doc_turinys", 5}, {"doc_priedas", 9}, {"doc_pastaba", 10}, {"doc_rengejas", 11},
};

// One template holds one kind's block, so every kind reuses elements from 12 upward.
constexpr TemplateKey kKind1[] = {{"doc_gavejas", 12}};
constexpr TemplateKey kKind2[] = {{"doc_projektas", 12}};
constexpr TemplateKey kKind10[] = {
    {"igaliojimas_kam", 12}, {"igaliojimas_veiksmui", 13}, {"igaliojimo_terminas", 14}};
constexpr TemplateKey kKind32[] = {{"tiekejo_pavadinimas", 12},
                                   {"reg_numeris", 13},
                                   {"sutarties_data", 14},
                                   {"galioja_iki", 15},
                                   {"sutarties_objektas", 16}};
// This kind's keys reach element 17, the highest any kind block uses.
constexpr TemplateKey kKind39[] = {{"TP_pavadinimas", 12}, {"TP_Numeris", 13},    {"TP_pagaminimo_metai", 14},
                                   {"TP_naudotojas", 15},  {"TP_savininkas", 16}, {"panauda_nutraukta", 17}};
constexpr TemplateKey kKind40[] = {{"Nedarbingo_PVP", 12},
                                   {"Nedarbingas_nuo", 13},
                                   {"Nedarbingas_iki", 14},
                                   {"Pavaduoja_PVP", 15},
                                   {"Nedarbingumo_numeris", 16}};

// The key order is not the element order: the request date comes first but takes element 11.
constexpr TemplateKey kAnnual[] = {
    {"prasymo_data", 11}, {"darb_PVP", 4}, {"doc_laikotarpis_nuo", 5}, {"doc_laikotarpis_iki", 6}};
// The basis key takes element kPagrindo_elementas, which the header sets to 10.
constexpr TemplateKey kUnpaid[] = {{"darb_PVP", 4},
                                   {"doc_pagrindas_ka?", kPagrindo_elementas},
                                   {"doc_laikotarpis_nuo", 5},
                                   {"doc_laikotarpis_iki", 6}};

// Elements 0 to 27 run consecutively and stay within the 31-element array. They overlap kCommon's
// numbers, which is harmless because a contract takes no common keys.
constexpr TemplateKey kContract[] = {
    {"sut_data", 0},
    {"sut_Nr.", 1},
    {"sut_vieta", 2},
    {"im_pavad", 3},
    {"im_kodas", 4},
    {"im_adresas", 5},
    {"im_telefonas", 6},
    {"im_e_pastas", 7},
    {"atst_PVP", 8},
    {"atst_pagrindas", 9},
    {"darb_VP", 10},
    {"darb_asm_dokumentai", 11},
    {"AK_ar_GD", 12},
    {"darb_AK_GD", 13},
    {"darb_adresas", 14},
    {"darb_telefonas", 15},
    {"darb_e_pastas", 16},
    {"darbov_pavad", 17},
    {"darbov_adresas", 18},
    {"darb_funkcijos", 19},
    {"atlygis", 20},
    {"sutarties_tipas", 21},
    {"bandomasis_laiktarpis", 22},
    {"sutarties_terminas", 23},
    {"dd_trukme", 24},
    {"kitos_salygos", 25},
    {"kiti_isipareigojimai", 26},
    {"darbo_pradzios_data", 27},
};

// The kind's template file and its progress steps: 30 for the contract and 20 for every other
// listed kind.
struct KindTemplate {
    std::int32_t kind;
    std::string_view file;
    int steps;
};
// Spellings as the template files are named ("isakimas" included).
constexpr KindTemplate kTemplates[] = {
    {1, "Isakymas_veiklos_organizavimo_klausimais.dotx", 20},
    {2, "Atsakingu_paskyrimo_isakimas.dotx", 20},
    {3, "Komandiruotes_isakimas.dotx", 20},
    {44, "Komandiruotes_isakimas.dotx", 20},
    {10, "Igaliojimas.dotx", 20},
    {32, "Tiekimo_sutartis.dotx", 20},
    {38, "Akcininku_protokolas.dotx", 20},
    {39, "Panaudos_sutartis.dotx", 20},
    {40, "Nedarbingumas.dotx", 20},
    {60, "Darbo_sutarties_sablonas.dotx", 30},
};

// The keys of a kind's own fields.
struct KindKeys {
    std::int32_t kind;
    std::span<const TemplateKey> keys;
};
// Kinds 3, 38 and 44 have templates but no entry here, so block_keys gives them an empty span.
const KindKeys kKind_keys[] = {
    {1, kKind1}, {2, kKind2}, {10, kKind10}, {32, kKind32}, {39, kKind39}, {40, kKind40},
};
// These are list positions of the vacation type held in element 13, not kind numbers.
constexpr std::int32_t kKasmetines = 0, kNeapmokamos = 1;

}  // namespace

// For example, "doc_data" gives "//sritis_doc_data//".
std::string key_text(std::string_view name) {
    return "//sritis_" + std::string(name) + "//";
}

TemplateChoice choose_template(std::int32_t kind, const Sablono_reiksmes& values) {
    using R = TemplateChoice::Result;
    if (kind == kAtostogu_isakymai) {
        // Type 0 is annual leave, 1 is unpaid leave, and any other value yields UndefinedVacation
        // with no file.
        switch (leading_number(values[13])) {
            case kKasmetines:
                // A nonzero person bound in element 12 chooses the group template, whose Group
                // block has no keys of its own.
                if (leading_number(values[12]) != 0)
                    return {R::Template, "Kasmetiniu_atostogu_isakymas_grupei.dotx", 10, KeyBlock::Group};
                return {R::Template, "Kasmetiniu_atostogu_isakymas.dotx", 10, KeyBlock::Annual};
            case kNeapmokamos:
                return {R::Template, "Neapmokamu_atostogu_isakymas.dotx", 12, KeyBlock::Unpaid};
            default:
                return {R::UndefinedVacation, {}, 0, KeyBlock::Kind};
        }
    }
    // The first matching kind wins. Kinds 3 and 44 share one file, and only kDarbo_sutartys gets
    // the Contract block.
    for (const auto& t : kTemplates)
        if (t.kind == kind)
            return {R::Template, t.file, t.steps,
                    kind == kDarbo_sutartys ? KeyBlock::Contract : KeyBlock::Kind};
    // A default TemplateChoice: NoTemplate, an empty file and 0 steps.
    return {};
}

std::span<const TemplateKey> common_keys() {
    return kCommon;
}

std::span<const TemplateKey> title_keys() {
    return kTitle;
}

std::span<const TemplateKey> block_keys(KeyBlock block, std::int32_t kind) {
    switch (block) {
        case KeyBlock::Annual:
            return kAnnual;
        case KeyBlock::Unpaid:
            return kUnpaid;
        case KeyBlock::Contract:
            return kContract;
        case KeyBlock::Group:
            // A group order is filled through its table with kGrupes_lenteles_raktai instead.
            return {};
        case KeyBlock::Kind:
            break;
    }
    // An unlisted kind yields an empty span.
    for (const KindKeys& k : kKind_keys)
        if (k.kind == kind) return k.keys;
    return {};
}

// For example, "DĖL" alone becomes " ", "DĖL  X " becomes " X", and "DĖLEI" stays " DĖLEI" because
// no blank follows the word.
std::string Antrastes_forma(std::string_view Antraste_t) {
    // Only a leading word "DĖL" goes: the letters inside a word ("PRIEDĖLIO")
    // belong to it. The template writes "DĖL" itself and the value brings the blank.
    static const std::string del = "DĖL";
    std::string title = text::trim(text::upper(Antraste_t));
    // del.size() counts bytes, so the test looks at the byte just after the whole word, however
    // many bytes "Ė" takes.
    if (title.compare(0, del.size(), del) == 0 &&
        (title.size() == del.size() || title[del.size()] == ' ' || title[del.size()] == '\t'))
        title = text::trim(title.substr(del.size()));
    return " " + title;
}

}  // namespace velmora::registration
