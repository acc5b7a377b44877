#include "component/dispatcher.h"

#include <array>
#include <string>

#include "common/window_registry.h"
#include "data/contract_values.h"
#include "data/module_values.h"
#include "data/start_up.h"
#include "platform/log/log.h"
#include "platform/ui/buttons.h"
#include "platform/ui/error.h"
#include "platform/ui/form.h"

namespace velmora {

namespace {

constexpr int kImones = 21;  // the import list of companies
constexpr int kPlanas = 0, kRegistracija = 1, kRegistru_sarasas = 2, kDarbo_sutartis = 4;
// The windows by dispatcher index; 3 has none.
constexpr std::array<const char*, kAtidarytu_formu_skaicius> kLangai = {
    "frm_reg_bylos", "frm_reg_Registras", "frm_reg_Registru_sarasas", nullptr, "frm_reg_Darbo_sutartis"};

ui::Form* langas(int indeksas) {
    ui::Form* window = window_instance(kLangai[indeksas]);
    if (!window) log::warning(std::string("the window ") + kLangai[indeksas] + " is not available");
    return window;
}

// Asks an open window to unload; it may refuse and close itself its own way.
// A window never made is left alone.
void iskrauti(int indeksas) {
    if (ui::Form* window = existing_window(kLangai[indeksas])) window->Unload();
}

ui::Form* rodyti(int indeksas) {
    ui::Form* window = langas(indeksas);
    if (window) window->Show(ui::vbModeless);
    return window;
}

void nuimti_darba_su_metais(ui::Form& sarasas) {
    try {
        if (auto* box = sarasas.find<ui::CheckBox>("v_Darbas_su_metais")) box->Value(ui::vbUnchecked);
    } catch (const ui::Error& e) {
        log::warning(std::string("v_Darbas_su_metais: ") + e.what());
    }
}

}  // namespace

void Formos_paleidimas() {
    auto& m = module_values();
    Importo_populiarinimas(kImones, m.mImones_ID);
    m.mSablono_priesdelis.clear();

    ui::Form* atidaryta = nullptr;
    switch (m.mIndeksas) {
        case kPlanas:
            if (m.mAtidarytos_formos[kPlanas]) iskrauti(kPlanas);
            atidaryta = rodyti(kPlanas);
            break;
        case kRegistracija:
            // What the last load left (an unusable date format, no electronic
            // register) may have changed since: the window is loaded afresh
            // and its load checks again, instead of never opening again.
            if (m.mDatos_skirtukas == " " || m.mRegistro_tipas == -1) {
                iskrauti(kRegistracija);
                m.mAtidarytos_formos[kRegistracija] = false;
            }
            atidaryta = rodyti(kRegistracija);
            break;
        case kRegistru_sarasas:
            if (m.mAtidarytos_formos[kRegistru_sarasas]) iskrauti(kRegistru_sarasas);
            atidaryta = rodyti(kRegistru_sarasas);
            if (atidaryta) nuimti_darba_su_metais(*atidaryta);
            break;
        case kDarbo_sutartis:
            iskrauti(kDarbo_sutartis);
            // Unloaded, it opens here on its own; one that refused (a contract
            // being edited) stays the registration window's.
            if (const ui::Form* editor = existing_window(kLangai[kDarbo_sutartis]);
                !editor || !editor->Loaded())
                contract_values().mDS_is_registracijos = false;
            atidaryta = rodyti(kDarbo_sutartis);
            break;
        default:
            break;
    }
    if (m.mIndeksas == 3) m.mAtidarytos_formos[3] = true;
    // A window counts as opened only when it stayed loaded.
    if (atidaryta && atidaryta->Loaded()) m.mAtidarytos_formos[m.mIndeksas] = true;
}

}  // namespace velmora
