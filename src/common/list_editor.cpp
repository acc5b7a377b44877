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

void Pagalbiniu_formos_atidarymas(ui::Form& Iskvietejas) {
    auto& r = registration_values();
    ui::Form* editor = window_instance("frm_reg_Pagalbines");
    if (!editor) return;
    // The editor takes the list it is opened for. One holding an item typed
    // into another list, which the person keeps, stays with that list and its
    // opener: it is brought forward and nothing else changes.
    if (auto* lists = dynamic_cast<Pagalbiniu_redaktorius*>(editor);
        lists && !lists->Sarasas_atidaromas(r.mPogrupis)) {
        editor->Show(ui::vbModeless);
        return;
    }
    r.mPagalbiniu_iskvietejas = Iskvietejas.Name();
    const char* owner = owner_of(r.mPogrupis);
    if (owner && Iskvietejas.Name() == owner) Iskvietejas.Enabled(false);
    // The editor is its opener's: the desktop keeps it in front of that window.
    editor->Show(ui::vbModeless, &Iskvietejas);
}

}  // namespace velmora
