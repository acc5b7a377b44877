/*
 * Puts each non-empty catalogue text and the window's caption on a window as hidden labels,
 * records in the module values where they lie, then translates and colours the window. One name
 * map is built per set-up so the label lookups are map searches. hidden_label reuses or adds a
 * label. label_of resolves a recorded reference only while its window lives and is loaded, and
 * Pranesimas falls back to the catalogue text when it cannot.
 */
#include "common/window_setup.h"

#include <exception>
#include <map>

#include "common/colours.h"
#include "common/translation.h"
#include "common/window_walk.h"
#include "platform/log/log.h"
#include "platform/text/text.h"
#include "platform/ui/error.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {

constexpr int kZymiu_riba = 299;  // the set-up labels texts 0..299
const std::string kPranesimo_zyme = "lblPranesimai";
const std::string kFormos_antraste = "lblFtitle";

// The window's controls outside control arrays, by name in lower case: the
// set-up looks up some three hundred names on every activation.
using ByName = std::map<std::string, ui::Control*>;
ByName controls_by_name(const ui::Form& window) {
    ByName by_name;
    for (ui::Control* c : window.Controls())
        if (c->Index() < 0) by_name.emplace(text::lower(c->Name()), c);
    return by_name;
}

// The window's label of that name, added when it has none, holding `caption`
// and hidden; null when it cannot be had.
ui::Label* hidden_label(ui::Form& window, const ByName& existing, const std::string& name,
                        const std::string& caption) {
    try {
        const auto found = existing.find(text::lower(name));
        // A control of that name that is not a label gives null, so the caller records nothing
        // rather than a wrong control; a name not on the window gets a new label.
        ui::Label* label =
            found != existing.end() ? dynamic_cast<ui::Label*>(found->second) : &window.AddLabel(name);
        if (!label) return nullptr;
        label->Caption(caption);
        label->Visible(false);
        return label;
    } catch (const ui::Error& e) {
        log::warning(window.Name() + "." + name + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

ui::Label* label_of(const LabelRef& ref) {
    // An empty name means the slot was never recorded. The liveness check comes first, so Loaded()
    // is not called on a window that is gone.
    if (ref.name.empty() || !ui::window_alive(ref.window) || !ref.window->Loaded()) return nullptr;
    return dynamic_cast<ui::Label*>(ref.window->control(ref.name));
}

void Pranesimu_zymiu_kurimas(ui::Form& Forma) {
    auto& m = module_values();
    const ByName existing = controls_by_name(Forma);
    for (int n = 0; n <= kZymiu_riba; ++n) {
        const std::string& tekstas = m.mPranesimu_tekstai[n];
        if (tekstas.empty()) continue;
        const std::string name = kPranesimo_zyme + std::to_string(n);
        // Only a label actually had is recorded; otherwise the slot keeps whatever reference it
        // held before.
        if (hidden_label(Forma, existing, name, tekstas)) m.mPranesimai[n] = {&Forma, name};
    }
    if (hidden_label(Forma, existing, kFormos_antraste, Forma.Caption()))
        m.mFormos_antraste = {&Forma, kFormos_antraste};
    try {
        // The labels are made before translation, so the message labels and the caption label are
        // translated with the rest of the window.
        Formos_vertimas(Forma, "f", "");
    } catch (const std::exception& e) {
        log::warning(Forma.Name() + ": translation: " + e.what());
    }
    // Translation yields to window events once per control, and the window may be released
    // meanwhile; colouring is then skipped.
    if (!ui::window_alive(&Forma)) return;
    try {
        Formos_spalvos(Forma, "", nullptr, "");
    } catch (const std::exception& e) {
        log::warning(Forma.Name() + ": colours: " + e.what());
    }
}

std::string Pranesimas(int n) {
    if (n < 0 || n >= kPranesimu_skaicius) return "";
    const auto& m = module_values();
    // Example: n = 5, with the window set up last since unloaded, gives catalogue text 5 instead
    // of that window's label caption.
    if (const ui::Label* label = label_of(m.mPranesimai[n])) return label->Caption();
    return m.mPranesimu_tekstai[n];
}

}  // namespace velmora
