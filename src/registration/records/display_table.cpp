// The display tables of the register kinds (display_table.h).

#include "registration/records/display_table.h"

#include "registration/kind_numbers.h"
#include "registration/records/display_steps.h"
#include "registration/values/number_text.h"

namespace velmora::registration {

namespace {

using E = Entry_control;
using R = Record;

// Date and number: `number` split by the flags of `flags`, or by `fixed`.
constexpr DisplayStep date_number(Record_field flags = nullptr, int fixed = 0,
                                  Record_field number = &R::Indeksas) {
    // With no `flags`, `fixed` becomes `part`, and `Indeksas` is the number.
    // `date_number(&R::Laisva_forma)` takes the flags from that field's leading number instead.
    return {.fill = Fill::DateNumber, .field = number, .flags = flags, .part = fixed};
}
// Only the function is stored. `fill_step` hands it the view and the buffer row, never the Record.
constexpr DisplayStep special(Special_display fill) {
    return {.fill = Fill::Special, .special = fill};
}
// `control` is stored, but `fill_step` passes the own function only the view and the field's text,
// so the function finds its control itself.
constexpr DisplayStep own(E control, Record_field field, Own_display fill) {
    return {.fill = Fill::Own, .field = field, .control = control, .own = fill};
}
constexpr DisplayStep text_to(E control, Record_field field) {
    return {.fill = Fill::Text, .field = field, .control = control};
}
// `button` goes into `control`, where `fill_step` reads it as the caption's target. `combo` picks
// `b_Darbuotojas(combo)`, and `table` picks which person slot is filled.
constexpr DisplayStep person(Record_field field, int combo, int part, int table, E button, int limit) {
    return {.fill = Fill::Person,
            .field = field,
            .control = button,
            .combo = combo,
            .part = part,
            .table = table,
            .limit = limit};
}
// The slot travels in `part`, which `fill_step` uses as the group memory's first index.
constexpr DisplayStep group(int slot, Record_field field) {
    return {.fill = Fill::Group, .field = field, .part = slot};
}
// This is the same step for every kind: paths from `Bylos_pavadinimas` and file IDs from
// `FTP_failo_ID`.
constexpr DisplayStep attachments() {
    return {.fill = Fill::Attachments, .field = &R::Bylos_pavadinimas, .flags = &R::FTP_failo_ID};
}

// Each free entry is shown twice, once as people in its combo and once as a group mark.
// `Laisvas_irasas` goes to combo 1, `Asmenys_2` and group slot 1, while `Laisvas_irasas2` goes to
// combo 0, `Asmenys_1` and group slot 0.
constexpr DisplayStep kKind1[] = {date_number(),
                                  text_to(E::t_Antraste, &R::Antraste),
                                  text_to(E::b_Priedas_1, &R::Priedo_ID),
                                  person(&R::Laisvas_irasas, 1, 0, 2, E::m_Gavejas, 27),
                                  group(1, &R::Laisvas_irasas),
                                  person(&R::Laisvas_irasas2, 0, 1, 1, E::m_Rengejas_1, 27),
                                  group(0, &R::Laisvas_irasas2),
                                  text_to(E::b_Pastabos, &R::Pastabos_ID),
                                  attachments()};
// `Laisvas_irasas` fills combo 1 with default-names part 2 and caption limit 60, and it also gives
// group slot 0. The project is shown last.
constexpr DisplayStep kKind2[] = {date_number(),
                                  text_to(E::t_Antraste, &R::Antraste),
                                  text_to(E::b_Priedas_2, &R::Priedo_ID),
                                  person(&R::Laisvas_irasas2, 0, 1, 1, E::m_Rengejas_2, 27),
                                  group(0, &R::Laisvas_irasas),
                                  person(&R::Laisvas_irasas, 1, 2, 2, E::m_Pastabos, 60),
                                  attachments(),
                                  text_to(E::b_Projektas_2, &R::Projekto_ID)};
// This has the same steps as kind 2's table, without the project.
constexpr DisplayStep kKind3[] = {date_number(),
                                  text_to(E::t_Antraste, &R::Antraste),
                                  text_to(E::b_Priedas_2, &R::Priedo_ID),
                                  person(&R::Laisvas_irasas2, 0, 1, 1, E::m_Rengejas_2, 27),
                                  group(0, &R::Laisvas_irasas),
                                  person(&R::Laisvas_irasas, 1, 2, 2, E::m_Pastabos, 60),
                                  attachments()};
// The notes list takes the place of kind 2's second person.
constexpr DisplayStep kKind44[] = {date_number(),
                                   text_to(E::t_Antraste, &R::Antraste),
                                   text_to(E::b_Priedas_2, &R::Priedo_ID),
                                   person(&R::Laisvas_irasas2, 0, 1, 1, E::m_Rengejas_2, 27),
                                   group(0, &R::Laisvas_irasas),
                                   text_to(E::b_Pastabos, &R::Pastabos_ID),
                                   attachments()};
// The number's flags come from `Laisva_forma`. Three steps are special and read the listing row
// rather than the Record, so kind 8's recipient, note employees and sending methods follow the
// row's columns.
constexpr DisplayStep kKind8[] = {date_number(&R::Laisva_forma),
                                  special(Gavejo_rodymas),
                                  text_to(E::t_Antraste, &R::Antraste),
                                  special(Pastabu_darbuotoju_rodymas),
                                  special(Issiuntimo_budu_rodymas),
                                  attachments(),
                                  text_to(E::b_Projektas_8, &R::Projekto_ID)};
// The holders are shown from the row by `Igaliotuju_rodymas`, and the request date goes into kind
// 10's until-date box.
constexpr DisplayStep kKind10[] = {date_number(),
                                   special(Igaliotuju_rodymas),
                                   text_to(E::b_Antraste, &R::Antrastes_ID),
                                   text_to(E::t_Data_iki_10, &R::Prasymo_data),
                                   text_to(E::b_Pastabos, &R::Pastabos_ID),
                                   attachments()};
// A supply contract shows its running number in the number controls.
constexpr DisplayStep kKind32[] = {date_number(nullptr, kPo_bruksnelio, &R::Rengejo_ID),
                                   text_to(E::b_Imone_32, &R::Priedo_ID),
                                   text_to(E::t_Numeris_32, &R::Indeksas),
                                   special(Galiojimo_rodymas),
                                   text_to(E::b_Pastabos, &R::Pastabos_ID),
                                   text_to(E::b_Antraste, &R::Antrastes_ID),
                                   attachments()};
// The steps run in the listed order, so this kind loads its attachments before its text fields.
constexpr DisplayStep kKind38[] = {date_number(), attachments(), text_to(E::t_Antraste, &R::Antraste),
                                   text_to(E::b_Priedas_38, &R::Priedo_ID),
                                   text_to(E::b_Pastabos, &R::Pastabos_ID)};
// The year made, kept in `Rengejo_ID`, is shown by an own step that leaves the combo empty unless
// its leading number is above zero.
constexpr DisplayStep kKind39[] = {date_number(&R::Laisva_forma),
                                   text_to(E::b_Marke, &R::Antrastes_ID),
                                   text_to(E::t_Registracijos_numeris, &R::Nedarbingumo_numeris),
                                   own(E::b_Pagaminta, &R::Rengejo_ID, Pagaminimo_metu_rodymas),
                                   person(&R::Laisvas_irasas2, 0, -1, 1, E::m_Darbuotojas_39, 27),
                                   text_to(E::t_Savininkas, &R::Laisvas_irasas),
                                   text_to(E::t_Data_nuo_39, &R::Prasymo_data),
                                   attachments()};
// The two people are shown by name from `Antrastes_ID` and `Priedo_ID`. The dates and duration
// come from the row between them.
constexpr DisplayStep kKind40[] = {date_number(),
                                   text_to(E::t_Numeris_40, &R::Nedarbingumo_numeris),
                                   own(E::b_Darbuotojas_0, &R::Antrastes_ID, Nedarbingo_rodymas),
                                   special(Nedarbingumo_datu_rodymas),
                                   own(E::b_Darbuotojas_1, &R::Priedo_ID, Pavaduojancio_rodymas),
                                   text_to(E::b_Pastabos, &R::Pastabos_ID),
                                   attachments()};
// Kind 60's fields are spread over unrelated Record members, for example the insurance number from
// `Tik_vardas` and the contract type from `Antrastes_ID`. The employee and contract ID are read
// from row columns 18, 14 and 17 by special steps.
constexpr DisplayStep kKind60[] = {date_number(&R::Laisva_forma),
                                   special(Sutarties_darbuotojo_rodymas),
                                   text_to(E::t_Antraste, &R::Antraste),
                                   text_to(E::t_Data_1, &R::Data_nuo),
                                   text_to(E::b_Pastabos, &R::Antrastes_ID),
                                   text_to(E::t_AK_GD, &R::Laisvas_irasas),
                                   text_to(E::t_Data_60, &R::Prasymo_data),
                                   text_to(E::t_Sodra, &R::Tik_vardas),
                                   text_to(E::t_Data_nuo_60, &R::Antras_egz_gautas),
                                   text_to(E::t_Data_iki_60, &R::Data_iki),
                                   text_to(E::b_Pagrindas, &R::Projekto_ID),
                                   special(Sutarties_kodu_rodymas),
                                   special(Sutarties_ID_rodymas),
                                   attachments()};

// This pairs a register kind number with its table of steps.
struct KindDisplay {
    std::int32_t kind;
    std::span<const DisplayStep> steps;
};
// Kinds 4 and 7 have no entry, so their display gets no steps from here.
constexpr KindDisplay kDisplays[] = {{kVeiklos_isakymai, kKind1},        {kAtsakingu_asmenu_isakymai, kKind2},
                                     {kKomandiruociu_isakymai, kKind3},  {kKadru_isakymai, kKind44},
                                     {kSiunciami_dokumentai, kKind8},    {kIgaliojimai, kKind10},
                                     {kTiekimo_sutartys, kKind32},       {kAkcininku_protokolai, kKind38},
                                     {kAutomobiliu_naudojimas, kKind39}, {kNedarbingumo_isakymai, kKind40},
                                     {kDarbo_sutartys, kKind60}};

}  // namespace

// The lookup is a linear scan that returns the first entry whose kind matches.
std::span<const DisplayStep> Rodymo_zingsniai(std::int32_t kind) {
    for (const KindDisplay& display : kDisplays)
        if (display.kind == kind) return display.steps;
    // For a kind with no entry, the empty span makes `Rusies_rodymas` run no step.
    return {};
}

}  // namespace velmora::registration
