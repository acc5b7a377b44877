// The field check before a save: per register kind a table of steps, each
// checking an entry control and copying its value into the working row of the
// listing buffer (what the listing shows) and into Irasomos_reiksmes (what the
// write sends). The first failed check shows its error box and ends the check.

#include <span>
#include <string>

#include "common/error_box.h"
#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "data/module_values.h"
#include "data/start_up.h"
#include "platform/text/text.h"
#include "registration/records/field_checks.h"
#include "registration/records/field_steps.h"
#include "registration/register_kinds.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

using namespace registration;
using E = Entry_control;

constexpr std::int32_t kProjektu_populiarumas = 22;  // the import list that counts the projects' use
constexpr std::int32_t kTiekeju_populiarumas = 27;   // ... and the suppliers'

enum class Step {
    Date,           // the registration date (10, 134)
    DateAnyYear,    // the same, the year tested only when b_Metai has text
    DateValid,      // the same, 10 also for a completed text that is no date
    Number,         // the record number (11)
    Title,          // t_Antraste (0)
    List,           // a combo on auxiliary list `list`
    Text,           // a box's or combo's text
    CompletedDate,  // a date box, completed and written back
    Persons,        // a person table, with the group mark of group slot `group`
    Literal,        // slot only: the text "$$"
    NotesPersons,   // kinds 2 and 3: the notes persons, governed by "Nėra"
    Attachments,    // the attachment table: paths into `column`, file IDs into `column2`
    Flags,          // the number-format flags of the composed number
    Constant,       // the number `value`
    Custom,         // a step of its own kind (field_steps.h)
};

enum Table { kAsmenys_1 = 1, kAsmenys_2, kPareigos, kIssiuntimo_budai };

struct CheckStep {
    Step step;
    int column = 0;
    Entry_control control{};   // List, Text, CompletedDate: the control
    std::int32_t list = 0;     // List: its auxiliary list
    std::int32_t popular = 0;  // List: the import list that counts the chosen item's use
    int table = 0;             // Persons: the person table
    int group = -1;            // Persons: the group slot of Grupiu_atmintis, -1 no mark
    int column2 = 0;           // Attachments: the file-ID column
    int message = -1;          // List, Text, CompletedDate: the message for an empty text
    bool option = false;       // List: typed list; Text: upper case, trimmed; CompletedDate: empty is today
    std::int32_t value = 0;    // Constant
    const char* nobody = nullptr;  // Persons: the text shown when the table names nobody
    bool (*custom)(Field_check_view&) = nullptr;
};

constexpr CheckStep step(Step kind, int column = 0) {
    CheckStep s{kind};
    s.column = column;
    return s;
}
constexpr CheckStep date() {
    return step(Step::Date);
}
constexpr CheckStep number() {
    return step(Step::Number, 3);
}
constexpr CheckStep title(int column = 4) {
    return step(Step::Title, column);
}
constexpr CheckStep list(Entry_control combo, std::int32_t list_no, int column, int message = -1) {
    CheckStep s = step(Step::List, column);
    s.control = combo;
    s.list = list_no;
    s.message = message;
    return s;
}
constexpr CheckStep typed_list(Entry_control combo, std::int32_t list_no, int column, int message = -1) {
    CheckStep s = list(combo, list_no, column, message);
    s.option = true;
    return s;
}
constexpr CheckStep counted(CheckStep s, std::int32_t popular) {
    s.popular = popular;
    return s;
}
constexpr CheckStep project(Entry_control combo, int column) {
    return counted(list(combo, kProjektu_sarasas, column), kProjektu_populiarumas);
}
constexpr CheckStep text(Entry_control control, int column, int message = -1, bool upper_trimmed = false) {
    CheckStep s = step(Step::Text, column);
    s.control = control;
    s.message = message;
    s.option = upper_trimmed;
    return s;
}
constexpr CheckStep completed_date(Entry_control box, int column, int message, bool empty_is_today) {
    CheckStep s = step(Step::CompletedDate, column);
    s.control = box;
    s.message = message;
    s.option = empty_is_today;
    return s;
}
constexpr CheckStep persons(int table, int group, int column) {
    CheckStep s = step(Step::Persons, column);
    s.table = table;
    s.group = group;
    return s;
}
constexpr CheckStep named(CheckStep s, const char* nobody) {
    s.nobody = nobody;
    return s;
}
constexpr CheckStep attachments(int paths, int ids) {
    CheckStep s = step(Step::Attachments, paths);
    s.column2 = ids;
    return s;
}
constexpr CheckStep constant(int column, std::int32_t value) {
    CheckStep s = step(Step::Constant, column);
    s.value = value;
    return s;
}
constexpr CheckStep custom(bool (*check)(Field_check_view&)) {
    CheckStep s = step(Step::Custom);
    s.custom = check;
    return s;
}
constexpr CheckStep kNames_as_text = step(Step::Literal, 15);
constexpr CheckStep kNotes_persons = step(Step::NotesPersons, 13);

