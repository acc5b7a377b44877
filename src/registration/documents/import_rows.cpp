// The import's row readers, one per register kind: which cell of a data row
// fills which slot of the values array. Texts that name list items go in as
// texts where the record write registers them itself.

#include "registration/documents/import_rows.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/combo_list_helpers.h"
#include "common/date_arithmetic.h"
#include "common/date_texts.h"
#include "data/auxiliary_lists.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "data/vacationers.h"
#include "platform/com/date_text.h"
#include "platform/settings/store.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "registration/records/refusals.h"
#include "registration/values/number_text.h"
#include "registration/values/people.h"
#include "registration/window_helpers.h"

namespace velmora::import {

namespace {

// Auxiliary lists the import registers texts in.
constexpr std::int32_t kIssiuntimo_budai = 8;
constexpr std::int32_t kAtostogu_rusys = 18;
constexpr std::int32_t kGavejai = 26;
constexpr std::int32_t kTiekejai = 27;
constexpr int kPirmas = 0, kAntras = 1;  // the employee combos b_Darbuotojas(0) and (1)
constexpr int kImportuotas = 4;          // number-form value: the number is written as read

// A vacationer the staff lacks.
constexpr const char* kNera_sarase = "darbuotojų sąraše nėra";
constexpr const char* kItraukti = "Tokio asmens darbuotojų sąraše nėra. Įtraukti jį į darbuotojų sąrašą";
constexpr const char* kPareigos = " (pareigos „";
constexpr const char* kNeimportuojamas = "Ne: atostogų įsakymai su šiuo asmeniu neimportuojami.";

// Companies whose vacation workbooks give the order's date before its number.
constexpr const char* kData_pirma_raktas = "Atostogu_importo_data_pirma";
constexpr const char* kData_pirma_numatyta = "2";

Variant& slot(RowContext& c, int n) {
    return c.w.Irasomos_reiksmes[static_cast<std::size_t>(n)];
}
std::string text_of(RowContext& c, int offset) {
    return c.sheet.text(c.r, offset);
}
void plain(RowContext& c, int offset, int n) {
    slot(c, n) = c.sheet.value(c.r, offset);
}

// A date of the system's form: ten characters, year, month and day that exist.
bool is_date_text(const std::string& t) {
    return text::length(t) == 10 && read_date_text(t.c_str(), kRegistrationDateText).has_value();
}

enum class DateRule { Required, Optional, Leading };

// Rules D and O, and the leading date of a longer text: a cell of the wrong
// form asks the user to correct it and reads it again, or ends the import.
Variant date_cell(RowContext& c, int offset, DateRule rule) {
    for (;;) {
        const std::string t = text::trim(text_of(c, offset));
        if (rule == DateRule::Optional && t.empty()) return {};
        // A cell that cannot be read refuses the row; no correction is asked.
        if (t.empty() && c.sheet.unreadable(c.r, offset)) return {};
        if (rule == DateRule::Leading) {
            if (text::length(t) <= 9) return std::string();
            if (is_date_text(text::left(t, 10))) return text::left(t, 10);
        } else if (is_date_text(t)) {
            Variant v = c.sheet.value(c.r, offset);
            return v.type() == Variant::Type::Date ? v : Variant(t);
        }
        if (!c.w.Importo_datos_klaida(c.sheet.row(c.r), c.sheet.column(offset) - 1)) throw Cancelled{};
        if (!c.sheet.reread()) throw Cancelled{};
    }
}

// Rule P: the IDs of the names recognised, "" when none (or an empty cell).
std::string persons(RowContext& c, int combo, const std::string& names) {
    if (names.empty()) return "";
    return c.w.ID_pagal_vardus(c.w.controls.b_Darbuotojas(combo), names, 2, true, true);
}
// The persons cell at `offset` into slot `n`; the cell's text when no name was recognised.
std::string persons_cell(RowContext& c, int offset, int combo, int n) {
    const std::string names = text_of(c, offset);
    const std::string ids = persons(c, combo, names);
    if (!ids.empty()) slot(c, n) = ids;
    return ids.empty() ? names : "";
}

// Rule L: the item of list `list` that holds the text, found or added.
std::int32_t list_item(RowContext& c, const std::string& t, std::int32_t list) {
    auto& m = module_values();
    return Pagalbines_registracija_VB(t, c.w.Saraso_ID_l, list, m.mImones_ID, 0, false);
}

void date_and_number(RowContext& c, int date_offset, int number_offset) {
    slot(c, 2) = date_cell(c, date_offset, DateRule::Required);
    plain(c, number_offset, 3);
}

// Kinds 1, 2, 3 and 44 begin alike: date, number, title, appendix.
void order_head(RowContext& c) {
    date_and_number(c, 0, 1);
    plain(c, 2, 4);
    plain(c, 3, 5);
    slot(c, 9) = 0;
}

void read_kind1(RowContext& c) {
    order_head(c);
    const std::string recipients = persons_cell(c, 5, kAntras, 13);
    const std::string preparers = persons_cell(c, 4, kPirmas, 14);
    plain(c, 6, 10);
    slot(c, 15) = recipients + "$$" + preparers;
}

void read_kind2_3(RowContext& c) {
    order_head(c);
    const std::string preparers = persons_cell(c, 4, kPirmas, 14);
    const std::string named = persons_cell(c, 5, kAntras, 13);
    slot(c, 15) = "$$" + preparers + "$$" + named;
}

void read_kind44(RowContext& c) {
    order_head(c);
    const std::string preparers = persons_cell(c, 4, kPirmas, 14);
    plain(c, 5, 10);
    slot(c, 15) = "$$" + preparers;
}

void read_kind38(RowContext& c) {
    order_head(c);
    plain(c, 4, 10);
}

void read_kind7(RowContext& c) {
    plain(c, 0, 3);
    slot(c, 2) = date_cell(c, 1, DateRule::Required);
    slot(c, 4) = text::trim(text_of(c, 2));
    slot(c, 5) = date_cell(c, 3, DateRule::Optional);
    plain(c, 4, 6);
    plain(c, 5, 7);
    plain(c, 6, 8);
    const std::string responsible = persons_cell(c, 9, kAntras, 9);
    slot(c, 13) = 0;
    slot(c, 15) = 0;
    slot(c, 18) = std::string(kGaunamo_vardu_pradzia) + responsible;
}

std::string joined_items(const std::vector<std::string>& texts, std::int32_t list, bool refill_combos,
                         RowContext& c) {
    std::string ids;
    for (const auto& part : texts) {
        const std::string t = text::trim(part);
        if (t.empty()) continue;  // a stray comma names no item
        const std::int32_t id = list_item(c, t, list);
        if (refill_combos && id > 0)
            c.w.Meniu_uzpildymas(module_values().mRegistro_tipas, c.w.Saraso_ID_l, list);
        ids += (ids.empty() ? "" : ",") + std::to_string(id);
    }
    return ids;
}

// An outgoing letter's number takes its place in the numbering when it bears
// a register's prefix ("6-002", "6-21-1"; another register's is refused as
// any register's is) or is written as prefix, three digits and case index;
// any other ("S-15", "b/n") is kept as written, as a number of free form.
void read_kind8(RowContext& c) {
    const std::string number = clerk_number(text_of(c, 0));
    const auto number_parts = text::split(number, "-");
    const bool numbered = prefix_register(number).has_value() ||
                          (number_parts.size() >= 3 && text::length(number_parts[1]) == 3);
    c.number_flag = numbered ? 0 : kImportuotas;
    slot(c, 12) = c.number_flag;
    plain(c, 0, 3);
    slot(c, 2) = date_cell(c, 1, DateRule::Required);

    // The recipient: an employee named by first name and surname, else one
    // company or several, comma-separated.
    const std::string recipient = text_of(c, 2);
    slot(c, 14) = std::string();
    bool employee = false;
    if (text::split(recipient, " ").size() == 2 && recipient.find('"') == std::string::npos) {
        const std::string ids = persons(c, kPirmas, recipient);
        if (leading_number(ids) > 0) {
            slot(c, 4) = std::string();
            slot(c, 5) = ids;
            slot(c, 6) = 1;
            employee = true;
        }
    }
    if (!employee) {
        const std::string companies = Eilutes_luzio_keitimas(text::trim(recipient));
        const auto parts = text::split(companies, ",");
        if (parts.size() > 1) {
            slot(c, 14) = joined_items(parts, kGavejai, false, c);
            slot(c, 6) = 2;
        } else {
            slot(c, 4) = list_item(c, companies, kGavejai);
            slot(c, 6) = 0;
        }
        slot(c, 5) = std::string();
    }
    plain(c, 3, 7);

    // "paštu (registruotas laiškas, el. paštas)": how, and the sending methods.
    const std::string sent = text_of(c, 5);
    const auto open = sent.find('(');
    if (open == std::string::npos) {
        slot(c, 8) = std::string();
        slot(c, 18) = std::string();
        return;
    }
    slot(c, 18) = text::trim(sent.substr(0, open));
    std::string methods = sent.substr(open + 1);
    methods = methods.substr(0, methods.find('('));
    const std::size_t length = text::length(methods);
    methods = Pirma_didzioji(text::trim(text::left(methods, length > 0 ? length - 1 : 0)), false);
    slot(c, 8) = joined_items(text::split(methods, ","), kIssiuntimo_budai, true, c);
}

void read_kind10(RowContext& c) {
    date_and_number(c, 0, 1);
    slot(c, 15) = persons_cell(c, 2, kPirmas, 4);
    plain(c, 3, 5);
    plain(c, 4, 6);
    slot(c, 7) = text::replace_all(text_of(c, 5), "\n", ", ");
    slot(c, 12) = 0;
}

void read_kind32(RowContext& c) {
    plain(c, 0, 3);
    slot(c, 4) = list_item(c, text_of(c, 1), kTiekejai);
    slot(c, 5) = clerk_number(text_of(c, 2));  // the contract's registration number
    slot(c, 2) = date_cell(c, 3, DateRule::Optional);
    plain(c, 4, 6);
    plain(c, 5, 7);
    plain(c, 6, 8);
    slot(c, 12) = kImportuotas;
    c.number_flag = kImportuotas;
}

void read_kind39(RowContext& c) {
    date_and_number(c, 0, 1);
    const auto vehicle = text::split(text_of(c, 2), ",");
    slot(c, 4) = text::upper(text::trim(vehicle[0]));
    slot(c, 5) = vehicle.size() > 1 ? text::trim(vehicle[1]) : std::string();
    slot(c, 6) = vehicle.size() > 2 ? text::trim(vehicle[2]) : std::string();
    const std::string users = text_of(c, 3);
    if (!persons_cell(c, 3, kPirmas, 9).empty()) slot(c, 16) = Vardo_pavardes_sukeitimas(users);
    slot(c, 8) = Vardo_pavardes_sukeitimas(users);
    slot(c, 7) = date_cell(c, 4, DateRule::Leading);
    slot(c, 13) = kImportuotas;
    c.number_flag = kImportuotas;
}

// A date slot as the window's box would hold it typed; "" when empty.
std::string date_typed(RowContext& c, int n) {
    const Variant& v = slot(c, n);
    return v.is_empty() || v.is_null() ? "" : text::trim(v.to_string());
}

// A persons slot as the window's employee combo would hold it: the employee
// recognised, or nobody chosen when the name goes as free text.
registration::Typed_choice employee_typed(RowContext& c, int offset, int n) {
    const Variant& ids = slot(c, n);
    if (ids.is_empty() || ids.is_null()) return {};
    return {text_of(c, offset), true, static_cast<std::int32_t>(leading_number(ids.to_string()))};
}

// The window's refusals of an incapacity a row can meet: it begins after its
// order, ends before it begins, or the substitute is the person incapacitated.
// An incapacity without its first day has no dates to weigh here (the window
// would take today for it; the row keeps it empty).
void incapacity_refusals(RowContext& c) {
    registration::Typed_entry typed;
    typed.t_Data_nuo_0 = date_typed(c, 2);
    typed.t_Data_nuo_40 = date_typed(c, 6);
    typed.t_Data_iki_40 = date_typed(c, 7);
    typed.b_Darbuotojas_0 = employee_typed(c, 3, 5);
    typed.b_Darbuotojas_1 = employee_typed(c, 6, 8);
    using registration::Own_step;
    for (const Own_step rule :
         {Own_step::Nedarbingumo_pradzia, Own_step::Nedarbingumo_pabaiga, Own_step::Pavaduojantis}) {
        if (rule != Own_step::Pavaduojantis && typed.t_Data_nuo_40.empty()) continue;
        if (const auto refusal = registration::Savo_taisykles_atsisakymas(rule, typed)) {
            refuse(c, ": " + registration::Atsisakymo_tekstas(*refusal));
            return;
        }
    }
}

void read_kind40(RowContext& c) {
    plain(c, 0, 3);
    slot(c, 2) = date_cell(c, 1, DateRule::Required);
    plain(c, 2, 4);
    slot(c, 16) = persons_cell(c, 3, kPirmas, 5);
    slot(c, 6) = date_cell(c, 4, DateRule::Optional);
    slot(c, 7) = date_cell(c, 5, DateRule::Optional);
    slot(c, 17) = persons_cell(c, 6, kAntras, 8);
    plain(c, 7, 9);
    slot(c, 13) = 0;
    incapacity_refusals(c);
}

// Kind 4: whether this company's workbooks give the order's date first.
bool order_date_first() {
    auto& m = module_values();
    std::string companies = kData_pirma_numatyta;
    run_step("import: order layout setting", [&] {
        companies =
            settings::get_setting(m.mREG_AppName, "PARAMETRAI", kData_pirma_raktas, kData_pirma_numatyta);
    });
    for (const auto& id : text::split(companies, ","))
        if (!text::trim(id).empty() && leading_number(text::trim(id)) == m.mImones_ID) return true;
    return false;
}

std::vector<std::string> words(const std::string& t) {
    std::vector<std::string> out;
    for (const auto& w : text::split(text::trim(t), " "))
        if (!text::trim(w).empty()) out.push_back(text::trim(w));
    return out;
}

// Whether the clerk has a person the staff lacks added to it; asked once a
// name in a run.
bool new_person_agreed(RowContext& c, const std::string& name, const std::string& position) {
    const std::string key = text::lower(name);
    if (const auto it = c.new_people.find(key); it != c.new_people.end()) return it->second;
    const std::string question = name + "\n\n" + kItraukti +
                                 (position.empty() ? "" : kPareigos + position + "“)") + "?\n\n" +
                                 kNeimportuojamas;
    const bool yes =
        ui::MsgBox(question, ui::Buttons::YesNo, ui::Icon::Question, std::nullopt, 2) == ui::Answer::Yes;
    c.new_people[key] = yes;
    return yes;
}

// The vacationer's name, its words joined by single blanks.
std::string vacationer_name(RowContext& c) {
    std::string name;
    for (const auto& word : words(text_of(c, 2))) name += (name.empty() ? "" : " ") + word;
    return name;
}

// The employee a vacationer row names. A person the staff lacks is added
// only when the clerk agrees (with the write, see NewVacationer); otherwise,
// and for a row without a first name and surname, the order is refused.
std::int32_t vacationer(RowContext& c, int line) {
    const std::string name = vacationer_name(c);
    const auto parts = words(name);
    const std::string position = text::trim(text_of(c, 3));
    if (name.empty()) {
        refuse(c, ": eilutėje " + std::to_string(c.sheet.row(c.r)) + " nenurodytas atostogaujantis");
        return 0;
    }
    if (const std::int32_t id = c.w.Darbuotojo_ID_pagal_varda(name); id > 0) return id;
    if (parts.size() >= 2 && new_person_agreed(c, name, position))
        c.new_vacationers.push_back({line, parts[1], parts[0], position});
    else
        refuse(c, ": „" + name + "“ " + kNera_sarase);
    return 0;
}

// A vacation that ends before it begins is refused, as the window never
// stores one.
void vacation_dates_in_order(RowContext& c, const std::string& name) {
    const std::string from = text::trim(text_of(c, 6)), until = text::trim(text_of(c, 7));
    if (earlier_date(until, from))
        refuse(c,
               ": „" + name + "“ atostogos baigiasi anksčiau, nei prasideda (" + from + " – " + until + ")");
}

// The vacation type of a row: the list item that holds the text, found or
// added; never another type in its place.
std::int32_t vacation_type(RowContext& c, const std::string& type_text) {
    if (text::trim(type_text).empty()) return 0;
    const std::int32_t id = list_item(c, Pirma_didzioji(type_text, false), kAtostogu_rusys);
    if (id > 0) return id;
    Parinkti_pagal_teksta(c.w.controls.b_Atostogu_rusis, type_text, false, false, false);
    const int row = c.w.controls.b_Atostogu_rusis.ListIndex();
    return row >= 0 && text::equal_nocase(c.w.controls.b_Atostogu_rusis.List(row), type_text)
               ? c.w.controls.b_Atostogu_rusis.ItemData(row)
               : 0;
}

// One order: its first row and every following row whose first cell is empty
// and that names a vacation type.
void read_kind4(RowContext& c) {
    auto& w = c.w;
    const bool date_first = order_date_first();
    date_and_number(c, date_first ? 0 : 1, date_first ? 1 : 0);

    std::string vacationers;
    int j = 0;
    for (;;) {
        w.Atostogaujantys.resize(static_cast<std::size_t>(j + 1));
        auto& row = w.Atostogaujantys[static_cast<std::size_t>(j)];
        row = {};
        const std::int32_t id = vacationer(c, j);
        row[0] = id;
        row[9] = std::string();
        row[10] = std::string();
        slot(c, 6) = vacation_type(c, text_of(c, 4));
        row[2] = date_cell(c, 5, DateRule::Optional);
        row[3] = date_cell(c, 6, DateRule::Optional);
        row[4] = date_cell(c, 7, DateRule::Optional);
        vacation_dates_in_order(c, vacationer_name(c));
        const auto days = [&](int offset) {
            const double v = velmora::leading_number(text_of(c, offset));
            return w.Teigiamas_skaicius_tekstu(
                std::isfinite(v) && std::abs(v) < 1e9 ? static_cast<std::int32_t>(std::lround(v)) : 0);
        };
        row[5] = days(8);
        row[6] = days(9);
        vacationers += (j == 0 ? "" : ", ") + std::to_string(id);
        ++j;
        const int next = c.r + 1;
        if (next < c.rows && !c.sheet.filled(next, 0) && c.sheet.filled(next, 4)) {
            c.r = next;
            if (c.next_row) c.next_row();
            continue;
        }
        break;
    }
    slot(c, 4) = vacationers;
    w.Atostogaujanciu_virsus_l = j - 1;
    slot(c, 15) = 0;
}

// clang-format off
constexpr Layout kLayouts[] = {
    {1,  0, read_kind1},
    {2,  0, read_kind2_3},
    {3,  0, read_kind2_3},
    {44, 0, read_kind44},
    {4,  2, read_kind4},
    {7,  0, read_kind7},
    {8,  1, read_kind8},
    {10, 0, read_kind10},
    {32, 0, read_kind32},
    {38, 0, read_kind38},
    {39, 0, read_kind39},
    {40, 0, read_kind40},
};
// clang-format on

}  // namespace

void refuse(RowContext& c, const std::string& why) {
    if (c.refusal.empty()) c.refusal = why;
}

const Layout* layout_of(std::int32_t kind) {
    for (const auto& l : kLayouts)
        if (l.kind == kind) return &l;
    return nullptr;
}

std::string clerk_number(const std::string& cell) {
    // A spreadsheet pads numbers with no-break spaces as readily as with blanks.
    static constexpr std::string_view kBlanks[] = {" ",        "\t",           "\n",          "\r",
                                                   "\xC2\xA0", "\xE2\x80\x87", "\xE2\x80\xAF"};
    std::string_view t = cell;
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view blank : kBlanks) {
            for (; t.starts_with(blank); trimmed = true) t.remove_prefix(blank.size());
            for (; t.ends_with(blank); trimmed = true) t.remove_suffix(blank.size());
        }
    }
    return std::string(t);
}

