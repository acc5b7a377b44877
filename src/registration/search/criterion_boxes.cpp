// The all-values boxes of filter mode: a ticked box means no criterion on its
// field and hides the field's input; an unticked one shows it, and a box of a
// person field starts that field's picker.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/log/log.h"
#include "platform/settings/clock.h"
#include "registration/register_kinds.h"
#include "registration/search/criterion_box_view.h"
#include "registration/search/filter_boxes.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace filter {

namespace {

constexpr ui::Color kBalta = 0xFFFFFF;

enum class Shown { Kinds, All, AllButRunningNumber, CaseIndex };

struct BoxKinds {
    int index;
    Shown shown;
    std::array<std::int32_t, 10> kinds;  // for Shown::Kinds; 0 ends the list
};

// Boxes not listed (2, 4, 5, 37, 39) are never offered.
constexpr BoxKinds kBox_kinds[] = {
    {0, Shown::All, {}},
    {1, Shown::AllButRunningNumber, {}},
    {3, Shown::Kinds, {1, 2, 3, 7, 8, 10, 32, 38, 44}},
    {6, Shown::Kinds, {7}},
    {7, Shown::Kinds, {1, 2, 3, 7, 10, 32, 38, 40, 44, 60}},
    {8, Shown::Kinds, {7, 60}},
    {9, Shown::Kinds, {1}},
    {10, Shown::Kinds, {1}},
    {11, Shown::Kinds, {1}},
    {12, Shown::Kinds, {4}},
    {13, Shown::Kinds, {4}},
    {14, Shown::Kinds, {4}},
    {15, Shown::Kinds, {4}},
    {16, Shown::Kinds, {4}},
    {17, Shown::Kinds, {7}},
    {18, Shown::Kinds, {7}},
    {19, Shown::Kinds, {8}},
    {20, Shown::Kinds, {8}},
    {21, Shown::Kinds, {8}},
    {22, Shown::Kinds, {10}},
    {23, Shown::Kinds, {10}},
    {24, Shown::Kinds, {32}},
    {25, Shown::Kinds, {32}},
    {26, Shown::Kinds, {32}},
    {27, Shown::Kinds, {38}},
    {28, Shown::Kinds, {39}},
    {29, Shown::Kinds, {39}},
    {30, Shown::Kinds, {39}},
    {31, Shown::Kinds, {39}},
    {32, Shown::Kinds, {39}},
    {33, Shown::Kinds, {40}},
    {34, Shown::Kinds, {40}},
    {35, Shown::Kinds, {40}},
    {36, Shown::Kinds, {40}},
    {38, Shown::Kinds, {39}},
    {40, Shown::Kinds, {2, 3, 44}},
    {41, Shown::Kinds, {2, 3, 44}},
    {42, Shown::Kinds, {2}},
    {43, Shown::Kinds, {7}},
    {44, Shown::Kinds, {8}},
    {45, Shown::CaseIndex, {}},
    {46, Shown::Kinds, {60}},
    {47, Shown::Kinds, {60}},
    {48, Shown::Kinds, {60}},
    {49, Shown::Kinds, {60}},
    {50, Shown::Kinds, {60}},
    {51, Shown::Kinds, {60}},
    {52, Shown::Kinds, {60}},
    {53, Shown::Kinds, {60}},
};

// The inputs a box governs: visible exactly while it is unticked.
struct Governed {
    int index;
    std::array<std::optional<registration::Entry_control>, 2> controls;
};

using E = registration::Entry_control;

constexpr Governed kGoverned[] = {
    {0, {E::f_Data_nuo_0}},
    {6, {E::t_Data_7}},
    {9, {E::b_Priedas_1}},
    {12, {E::b_Atostogu_rusis}},
    {14, {E::t_Data_4}},
    {15, {E::t_Data_nuo_4, E::t_Data_iki_4}},
    {16, {E::t_Trukme_4, E::t_Trukme_0}},
    {17, {E::b_Imone_7}},
    {18, {E::b_Rezoliucija}},
    {19, {E::b_Imone_8, E::v_Darbuotojas}},
    {21, {E::m_Issiuntimo_budas}},
    {22, {E::b_Darbuotojas_0, E::t_Gavejas_laisvai}},
    {23, {E::t_Data_iki_10}},
    {24, {E::b_Imone_32}},
    {25, {E::t_Numeris_32}},
    {26, {E::t_Data_iki_32, E::v_Data}},
    {27, {E::b_Priedas_38}},
    {28, {E::b_Marke}},
    {29, {E::t_Registracijos_numeris}},
    {30, {E::m_Darbuotojas_39}},
    {31, {E::t_Savininkas}},
    {32, {E::t_Data_nuo_39}},
    {33, {E::b_Darbuotojas_0}},
    {34, {E::b_Darbuotojas_1}},
    {35, {E::t_Numeris_40}},
    {36, {E::f_Data_nuo_40, E::f_Data_iki_40}},
    {37, {E::f_Trukme_40}},
    {38, {E::b_Pagaminta}},
    {40, {E::b_Priedas_2}},
    {42, {E::b_Projektas_2}},
    {43, {E::b_Projektas_7}},
    {44, {E::b_Projektas_8}},
    {45, {E::b_Bylos_numeris}},
    {46, {E::t_AK_GD}},
    {47, {E::t_Data_60}},
    {48, {E::t_Sodra}},
    {49, {E::t_Data_iki_60}},
    {50, {E::b_Pagrindas}},
    {51, {E::t_Data_nuo_60}},
    {52, {E::t_Data_1}},
    {53, {E::t_Antraste}},
};

}  // namespace

