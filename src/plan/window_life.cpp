// The plan window's life: load, activation, size, closing with the hand-back,
// group mode, the control rules, the cancel command and the three fields on
// auxiliary lists with their link labels.

#include <string>

#include "common/close_question.h"
#include "common/combo_list_helpers.h"
#include "common/list_editor.h"
#include "common/module_version.h"
#include "common/read_only.h"
#include "common/window_registry.h"
#include "common/window_setup.h"
#include "data/auxiliary_lists.h"
#include "data/data_values.h"
#include "data/list_filler.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "plan/plan_helpers.h"
#include "plan/plan_values.h"
#include "plan/plan_window.h"
#include "platform/text/text.h"

namespace velmora {

namespace {

constexpr int kMin_aukstis = 4400, kMin_plotis = 12525;
constexpr int kSumazinto_aukstis = 500, kSumazinto_plotis = 3000;
constexpr int kPirmas_stulpelis = 100;  // catalogue texts 100..109 head the list's columns
constexpr int kPlanas = 45, kGrupes = 46;

struct Stulpelis {
    double plotis;
};
// Each shown column as wide as its header.
constexpr Stulpelis kStulpeliai[] = {{1300}, {4900}, {1000}, {2500}, {2400}, {0}, {1200}, {0}, {0}, {0}};

}  // namespace

void frm_reg_bylos::connect_life_events() {
    m_Uzdaryti.Click = [this] { m_Uzdaryti_Click(); };
    m_Atsaukti.Click = [this] { m_Atsaukti_Click(); };
    v_Darbas_su_grupem.Click = [this] { v_Darbas_su_grupem_Click(); };
    v_Is_pagalbiniu.Click = [this] { v_Is_pagalbiniu_Click(); };
    m_Spausdinti.Click = [this] { m_Spausdinti_Click(); };

    const struct {
        ui::ComboBox& laukelis;
        ui::Label& nuoroda;
        std::int32_t sarasas;
    } laukai[] = {{b_Terminas, z_Terminas, plan::kTerminai},
                  {b_Teises_aktas, z_Teises_aktas, plan::kTeises_aktai},
                  {b_Atsakingas, z_Atsakingas, plan::kAtsakingi}};
    for (const auto& l : laukai) {
        ui::ComboBox* box = &l.laukelis;
        ui::Label* nuoroda = &l.nuoroda;
        const std::int32_t list = l.sarasas;
        box->Click = [this, box, list] { Saraso_combo_Click(*box, list); };
        box->LostFocus = [this, box, list] { Saraso_combo_LostFocus(*box, list); };
        box->KeyDown = [this, box, nuoroda, list](int& KeyCode, int Shift) {
            if (KeyCode == ui::vbKeyReturn) Saraso_combo_LostFocus(*box, list);
            // The link label's editor, by key.
            if (Redaktoriaus_klavisas(KeyCode, Shift) && nuoroda->Enabled()) nuoroda->Click();
            // The focus goes on to the index, not to the next control in order.
            if (box == &b_Atsakingas && KeyCode == ui::vbKeyTab) {
                if (t_Indeksas.SetFocus()) KeyCode = 0;
            }
        };
        box->ToolTipText(kRedaktoriaus_patarimas);
        nuoroda->Click = [this, list] {
            registration_values().mPogrupis = list;
            Pagalbiniu_formos_atidarymas(*this);
        };
    }
}

void frm_reg_bylos::Form_Load() {
    auto& m = module_values();
    m.mBlokuoti_ivykius = true;
    for (auto& rows : registration_values().mPopuliarumai) rows.assign(1, 0);
    plan::step("Load: lv_Bylu_sarasas", [&] {
        auto& columns = lv_Bylu_sarasas.ColumnHeaders();
        columns.Clear();
        int n = kPirmas_stulpelis;
        for (const Stulpelis& s : kStulpeliai)
            columns.Add(m.mPranesimu_tekstai[static_cast<std::size_t>(n++)], s.plotis);
        lv_Bylu_sarasas.FullRowSelect(true);
        lv_Bylu_sarasas.HideSelection(false);
        lv_Bylu_sarasas.MultiSelect(false);
    });
    plan::step("Load: fields", [&] {
        f_Grupe.Visible(false);
        z_Grupe.Caption("");
        b_Grupe.Text("");
    });
    Bylos_laukeliu_valymas();
}

void frm_reg_bylos::Form_Activate() {
    auto& m = module_values();
    // Coming back to an entry under way (from another window, a start for
    // another company or the list editor) reads nothing again: a reload would
    // show the chosen case file over what is typed, and save it as new.
    if (Naujas_tf || Redagavimas_tf) {
        m.mImones_ID = Imones_ID_l;
        m.mVartotojo_imone = Imones_pavadinimas_t;
        m.mBlokuoti_ivykius = false;
        return;
    }
    Imones_ID_l = m.mImones_ID;
    Imones_pavadinimas_t = m.mVartotojo_imone;
    Pranesimu_zymiu_kurimas(*this);
    plan::step("Activate: caption", [&] {
        Caption("DOKUMENTACIJOS PLANAS [" + m.mVartotojo_imone + "] Modulio versija: " +
                std::to_string(kModulio_versija_major) + "." + std::to_string(kModulio_versija_minor) + "." +
                std::to_string(kModulio_versija_revision) + " (" + m.mModulio_data + ")");
    });
    Indeksu_nuskaitymas();
    Metu_saraso_formavimas("");
    plan::step("Activate: b_Terminas",
               [&] { Pagalbiniu_saraso_uzpildymas(b_Terminas, plan::kTerminai, 0, true, false); });
    plan::step("Activate: b_Atsakingas",
               [&] { Pagalbiniu_saraso_uzpildymas(b_Atsakingas, plan::kAtsakingi, 0, true, false); });
    plan::step("Activate: b_Teises_aktas",
               [&] { Pagalbiniu_saraso_uzpildymas(b_Teises_aktas, plan::kTeises_aktai, 0, true, false); });
    Valdikliu_busenos();
    m.mBlokuoti_ivykius = false;
}

// Setting a size raises Resize again at once, nested in this one.
void frm_reg_bylos::Form_Resize() {
    plan::step("Resize", [&] {
        if (Height() <= kSumazinto_aukstis && Width() <= kSumazinto_plotis) return;  // minimised
        if (Height() < kMin_aukstis)
            Height(kMin_aukstis);
        else
            lv_Bylu_sarasas.Height(std::max(0, Height() - lv_Bylu_sarasas.Top() - 500));
        if (Width() < kMin_plotis) Width(kMin_plotis);
    });
}

// The plan stays loaded: closing only hides it. A person's close of a case
// file or group being typed or edited asks first; new mode with no title typed
// (as it goes on after a save), or an edit with nothing changed, holds nothing
// to ask about.
void frm_reg_bylos::Form_QueryUnload(int& Cancel, int UnloadMode) {
    Cancel = 1;
    const bool nothing_typed = Naujas_tf ? Naujas_tuscias() : Redagavimas_tf && Redagavimas_tuscias();
    if (UnloadMode == ui::vbFormControlMenu && nothing_typed) {
        m_Atsaukti_Click();
        m_Uzdaryti_Click();
        return;
    }
    if (UnloadMode == ui::vbFormControlMenu && (Naujas_tf || Redagavimas_tf) &&
        !Uzdarymo_klausimas(
            m_Issaugoti,
            [this] {
                if (!m_Issaugoti_Click()) return false;
                if (Naujas_tf || Redagavimas_tf) m_Atsaukti_Click();  // new mode goes on after a save
                return true;
            },
            [this] { m_Atsaukti_Click(); }))
        return;
    m_Uzdaryti_Click();
}

void frm_reg_bylos::m_Uzdaryti_Click() {
    auto& m = module_values();
    auto& r = registration_values();
    plan::step("m_Uzdaryti", [&] { Hide(); });
    if (!m.mForma_atidaryta) return;
    r.mAtnaujinti_sarasus = true;
    r.mGrazintas_ID = r.mBylos_ID;
    ui::Form* registracija = existing_window(plan::kRegistracija);
    if (!registracija || !registracija->Loaded()) return;
    plan::step("m_Uzdaryti: frm_reg_Registras", [&] {
        registracija->Enabled(true);
        registracija->Hide();
        registracija->Show(ui::vbModeless);
    });
}

void frm_reg_bylos::Antraste_su_imone(int Pranesimo_nr_l) {
    plan::step("caption",
               [&] { Caption(Pranesimas(Pranesimo_nr_l) + " [" + module_values().mVartotojo_imone + "]"); });
}

void frm_reg_bylos::v_Darbas_su_grupem_Click() {
    auto& m = module_values();
    auto& p = plan_values();
    if (v_Darbas_su_grupem.Value() == ui::vbChecked) {
        Darbas_su_grupem_tf = true;
        Antraste_su_imone(kGrupes);
        plan::step("v_Darbas_su_grupem: list", [&] {
            lv_Bylu_sarasas.HideSelection(true);
            lv_Bylu_sarasas.Enabled(false);
        });
        m.mBlokuoti_ivykius = true;
        plan::step("v_Darbas_su_grupem: b_Grupes_antraste", [&] { b_Grupes_antraste.Clear(); });
        if (Grupiu_yra_tf) {
            Grupiu_saraso_pildymas(b_Grupes_antraste);
            p.mGrupes_ID = -1;
            plan::step("v_Darbas_su_grupem: first group", [&] {
                if (b_Grupes_antraste.ListCount() > 0) b_Grupes_antraste.ListIndex(0);
            });
            t_Grupes_indeksas.Enabled(false);
            m.mBlokuoti_ivykius = false;
        } else {
            m.mBlokuoti_ivykius = false;
            v_Nauja.Value(ui::vbChecked);
            t_Grupes_indeksas.Enabled(true);
        }
        plan::step("v_Darbas_su_grupem: f_Grupe", [&] {
            f_Grupe.Move(45, 630, 12165, f_Grupe.Height());
            f_Grupe.Visible(true);
        });
    } else {
        Darbas_su_grupem_tf = false;
        m.mBlokuoti_ivykius = true;
        f_Grupe.Visible(false);
        Grupiu_uzkrovimas();
        p.mGrupes_ID = -1;
        plan::step("v_Darbas_su_grupem: b_Grupe", [&] {
            if (Grupiu_yra_tf) b_Grupe.ListIndex(1);
        });
        m.mBlokuoti_ivykius = false;
        b_Grupe_Click();
        Antraste_su_imone(kPlanas);
    }
    Valdikliu_busenos();
}

void frm_reg_bylos::Valdikliu_busenos() {
    const bool N = Naujas_tf, E = Redagavimas_tf;
    const bool F = Grupiu_yra_tf, L = Bylu_yra_tf;
    const bool H = b_Grupe.ListCount() > 0;
    const bool D = module_values().mDerinimas > 0;
    const bool keiciama = N || E;
    plan::step("Valdikliu_busenos", [&] {
        if (Darbas_su_grupem_tf) {
            v_Darbas_su_grupem.Enabled(!keiciama);
            v_Darbas_su_metais.Enabled(false);
            v_Nauja.Enabled(!E);
            m_Trinti.Enabled(F && !L && !keiciama);
            m_Redaguoti.Enabled(F && !N);
            f_Grupes_indeksas.Enabled(v_Nauja.Value() == ui::vbChecked || (F && !E));
            b_Grupes_antraste.Enabled(v_Nauja.Value() == ui::vbChecked || F);
            b_Grupe.Visible(false);
            m_Uzdaryti.Enabled(false);
            m_Spausdinti.Enabled(false);
        } else if (Darbas_su_metais_tf) {
            v_Darbas_su_grupem.Enabled(false);
            v_Nauja.Enabled(false);
            m_Trinti.Enabled(false);
            m_Redaguoti.Enabled(false);
            b_Grupe.Visible(true);
            m_Uzdaryti.Enabled(false);
            m_Spausdinti.Enabled(false);
        } else {
            b_Grupe.Enabled(H);
            v_Darbas_su_grupem.Enabled(!keiciama);
            v_Darbas_su_metais.Enabled(H && !keiciama);
            for (ui::Control* c : std::initializer_list<ui::Control*>{
                     &f_Indeksas, &z_Grupe, &z_Indekso_taskas, &z_Indekso1_taskas, &t_Indeksas, &t_Indeksas1,
                     &v_Be_indekso, &f_Teises_aktas, &b_Teises_aktas, &z_Teises_aktas, &f_Terminas,
                     &b_Terminas, &z_Terminas, &f_Atsakingas, &b_Atsakingas, &z_Atsakingas, &f_Antraste,
                     &t_Antraste})
                c->Enabled(keiciama);
            lv_Bylu_sarasas.Enabled(H && L);
            v_Nauja.Enabled(H && !E);
            m_Trinti.Enabled(H && L && D && !keiciama);
            m_Trinti.Visible(D);
            // Under "Išsaugoti" while an entry is typed: a second edit start
            // would take the listed row for the edited one.
            m_Redaguoti.Enabled(H && L && !keiciama);
            const bool sub =
                v_Be_indekso.Value() != ui::vbChecked && (!t_Indeksas1.Text().empty() || keiciama);
            t_Indeksas1.Visible(sub);
            z_Indekso1_taskas.Visible(sub);
            b_Grupe.Visible(true);
            m_Uzdaryti.Enabled(!keiciama);
            m_Spausdinti.Enabled(H && !keiciama);
        }
        m_Issaugoti.Visible(keiciama);
        m_Atsaukti.Visible(keiciama);
        // A user the store lets read only neither adds, edits nor deletes,
        // nor enters the year mode, whose every command writes (switching
        // case files off and on for a year, forming the next year's plan).
        Tik_skaitymo_komandos({&v_Nauja, &m_Trinti, &m_Redaguoti, &v_Darbas_su_metais});
    });
}

void frm_reg_bylos::m_Atsaukti_Click() {
    auto& m = module_values();
    auto& p = plan_values();
    Naujas_tf = false;
    Redagavimas_tf = false;
    if (Grupiu_yra_tf) {
        if (Darbas_su_grupem_tf) {
            p.mGrupes_ID = -1;
            plan::step("m_Atsaukti: b_Grupes_antraste", [&] {
                if (b_Grupes_antraste.ListIndex() == Grupes_eilute_l)
                    b_Grupes_antraste_Click();
                else
                    b_Grupes_antraste.ListIndex(Grupes_eilute_l);
            });
        } else {
            m.mBlokuoti_ivykius = true;
            Grupes_parinkimas(b_Grupe, b_Grupe.ListIndex(), true, plan::group_number_of_row(b_Grupe.Text()),
                              false, false);
            m.mBlokuoti_ivykius = false;
        }
    } else {
        m.mBlokuoti_ivykius = true;
        plan::step("m_Atsaukti: group fields", [&] {
            t_Grupes_indeksas.Text("");
            b_Grupes_antraste.Text("");
        });
        m.mBlokuoti_ivykius = false;
    }
    data_values().mPakeista = false;
    v_Nauja.Value(ui::vbUnchecked);
    Valdikliu_busenos();
    Eilute_is_naujo();
}

// Selects the list's remembered row again; a list that cannot take the
// selection now keeps the row it had.
void frm_reg_bylos::Eilute_is_naujo() {
    plan::step("Eilutes_parinkimas", [&] {
        Pasirinkta_eilute_l = Eilutes_parinkimas(lv_Bylu_sarasas, Pasirinkta_eilute_l, !Fokusas_laikomas_tf);
    });
}

void frm_reg_bylos::Saraso_combo_Click(ui::ComboBox& Laukelis, std::int32_t Sarasas_l) {
    const int row = Laukelis.ListIndex();
    registration_values().mPagalbines_ID[static_cast<std::size_t>(Sarasas_l)] =
        row < 0 ? 0 : Laukelis.ItemData(row);
}

void frm_reg_bylos::Saraso_combo_LostFocus(ui::ComboBox& Laukelis, std::int32_t Sarasas_l) {
    if (Laukelis.ListIndex() >= 0) return;
    registration_values().mPogrupis = Sarasas_l;
    plan::step("Naujo_pagalbinio_registravimas", [&] { Naujo_pagalbinio_registravimas(Laukelis); });
}

// A failure ends the routine: its caller's resumption skips it.
void frm_reg_bylos::Naujo_pagalbinio_registravimas(ui::ComboBox& Laukelis) {
    auto& r = registration_values();
    const std::int32_t list = r.mPogrupis;
    if (list < 0 || list >= static_cast<std::int32_t>(RegistrationValues::kLists)) return;
    const auto at = static_cast<std::size_t>(list);
    if (Istustintas_laukelis(Laukelis, list)) return;
    Laukelio_pirma_didzioji(Laukelis);
    // The refill chooses the registered item by its ID: by the typed text it
    // would choose nothing while a hand-back ID is pending (the plan opened
    // as the registration window's picker) and fall back to the first item.
    r.mPagalbines_ID[at] =
        Pagalbines_registracija_VB(Laukelis.Text(), 0, list, module_values().mImones_ID, 0, false);
    Pagalbiniu_saraso_uzpildymas(Laukelis, list, 0, true, false);
}

void frm_reg_bylos::v_Is_pagalbiniu_Click() {
    if (v_Is_pagalbiniu.Value() != ui::vbChecked) return;
    const std::int32_t list = registration_values().mPogrupis;
    ui::ComboBox* box = list == plan::kTerminai       ? &b_Terminas
                        : list == plan::kAtsakingi    ? &b_Atsakingas
                        : list == plan::kTeises_aktai ? &b_Teises_aktas
                                                      : nullptr;
    if (box) Pagalbiniu_saraso_atnaujinimas(*box, list);
    v_Is_pagalbiniu.Value(ui::vbUnchecked);
}

}  // namespace velmora