constexpr CheckStep kKind1[] = {date(),
                                number(),
                                title(),
                                list(E::b_Priedas_1, 2, 5),
                                persons(kAsmenys_2, 1, 13),
                                kNames_as_text,
                                persons(kAsmenys_1, 0, 14),
                                list(E::b_Pastabos, 5, 10),
                                attachments(7, 11)};
constexpr CheckStep kKind2[] = {date(),
                                number(),
                                title(),
                                list(E::b_Priedas_2, 2, 5),
                                persons(kAsmenys_1, 1, 14),
                                kNames_as_text,
                                kNotes_persons,
                                attachments(7, 11),
                                project(E::b_Projektas_2, 10)};
constexpr CheckStep kKind3[] = {
    date(),         number(),       title(),           list(E::b_Priedas_2, 2, 5), persons(kAsmenys_1, 1, 14),
    kNames_as_text, kNotes_persons, attachments(7, 11)};
constexpr CheckStep kKind44[] = {date(),
                                 number(),
                                 title(),
                                 list(E::b_Priedas_2, 2, 5),
                                 persons(kAsmenys_1, 1, 14),
                                 kNames_as_text,
                                 list(E::b_Pastabos, 5, 10),
                                 attachments(7, 11)};
constexpr CheckStep kKind38[] = {
    step(Step::DateAnyYear),    number(),          title(), list(E::b_Priedas_38, 2, 5),
    list(E::b_Pastabos, 5, 10), attachments(7, 11)};
// Vacation orders.
constexpr CheckStep kKind4[] = {date(),
                                number(),
                                custom(Atostogaujantys_nurodyti),
                                persons(kAsmenys_1, -1, 4),
                                persons(kPareigos, -1, 5),
                                list(E::b_Atostogu_rusis, 18, 6, kTuscia_atostogu_rusis),
                                custom(Atostogu_datos),
                                attachments(13, 16)};
// Incoming correspondence: the number comes before the date.
constexpr CheckStep kKind7[] = {number(),
                                step(Step::Flags, 13),
                                date(),
                                typed_list(E::b_Imone_7, 25, 4),
                                completed_date(E::t_Data_7, 5, kTrukstama_gauto_datos, false),
                                text(E::t_Numeris_7, 6),
                                title(7),
                                custom(Rezoliucija),
                                custom(Atsakingi_asmenys),
                                attachments(11, 16),
                                project(E::b_Projektas_7, 15)};
// Outgoing correspondence.
constexpr CheckStep kKind8[] = {number(),
                                step(Step::Flags, 12),
                                step(Step::DateValid),
                                custom(Gavejas),
                                title(7),
                                custom(Pastabu_darbuotojai),
                                persons(kIssiuntimo_budai, -1, 8),
                                attachments(10, 16),
                                project(E::b_Projektas_8, 15)};
