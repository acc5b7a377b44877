#include "stand_in_windows.h"

#include <algorithm>

#include "common/date_texts.h"
#include "common/error_box.h"
#include "common/window_registry.h"
#include "common/window_setup.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/start_up.h"
#include "platform/text/text.h"
#include "registration/kind_numbers.h"

namespace velmora::stand_in {

namespace {

// The registration window, when the child closing hands control back to it.
void hand_back_to_registration(bool hide_first) {
    // There is nothing to hand back unless the registration window's load got past the date check,
    // which is where mForma_atidaryta is set.
    if (!module_values().mForma_atidaryta) return;
    ui::Form* r = existing_window("frm_reg_Registras");
    if (!r) return;
    r->Enabled(true);
    if (hide_first) r->Hide();
    r->Show();
}

}  // namespace

int Window::loads() const {
    return static_cast<int>(std::count(events.begin(), events.end(), "Load"));
}

frm_reg_Registras::frm_reg_Registras() : Window("frm_reg_Registras") {
    Caption("Dokumentų registracija");
    v_Atostogaujantis.Caption("Atostogaujantis");
}

void frm_reg_Registras::Form_Load() {
    events.push_back("Load");
    auto& m = module_values();
    Datos_formato_patikra();
    if (!m.mDatos_formatas_tinka) {
        m.mDatos_skirtukas = std::string(1, ' ');
        Klaidos_pranesimas(27, "");
        // Unloading here means the next start finds no loaded window and loads it afresh, so the
        // check runs again.
        Unload();
        return;
    }
    // The separator is the one character at position 5 of the format: yyyy-MM-dd gives -, and
    // yyyy.MM.dd gives a dot.
    m.mDatos_skirtukas = text::mid(m.mDatos_formatas, 5, 1);
    m.mForma_atidaryta = true;
    // Set up before the register read, so the box below reads texts 43 and 44 through this
    // window's labels.
    Pranesimu_zymiu_kurimas(*this);
    m.mRegistro_tipas = 0;
    if (Elektroninio_saraso_skaitymas(m.mImones_ID)) {
        // The register type is read from field 5 of the record set that the read leaves in
        // mRinkinys.
        m.mRegistro_tipas = data_values().mRinkinys->field(5).to_long();
    } else {
        m.mRegistro_tipas = -1;
        ui::message_box({Pranesimas(43), ui::Buttons::Ok, ui::Icon::Exclamation, 1, Pranesimas(44)});
    }
}

void frm_reg_Registras::Form_Activate() {
    events.push_back("Activate");
    Pranesimu_zymiu_kurimas(*this);
}

void frm_reg_Registras::Form_Unload(int&) {
    events.push_back("Unload");
    auto& m = module_values();
    // Leaving the leave-order register clears Atostogaujantis before the flags are reset.
    if (m.mRegistro_tipas == registration::kAtostogu_isakymai) v_Atostogaujantis.Value(ui::vbUnchecked);
    m.mAtidarytos_formos[1] = false;
    m.mForma_atidaryta = false;
}

frm_reg_Registru_sarasas::frm_reg_Registru_sarasas() : Window("frm_reg_Registru_sarasas") {
    Caption("Registrų sąrašas");
    v_Darbas_su_metais.Caption("Darbas su metais");
    v_Darbas_su_metais.Move(10980, 0, 1455, 375);  // not under m_Atsaukti
    m_Atsaukti.Caption("Atšaukti");
    v_Darbas_su_metais.Click = [this] {
        // Only a click that leaves the box unchecked counts as leaving year mode.
        if (v_Darbas_su_metais.Value() == ui::vbUnchecked) events.push_back("year mode left");
    };
    m_Atsaukti.Click = [this] {
        events.push_back("cancelled");
        naujas_ar_redagavimas = false;
    };
}

void frm_reg_Registru_sarasas::Form_Load() {
    events.push_back("Load");
    Pranesimu_zymiu_kurimas(*this);
}

void frm_reg_Registru_sarasas::Form_Activate() {
    events.push_back("Activate");
    Pranesimu_zymiu_kurimas(*this);
}

void frm_reg_Registru_sarasas::Form_QueryUnload(int& Cancel, int) {
    events.push_back("QueryUnload");
    // Cancel is always set, so the list never unloads: it either cancels the open entry and stays,
    // or hides itself.
    Cancel = 1;
    if (naujas_ar_redagavimas) {
        m_Atsaukti.Click();
        return;
    }
    Hide();
    module_values().mAtidarytos_formos[2] = false;
    hand_back_to_registration(false);
}

frm_reg_bylos::frm_reg_bylos() : Window("frm_reg_bylos") {
    Caption("Dokumentacijos planas");
    m_Uzdaryti.Caption("Uždaryti");
    m_Uzdaryti.Click = [this] {
        events.push_back("closed");
        Hide();
        hand_back_to_registration(true);
    };
}

void frm_reg_bylos::Form_Load() {
    events.push_back("Load");
}

void frm_reg_bylos::Form_Activate() {
    events.push_back("Activate");
    Pranesimu_zymiu_kurimas(*this);
}

void frm_reg_bylos::Form_QueryUnload(int& Cancel, int) {
    events.push_back("QueryUnload");
    Cancel = 1;
    // The close goes through Uždaryti, so the events read QueryUnload and then closed.
    m_Uzdaryti.Click();
}

frm_reg_Darbo_sutartis::frm_reg_Darbo_sutartis() : Window("frm_reg_Darbo_sutartis") {
    Caption("Darbo sutartis");
}

void frm_reg_Darbo_sutartis::Form_Load() {
    events.push_back("Load");
}

void frm_reg_Darbo_sutartis::Form_QueryUnload(int& Cancel, int) {
    events.push_back("QueryUnload");
    // Without an edit in progress, Cancel is left as passed and the editor unloads.
    if (mDS_redaguojama) {
        Cancel = 1;
        Klaidos_pranesimas(265, "");
    }
}

namespace {
constexpr const char* kNames[] = {"frm_reg_Registras", "frm_reg_Registru_sarasas", "frm_reg_bylos",
                                  "frm_reg_Darbo_sutartis"};
}  // namespace

Registered::Registered() {
    // The factories in place before, empty where there was none, are kept for the destructor.
    for (const char* name : kNames) previous_.emplace_back(name, registered_factory(name));
    register_window("frm_reg_Registras", [] { return std::make_unique<frm_reg_Registras>(); });
    register_window("frm_reg_Registru_sarasas", [] { return std::make_unique<frm_reg_Registru_sarasas>(); });
    register_window("frm_reg_bylos", [] { return std::make_unique<frm_reg_bylos>(); });
    register_window("frm_reg_Darbo_sutartis", [] { return std::make_unique<frm_reg_Darbo_sutartis>(); });
}

Registered::~Registered() {
    release_windows();
    for (auto& [name, factory] : previous_) {
        if (factory)
            register_window(name, std::move(factory));
        else
            unregister_window(name);
    }
}

}  // namespace velmora::stand_in
