#include "common/list_editor.h"

#include <cstdint>

#include "common/window_methods.h"
#include "common/window_registry.h"
#include "data/registration_values.h"
#include "platform/ui/form.h"

namespace velmora {

namespace {

// The window that owns a list; nullptr for the lists of the registration window.
const char* owner_of(std::int32_t list) {
    if (list == 9 || list == 22 || list == 23) return "frm_reg_bylos";
    if (list == 12 || list == 13) return "frm_reg_Registru_sarasas";
    if (list >= 30 && list <= 39) return "frm_reg_Darbo_sutartis";
    return nullptr;
}

}  // namespace

void Pagalbiniu_formos_atidarymas() {
    const std::int32_t list = registration_values().mPogrupis;
    ui::Form* editor = window_instance("frm_reg_Pagalbines");
    if (!editor) return;
    // The editor takes the list it is opened for. One holding an item typed
    // into another list, which the person keeps, stays with that list: it is
    // brought forward and nothing else changes.
    if (auto* lists = dynamic_cast<Pagalbiniu_redaktorius*>(editor);
        lists && !lists->Sarasas_atidaromas(list)) {
        editor->Show(ui::vbModeless);
        return;
    }
    // Only a window that exists is disabled: asking for one that was never
    // opened must not make it.
    const char* owner = owner_of(list);
    ui::Form* caller = existing_window(owner ? owner : "frm_reg_Registras");
    if (owner && caller) caller->Enabled(false);
    // The editor is its caller's: the desktop keeps it in front of that window.
    editor->Show(ui::vbModeless, caller);
}

}  // namespace velmora