// Powers of attorney. An empty term is refused rather than made today's
// date, which would record every such power as expiring on its own day.
constexpr CheckStep kKind10[] = {date(),
                                 number(),
                                 custom(Igaliotieji),
                                 typed_list(E::b_Antraste, 1, 5, kTuscias_veiksmas),
                                 completed_date(E::t_Data_iki_10, 6, kTuscia_data, false),
                                 list(E::b_Pastabos, 5, 7),
                                 attachments(9, 13)};
// Supply contracts: a free-text number without a check.
constexpr CheckStep kKind32[] = {text(E::t_Laisvas_indeksas, 3),
                                 counted(list(E::b_Imone_32, 27, 4), kTiekeju_populiarumas),
                                 text(E::t_Numeris_32, 5),
                                 date(),
                                 custom(Galiojimas),
                                 list(E::b_Pastabos, 5, 7),
                                 typed_list(E::b_Antraste, 1, 8, kTuscias_objektas),
                                 attachments(10, 14),
                                 constant(12, 1)};
// Loan-for-use contracts. An empty "contract ended" stays empty: a loan
// still running is not recorded as ended today.
constexpr CheckStep kKind39[] = {date(),
                                 custom(Paskolos_numeris),
                                 typed_list(E::b_Marke, 10, 4, kTuscia_marke),
                                 text(E::t_Registracijos_numeris, 5, kTuscias_valstybinis_numeris, true),
                                 text(E::b_Pagaminta, 6),
                                 named(persons(kAsmenys_1, -1, 9), savi_pranesimai::kNenurodytas_naudotojas),
                                 completed_date(E::t_Data_nuo_39, 7, -1, false),
                                 text(E::t_Savininkas, 8),
                                 attachments(11, 14),
                                 custom(Laisvos_formos_pozymis)};
// Incapacity orders. An empty end is refused rather than made today's date,
// which would record the incapacity as ending on the day it is registered.
constexpr CheckStep kKind40[] = {date(),
                                 number(),
                                 text(E::t_Numeris_40, 4, kTuscias_pazymejimas, true),
                                 list(E::b_Darbuotojas_0, kDarbuotoju_sarasas, 5, kNepasirinktas_darbuotojas),
                                 custom(Nedarbingumo_pradzia),
                                 completed_date(E::t_Data_iki_40, 7, kTuscia_data, false),
                                 custom(Nedarbingumo_pabaiga),
                                 custom(Pavaduojantis),
                                 list(E::b_Pastabos, 5, 9),
                                 attachments(11, 14),
                                 constant(13, 0)};

struct KindChecks {
    std::int32_t kind;
    std::span<const CheckStep> steps;
};
constexpr KindChecks kChecks[] = {{1, kKind1},   {2, kKind2},   {3, kKind3},   {44, kKind44},
                                  {38, kKind38}, {4, kKind4},   {7, kKind7},   {8, kKind8},
                                  {10, kKind10}, {32, kKind32}, {39, kKind39}, {40, kKind40}};

Asmenu_lentele& person_table(Field_check_view& w, int table) {
    switch (table) {
        case kAsmenys_2:
            return w.Asmenys_2;
        case kPareigos:
            return w.Atostogaujanciu_pareigos;
        case kIssiuntimo_budai:
            return w.Issiuntimo_budai;
        default:
            return w.Asmenys_1;
    }
}