std::optional<std::int32_t> prefix_register(const std::string& number) {
    const auto dash = number.find('-');
    if (dash == std::string::npos) return std::nullopt;
    std::string prefix = text::trim(number.substr(0, dash));
    const auto digits = prefix.find_first_of("0123456789");
    if (digits == std::string::npos) return std::nullopt;
    prefix = text::trim(prefix.substr(digits));
    if (prefix.size() > 9 || prefix.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(prefix);
}

bool own_prefix(const std::string& number, std::int32_t register_number) {
    const auto dash = number.find('-');
    if (dash == std::string::npos || text::trim(number.substr(0, dash)).empty()) return true;
    return prefix_register(number) == register_number;
}

std::string normalised_number(const std::string& number) {
    std::string t = number;
    if (const auto dash = t.find('-'); dash != std::string::npos) t = t.substr(dash + 1);
    while (text::length(t) > 1 && !std::isdigit(static_cast<unsigned char>(t[0]))) t = text::mid(t, 2);
    const auto parts = text::split(t, "-");
    const auto head = text::split(parts[0], "/");
    std::string main = head[0];
    const bool numeric =
        !main.empty() && main.size() <= 9 && main.find_first_not_of("0123456789") == std::string::npos;
    if (numeric) {
        main = registration::three_digits(std::stoll(main));
    }
    std::string out = main;
    if (head.size() > 1) out += "/" + head[1];
    if (parts.size() > 1) out += "-" + parts[1];
    return out;
}

}  // namespace velmora::import
