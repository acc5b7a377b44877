// The all-values boxes of filter mode: a ticked box means no criterion on its
// field and hides the field's input; an unticked one shows it, and a box of a
// person field starts that field's picker.

#include <algorithm>
#include <array>
#include <string>

#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/log/log.h"
#include "platform/settings/clock.h"
#include "registration/registration_window.h"
#include "registration/search/filter_boxes.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace filter {

namespace {

constexpr ui::Color kBalta = 0xFFFFFF;

enum class Shown { Kinds, All, AllBut32, CaseIndex };

struct BoxKinds {
    int index;
    Shown shown;
    std::array<std::int32_t, 10> kinds;  // for Shown::Kinds; 0 ends the list
};

// Boxes not listed (2, 4, 5, 37, 39) are never offered.
constexpr BoxKinds kBox_kinds[] = {
    {0, Shown::All, {}},
    {1, Shown::AllBut32, {}},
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
    std::array<const char*, 2> keys;
};

constexpr Governed kGoverned[] = {
    {0, {"f_Data_nuo(0)"}},
    {3, {"b_Antraste"}},
    {6, {"t_Data(7)"}},
    {9, {"b_Priedas(1)"}},
    {12, {"b_Atostogu_rusis"}},
    {14, {"t_Data(4)"}},
    {15, {"t_Data_nuo(4)", "t_Data_iki(4)"}},
    {16, {"t_Trukme(4)", "t_Trukme(0)"}},
    {17, {"b_Imone(7)"}},
    {18, {"b_Rezoliucija"}},
    {19, {"b_Imone(8)", "v_Darbuotojas"}},
    {21, {"m_Issiuntimo_budas"}},
    {22, {"b_Darbuotojas(0)", "t_Gavejas_laisvai"}},
    {23, {"t_Data_iki(10)"}},
    {24, {"b_Imone(32)"}},
    {25, {"t_Numeris(32)"}},
    {26, {"t_Data_iki(32)", "v_Data"}},
    {27, {"b_Priedas(38)"}},
    {28, {"b_Marke"}},
    {29, {"t_Registracijos_numeris"}},
    {30, {"m_Darbuotojas(39)"}},
    {31, {"t_Savininkas"}},
    {32, {"t_Data_nuo(39)"}},
    {33, {"b_Darbuotojas(0)"}},
    {34, {"b_Darbuotojas(1)"}},
    {35, {"t_Numeris(40)"}},
    {36, {"f_Data_nuo(40)", "f_Data_iki(40)"}},
    {37, {"f_Trukme(40)"}},
    {38, {"b_Pagaminta"}},
    {40, {"b_Priedas(2)"}},
    {42, {"b_Projektas(2)"}},
    {43, {"b_Projektas(7)"}},
    {44, {"b_Projektas(8)"}},
    {45, {"b_Bylos_numeris"}},
    {46, {"t_AK_GD"}},
    {47, {"t_Data(60)"}},
    {48, {"t_Sodra"}},
    {49, {"t_Data_iki(60)"}},
    {50, {"b_Pagrindas"}},
    {51, {"t_Data_nuo(60)"}},
    {52, {"t_Data(1)"}},
    {53, {"t_Antraste"}},
};

}  // namespace

bool box_shown(int index, std::int32_t kind, bool Be_bylos_tf) {
    const auto* b = std::find_if(std::begin(kBox_kinds), std::end(kBox_kinds),
                                 [&](const BoxKinds& k) { return k.index == index; });
    if (b == std::end(kBox_kinds)) return false;
    switch (b->shown) {
        case Shown::All:
            return true;
        case Shown::AllBut32:
            return kind != 32;
        case Shown::CaseIndex:
            return Be_bylos_tf && kind != 32 && kind != 39;
        case Shown::Kinds:
            break;
    }
    return kind != 0 && std::find(b->kinds.begin(), b->kinds.end(), kind) != b->kinds.end();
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

constexpr std::int32_t kGaunami = 7, kIsiunciami = 8, kTiekimo = 32, kPanaudos = 39, kDarbo_sutartys = 60;

}  // namespace