bool Lauko_patikra(Field_check_view& w, const CheckStep& s) {
    auto& m = module_values();
    const std::int32_t kind = m.mRegistro_tipas;
    switch (s.step) {
        case Step::Date:
        case Step::DateAnyYear:
        case Step::DateValid:
            return Registracijos_datos_patikra(w, s.step == Step::DateAnyYear, s.step == Step::DateValid);
        case Step::Number:
            return Numerio_patikra(w);
        case Step::Title:
            if (w.controls.t_Antraste.Text().empty()) return Klaida(kTuscia_antraste);
            Laukelio_kopija(w, s.column, w.controls.t_Antraste.Text());
            return true;
        case Step::List: {
            auto* combo = control_as<ui::ComboBox>(w.controls, s.control);
            if (!combo) return true;
            if (s.message >= 0 && combo->Text().empty()) return Klaida(s.message);
            if (!Saraso_pasirinkimo_kopija(w, *combo, s.list, s.column, s.option)) return false;
            const std::int32_t id =
                leading_number(w.Irasomos_reiksmes[static_cast<std::size_t>(s.column)].to_string());
            if (s.popular > 0 && id > 0)
                run_step("Laukeliu_patikra: popularity", [&] { Importo_populiarinimas(s.popular, id); });
            return true;
        }
        case Step::Text: {
            ui::Control* control = &control_of(w.controls, s.control);
            auto* box = dynamic_cast<ui::TextBox*>(control);
            auto* combo = dynamic_cast<ui::ComboBox*>(control);
            if (!box && !combo) return true;
            std::string value = box ? box->Text() : combo->Text();
            if (s.option) {
                // Stored as the register keeps such numbers, and shown so.
                value = text::upper(text::trim(value));
                box ? box->Text(value) : combo->Text(value);
            }
            if (s.message >= 0 && value.empty()) return Klaida(s.message);
            Laukelio_kopija(w, s.column, value);
            return true;
        }
        case Step::CompletedDate: {
            auto* box = control_as<ui::TextBox>(w.controls, s.control);
            if (!box) return true;
            if (!Datos_uzbaigimas(*box, s.option)) return false;
            if (s.message >= 0 && box->Text().empty()) return Klaida(s.message);
            Laukelio_kopija(w, s.column, box->Text());
            return true;
        }
        case Step::Persons: {
            std::string ids = Asmenu_ID_sarasas(w, person_table(w, s.table));
            if (kind != registration::kAtostogu_isakymai && (s.table == kAsmenys_1 || s.table == kAsmenys_2))
                ids = Isejusieji_islieka(w, s.column, ids);
            if (s.nobody && !Asmuo_nurodytas(ids)) {
                Klaidos_tekstas(s.nobody);
                return false;
            }
            if (s.group >= 0 &&
                w.Grupiu_atmintis[static_cast<std::size_t>(s.group)][static_cast<std::size_t>(kind)] == 1)
                ids = "-" + ids;
            Laukelio_kopija(w, s.column, ids);
            return true;
        }
        case Step::Literal:
            w.Irasomos_reiksmes[static_cast<std::size_t>(s.column)] = std::string("$$");
            return true;
        case Step::NotesPersons: {
            std::string ids;
            if (w.controls.v_Nera(0).Enabled()) {
                if (w.controls.v_Nera(0).Value() != ui::vbChecked) ids = Asmenu_ID_sarasas(w, w.Asmenys_2);
                ids = Isejusieji_islieka(w, s.column, ids);
            }
            if (w.Grupiu_atmintis[0][static_cast<std::size_t>(kind)] == 1) ids = "-" + ids;
            Laukelio_kopija(w, s.column, ids);
            return true;
        }
        case Step::Attachments:
            w.Priedu_irasymas_i_sarasa(s.column - 1, s.column2, -1);
            return true;
        case Step::Flags:
        case Step::Constant: {
            const std::int32_t value = s.step == Step::Flags ? w.Numerio_pozymiai_l : s.value;
            w.Darbines_eilutes_langelis(s.column) = value;
            w.Irasomos_reiksmes[static_cast<std::size_t>(s.column)] = value;
            return true;
        }
        case Step::Custom:
            return s.custom(w);
    }
    return true;
}

}  // namespace

bool registration::Rusies_lauku_patikra(Field_check_view& w, std::int32_t kind) {
    for (const KindChecks& checks : kChecks) {
        if (checks.kind != kind) continue;
        for (const CheckStep& s : checks.steps)
            if (!Lauko_patikra(w, s)) return false;
    }
    return true;
}

}  // namespace velmora