bool box_shown(int index, std::int32_t kind, bool Be_bylos_tf) {
    const auto* b = std::find_if(std::begin(kBox_kinds), std::end(kBox_kinds),
                                 [&](const BoxKinds& k) { return k.index == index; });
    if (b == std::end(kBox_kinds)) return false;
    switch (b->shown) {
        case Shown::All:
            return true;
        case Shown::AllButRunningNumber:
            return kind != registration::kTiekimo_sutartys;
        case Shown::CaseIndex:
            return Be_bylos_tf && !registration::kind_row(kind).no_case_index;
        case Shown::Kinds:
            break;
    }
    return kind != registration::kNeparinktas &&
           std::find(b->kinds.begin(), b->kinds.end(), kind) != b->kinds.end();
}

void paint_active_white() {
    run_step("active field", [] {
        if (ui::ComboBox* active = combo_of(registration_values().mAktyvus_laukas)) active->BackColor(kBalta);
    });
}

bool import_shown(bool Paieskos_rezultatas_tf) {
    return !registration_values().mFiltras && (!Paieskos_rezultatas_tf || module_values().mDerinimas >= 1);
}

}  // namespace filter

namespace {

// One click of box `index`, as its steps see it.
struct BoxClick {
    registration::Criterion_box_view& w;
    std::int32_t kind;
    bool filter;  // filter mode
    bool on;      // ticked: no criterion
    std::string step;
};

// A person or company box unticked in filter mode starts with nobody picked:
// neither the choice a shown record left in the combo nor one the picker's
// start made (a refill, the side list's first item) is a criterion (a person
// slot sends "0").
void nobody_picked(const BoxClick& c, ui::ComboBox& combo) {
    if (c.on || !c.filter) return;
    auto& guard = module_values().mBlokuoti_ivykius;
    const bool was = guard;
    guard = true;
    run_step(c.step + ": nobody picked", [&] {
        combo.ListIndex(-1);
        if (!combo.Text().empty()) combo.Text("");
    });
    guard = was;
}

// Ticked, a person box's button goes with the chosen people.
void drop_people(const BoxClick& c, ui::CommandButton& button) {
    run_step(c.step + ": picker", [&] {
        button.Visible(false);
        c.w.Filtro_asmenys.assign(1, Asmuo{});
        button.Caption("");
    });
}

// A person box: unticked, its picker starts as if the button were pressed,
// with nobody shown as the criterion until a person is picked.
template <typename Start>
void picker(const BoxClick& c, ui::CommandButton& button, ui::ComboBox& combo, Start start) {
    run_step(c.step + ": picker", [&] { button.Visible(!c.on); });
    if (c.on) return drop_people(c, button);
    start();
    nobody_picked(c, combo);
    if (!c.filter) return;
    run_step(c.step + ": nobody shown", [&] {
        button.Caption("");
        c.w.controls.lv_Isklotine.SelectedItem(nullptr);
    });
}

void date_box(const BoxClick& c) {
    run_step(c.step, [&] {
        c.w.controls.v_Iki.Value(ui::vbChecked);
        c.w.controls.v_Iki.Value(ui::vbUnchecked);
        c.w.controls.v_Iki.Visible(!c.on && c.filter);
    });
}

void number_box(const BoxClick& c) {
    registration::Criterion_box_view& w = c.w;
    run_step(c.step, [&] {
        w.controls.t_Iraso_numeris.Enabled(true);
        w.controls.t_Iraso_numeris.Visible(!c.on);
        w.controls.t_Indeksiukas.Visible(!c.on && w.controls.v_Indeksiukas.Value() == ui::vbChecked);
        w.controls.v_Indeksiukas.Visible(!c.on);
        w.controls.v_Laisva_forma.Visible(!c.on && !registration::kind_row(c.kind).search_hides_free_form);
    });
}

// Kinds numbered by a free index.
void free_index_box(const BoxClick& c) {
    registration::Criterion_box_view& w = c.w;
    run_step(c.step, [&] {
        w.controls.t_Laisvas_indeksas.Visible(!c.on);
        w.controls.v_Indeksiukas.Visible(false);
        // Not read by these kinds' search: no box for it.
        if (c.filter) w.controls.t_Iraso_numeris.Visible(false);
        w.controls.v_Laisva_forma.Visible(!c.on);
    });
}

// The search reads the typed title in every kind: in filter mode its box is
// the one shown, never the list that would lie over it.
void title_box(const BoxClick& c) {
    run_step(c.step, [&] {
        c.w.controls.b_Antraste.Visible(!c.on && !c.filter);
        c.w.controls.t_Antraste.Visible(!c.on && c.filter);
    });
}

void acquainted_hidden(const BoxClick& c) {
    run_step(c.step, [&] { c.w.controls.t_Supazindinti.Visible(false); });
}

// Kinds whose notes are people, picked.
void people_notes_box(const BoxClick& c) {
    registration::Criterion_box_view& w = c.w;
    run_step(c.step + ": picker", [&] { w.controls.m_Pastabos.Visible(!c.on); });
    if (!c.on && w.controls.m_Pastabos.Visible()) {
        w.m_Pastabos_Click();
        nobody_picked(c, w.controls.b_Darbuotojas(1));
    } else if (c.on) {
        drop_people(c, w.controls.m_Pastabos);
    }
    // Only the search of incoming documents reads free names.
    run_step(c.step + ": Tik vardai", [&] {
        w.controls.v_Tik_vardai.Visible(w.controls.m_Pastabos.Visible() && c.filter &&
                                        c.kind == registration::kGaunami_dokumentai);
        w.controls.v_Tik_vardai.Value(ui::vbUnchecked);
    });
    acquainted_hidden(c);
}

// The employment contracts' notes: their list only.
void contract_notes_box(const BoxClick& c) {
    run_step(c.step, [&] { c.w.controls.b_Pastabos.Visible(!c.on); });
    acquainted_hidden(c);
}

// Notes from the notes list.
void notes_box(const BoxClick& c) {
    registration::Criterion_box_view& w = c.w;
    run_step(c.step, [&] {
        w.controls.m_Pastabos.Visible(false);
        w.controls.b_Pastabos.Visible(!c.on);
        if (!c.on) {
            w.Filtro_asmenys.assign(1, Asmuo{});
            w.controls.m_Pastabos.Caption("");
        }
    });
    acquainted_hidden(c);
}

void incoming_number_box(const BoxClick& c) {
    run_step(c.step, [&] { c.w.controls.t_Numeris(7).Visible(!c.on); });
}

void contract_employee_box(const BoxClick& c) {
    run_step(c.step, [&] { c.w.controls.b_Darbuotojas(2).Visible(!c.on); });
}

void preparer_box(const BoxClick& c) {
    picker(c, c.w.controls.m_Rengejas(1), c.w.controls.b_Darbuotojas(0), [&] { c.w.m_Rengejas_Click(1); });
}

void second_preparer_box(const BoxClick& c) {
    picker(c, c.w.controls.m_Rengejas(2), c.w.controls.b_Darbuotojas(0), [&] { c.w.m_Rengejas_Click(2); });
}

void recipient_box(const BoxClick& c) {
    picker(c, c.w.controls.m_Gavejas, c.w.controls.b_Darbuotojas(1), [&] { c.w.m_Gavejas_Click(); });
}

void vacationer_box(const BoxClick& c) {
    registration::Criterion_box_view& w = c.w;
    run_step(c.step, [&] {
        w.Filtro_asmenys.assign(1, Asmuo{});
        w.controls.m_Atostogaujantis.Caption("");
        w.controls.v_Atostogaujantis.Visible(!c.filter);
    });
    picker(c, w.controls.m_Atostogaujantis, w.controls.b_Darbuotojas(0),
           [&] { w.m_Atostogaujantis_Click(); });
    run_step(c.step, [&] { w.controls.m_Atostogaujantis.Visible(!c.on && c.filter); });
}

void incoming_employee_box(const BoxClick& c) {
    run_step(c.step, [&] { c.w.controls.f_Darbuotojas(7).Visible(!c.filter); });
}

// Only while searching: leaving filter mode unticks it too.
void outgoing_company_box(const BoxClick& c) {
    if (c.on || !c.filter) return;
    c.w.Pagalbinio_lauko_Click(c.w.controls.b_Imone(registration::kSiunciami_dokumentai));
    nobody_picked(
        c, c.w.controls.b_Imone(registration::kSiunciami_dokumentai));  // the companies offered, none chosen
}

void outgoing_employee_box(const BoxClick& c) {
    picker(c, c.w.controls.m_Darbuotojas(registration::kSiunciami_dokumentai), c.w.controls.b_Darbuotojas(0),
           [&] { c.w.m_Darbuotojas_Click(registration::kSiunciami_dokumentai); });
}

// The holders' picker works on this year's employees only.
void holders_box(const BoxClick& c) {
    registration::Criterion_box_view& w = c.w;
    const bool this_year = w.controls.b_Metai.Text() == std::to_string(settings::today().year);
    run_step(c.step, [&] {
        w.controls.m_Igaliotas.Visible(this_year && !c.on);
        w.controls.v_Laisvas_irasas.Visible(!c.filter);
        w.controls.t_Gavejas_laisvai.Text("");
    });
    if (this_year && !c.on && c.filter) return w.m_Igaliotas_Click();
    run_step(c.step, [&] {
        w.Filtro_asmenys.assign(1, Asmuo{});
        w.controls.m_Igaliotas.Caption("");
    });
}

void case_index_box(const BoxClick& c) {
    run_step(c.step, [&] { c.w.controls.v_Bylos_numeris.Enabled(!c.filter); });
}

// What a box does beyond showing its inputs. A box's row of the kind shown,
// else its row of kind 0 (any other kind); boxes not listed do no more.
struct BoxStep {
    int index;
    std::int32_t kind;
    void (*run)(const BoxClick&);
};

constexpr BoxStep kBox_steps[] = {
    {0, 0, date_box},
    {1, registration::kTiekimo_sutartys, free_index_box},
    {1, registration::kAutomobiliu_naudojimas, free_index_box},
    {1, 0, number_box},
    {3, 0, title_box},
    {7, 2, people_notes_box},
    {7, 3, people_notes_box},
    {7, registration::kGaunami_dokumentai, people_notes_box},
    {7, registration::kDarbo_sutartys, contract_notes_box},
    {7, 0, notes_box},
    {8, registration::kDarbo_sutartys, contract_employee_box},
    {8, 0, incoming_number_box},
    {10, 0, preparer_box},
    {11, 0, recipient_box},
    {13, 0, vacationer_box},
    {17, 0, incoming_employee_box},
    {19, 0, outgoing_company_box},
    {20, 0, outgoing_employee_box},
    {22, 0, holders_box},
    {41, 0, second_preparer_box},
    {45, 0, case_index_box},
};

const BoxStep* box_step(int index, std::int32_t kind) {
    const BoxStep* any = nullptr;
    for (const BoxStep& s : kBox_steps) {
        if (s.index != index) continue;
        if (s.kind == kind && kind != registration::kNeparinktas) return &s;
        if (s.kind == 0) any = &s;
    }
    return any;
}

}  // namespace

void registration::Visu_reiksmiu_langelis(registration::Criterion_box_view& w, int Index) {
    auto& r = registration_values();
    if (!w.controls.v_Viskas.exists(Index)) return;
    const BoxClick click{w, module_values().mRegistro_tipas, r.mFiltras,
                         w.controls.v_Viskas(Index).Value() > 0,
                         "v_Viskas_Click(" + std::to_string(Index) + ")"};

    if (click.on) {
        if (click.filter)
            run_step(click.step + ": side list", [&] { w.controls.lv_Isklotine.ListItems().Clear(); });
        r.mAktyvus_laukas = combo_ref(w.controls.b_Ini);
    }
    for (const filter::Governed& g : filter::kGoverned) {
        if (g.index != Index) continue;
        for (const auto& which : g.controls) {
            if (!which) continue;
            ui::Control& c = registration::control_of(w.controls, *which);
            run_step(click.step, [&] { c.Visible(!click.on); });
        }
    }
    if (const BoxStep* s = box_step(Index, click.kind)) s->run(click);
}

}  // namespace velmora