void frm_reg_Registras::v_Viskas_Click(int Index) {
    auto& r = registration_values();
    if (!v_Viskas.exists(Index)) return;
    const std::int32_t k = module_values().mRegistro_tipas;
    const bool F = r.mFiltras;
    const bool on = v_Viskas(Index).Value() > 0;  // ticked: no criterion
    const std::string step = "v_Viskas_Click(" + std::to_string(Index) + ")";

    if (on) {
        if (F) run_step(step + ": side list", [&] { lv_Isklotine.ListItems().Clear(); });
        r.mAktyvus_laukas = combo_ref(b_Ini);
    }
    for (const filter::Governed& g : filter::kGoverned) {
        if (g.index != Index) continue;
        for (const char* key : g.keys) {
            if (!key) continue;
            if (ui::Control* c = control_by_key(key))
                run_step(step, [&] { c->Visible(!on); });
            else
                log::warning("frm_reg_Registras " + step + ": no " + key);
        }
    }
    // A person or company box unticked in filter mode starts with nobody
    // picked: neither the choice a shown record left in the combo nor one the
    // picker's start made (a refill, the side list's first item) is a
    // criterion (a person slot sends "0").
    const auto nobody_picked = [&](ui::ComboBox& combo) {
        if (on || !F) return;
        auto& guard = module_values().mBlokuoti_ivykius;
        const bool was = guard;
        guard = true;
        run_step(step + ": nobody picked", [&] {
            combo.ListIndex(-1);
            if (!combo.Text().empty()) combo.Text("");
        });
        guard = was;
    };
    // A person box: unticked, its picker starts as if the button were pressed;
    // ticked, the button goes with the chosen people.
    const auto picker = [&](ui::CommandButton& button, ui::ComboBox& combo, auto start) {
        run_step(step + ": picker", [&] { button.Visible(!on); });
        if (!on) {
            start();
            nobody_picked(combo);
            return;
        }
        run_step(step + ": picker", [&] {
            button.Visible(false);
            Filtro_asmenys.assign(1, Asmuo{});
            button.Caption("");
        });
    };

    switch (Index) {
        case 0:
            run_step(step, [&] {
                v_Iki.Value(ui::vbChecked);
                v_Iki.Value(ui::vbUnchecked);
                v_Iki.Visible(!on && F);
            });
            break;
        case 1:
            run_step(step, [&] {
                if (k == kTiekimo || k == kPanaudos) {
                    t_Laisvas_indeksas.Visible(!on);
                    v_Indeksiukas.Visible(false);
                    // Not read by these kinds' search: no box for it.
                    if (F) t_Iraso_numeris.Visible(false);
                } else {
                    t_Iraso_numeris.Enabled(true);
                    t_Iraso_numeris.Visible(!on);
                    t_Indeksiukas.Visible(!on && v_Indeksiukas.Value() == ui::vbChecked);
                    v_Indeksiukas.Visible(!on);
                }
                v_Laisva_forma.Visible(!on && k != 1);
            });
            break;
        case 3:
            run_step(step, [&] { t_Antraste.Visible(!on && F); });
            break;
        case 7:
            if (k == 2 || k == 3 || k == kGaunami) {
                run_step(step + ": picker", [&] { m_Pastabos.Visible(!on); });
                if (!on && m_Pastabos.Visible()) {
                    m_Pastabos_Click();
                    nobody_picked(b_Darbuotojas(1));
                } else if (on) {
                    run_step(step + ": picker", [&] {
                        m_Pastabos.Visible(false);
                        Filtro_asmenys.assign(1, Asmuo{});
                        m_Pastabos.Caption("");
                    });
                }
                // Only the search of incoming documents reads free names.
                run_step(step + ": Tik vardai", [&] {
                    v_Tik_vardai.Visible(m_Pastabos.Visible() && F && k == kGaunami);
                    v_Tik_vardai.Value(ui::vbUnchecked);
                });
            } else if (k == kDarbo_sutartys) {
                run_step(step, [&] { b_Pastabos.Visible(!on); });
            } else {
                run_step(step, [&] {
                    m_Pastabos.Visible(false);
                    b_Pastabos.Visible(!on);
                    if (!on) {
                        Filtro_asmenys.assign(1, Asmuo{});
                        m_Pastabos.Caption("");
                    }
                });
            }
            run_step(step, [&] { t_Supazindinti.Visible(false); });
            break;
        case 8:
            run_step(step, [&] {
                if (k == kDarbo_sutartys)
                    b_Darbuotojas(2).Visible(!on);
                else
                    t_Numeris(7).Visible(!on);
            });
            break;
        case 10:
            picker(m_Rengejas(1), b_Darbuotojas(0), [&] { m_Rengejas_Click(1); });
            break;
        case 11:
            picker(m_Gavejas, b_Darbuotojas(1), [&] { m_Gavejas_Click(); });
            break;
        case 13:
            run_step(step, [&] {
                Filtro_asmenys.assign(1, Asmuo{});
                m_Atostogaujantis.Caption("");
                v_Atostogaujantis.Visible(!F);
            });
            picker(m_Atostogaujantis, b_Darbuotojas(0), [&] { m_Atostogaujantis_Click(); });
            run_step(step, [&] { m_Atostogaujantis.Visible(!on && F); });
            break;
        case 17:
            run_step(step, [&] { f_Darbuotojas(7).Visible(!F); });
            break;
        case 19:
            // Only while searching: leaving filter mode unticks it too.
            if (!on && F) {
                Pagalbinio_lauko_Click(b_Imone(kIsiunciami));
                nobody_picked(b_Imone(kIsiunciami));  // the companies offered, none chosen
            }
            break;
        case 20:
            picker(m_Darbuotojas(kIsiunciami), b_Darbuotojas(0), [&] { m_Darbuotojas_Click(kIsiunciami); });
            break;
        case 22: {
            const bool this_year = b_Metai.Text() == std::to_string(settings::today().year);
            run_step(step, [&] {
                m_Igaliotas.Visible(this_year && !on);
                v_Laisvas_irasas.Visible(!F);
                t_Gavejas_laisvai.Text("");
            });
            if (this_year && !on && F) {
                m_Igaliotas_Click();
            } else {
                run_step(step, [&] {
                    Filtro_asmenys.assign(1, Asmuo{});
                    m_Igaliotas.Caption("");
                });
            }
            break;
        }
        case 41:
            picker(m_Rengejas(2), b_Darbuotojas(0), [&] { m_Rengejas_Click(2); });
            break;
        case 45:
            run_step(step, [&] { v_Bylos_numeris.Enabled(!F); });
            break;
        default:
            break;
    }
}

}  // namespace velmora
