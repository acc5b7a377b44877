/*
 * Builds each register kind's field check as a constant array of CheckStep values and maps kind
 * numbers to those arrays for Rusies_zingsniai. Small constexpr builders fill only the fields a
 * step kind reads. Some compose: typed_list and project start from list, while counted and named
 * take a finished step and add to it. Each array holds its steps in the order the check takes
 * them, so reordering one changes which refusal a record meets first. kChecks holds no row for
 * kind 60, so asking for it returns an empty span.
 */
#include "registration/records/check_steps.h"

#include "common/message_catalogue.h"
#include "common/message_numbers.h"

namespace velmora::registration {

namespace {

using E = Entry_control;
using T = Typed_entry;

// The import lists passed to counted(): project() always uses kProjektu_populiarumas, and kind
// 32's supplier combo uses kTiekeju_populiarumas.
constexpr std::int32_t kProjektu_populiarumas = 22;  // the import list that counts the projects' use
constexpr std::int32_t kTiekeju_populiarumas = 27;   // ... and the suppliers'

// Every other builder starts here, so any field it leaves alone keeps the header's member
// initialiser: list 0, group -1, message -1, option false.
constexpr CheckStep step(Step kind, int column = 0) {
    CheckStep s{kind};
    s.column = column;
    return s;
}
// The registration date at column 0, the default of step().
constexpr CheckStep date() {
    return step(Step::Date);
}
// The record number always goes to column 3.
constexpr CheckStep number() {
    return step(Step::Number, 3);
}
// Column 4 unless given; kinds 7 and 8 pass 7.
constexpr CheckStep title(int column = 4) {
    return step(Step::Title, column);
}
// A combo on auxiliary list list_no; the default message -1 means there is no message for an empty
// text.
constexpr CheckStep list(Entry_control combo, Typed_choice T::*choice, std::int32_t list_no, int column,
                         int message = -1) {
    CheckStep s = step(Step::List, column);
    s.control = combo;
    s.choice = choice;
    s.list = list_no;
    s.message = message;
    return s;
}
// The same as list() with option set, which the header reads for a List step as a typed list; kind
// 7's company combo on list 25 is one.
constexpr CheckStep typed_list(Entry_control combo, Typed_choice T::*choice, std::int32_t list_no, int column,
                               int message = -1) {
    CheckStep s = list(combo, choice, list_no, column, message);
    s.option = true;
    return s;
}
// Takes the step by value and returns it with the counting import list set, so it can wrap any
// list(); without it popular stays 0.
constexpr CheckStep counted(CheckStep s, std::int32_t popular) {
    s.popular = popular;
    return s;
}
// Always on kProjektu_sarasas (24), counted on list 22, with no empty-text message.
constexpr CheckStep project(Entry_control combo, Typed_choice T::*choice, int column) {
    return counted(list(combo, choice, kProjektu_sarasas, column), kProjektu_populiarumas);
}
// upper_trimmed is stored in option; kind 39's registration number and kind 40's certificate
// number set it.
constexpr CheckStep text(Entry_control control, std::string T::*typed, int column, int message = -1,
                         bool upper_trimmed = false) {
    CheckStep s = step(Step::Text, column);
    s.control = control;
    s.typed = typed;
    s.message = message;
    s.option = upper_trimmed;
    return s;
}
// empty_is_today is stored in option. Every table here passes false, so an empty date either stays
// empty (message -1, as in kind 39) or is refused with its message.
constexpr CheckStep completed_date(Entry_control box, std::string T::*typed, int column, int message,
                                   bool empty_is_today) {
    CheckStep s = step(Step::CompletedDate, column);
    s.control = box;
    s.typed = typed;
    s.message = message;
    s.option = empty_is_today;
    return s;
}
// A group of -1 writes no group mark, as in kinds 4 and 39.
constexpr CheckStep persons(int table, int group, int column) {
    CheckStep s = step(Step::Persons, column);
    s.table = table;
    s.group = group;
    return s;
}
// Replaces the step's control with the picker and adds the text for an empty table; kind 39
// applies it to its users' person table.
constexpr CheckStep named(CheckStep s, bool T::*named, Entry_control picker, const char* nobody) {
    s.named = named;
    s.control = picker;
    s.nobody = nobody;
    return s;
}
// The paths column goes into column through step(), and the file-ID column goes into column2;
// attachments(7, 11) writes paths to 7 and IDs to 11.
constexpr CheckStep attachments(int paths, int ids) {
    CheckStep s = step(Step::Attachments, paths);
    s.column2 = ids;
    return s;
}
// Kind 32 writes 1 into column 12, and kind 40 writes 0 into column 13.
constexpr CheckStep constant(int column, std::int32_t value) {
    CheckStep s = step(Step::Constant, column);
    s.value = value;
    return s;
}
// The step sits at column 0; what it checks is chosen by own alone.
constexpr CheckStep own(Own_step which) {
    CheckStep s = step(Step::Own);
    s.own = which;
    return s;
}
// Step values shared by several arrays: the "$$" literal in column 15 and the notes-persons step
// in column 13.
constexpr CheckStep kNames_as_text = step(Step::Literal, 15);
constexpr CheckStep kNotes_persons = step(Step::NotesPersons, 13);

// Kinds 1, 2, 3 and 44 open alike: date, number, title, then a Priedas combo on list 2 in column
// 5. Kind 1 alone has two person tables, kAsmenys_2 with group slot 1 in column 13 and kAsmenys_1
// with slot 0 in column 14.
constexpr CheckStep kKind1[] = {date(),
                                number(),
                                title(),
                                list(E::b_Priedas_1, &T::b_Priedas_1, 2, 5),
                                persons(kAsmenys_2, 1, 13),
                                kNames_as_text,
                                persons(kAsmenys_1, 0, 14),
                                list(E::b_Pastabos, &T::b_Pastabos, 5, 10),
                                attachments(7, 11)};
// Kind 2 is kind 3 with a counted project combo in column 10 after the attachments.
constexpr CheckStep kKind2[] = {date(),
                                number(),
                                title(),
                                list(E::b_Priedas_2, &T::b_Priedas_2, 2, 5),
                                persons(kAsmenys_1, 1, 14),
                                kNames_as_text,
                                kNotes_persons,
                                attachments(7, 11),
                                project(E::b_Projektas_2, &T::b_Projektas_2, 10)};
constexpr CheckStep kKind3[] = {date(),
                                number(),
                                title(),
                                list(E::b_Priedas_2, &T::b_Priedas_2, 2, 5),
                                persons(kAsmenys_1, 1, 14),
                                kNames_as_text,
                                kNotes_persons,
                                attachments(7, 11)};
// Kind 44 is kind 3 with the notes combo on list 5 in place of the notes persons.
constexpr CheckStep kKind44[] = {date(),
                                 number(),
                                 title(),
                                 list(E::b_Priedas_2, &T::b_Priedas_2, 2, 5),
                                 persons(kAsmenys_1, 1, 14),
                                 kNames_as_text,
                                 list(E::b_Pastabos, &T::b_Pastabos, 5, 10),
                                 attachments(7, 11)};
// Kind 38 opens with DateAnyYear and has no person table and no "$$" literal.
constexpr CheckStep kKind38[] = {step(Step::DateAnyYear),
                                 number(),
                                 title(),
                                 list(E::b_Priedas_38, &T::b_Priedas_38, 2, 5),
                                 list(E::b_Pastabos, &T::b_Pastabos, 5, 10),
                                 attachments(7, 11)};
// Vacation orders.
constexpr CheckStep kKind4[] = {
    date(),
    number(),
    own(Own_step::Atostogaujantys_nurodyti),
    persons(kAsmenys_1, -1, 4),
    persons(kPareigos, -1, 5),
    list(E::b_Atostogu_rusis, &T::b_Atostogu_rusis, 18, 6, kTuscia_atostogu_rusis),
    own(Own_step::Atostogu_datos),
    attachments(13, 16)};
// Incoming correspondence: the number comes before the date.
constexpr CheckStep kKind7[] = {number(),
                                step(Step::Flags, 13),
                                date(),
                                typed_list(E::b_Imone_7, &T::b_Imone_7, 25, 4),
                                completed_date(E::t_Data_7, &T::t_Data_7, 5, kTrukstama_gauto_datos, false),
                                text(E::t_Numeris_7, &T::t_Numeris_7, 6),
                                title(7),
                                own(Own_step::Rezoliucija),
                                own(Own_step::Atsakingi_asmenys),
                                attachments(11, 16),
                                project(E::b_Projektas_7, &T::b_Projektas_7, 15)};
// Outgoing correspondence.
constexpr CheckStep kKind8[] = {number(),
                                step(Step::Flags, 12),
                                step(Step::DateValid),
                                own(Own_step::Gavejas),
                                title(7),
                                own(Own_step::Pastabu_darbuotojai),
                                persons(kIssiuntimo_budai, -1, 8),
                                attachments(10, 16),
                                project(E::b_Projektas_8, &T::b_Projektas_8, 15)};
// Powers of attorney. An empty term is refused rather than made today's
// date, which would record every such power as expiring on its own day.
constexpr CheckStep kKind10[] = {date(),
                                 number(),
                                 own(Own_step::Igaliotieji),
                                 typed_list(E::b_Antraste, &T::b_Antraste, 1, 5, kTuscias_veiksmas),
                                 completed_date(E::t_Data_iki_10, &T::t_Data_iki_10, 6, kTuscia_data, false),
                                 list(E::b_Pastabos, &T::b_Pastabos, 5, 7),
                                 attachments(9, 13)};
// Supply contracts: a free-text number without a check.
constexpr CheckStep kKind32[] = {text(E::t_Laisvas_indeksas, &T::t_Laisvas_indeksas, 3),
                                 counted(list(E::b_Imone_32, &T::b_Imone_32, 27, 4), kTiekeju_populiarumas),
                                 text(E::t_Numeris_32, &T::t_Numeris_32, 5),
                                 date(),
                                 own(Own_step::Galiojimas),
                                 list(E::b_Pastabos, &T::b_Pastabos, 5, 7),
                                 typed_list(E::b_Antraste, &T::b_Antraste, 1, 8, kTuscias_objektas),
                                 attachments(10, 14),
                                 constant(12, 1)};
// Loan-for-use contracts. An empty "contract ended" stays empty: a loan
// still running is not recorded as ended today.
constexpr CheckStep kKind39[] = {
    date(),
    own(Own_step::Paskolos_numeris),
    typed_list(E::b_Marke, &T::b_Marke, 10, 4, kTuscia_marke),
    text(E::t_Registracijos_numeris, &T::t_Registracijos_numeris, 5, kTuscias_valstybinis_numeris, true),
    text(E::b_Pagaminta, &T::b_Pagaminta, 6),
    named(persons(kAsmenys_1, -1, 9), &T::Naudotojai, E::m_Darbuotojas_39,
          savi_pranesimai::kNenurodytas_naudotojas),
    completed_date(E::t_Data_nuo_39, &T::t_Data_nuo_39, 7, -1, false),
    text(E::t_Savininkas, &T::t_Savininkas, 8),
    attachments(11, 14),
    own(Own_step::Laisvos_formos_pozymis)};
// Incapacity orders. An empty end is refused rather than made today's date,
// which would record the incapacity as ending on the day it is registered.
constexpr CheckStep kKind40[] = {
    date(),
    number(),
    text(E::t_Numeris_40, &T::t_Numeris_40, 4, kTuscias_pazymejimas, true),
    list(E::b_Darbuotojas_0, &T::b_Darbuotojas_0, kDarbuotoju_sarasas, 5, kNepasirinktas_darbuotojas),
    own(Own_step::Nedarbingumo_pradzia),
    completed_date(E::t_Data_iki_40, &T::t_Data_iki_40, 7, kTuscia_data, false),
    own(Own_step::Nedarbingumo_pabaiga),
    own(Own_step::Pavaduojantis),
    list(E::b_Pastabos, &T::b_Pastabos, 5, 9),
    attachments(11, 14),
    constant(13, 0)};

// Pairs a kind number with its step array, which converts to the span at compile time.
struct KindChecks {
    std::int32_t kind;
    std::span<const CheckStep> steps;
};
// Searched in this order; each kind number appears once, so the order decides nothing.
constexpr KindChecks kChecks[] = {{1, kKind1},   {2, kKind2},   {3, kKind3},   {44, kKind44},
                                  {38, kKind38}, {4, kKind4},   {7, kKind7},   {8, kKind8},
                                  {10, kKind10}, {32, kKind32}, {39, kKind39}, {40, kKind40}};

}  // namespace

// Returns the first matching kind's steps. An unknown kind returns an empty span, so a loop over
// its steps takes none.
std::span<const CheckStep> Rusies_zingsniai(std::int32_t kind) {
    for (const KindChecks& checks : kChecks)
        if (checks.kind == kind) return checks.steps;
    return {};
}

}  // namespace velmora::registration
