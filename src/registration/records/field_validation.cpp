// The field check before a save: per register kind a table of steps, each
// checking an entry control and copying its value into the working row of the
// listing buffer (what the listing shows) and into Irasomos_reiksmes (what the
// write sends). The first failed check shows its error box and ends the check.

#include <span>
#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "common/error_box.h"
#include "common/module_values.h"
#include "common/text_helpers.h"
#include "data/auxiliary_lists.h"
#include "data/registration_values.h"
#include "data/start_up.h"
#include "platform/log/not_built_yet.h"
#include "platform/text/text.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr int kTuscia_data = 10, kKiti_metai = 134, kTuscias_numeris = 11, kTuscia_antraste = 0;
constexpr std::int32_t kProjektu_sarasas = 24;       // projects: an import list, never typed into
constexpr std::int32_t kProjektu_populiarumas = 22;  // the import list that counts their use

enum class Step {
    Date,          // the registration date (10, 134)
    DateAnyYear,   // the same, the year tested only when b_Metai has text
    Number,        // the record number (11)
    Title,         // t_Antraste (0)
    List,          // a combo on auxiliary list `list`
    Project,       // b_Projektas: a list, whose use is counted
    Persons,       // a person table with the group mark of group slot `group`
    Literal,       // slot only: the text "$$"
    NotesPersons,  // kinds 2 and 3: the notes persons, governed by "Nėra"
    Attachments,   // the attachment table: paths into `column`, file IDs into `column2`
};

struct CheckStep {
    Step step;
    int column = 0;
    const char* control = nullptr;  // List, Project: the combo's control key
    std::int32_t list = 0;          // List, Project: its auxiliary list
    int table = 0;                  // Persons: 1 Asmenys_1, 2 Asmenys_2
    int group = 0;                  // Persons: the group slot of Grupiu_atmintis
    int column2 = 0;                // Attachments: the file-ID column
};

constexpr CheckStep date() {
    return {Step::Date};
}
constexpr CheckStep number() {
    return {Step::Number, 3};
}
constexpr CheckStep title() {
    return {Step::Title, 4};
}
constexpr CheckStep list(const char* combo, std::int32_t list_no, int column) {
    return {Step::List, column, combo, list_no};
}
constexpr CheckStep persons(int table, int group, int column) {
    return {Step::Persons, column, nullptr, 0, table, group};
}
constexpr CheckStep attachments(int paths, int ids) {
    return {Step::Attachments, paths, nullptr, 0, 0, 0, ids};
}
constexpr CheckStep kNames_as_text{Step::Literal, 15};
constexpr CheckStep kNotes_persons{Step::NotesPersons, 13};

constexpr CheckStep kKind1[] = {date(),
                                number(),
                                title(),
                                list("b_Priedas(1)", 2, 5),
                                persons(2, 1, 13),
                                kNames_as_text,
                                persons(1, 0, 14),
                                list("b_Pastabos", 5, 10),
                                attachments(7, 11)};
constexpr CheckStep kKind2[] = {date(),
                                number(),
                                title(),
                                list("b_Priedas(2)", 2, 5),
                                persons(1, 1, 14),
                                kNames_as_text,
                                kNotes_persons,
                                attachments(7, 11),
                                {Step::Project, 10, "b_Projektas(2)", kProjektu_sarasas}};
constexpr CheckStep kKind3[] = {
    date(),         number(),       title(),           list("b_Priedas(2)", 2, 5), persons(1, 1, 14),
    kNames_as_text, kNotes_persons, attachments(7, 11)};
constexpr CheckStep kKind44[] = {date(),
                                 number(),
                                 title(),
                                 list("b_Priedas(2)", 2, 5),
                                 persons(1, 1, 14),
                                 kNames_as_text,
                                 list("b_Pastabos", 5, 10),
                                 attachments(7, 11)};
constexpr CheckStep kKind38[] = {
    {Step::DateAnyYear},       number(),          title(), list("b_Priedas(38)", 2, 5),
    list("b_Pastabos", 5, 10), attachments(7, 11)};

struct KindChecks {
    std::int32_t kind;
    std::span<const CheckStep> steps;
};
constexpr KindChecks kChecks[] = {{1, kKind1}, {2, kKind2}, {3, kKind3}, {44, kKind44}, {38, kKind38}};

// Kinds whose checks are built elsewhere (vacation orders, correspondence,
// attorney, supply, loan and incapacity records).
constexpr std::int32_t kOther_kinds[] = {4, 7, 8, 10, 32, 39, 40};

bool Klaida(int Pranesimo_nr_l) {
    Klaidos_pranesimas(Pranesimo_nr_l);
    return false;
}

// Column and slot `c` := the text.
void Laukelio_kopija(frm_reg_Registras& w, int Stulpelis_l, const std::string& Tekstas_t) {
    w.Darbines_eilutes_langelis(Stulpelis_l) = Tekstas_t;
    w.Irasomos_reiksmes[static_cast<std::size_t>(Stulpelis_l)] = Tekstas_t;
}

// The ID list of a person table, as the working selection makes it.
std::string Asmenu_ID_sarasas(frm_reg_Registras& w, const Asmenu_lentele& Lentele) {
    w.Pasirinkimas = Lentele;
    if (w.Pasirinkimas.empty()) w.Pasirinkimas.assign(1, Asmuo{});
    w.Pasirinktu_virsus_l = static_cast<std::int32_t>(w.Pasirinkimas.size()) - 1;
    return w.ID_saraso_formavimas();
}

