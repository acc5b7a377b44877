// The criteria of a search in filter mode: per kind, which parameter of the
// register search each control fills, and what a kind reads beyond its table.

#include "registration/search/search_criteria.h"

#include <string>
#include <vector>

#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "data/module_values.h"
#include "platform/text/text.h"
#include "registration/register_kinds.h"
#include "registration/window_helpers.h"

namespace velmora::registration {

// A box counts as ticked when its Value is above zero. A box missing from the control array also
// counts as ticked, so a kind that lacks a box never searches by that criterion.
bool Criteria::all(int box) const {
    return !w_.controls.v_Viskas.exists(box) || w_.controls.v_Viskas(box).Value() > 0;
}

// The text goes through untrimmed, so a field holding only spaces is still a criterion here,
// unlike in completed.
std::string Criteria::of(int box, const ui::EditBox& control) const {
    return all(box) ? std::string() : control.Text();
}

// A blank or all-space field gives no criterion. Otherwise the untrimmed text goes to
// Datos_tikrinimas, and its result, not the typed text, fills the parameter.
std::string Criteria::completed(int box, const ui::EditBox& control) const {
    if (all(box) || text::trim(control.Text()).empty()) return {};
    return Datos_tikrinimas(control.Text(), false, true, false);
}

// The ID is written as decimal text because every search parameter is a string.
std::string Criteria::slot(ui::ComboBox& combo) {
    return std::to_string(Pasirinkto_ID(combo));
}

// Example: box 1 unticked with number "12" and box 45 unticked with case "3" gives "12-3". With
// box 1 ticked and box 45 unticked, the result is "-3".
std::string Criteria::number() const {
    std::string n = of(1, w_.controls.t_Iraso_numeris);
    if (!all(45)) n += "-" + w_.controls.b_Bylos_numeris.Text();
    return n;
}

// Gated by box 1, the record-number box, not a box of its own. The prefix is cut only when
// something follows it: a bare "39-" has length 3 and is returned whole.
std::string Criteria::number39() const {
    if (all(1)) return {};
    const std::string n = w_.controls.t_Laisvas_indeksas.Text();
    return text::length(n) > 3 && text::left(n, 3) == "39-" ? text::mid(n, 4) : n;
}

// A true result makes m_Paieska_Click refuse the search before it clears the list. Only the text
// parameters listed here are measured, each against kKriterijaus_ilgis.
bool criterion_too_long(const Registro_paieskos_argumentai& a) {
    for (const std::string* t : {&a.Indeksas_t100,
                                 &a.Antraste_t250,
                                 &a.Priedas_t255,
                                 &a.Rengejas_t255,
                                 &a.Gavejas_t255,
                                 &a.Pastaba_t255,
                                 &a.Bylos_pavadinimas_t200,
                                 &a.Prasymo_data_t12,
                                 &a.Data_nuo2_t12,
                                 &a.Data_iki2_t12,
                                 &a.Kalendorine_trukme_t5,
                                 &a.Darbo_trukme_t5,
                                 &a.Nedarbingumo_numeris_t200,
                                 &a.Laisvas_irasas_t,
                                 &a.Laisvas_irasas2_t,
                                 &a.Sodra_t,
                                 &a.DS_nutraukimo_pagrindas_t,
                                 &a.DS_salygos_t,
                                 &a.DS_isipareigojimai_t,
                                 &a.Pasirasymo_data_d,
                                 &a.Antras_egz_gautas_d})
        if (text::length(*t) > kKriterijaus_ilgis) return true;
    return false;
}

namespace {

// Returns empty when the split yields no words.
std::string first_word(const std::string& caption) {
    const std::vector<std::string> words = text::split(text::trim(caption), " ");
    return words.empty() ? std::string() : words.front();
}

// How a criterion reads its control: its text, its text as a completed date,
// or (a person slot) the chosen item's ID.
enum class Read { Text, Date, Slot };

// One criterion of a kind: the search parameter it fills, the all-values box
// that switches it off, and its control.
struct CriterionCell {
    // Matched against mRegistro_tipas; a row for any other kind is skipped.
    std::int32_t kind;
    // A pointer to the string member of the arguments that this cell writes.
    std::string Registro_paieskos_argumentai::*parameter;
    // Index into v_Viskas. Several cells may share one box, such as kind 4's from and to dates on
    // box 15.
    int box;
    Entry_control control;
    Read read = Read::Text;
};

using A = Registro_paieskos_argumentai;
using E = Entry_control;

// The plain criteria per kind, in the order they are read; what a kind reads
// otherwise is in criteria_beyond_the_table.
constexpr CriterionCell kCriteria[] = {
    {1, &A::Antraste_t250, 3, E::t_Antraste},
    {1, &A::Priedas_t255, 9, E::b_Priedas_1},
    {1, &A::Pastaba_t255, 7, E::b_Pastabos},
    {1, &A::Laisvas_irasas_t, 11, E::b_Darbuotojas_1, Read::Slot},
    {1, &A::Laisvas_irasas2_t, 10, E::b_Darbuotojas_0, Read::Slot},
    {2, &A::Antraste_t250, 3, E::t_Antraste},
    {2, &A::Priedas_t255, 40, E::b_Priedas_2},
    {2, &A::Pastaba_t255, 42, E::b_Projektas_2},
    {2, &A::Laisvas_irasas_t, 7, E::b_Darbuotojas_1, Read::Slot},
    {2, &A::Laisvas_irasas2_t, 41, E::b_Darbuotojas_0, Read::Slot},
    {3, &A::Antraste_t250, 3, E::t_Antraste},
    {3, &A::Priedas_t255, 40, E::b_Priedas_2},
    {3, &A::Laisvas_irasas_t, 7, E::b_Darbuotojas_1, Read::Slot},
    {3, &A::Laisvas_irasas2_t, 41, E::b_Darbuotojas_0, Read::Slot},
    {4, &A::Rengejas_t255, 12, E::b_Atostogu_rusis},
    {4, &A::Prasymo_data_t12, 14, E::t_Data_4, Read::Date},
    {4, &A::Data_nuo2_t12, 15, E::t_Data_nuo_4, Read::Date},
    {4, &A::Data_iki2_t12, 15, E::t_Data_iki_4, Read::Date},
    {4, &A::Kalendorine_trukme_t5, 16, E::t_Trukme_4},
    {4, &A::Darbo_trukme_t5, 16, E::t_Trukme_0},
    {4, &A::Laisvas_irasas2_t, 13, E::b_Darbuotojas_0, Read::Slot},
    {7, &A::Antraste_t250, 3, E::t_Antraste},
    {7, &A::Priedas_t255, 18, E::b_Rezoliucija},
    {7, &A::Rengejas_t255, 17, E::b_Imone_7},
    {7, &A::Prasymo_data_t12, 6, E::t_Data_7},
    {7, &A::Nedarbingumo_numeris_t200, 8, E::t_Numeris_7},
    {7, &A::Laisvas_irasas_t, 43, E::b_Projektas_7},
    {8, &A::Antraste_t250, 3, E::t_Antraste},
    {8, &A::Gavejas_t255, 19, E::b_Imone_8},
    {8, &A::Nedarbingumo_numeris_t200, 21, E::b_Issiuntimo_budas, Read::Slot},
    {8, &A::Laisvas_irasas_t, 44, E::b_Projektas_8},
    {8, &A::Laisvas_irasas2_t, 20, E::b_Darbuotojas_0, Read::Slot},
    {10, &A::Antraste_t250, 3, E::t_Antraste},
    {10, &A::Pastaba_t255, 7, E::b_Pastabos},
    {10, &A::Data_iki2_t12, 23, E::t_Data_iki_10},
    {32, &A::Indeksas_t100, 25, E::t_Numeris_32},
    {32, &A::Antraste_t250, 3, E::t_Antraste},
    {32, &A::Priedas_t255, 24, E::b_Imone_32},
    {32, &A::Pastaba_t255, 7, E::b_Pastabos},
    {32, &A::Nedarbingumo_numeris_t200, 26, E::t_Data_iki_32},
    {38, &A::Antraste_t250, 3, E::t_Antraste},
    {38, &A::Priedas_t255, 27, E::b_Priedas_38},
    {38, &A::Pastaba_t255, 7, E::b_Pastabos},
    {39, &A::Antraste_t250, 28, E::b_Marke},
    {39, &A::Rengejas_t255, 38, E::b_Pagaminta},
    {39, &A::Prasymo_data_t12, 32, E::t_Data_nuo_39},
    {39, &A::Nedarbingumo_numeris_t200, 29, E::t_Registracijos_numeris},
    {39, &A::Laisvas_irasas_t, 31, E::t_Savininkas},
    {40, &A::Antraste_t250, 33, E::b_Darbuotojas_0},
    {40, &A::Priedas_t255, 34, E::b_Darbuotojas_1},
    {40, &A::Pastaba_t255, 7, E::b_Pastabos},
    {40, &A::Data_nuo2_t12, 36, E::t_Data_nuo_40, Read::Date},
    {40, &A::Data_iki2_t12, 36, E::t_Data_iki_40, Read::Date},
    {40, &A::Nedarbingumo_numeris_t200, 35, E::t_Numeris_40},
    {44, &A::Antraste_t250, 3, E::t_Antraste},
    {44, &A::Priedas_t255, 40, E::b_Priedas_2},
    {44, &A::Pastaba_t255, 7, E::b_Pastabos},
    {44, &A::Laisvas_irasas2_t, 41, E::b_Darbuotojas_0, Read::Slot},
    // Every box offered for the kind is read: the employee by name, the
    // contract's dates and texts in the parameters that carry them.
    {60, &A::Antraste_t250, 53, E::t_Antraste},
    {60, &A::Pastaba_t255, 7, E::b_Pastabos},
    {60, &A::Laisvas_irasas2_t, 8, E::b_Darbuotojas_2},
    {60, &A::Laisvas_irasas_t, 46, E::t_AK_GD},
    {60, &A::Prasymo_data_t12, 47, E::t_Data_60},
    {60, &A::Sodra_t, 48, E::t_Sodra},
    {60, &A::Data_iki2_t12, 49, E::t_Data_iki_60},
    {60, &A::DS_nutraukimo_pagrindas_t, 50, E::b_Pagrindas},
    {60, &A::Antras_egz_gautas_d, 51, E::t_Data_nuo_60},
    {60, &A::Data_nuo2_t12, 52, E::t_Data_1},
};

// The reference dynamic_cast throws std::bad_cast unless the control is an EditBox. A Slot cell's
// control must be a ComboBox as well.
void read_criterion(const Search_criteria_view& w, const Criteria& c, const CriterionCell& cell,
                    Registro_paieskos_argumentai& a) {
    auto& control = dynamic_cast<ui::EditBox&>(control_of(w.controls, cell.control));
    switch (cell.read) {
        // A ticked box writes an empty string, so a Text or Date cell clears any value an earlier
        // step put in its parameter.
        case Read::Text:
            a.*cell.parameter = c.of(cell.box, control);
            break;
        case Read::Date:
            a.*cell.parameter = c.completed(cell.box, control);
            break;
        case Read::Slot:
            // A ticked box leaves the parameter untouched, so a value an earlier step wrote
            // survives.
            if (!c.all(cell.box)) a.*cell.parameter = Criteria::slot(dynamic_cast<ui::ComboBox&>(control));
            break;
    }
}

// Kind 39's number and owner, before its criteria are read: the user's name
// shows as the owner unless an owner is a criterion of its own (a typed owner
// is never overwritten).
void number_and_owner_of_kind_39(const Search_criteria_view& w, const Criteria& c,
                                 Registro_paieskos_argumentai& a) {
    // This overwrites the case-index number that fill_criteria may have set just before.
    a.Indeksas_t100 = c.number39();
    // Box 30 gates the owner slot; while it is ticked, neither the slot nor the owner text is
    // touched.
    if (c.all(30)) return;
    a.Laisvas_irasas2_t = Criteria::slot(w.controls.b_Darbuotojas(0));
    // Example: box 31 unticked with t_Savininkas empty. The chosen employee's name is written into
    // t_Savininkas, and the table row for box 31 then reads that name as the owner criterion.
    if (c.all(31) || w.controls.t_Savininkas.Text().empty())
        run_step("m_Paieska_Click: owner",
                 [&] { w.controls.t_Savininkas.Text(w.controls.b_Darbuotojas(0).Text()); });
}

// What a kind reads beyond its plain criteria, after them.
using Beyond = void (*)(const Search_criteria_view&, const Criteria&, Registro_paieskos_argumentai&);

// For kind 7, box 7 gates the people criterion. With "Tik vardai" ticked the typed names go in
// Pastaba_t255; otherwise the second employee combo's ID goes in Laisvas_irasas2_t. Kind 7's table
// rows use neither parameter.
void received_beyond(const Search_criteria_view& w, const Criteria& c, Registro_paieskos_argumentai& a) {
    if (c.all(7)) return;
    if (w.controls.v_Tik_vardai.Value() == ui::vbChecked)
        a.Pastaba_t255 = w.controls.t_Supazindinti.Text();
    else
        a.Laisvas_irasas2_t = Criteria::slot(w.controls.b_Darbuotojas(1));
}

void sent_beyond(const Search_criteria_view& w, const Criteria& c, Registro_paieskos_argumentai& a) {
    // True only when the recipient box 19 is unticked and v_Darbuotojas is checked.
    a.Gavejas_darbuotojas_tf = !c.all(19) && w.controls.v_Darbuotojas.Value() == ui::vbChecked;
    // A negative company: the recipient is not a criterion.
    if (c.all(19)) a.Imones_ID_l = -module_values().mImones_ID;
}

// For kind 10, box 22 gates both extra criteria. Each extra criterion is set only when its source
// text is non-empty.
void authorisation_beyond(const Search_criteria_view& w, const Criteria& c, Registro_paieskos_argumentai& a) {
    if (c.all(22)) return;
    if (!w.controls.m_Igaliotas.Caption().empty()) {
        a.Nedarbingumo_numeris_t200 = Criteria::slot(w.controls.b_Darbuotojas(0));
        // Example: the caption "Jonas Petraitis" gives "%Jonas%".
        a.Laisvas_irasas2_t = "%" + first_word(w.controls.m_Igaliotas.Caption()) + "%";
    }
    // The free recipient is lowercased before the wildcards are added.
    if (!w.controls.t_Gavejas_laisvai.Text().empty())
        a.Laisvas_irasas_t = "%" + text::lower(w.controls.t_Gavejas_laisvai.Text()) + "%";
}

// Copies the b_Pagaminta criterion, or the empty string when box 38 is ticked, into Gavejas_t255,
// so both parameters carry the same value.
void car_beyond(const Search_criteria_view&, const Criteria&, Registro_paieskos_argumentai& a) {
    a.Gavejas_t255 = a.Rengejas_t255;
}

struct KindBeyond {
    std::int32_t kind;
    Beyond read;
};
// Each kind here has at most one entry; a kind not listed reads nothing beyond its table rows.
constexpr KindBeyond kBeyond[] = {
    {7, received_beyond},
    {8, sent_beyond},
    {10, authorisation_beyond},
    {39, car_beyond},
};

void criteria_beyond_the_table(const Search_criteria_view& w, const Criteria& c,
                               Registro_paieskos_argumentai& a, std::int32_t kind) {
    for (const KindBeyond& b : kBeyond)
        if (b.kind == kind) b.read(w, c, a);
}

// Steps 4 and 5: the person slots and the criteria of the kind.
}  // namespace

// The order matters because later steps overwrite earlier ones. First the company ID, then the
// case-index number, then kind 39's number and owner, then the table rows, then the kind's extra
// step, which for kind 8 can replace the company ID. Parameters that none of these touch keep what
// the caller set.
void fill_criteria(const Criteria& c, Registro_paieskos_argumentai& a) {
    const Search_criteria_view& w = c.view();
    const auto& m = module_values();
    const std::int32_t k = m.mRegistro_tipas;
    a.Imones_ID_l = m.mImones_ID;
    // Kinds whose row sets no_case_index get no number criterion here.
    if (!registration::kind_row(k).no_case_index) a.Indeksas_t100 = c.number();
    if (k == registration::kAutomobiliu_naudojimas) number_and_owner_of_kind_39(w, c, a);
    for (const CriterionCell& cell : kCriteria)
        if (cell.kind == k) read_criterion(w, c, cell, a);
    criteria_beyond_the_table(w, c, a, k);
}

}  // namespace velmora::registration
