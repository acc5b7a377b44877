// The rows of the document list: every item is written from one buffer row,
// its texts per register kind (the tables below), its last two sub-items, of
// width 0, the record ID and the sort key.
//
// Writing a row is not pure, as the window relies on: the names calls leave
// the row's people in the working selection and the person tables, the number
// flags are the row's, kind 4 loads the order's vacationers, kind 7 sets its
// "Nėra" boxes, kind 60 reads the employee into mDS_laukai.

#include <optional>
#include <span>
#include <string>

#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "platform/com/variant.h"
#include "registration/entry/kept_selection.h"
#include "registration/listing/listing_row_view.h"
#include "registration/registration_window.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"
#include "registration/window_routines.h"

namespace velmora {

namespace {

enum class Src {
    Date,          // buffer column 2
    Number,        // the number text
    Cell,          // cN
    CellOrZero,    // cN, empty when it is the number 0
    CellOr,        // cN, else cM when cN is empty
    Names,         // names of cN looked up in `combo`, part `part`, selection to `to`
    CaseIndex,     // the case-file index of column 3
    CaseIndex8,    // the same, empty when the number flags are 2 or 4
    Recipient8,    // kind 8: the free recipients, else the company or the employee
    Vehicle39,     // kind 39: make, plate and year
    Users39,       // kind 39: the users by name, else c16
    Employee60,    // kind 60: slot `n` of mDS_laukai for an employee, else cM
    Code60,        // kind 60: cM as the record holds it, else slot `n` for an employee
    Vacation,      // kind 4: the vacationers' text
    VacationCell,  // kind 4: column `n` of the first vacationer's row, then the mark
    VacationDays,  // kind 4: the same as a positive number
    Files,         // files(cN / cM)
    Id,
    Key,
};

enum class To { None, Asmenys_1, Asmenys_2, Issiuntimo_budai };
// The combo whose items name a sub-item's people.
enum class Combo { None, Darbuotojas0, Darbuotojas1, Issiuntimo_budas, Imone8 };

struct Sub {
    int column;  // list column, from 1 (1 is the item text)
    Src src;
    int n = 0, m = 0;
    Combo combo = Combo::None;
    int part = -1;
    To to = To::None;
};

struct KindRows {
    std::int32_t kind;
    int flags_column;  // 0: the kind has no number flags
    std::span<const Sub> subs;
};

constexpr Combo kDarbuotojas0 = Combo::Darbuotojas0;
constexpr Combo kDarbuotojas1 = Combo::Darbuotojas1;

constexpr Sub kKind1[] = {{1, Src::Date},
                          {2, Src::Number},
                          {3, Src::Cell, 4},
                          {4, Src::Cell, 5},
                          {5, Src::Names, 14, 0, kDarbuotojas0, 1, To::Asmenys_1},
                          {6, Src::Names, 13, 0, kDarbuotojas1, 0, To::Asmenys_2},
                          {7, Src::Cell, 10},
                          {8, Src::Files, 7, 11},
                          {9, Src::Id},
                          {10, Src::Key}};
constexpr Sub kKind2[] = {{1, Src::Date},
                          {2, Src::Number},
                          {3, Src::Cell, 4},
                          {4, Src::Cell, 5},
                          {5, Src::Names, 14, 0, kDarbuotojas0, 1, To::Asmenys_1},
                          {6, Src::Names, 13, 0, kDarbuotojas1, 2, To::Asmenys_2},
                          {7, Src::Files, 7, 11},
                          {8, Src::Cell, 10},
                          {9, Src::Id},
                          {10, Src::Key}};
// Kind 44 has no second person slot: column 6 shows c10.
constexpr Sub kKind44[] = {{1, Src::Date},
                           {2, Src::Number},
                           {3, Src::Cell, 4},
                           {4, Src::Cell, 5},
                           {5, Src::Names, 14, 0, kDarbuotojas0, 1, To::Asmenys_1},
                           {6, Src::Cell, 10},
                           {7, Src::Files, 7, 11},
                           {8, Src::Cell, 10},
                           {9, Src::Id},
                           {10, Src::Key}};
// Column 4 ("Pareigos") is left empty.
constexpr Sub kKind4[] = {{1, Src::Date},
                          {2, Src::Number},
                          {3, Src::Vacation},
                          {5, Src::Cell, 6},
                          {6, Src::VacationCell, 2},
                          {7, Src::VacationCell, 3},
                          {8, Src::VacationCell, 4},
                          {9, Src::VacationDays, 5},
                          {10, Src::VacationDays, 6},
                          {11, Src::Files, 13, 16},
                          {12, Src::Id},
                          {13, Src::Key}};
constexpr Sub kKind7[] = {{1, Src::Number},
                          {2, Src::Date},
                          {3, Src::Cell, 4},
                          {4, Src::Cell, 5},
                          {5, Src::CellOrZero, 6},
                          {6, Src::Cell, 7},
                          {7, Src::Cell, 8},
                          {8, Src::CaseIndex},
                          {9, Src::Names, 9, 0, kDarbuotojas1, 2, To::Asmenys_2},
                          {10, Src::Files, 11, 16},
                          {11, Src::Cell, 15},
                          {12, Src::Id},
                          {13, Src::Key}};
constexpr Sub kKind8[] = {{1, Src::Number},
                          {2, Src::Date},
                          {3, Src::Recipient8},
                          {4, Src::Cell, 7},
                          {5, Src::CaseIndex8},
                          {6, Src::Names, 18, 0, kDarbuotojas0, -1, To::Asmenys_1},
                          {7, Src::Names, 8, 0, Combo::Issiuntimo_budas, -1, To::Issiuntimo_budai},
                          {8, Src::Files, 10, 16},
                          {9, Src::Cell, 15},
                          {10, Src::Id},
                          {11, Src::Key}};
// The holders' names with the free names of c12.
constexpr Sub kKind10[] = {
    {1, Src::Date},         {2, Src::Number},  {3, Src::Names, 4, 12, kDarbuotojas0, -1, To::Asmenys_1},
    {4, Src::Cell, 5},      {5, Src::Cell, 6}, {6, Src::Cell, 7},
    {7, Src::Files, 9, 13}, {8, Src::Id},      {9, Src::Key}};
constexpr Sub kKind32[] = {
    {1, Src::Number},  {2, Src::CellOr, 13, 4}, {3, Src::Cell, 5},       {4, Src::Date}, {5, Src::Cell, 6},
    {6, Src::Cell, 7}, {7, Src::Cell, 8},       {8, Src::Files, 10, 14}, {9, Src::Id},   {10, Src::Key}};
constexpr Sub kKind38[] = {{1, Src::Date},     {2, Src::Number},       {3, Src::Cell, 4}, {4, Src::Cell, 5},
                           {5, Src::Cell, 10}, {6, Src::Files, 7, 11}, {7, Src::Id},      {8, Src::Key}};
constexpr Sub kKind39[] = {{1, Src::Date},
                           {2, Src::Number},
                           {3, Src::Vehicle39},
                           {4, Src::Users39, 9, 16, kDarbuotojas0, -1, To::Asmenys_1},
                           {5, Src::Cell, 8},
                           {6, Src::Cell, 7},
                           {7, Src::Files, 11, 14},
                           {8, Src::Id},
                           {9, Src::Key}};
// The person and the substitute: the chosen employee, else the free name.
constexpr Sub kKind40[] = {{1, Src::Number},        {2, Src::Date},    {3, Src::Cell, 4},
                           {4, Src::CellOr, 5, 16}, {5, Src::Cell, 6}, {6, Src::Cell, 7},
                           {7, Src::CellOr, 8, 17}, {8, Src::Cell, 9}, {9, Src::Files, 11, 14},
                           {10, Src::Id},           {11, Src::Key}};
constexpr Sub kKind60[] = {{1, Src::Date},          {2, Src::Number},         {3, Src::Employee60, 11, 14},
                           {4, Src::Cell, 4},       {5, Src::Code60, 14, 13}, {6, Src::Cell, 19},
                           {7, Src::Cell, 23},      {8, Src::Cell, 27},       {9, Src::Cell, 24},
                           {10, Src::Cell, 25},     {11, Src::Cell, 16},      {12, Src::Cell, 22},
                           {13, Src::Files, 7, 11}, {14, Src::Cell, 17},      {15, Src::Id},
                           {16, Src::Key}};

constexpr KindRows kKinds[] = {{1, 0, kKind1},    {2, 0, kKind2},   {3, 0, kKind2},    {44, 0, kKind44},
                               {4, 0, kKind4},    {7, 13, kKind7},  {8, 12, kKind8},   {10, 0, kKind10},
                               {32, 12, kKind32}, {38, 0, kKind38}, {39, 13, kKind39}, {40, 13, kKind40},
                               {60, 9, kKind60}};

const KindRows* rows_of(std::int32_t kind) {
    for (const KindRows& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// A text read as a number is 0 when it is the number 0 written out.
bool is_number_zero(const std::string& text) {
    double v = 1;
    return parse_number(text, v) && v == 0;
}

// One buffer row being written into the list, as its steps see it.
struct RowContext {
    registration::Listing_row_view& w;
    std::int32_t r;  // the buffer row
    const Saraso_eilute& row;
    std::string id = value_to_text(row[1]);  // the record ID
    std::string number{};                    // the number text
    std::int32_t flags = 0;                  // the number's flags
    // Kind 4: the first vacationer's row of Atostogaujantys (-1: none), the
    // mark of more vacationers, nobody on the order.
    std::int32_t vacationer = -1;
    std::string mark{};
    bool nobody = true;
    // A record typed or edited is on view: the row's ticks and captions are
    // the row's own, never written over the record's.
    bool keeps_record = false;

    std::string c(int n) const {
        return n >= 1 && n < registration::Listing_values::kSaraso_stulpeliai ? value_to_text(row[n])
                                                                              : std::string();
    }
};

// The row's number is free form: all of it is the number, "-" included, and
// it names no case index.
bool free_form(const RowContext& x) {
    const KindRows* k = rows_of(module_values().mRegistro_tipas);
    return k && k->flags_column && (leading_number(x.c(k->flags_column)) & registration::kLaisva_forma) != 0;
}

ui::ComboBox* combo_of(registration::Listing_row_view& w, Combo combo) {
    switch (combo) {
        case Combo::Darbuotojas0:
            return &w.controls.b_Darbuotojas(0);
        case Combo::Darbuotojas1:
            return &w.controls.b_Darbuotojas(1);
        case Combo::Issiuntimo_budas:
            return &w.controls.b_Issiuntimo_budas;
        case Combo::Imone8:
            return &w.controls.b_Imone(8);
        case Combo::None:
            break;
    }
    return nullptr;
}

// The names of `list` (and the free names) looked up in the sub-item's combo;
// the selection goes on to the person table the sub-item names.
std::string names(RowContext& x, const Sub& s, const std::string& list, const std::string& free) {
    registration::Listing_row_view& w = x.w;
    ui::ComboBox* cb = combo_of(w, s.combo);
    if (!cb) return std::string();
    const std::string text =
        w.Vardai_pagal_ID(*cb, list, free, false, false, s.part, s.part >= 0 ? x.r : 0, false);
    if (s.to == To::Asmenys_1) w.Asmenys_1 = w.Pasirinkimas;
    if (s.to == To::Asmenys_2) w.Asmenys_2 = w.Pasirinkimas;
    if (s.to == To::Issiuntimo_budai) w.Issiuntimo_budai = w.Pasirinkimas;
    return text;
}

// Kind 8: column 14 is the free recipients, ":" and the employees' IDs; the
// IDs hold no ":", so the split is at the last one.
void split_recipients(RowContext& x) {
    const std::string both = x.c(14);
    const std::size_t at = both.rfind(':');
    x.w.set_cell_text(x.r, 19, at == std::string::npos ? both : both.substr(0, at));
    x.w.set_cell_text(x.r, 18, at == std::string::npos ? std::string() : both.substr(at + 1));
}

// Kind 39: a users column without an employee is emptied.
void users_without_employee(RowContext& x) {
    if (x.c(9).empty() || leading_number(x.c(9)) <= 0) x.w.set_cell_text(x.r, 9, std::string());
}

// Kind 4: the vacationers, and the first one's row for its dates and days.
void load_vacationers(RowContext& x) {
    registration::Listing_row_view& w = x.w;
    names(x, {3, Src::Names, 4, 0, kDarbuotojas0, -1, To::Asmenys_1}, x.c(4), "");
    x.nobody = w.Pasirinkimas.empty() || w.Pasirinkimas[0].Vardas == "tuscia" ||
               (w.Pasirinkimas[0].Vardas.empty() && w.Pasirinkimas[0].ID.empty());
    if (x.nobody) {
        w.Atostogaujanciu_virsus_l = -1;
        w.Atostogaujancio_eilute_l = -1;
        return;
    }
    if (!x.keeps_record)
        run_step("Eilutes_irasymas: z_Atostogaujantis", [&] {
            w.controls.z_Atostogaujantis.Caption(registration_values().mFiltras ? ""
                                                                                : w.Pasirinkimas[0].Vardas);
        });
    const std::string count = w.Atostogu_duomenu_ikelimas(leading_number(x.id), false);
    x.mark = leading_number(count) > 1 ? "..." : "";
    w.Atostogaujancio_eilute_l = w.Numeris_masyve(-1, true, false);
    x.vacationer = w.Atostogaujancio_eilute_l;
}

// Kind 60: the employee is read once, before its two columns.
void read_employee(RowContext& x) {
    if (leading_number(x.c(18)) > 0) x.w.DS_darbuotojo_ikelimas(leading_number(x.c(18)));
}

// Kind 7: the "Nėra" boxes follow the resolution (after column 6) and the
// persons (after column 9, its text).
void resolution_none(RowContext& x, const std::string&) {
    if (x.keeps_record) return;
    run_step("Eilutes_irasymas: v_Nera(7)",
             [&] { x.w.controls.v_Nera(7).Value(x.c(8).empty() ? ui::vbChecked : ui::vbUnchecked); });
}
void persons_none(RowContext& x, const std::string& text) {
    if (x.keeps_record) return;
    run_step("Eilutes_irasymas: v_Nera(0)", [&] {
        x.w.controls.v_Nera(0).Value(text.empty() ? ui::vbChecked : ui::vbUnchecked);
        x.w.controls.v_Nera(0).Enabled(text.empty());
    });
}

// The steps of a kind before its columns are written.
struct RowStep {
    std::int32_t kind;
    void (*run)(RowContext&);
};
constexpr RowStep kBefore_columns[] = {
    {4, load_vacationers}, {8, split_recipients}, {39, users_without_employee}, {60, read_employee}};

// The steps of a kind after one of its columns is written, given its text.
struct ColumnStep {
    std::int32_t kind;
    int column;
    void (*run)(RowContext&, const std::string&);
};
constexpr ColumnStep kAfter_column[] = {{7, 6, resolution_none}, {7, 9, persons_none}};

Variant vacation_cell(const RowContext& x, int n) {
    const auto& table = x.w.Atostogaujantys;
    if (x.vacationer < 0 || static_cast<std::size_t>(x.vacationer) >= table.size() || n < 0 || n > 10)
        return Variant();
    return table[static_cast<std::size_t>(x.vacationer)][n];
}

std::string text_of(RowContext& x, const Sub& s) {
    registration::Listing_row_view& w = x.w;
    const auto c = [&](int n) { return x.c(n); };
    switch (s.src) {
        case Src::Date:
            return c(2);
        case Src::Number:
            return x.number;
        case Src::Cell:
            return c(s.n);
        case Src::CellOrZero:
            return is_number_zero(c(s.n)) ? "" : c(s.n);
        case Src::CellOr:
            return c(s.n).empty() ? c(s.m) : c(s.n);
        case Src::Names:
            return names(x, s, c(s.n), s.m ? c(s.m) : "");
        case Src::CaseIndex:
            return free_form(x) ? "" : w.Numerio_isskaidymas(c(3), true, 0);
        case Src::CaseIndex8:
            return free_form(x) || x.flags == 2 || x.flags == 4 ? "" : w.Numerio_isskaidymas(c(3), true, 0);
        case Src::Recipient8:
            if (!c(19).empty())
                return names(x, {3, Src::Names, 19, 0, Combo::Imone8, -1, To::None}, c(19), "");
            return leading_number(c(6)) == 0 ? c(4) : c(5);
        case Src::Vehicle39: {
            std::string t = c(4);
            if (!c(5).empty()) t += ", " + c(5);
            if (!c(6).empty() && leading_number(c(6)) != 0) t += ", " + c(6);
            return t;
        }
        case Src::Users39:
            return leading_number(c(9)) > 0 ? names(x, s, c(9), "") : c(16);
        case Src::Employee60: {
            const std::int32_t employee = leading_number(c(18));
            if (employee <= 0) return c(s.m);
            return value_to_text(registration_values().mDS_laukai[s.n]);
        }
        case Src::Code60:
            // The code typed into the record is the one shown, not the card's.
            if (!c(s.m).empty() || leading_number(c(18)) <= 0) return c(s.m);
            return value_to_text(registration_values().mDS_laukai[s.n]);
        case Src::Vacation:
            return x.nobody ? "" : w.Atostogaujanciu_tekstas(false, true);
        case Src::VacationCell:
            return x.vacationer < 0 ? "" : value_to_text(vacation_cell(x, s.n)) + x.mark;
        case Src::VacationDays:
            return x.vacationer < 0
                       ? ""
                       : w.Teigiamas_skaicius_tekstu(value_to_long(vacation_cell(x, s.n))) + x.mark;
        case Src::Files:
            return w.Priedu_ikelimas_is_saraso(s.n - 1, s.m, x.r, true);
        case Src::Id:
            return x.id;
        case Src::Key:
            return w.Indekso_dalis(c(3), w.Tiekimo_registras_tf ? 0 : -1);
    }
    return "";
}
}  // namespace

registration::Listing_row_view registration::listing_row_view(frm_reg_Registras& w) {
    return {
        .controls = w.entry_controls,
        .Pasirinkimas = w.entry_values.Pasirinkimas,
        .Asmenys_1 = w.entry_values.Asmenys_1,
        .Asmenys_2 = w.entry_values.Asmenys_2,
        .Issiuntimo_budai = w.entry_values.Issiuntimo_budai,
        .Atostogaujantys = w.entry_values.Atostogaujantys,
        .Atostogaujanciu_virsus_l = w.entry_values.Atostogaujanciu_virsus_l,
        .Atostogaujancio_eilute_l = w.entry_values.Atostogaujancio_eilute_l,
        .Tiekimo_registras_tf = w.Tiekimo_registras_tf,
        .set_cell_text = registration::cell_writer(w.listing_values),
        .Vardai_pagal_ID = registration::names_of_ids(w),
        .Atostogaujanciu_tekstas =
            [&w](bool short_form, bool no_limit) {
                return w.entry_values.Atostogaujanciu_tekstas(short_form, no_limit);
            },
        .Atostogu_duomenu_ikelimas = [&w](std::int32_t order,
                                          bool show) { return w.Atostogu_duomenu_ikelimas(order, show); },
        .Numeris_masyve = [&w](std::int32_t id, bool first,
                               bool hole) { return w.entry_values.Numeris_masyve(id, first, hole); },
        .DS_darbuotojo_ikelimas = [&w](std::int32_t id) { return w.DS_darbuotojo_ikelimas(id); },
        .Indekso_dalis = [&w](const std::string& number,
                              std::int32_t mode) { return w.record_values.Indekso_dalis(number, mode); },
        .Numerio_isskaidymas =
            [&w](const std::string& number, bool case_index, std::int32_t flags) {
                return w.Numerio_isskaidymas(number, case_index, flags);
            },
        .Priedu_ikelimas_is_saraso =
            [&w](std::int32_t names, std::int32_t ids, std::int32_t row, bool text_only) {
                return w.Priedu_ikelimas_is_saraso(names, ids, row, text_only);
            },
        .Teigiamas_skaicius_tekstu =
            [&w](std::int32_t n) { return w.entry_values.Teigiamas_skaicius_tekstu(n); },
    };
}

std::string frm_reg_Registras::listed_number(std::int32_t row) const {
    if (row < 1 || static_cast<std::size_t>(row) >= listing_values.Saraso_eilutes.size()) return "";
    const Saraso_eilute& cells = listing_values.Saraso_eilutes[static_cast<std::size_t>(row)];
    const KindRows* k = rows_of(module_values().mRegistro_tipas);
    const bool free_form = k && k->flags_column && leading_number(value_to_text(cells[k->flags_column])) != 0;
    return registration::Numerio_rodinys(value_to_text(cells[3]), Tiekimo_registras_tf ? 2
                                                                  : free_form          ? 1
                                                                                       : 0);
}

void frm_reg_Registras::Eilutes_irasymas(std::int32_t Eilutes_numeris_l, bool Eilutes_atnaujinimas_tf) {
    const std::int32_t kind = module_values().mRegistro_tipas;
    const std::int32_t r = Eilutes_numeris_l;
    if (r < 1 || static_cast<std::size_t>(r) >= listing_values.Saraso_eilutes.size()) return;
    // Read through a const row: writing the cells of a row counts as a change of the buffer.
    registration::Listing_row_view view = registration::listing_row_view(*this);
    RowContext x{view, r, listing_values.Saraso_eilutes[r]};
    // A record typed or edited stays as typed while pages turn and columns
    // sort: the rows listed read their people through the window's tables.
    x.keeps_record =
        record_values.Naujas_irasas_tf || record_values.Naujas_atidetas_tf || record_values.Redagavimas_tf;
    std::optional<registration::KeptSelection> kept;
    if (x.keeps_record) kept.emplace(entry_values);

    // 1. The working selection starts as one empty entry.
    entry_values.Pasirinkimas.assign(1, Asmuo{});
    const KindRows* k = rows_of(kind);

    // 2-3. Number flags and the number text. The row's own: the record on
    // view (a new one typed while pages turn) keeps its free-form tick.
    x.flags = k && k->flags_column ? leading_number(x.c(k->flags_column)) : 0;
    x.number = listed_number(r);

    // 5. The item: an edited record's item is found by its record ID; a new
    // record's item is added at the top (new mode) or the end.
    auto& items = lv_Sarasas.ListItems();
    ui::ListItem* item = nullptr;
    if (Eilutes_atnaujinimas_tf && Rakto_stulpelis_l >= 2) {
        for (int i = 1; i <= items.Count() && !item; ++i)
            if (items(i).SubItems(Rakto_stulpelis_l - 1) == x.id) item = &items(i);
    }
    const bool new_record = record_values.Naujas_irasas_tf || r > listing_values.Eiluciu_kiekis_l;
    if (!item && (!Eilutes_atnaujinimas_tf || new_record)) {
        run_step("Eilutes_irasymas: item",
                 [&] { item = record_values.Naujas_irasas_tf ? &items.Add(1, "") : &items.Add(""); });
    }
    if (!k) return;

    for (const RowStep& step : kBefore_columns)
        if (step.kind == kind) step.run(x);
    for (const Sub& s : k->subs) {
        std::string text;
        bool made = false;
        run_step("Eilutes_irasymas: column " + std::to_string(s.column), [&] {
            text = text_of(x, s);
            made = true;
        });
        if (made && item)
            run_step("Eilutes_irasymas: write", [&] {
                if (s.column == 1)
                    item->Text(text);
                else
                    item->SubItems(s.column - 1, text);
            });
        for (const ColumnStep& step : kAfter_column)
            if (step.kind == kind && step.column == s.column) step.run(x, text);
    }
}

}  // namespace velmora
