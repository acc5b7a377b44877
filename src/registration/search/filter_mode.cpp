// Filter mode: the window's entry fields become the search mask. Switching it
// on clears the fields and ticks every all-values box (hiding its input);
// switching it off unticks them, lays the kind out again and lists the year
// unless a search result is listed.

#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "common/message_numbers.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/settings/clock.h"
#include "registration/entry_controls.h"
#include "registration/kind_numbers.h"
#include "registration/registration_window.h"
#include "registration/search/criterion_box_view.h"
#include "registration/search/filter_boxes.h"
#include "registration/window_helpers.h"
#include "registration/window_routines.h"

namespace velmora {

registration::Criterion_box_view registration::criterion_box_view(frm_reg_Registras& w) {
    return {
        .controls = w.entry_controls,
        .Filtro_asmenys = w.entry_values.Filtro_asmenys,
        .Pagalbinio_lauko_Click = [&w](ui::ComboBox& combo) { w.Pagalbinio_lauko_Click(combo); },
        .m_Atostogaujantis_Click = [&w] { w.m_Atostogaujantis_Click(); },
        .m_Darbuotojas_Click = [&w](int i) { w.m_Darbuotojas_Click(i); },
        .m_Gavejas_Click = [&w] { w.m_Gavejas_Click(); },
        .m_Igaliotas_Click = [&w] { w.m_Igaliotas_Click(); },
        .m_Pastabos_Click = [&w] { w.m_Pastabos_Click(); },
        .m_Rengejas_Click = [&w](int i) { w.m_Rengejas_Click(i); },
    };
}

void frm_reg_Registras::v_Viskas_Click(int Index) {
    registration::Criterion_box_view view = registration::criterion_box_view(*this);
    registration::Visu_reiksmiu_langelis(view, Index);
}

void frm_reg_Registras::v_Filtras_Click() {
    auto& m = module_values();
    auto& r = registration_values();
    const std::int32_t k = m.mRegistro_tipas;
    r.mFiltras = v_Filtras.Value() == ui::vbChecked;
    const bool F = r.mFiltras;
    run_step("v_Filtras_Click: t_Supazindinti", [&] { t_Supazindinti.Text(""); });
    if (k == registration::kAtostogu_isakymai)
        run_step("v_Filtras_Click: vacationer", [&] {
            m_Atostogaujantis.Visible(F);
            v_Atostogaujantis.Visible(!F);
        });

    if (!m.mBlokuoti_ivykius) {
        if (F) {
            run_step("v_Filtras_Click: on", [&] {
                m_Importas_is_xls.Visible(false);
                filter::paint_active_white();
            });
            run_step("v_Filtras_Click: date caption", [&] {
                search_values.Datos_antraste_t = f_Data_nuo(0).Caption();
                f_Data_nuo(0).Caption("");
            });
            const std::string today = short_date_text(settings::today());
            run_step("v_Filtras_Click: from", [&] { t_Data_nuo(0).Text(today); });
            run_step("v_Filtras_Click: Iki", [&] {
                v_Iki.Visible(v_Viskas(0).Value() == ui::vbUnchecked);
                // Ticked and unticked, so that its Click hides the end date and the presets.
                v_Iki.Value(ui::vbChecked);
                v_Iki.Value(ui::vbUnchecked);
            });
            run_step("v_Filtras_Click: to", [&] { t_Data_iki(0).Text(today); });
            Laukeliu_isvalymas();
            if (k == registration::kGaunami_dokumentai)
                run_step("v_Filtras_Click: t_Data(7)", [&] { t_Data(7).Text(today); });
            run_step("v_Filtras_Click: lv_Sarasas", [&] { lv_Sarasas.ListItems().Clear(); });
            Puslapiavimo_paruosimas(false);
            run_step("v_Filtras_Click: m_Paieska", [&] { m_Paieska.Visible(true); });
            // Only here: switched off, the list shows the registers under their heading.
            Isklotines_antrastes_nustatymas(0);
        } else {
            run_step("v_Filtras_Click: Iki", [&] { v_Iki.Visible(false); });
            m_Atsaukti_Click();
            r.mRegistro_keitimas = true;  // the boxes unticked below start no picker
            if (lv_Sarasas.ListItems().Count() == 0) {
                filter::paint_active_white();
                r.mAktyvus_laukas = combo_ref(b_Ini);
                Metu_irasu_skaitymas();
            }
            r.mPasirinkta_eilute = 1;
            Iraso_rodymas(false);
            run_step("v_Filtras_Click: side list", [&] { lv_Isklotine.Checkboxes(false); });
            run_step("v_Filtras_Click: commands", [&] {
                m_Visi_irasai.Visible(search_values.Paieskos_rezultatas_tf);
                m_Importas_is_xls.Visible(filter::import_shown(search_values.Paieskos_rezultatas_tf));
            });
            filter::paint_active_white();
            r.mPogrupis = 0;
            r.mAktyvus_laukas = combo_ref(b_Registras);
            Isklotines_uzpildymas(kRegistrai);
            run_step("v_Filtras_Click: side list", [&] { lv_Isklotine.Checkboxes(false); });
            run_step("v_Filtras_Click: Tik vardai", [&] { v_Tik_vardai.Visible(false); });
        }
    }

    run_step("v_Filtras_Click: frames", [&] {
        f_Failas.Visible(!F);
        f_Dokumento_tipas.Visible(!F);
    });
    for (int i = 0; i < filter::kBoxes; ++i) {
        if (!v_Viskas.exists(i)) continue;
        run_step("v_Filtras_Click: v_Viskas", [&] {
            ui::CheckBox& box = v_Viskas(i);
            box.Value(F ? ui::vbChecked : ui::vbUnchecked);
            box.Visible(false);
            if (F && filter::box_shown(i, k, Be_bylos_tf)) box.Visible(true);
        });
    }
    if (k == registration::kGaunami_dokumentai)
        run_step("v_Filtras_Click: Nėra", [&] {
            v_Nera(0).Visible(!F);
            v_Nera(7).Visible(!F);
        });
    if (!F && !m.mBlokuoti_ivykius) {
        // The unticked boxes showed their inputs whatever the kind (both title
        // controls among them): the kind's own layout and the shown row again.
        // Under the event block, as the register switch lays a kind out.
        m.mBlokuoti_ivykius = true;
        Registro_formos_isdestymas();
        Iraso_rodymas(true);
        m.mBlokuoti_ivykius = false;
    }
    run_step("v_Filtras_Click: m_Paieska", [&] { m_Paieska.Visible(F); });
    if (!F) r.mAktyvus_laukas = combo_ref(b_Ini);
    Komandu_busenos();
    run_step("v_Filtras_Click: side list", [&] {
        lv_Isklotine.Enabled(!F);
        if (!F) lv_Isklotine.Checkboxes(false);
    });
    r.mRegistro_keitimas = false;
}

// The reset of the presets is not a choice: a preset's Click ticks "Iki"
// again, and is undone here, so that "Iki" can be unticked after a preset.
void frm_reg_Registras::v_Iki_Click() {
    const bool iki = v_Iki.Value() == ui::vbChecked;
    run_step("v_Iki_Click: f_Data_iki(0)", [&] { f_Data_iki(0).Visible(iki); });
    run_step("v_Iki_Click: preset", [&] {
        if (b_Registro_periodas.ListCount() > 0) b_Registro_periodas.ListIndex(0);
    });
    if (!iki && v_Iki.Value() == ui::vbChecked) {
        v_Iki.Value(ui::vbUnchecked);
        return;
    }
    run_step("v_Iki_Click: presets", [&] { b_Registro_periodas.Visible(iki); });
}

void frm_reg_Registras::m_Visi_irasai_Click() {
    auto& r = registration_values();
    search_values.Paieskos_rezultatas_tf = false;
    filter::paint_active_white();
    r.mAktyvus_laukas = combo_ref(b_Ini);
    Metu_irasu_skaitymas();
    run_step("m_Visi_irasai_Click", [&] {
        m_Visi_irasai.Visible(false);
        m_Importas_is_xls.Visible(filter::import_shown(false));
    });
}

void frm_reg_Registras::m_Visi_irasai_LostFocus() {}

void frm_reg_Registras::v_Nera_Click(int Index) {
    auto& r = registration_values();
    if (!v_Nera.exists(Index)) return;
    const bool none = v_Nera(Index).Value() > 0;
    if (Index == 7) {
        // "Nėra" leaves no resolution behind the hidden combo to be saved;
        // unticking it shows the combo with none chosen: the clerk picks one.
        // Only a record being typed or edited keeps what a tick hid: the
        // rows a listing writes tick the box too.
        const bool entering = record_values.Naujas_irasas_tf || record_values.Redagavimas_tf;
        run_step("v_Nera_Click: resolution", [&] {
            if (none) {
                if (entering && !b_Rezoliucija.Text().empty())
                    entry_values.Paslepta_rezoliucija = b_Rezoliucija.Text();
                b_Rezoliucija.Text("");
            } else if (entering && b_Rezoliucija.Text().empty() &&
                       !entry_values.Paslepta_rezoliucija.empty()) {
                // Ticked and unticked again, the record keeps its resolution.
                Parinkti_pagal_teksta(b_Rezoliucija, entry_values.Paslepta_rezoliucija, false, false, true);
            }
            b_Rezoliucija.Visible(!none);
        });
        return;
    }
    run_step("v_Nera_Click: notes", [&] {
        m_Pastabos.Visible(!none);
        b_Pastabos.Visible(!none && module_values().mRegistro_tipas != registration::kGaunami_dokumentai);
        t_Supazindinti.Visible(!none);
    });
    const bool entering = record_values.Naujas_irasas_tf || record_values.Redagavimas_tf;
    if (!none && !r.mFiltras) {
        r.mAktyvus_laukas = combo_ref(b_Ini);
        m_Pastabos_Click();
        // The picker stays at work where the user picks people (new and edit
        // mode); a record shown in view mode only runs it for its caption.
        if (entering) return;
    } else if (entering) {
        run_step("v_Nera_Click: side list", [&] { lv_Isklotine.ListItems().Clear(); });
    }
    entry_values.Asmenu_parinkimas_tf = false;
}

void frm_reg_Registras::v_Tik_vardai_Click() {
    const bool vardai = v_Tik_vardai.Value() == ui::vbChecked;
    run_step("v_Tik_vardai_Click", [&] {
        t_Supazindinti.Visible(vardai);
        m_Pastabos.Visible(!vardai);
        if (vardai) m_Pastabos.Caption("");
        lv_Isklotine.Enabled(!vardai);
    });
}

}  // namespace velmora
