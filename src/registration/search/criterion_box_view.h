#pragma once
// What the all-values boxes of filter mode may touch: the controls of the
// fields they govern, the filter's chosen people, and the pickers a box starts
// as if their button were pressed. The window makes one for a click
// (criterion_box_view); the boxes never see the rest of the window.

#include <functional>
#include <string_view>

#include "platform/ui/ui.h"
#include "registration/entry_controls.h"
#include "registration/values/people.h"
#include "registration/view_routines.h"

namespace velmora {
class frm_reg_Registras;
}

namespace velmora::registration {

struct Criterion_box_view {
    const Entry_controls& controls;  // the entry controls, as the window names them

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