// A combo on an auxiliary list into its column and slot. A typed text that is
// no item of the list is registered in it, as leaving the combo does, rather
// than stored as the list's first item while the listing shows the typed
// text; projects cannot be typed, and an unknown one is stored as none.
void Saraso_pasirinkimo_kopija(frm_reg_Registras& w, ui::ComboBox& Laukelis_ob, std::int32_t Sarasas_l,
                               int Stulpelis_l) {
    auto& m = module_values();
    auto& r = registration_values();
    const auto slot = static_cast<std::size_t>(Stulpelis_l);
    w.Saraso_lauko_irasymas(Laukelis_ob, Stulpelis_l, w.Darbine_eilute_l, false, true);
    if (Laukelis_ob.ListIndex() >= 0 || text::trim(Laukelis_ob.Text()).empty()) return;
    std::int32_t id = 0;
    if (Sarasas_l != kProjektu_sarasas) {
        Laukelio_pirma_didzioji(Laukelis_ob);
        id = Pagalbines_registracija_VB(Laukelis_ob.Text(), r.mSaraso_ID, Sarasas_l, m.mImones_ID, 0, false);
    }
    w.Irasomos_reiksmes[slot] = id;
    w.Darbines_eilutes_langelis(Stulpelis_l) = id > 0 ? Laukelis_ob.Text() : std::string();
    if (id > 0) r.mPagalbines_ID[static_cast<std::size_t>(Sarasas_l)] = id;
}

bool Lauko_patikra(frm_reg_Registras& w, const CheckStep& s) {
    auto& m = module_values();
    const std::int32_t kind = m.mRegistro_tipas;
    switch (s.step) {
        case Step::Date:
        case Step::DateAnyYear: {
            ui::TextBox& box = w.t_Data_nuo(0);
            const std::string data = Datos_tikrinimas(box.Text(), true, false, true);
            box.Text(data);
            if (m.mDatos_klaida) return false;  // its own box has been shown
            if (data.empty()) return Klaida(kTuscia_data);
            const std::string metai = text::trim(w.b_Metai.Text());
            if (!(s.step == Step::DateAnyYear && metai.empty())) {
                double year = 0;
                if (!parse_number(metai, year) || leading_number(text::left(data, 4)) != year)
                    return Klaida(kKiti_metai);
            }
            Laukelio_kopija(w, 2, data);
            return true;
        }
        case Step::Number: {
            if (!w.Laisvas_numeris_tf && leading_number(text::trim(w.t_Iraso_numeris.Text())) == 0)
                return Klaida(kTuscias_numeris);
            const std::string numeris = w.Numerio_formavimas(true);
            w.Darbines_eilutes_langelis(3) = numeris;
            w.Irasomos_reiksmes[3] = w.Tekstas_po_bruksnelio(numeris);
            return true;
        }
        case Step::Title:
            if (w.t_Antraste.Text().empty()) return Klaida(kTuscia_antraste);
            Laukelio_kopija(w, s.column, w.t_Antraste.Text());
            return true;
        case Step::List:
        case Step::Project: {
            auto* combo = dynamic_cast<ui::ComboBox*>(w.control_by_key(s.control));
            if (!combo) return true;
            Saraso_pasirinkimo_kopija(w, *combo, s.list, s.column);
            if (s.step == Step::Project) {
                const std::int32_t id =
                    leading_number(w.Irasomos_reiksmes[static_cast<std::size_t>(s.column)].to_string());
                if (id > 0)
                    run_step("Project popularity",
                             [&] { Importo_populiarinimas(kProjektu_populiarumas, id); });
            }
            return true;
        }
        case Step::Persons: {
            std::string ids = Asmenu_ID_sarasas(w, s.table == 1 ? w.Asmenys_1 : w.Asmenys_2);
            if (w.Grupiu_atmintis[static_cast<std::size_t>(s.group)][static_cast<std::size_t>(kind)] == 1)
                ids = "-" + ids;
            Laukelio_kopija(w, s.column, ids);
            return true;
        }
        case Step::Literal:
            w.Irasomos_reiksmes[static_cast<std::size_t>(s.column)] = std::string("$$");
            return true;
        case Step::NotesPersons: {
            std::string ids;
            if (w.v_Nera(0).Enabled() && w.v_Nera(0).Value() != ui::vbChecked)
                ids = Asmenu_ID_sarasas(w, w.Asmenys_2);
            if (w.Grupiu_atmintis[0][static_cast<std::size_t>(kind)] == 1) ids = "-" + ids;
            Laukelio_kopija(w, s.column, ids);
            return true;
        }
        case Step::Attachments:
            w.Priedu_irasymas_i_sarasa(s.column - 1, s.column2, -1);
            return true;
    }
    return true;
}

}  // namespace

bool frm_reg_Registras::Laukeliu_patikra() {
    auto& m = module_values();
    for (auto& slot : Irasomos_reiksmes) slot = Variant();
    const std::int32_t kind = m.mRegistro_tipas;
    if (kind == 60) return Laukeliu_patikra60(Darbine_eilute_l, false);
    for (const std::int32_t other : kOther_kinds)
        if (kind == other) return not_built_yet<bool>("Laukeliu_patikra " + std::to_string(kind));

    for (const KindChecks& checks : kChecks) {
        if (checks.kind != kind) continue;
        for (const CheckStep& step : checks.steps)
            if (!Lauko_patikra(*this, step)) return false;
    }
    return true;
}

Variant& frm_reg_Registras::Darbines_eilutes_langelis(int Stulpelis_l) {
    const auto row = static_cast<std::size_t>(std::max(Darbine_eilute_l, 0));
    if (Saraso_eilutes.size() <= row) Saraso_eilutes.resize(row + 1);
    return Saraso_eilutes[row][static_cast<std::size_t>(Stulpelis_l)];
}

}  // namespace velmora
