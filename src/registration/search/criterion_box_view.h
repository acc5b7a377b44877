#pragma once
// What the all-values boxes of filter mode may touch: the controls of the
// fields they govern, the filter's chosen people, and the pickers a box starts
// as if their button were pressed. The window makes one for a click
// (criterion_box_view); the boxes never see the rest of the window.

#include <functional>
#include <string_view>

#include "platform/ui/ui.h"
#include "registration/entry/people.h"
#include "registration/entry_controls.h"
#include "registration/view_routines.h"

namespace velmora {
class frm_reg_Registras;
}

namespace velmora::registration {

struct Criterion_box_view {
    // The boxes, and the controls of the fields they govern.
    ui::ControlArray<ui::CheckBox>& v_Viskas;
    Entry_controls controls;  // the controls the tables name
    ui::ComboBox& b_Antraste;
    ui::ControlArray<ui::ComboBox>& b_Darbuotojas;
    ui::ControlArray<ui::ComboBox>& b_Imone;
    ui::ComboBox& b_Ini;
    ui::ComboBox& b_Metai;
    ui::ComboBox& b_Pastabos;
    ui::ControlArray<ui::Frame>& f_Darbuotojas;
    ui::ListView& lv_Isklotine;
    ui::CommandButton& m_Atostogaujantis;
    ui::ControlArray<ui::CommandButton>& m_Darbuotojas;
    ui::CommandButton& m_Gavejas;
    ui::CommandButton& m_Igaliotas;
    ui::CommandButton& m_Pastabos;
    ui::ControlArray<ui::CommandButton>& m_Rengejas;
    ui::TextBox& t_Antraste;
    ui::TextBox& t_Gavejas_laisvai;
    ui::TextBox& t_Indeksiukas;
    ui::TextBox& t_Iraso_numeris;
    ui::TextBox& t_Laisvas_indeksas;
    ui::ControlArray<ui::TextBox>& t_Numeris;
    ui::TextBox& t_Supazindinti;
    ui::CheckBox& v_Atostogaujantis;
    ui::CheckBox& v_Bylos_numeris;
    ui::CheckBox& v_Iki;
    ui::CheckBox& v_Indeksiukas;
    ui::CheckBox& v_Laisva_forma;
    ui::CheckBox& v_Laisvas_irasas;
    ui::CheckBox& v_Tik_vardai;

    // The people the filter looks for.
    Asmenu_lentele& Filtro_asmenys;

    // The pickers and the auxiliary-list combo a box starts.
    std::function<void(ui::ComboBox&)> Pagalbinio_lauko_Click;
    std::function<void()> m_Atostogaujantis_Click;
    std::function<void(int)> m_Darbuotojas_Click;
    std::function<void()> m_Gavejas_Click;
    std::function<void()> m_Igaliotas_Click;
    std::function<void()> m_Pastabos_Click;
    std::function<void(int)> m_Rengejas_Click;
};

Criterion_box_view criterion_box_view(frm_reg_Registras& w);

// A click on all-values box `Index`: ticked, no criterion on its field and the
// field hidden; unticked, the field shown and a person field's picker started.
void Visu_reiksmiu_langelis(Criterion_box_view& w, int Index);

}  // namespace velmora::registration
