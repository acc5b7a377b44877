// The auxiliary-list editor's commands: new, edit, save, cancel, delete, and
// the close that hands the caller's item back and has the caller refill.

#include <utility>

#include "common/close_question.h"
#include "common/error_box.h"
#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "common/resume_next.h"
#include "common/window_methods.h"
#include "common/window_setup.h"
#include "data/auxiliary_lists.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit.h"
#include "registers/aux_list_editor.h"
#include "registers/list_editor_values.h"

namespace velmora {

namespace {

// The windows that learn of their lists' changes through their hidden check
// box v_Is_pagalbiniu.
bool told_by_box(const std::string& window) {
    return window == "frm_reg_Registru_sarasas" || window == "frm_reg_bylos";
}

// The caller still open. One the person closed while the editor stayed open
// reads its lists afresh when it is opened again: touching it here would
// bring the closed window back.
ui::Form* open_caller(const char* name) {
    ui::Form* caller = existing_window(name);
    return caller && caller->Loaded() ? caller : nullptr;
}

// The window that opened the editor, which the list goes back to.
std::string opener_name() {
    const std::string& name = registration_values().mPagalbiniu_iskvietejas;
    return name.empty() ? "frm_reg_Registras" : name;
}

// A rename onto a text that another item of the list holds.
using savi_pranesimai::kTekstas_jau_yra;

}  // namespace

void frm_reg_Pagalbines::m_Nauja_Click() {
    Atsimintas_tekstas_t.clear();
    Atsimintas_puslapis_l = Puslapis_l;
    Atsimintas_ID_l = registration_values().mGrazintas_ID;
    t_Tekstas.Text("");
    Nauja_tf = true;
    Mygtuku_busenos();
    // Typed at once, also into an empty list, and also when "Nauja" was
    // pressed while the page was still being filled (its row selection would
    // take the focus: the page keeps it in the text then).
    Teksto_fokusas();
}

void frm_reg_Pagalbines::m_Redaguoti_Click() {
    Atsimintas_tekstas_t = t_Tekstas.Text();
    Atsimintas_puslapis_l = Puslapis_l;
    Atsimintas_ID_l = registration_values().mGrazintas_ID;
    Redaguojamo_versija_l = Versijos_.Versija(Atsimintas_ID_l);
    Redaguojama_tf = true;
    Puslapio_rodymas(true);
}

void frm_reg_Pagalbines::m_Issaugoti_Click() {
    auto& r = registration_values();
    const std::string tekstas = Pirma_didzioji(t_Tekstas.Text(), false);
    t_Tekstas.Text(tekstas);
    if (Redaguojama_tf) {
        // An item emptied is no item: edit mode stays for a text or a cancel.
        if (tekstas.empty()) {
            Klaidos_pranesimas(kTuscias_tekstas);
            return;
        }
        if (tekstas == Atsimintas_tekstas_t) {
            Redaguojama_tf = false;
            Puslapio_rodymas(true);
            return;
        }
        std::string atsakymas;
        // Renamed only as it was read: not over another clerk's rename or delete.
        step("Pagalbines_redagavimas", [&] {
            atsakymas = Pagalbines_redagavimas(r.mGrazintas_ID, tekstas, Redaguojamo_versija_l,
                                               module_values().mModifikatorius);
        });
        if (const std::int32_t kito = Kito_pakeitimo_atsakymas(atsakymas)) {
            // The typed text stays in edit mode.
            Pasenes_tf = true;
            Kito_pakeitimas(Kito_veiksmas::Issaugoti, r.mGrazintas_ID, kito);
            return;
        }
        if (!answer_means_done(atsakymas)) {
            // Edit mode stays with the typed text, so that it can be corrected.
            ui::MsgBox(kTekstas_jau_yra + tekstas + "“", ui::Buttons::Ok, ui::Icon::Critical,
                       Pranesimas(kKlaida));
            return;
        }
        Redaguojama_tf = false;
    } else {
        std::int32_t id = 0;
        step("Pagalbines_registracija_VB", [&] {
            id = Pagalbines_registracija_VB(tekstas, Skaitymo_saraso_ID_l, Pogrupis_l,
                                            module_values().mImones_ID, 0, false);
        });
        r.mGrazintas_ID = id;
        Nauja_tf = false;
    }
    Saraso_skaitymas();
    if (list_editor_values().mPagalbiniu_yra)
        Puslapio_rodymas(true);
    else
        Mygtuku_busenos();
}

void frm_reg_Pagalbines::m_Atsaukti_Click() {
    // After a rename another clerk's write refused, the stored list is shown.
    if (Nauja_tf || std::exchange(Pasenes_tf, false)) {
        Saraso_skaitymas();
        if (!list_editor_values().mPagalbiniu_yra) Saraso_paruosimas(0);
    }
    Nauja_tf = false;
    Redaguojama_tf = false;
    Puslapis_l = Atsimintas_puslapis_l;
    registration_values().mGrazintas_ID = Atsimintas_ID_l;
    Puslapio_rodymas(true);
}

void frm_reg_Pagalbines::m_Trinti_Click() {
    if (ui::MsgBox(Pranesimas(kAr_isitikines), ui::Buttons::YesNo, ui::Icon::None, std::nullopt, 2) !=
        ui::Answer::Yes)
        return;
    std::string atsakymas;
    const std::int32_t id = registration_values().mGrazintas_ID;
    step("Pagalbines_trinimas", [&] {
        atsakymas = Pagalbines_trinimas(id, Pogrupis_l,
                                        Redaguojama_tf ? Redaguojamo_versija_l : Versijos_.Versija(id));
    });
    if (const std::int32_t kito = Kito_pakeitimo_atsakymas(atsakymas)) {
        // Another clerk renamed the item (it stays, shown as stored) or deleted it.
        Kito_pakeitimas(Kito_veiksmas::Trinti, id, kito);
        Pasenes_tf = Redaguojama_tf;
        if (Redaguojama_tf) {
            m_Atsaukti_Click();
            return;
        }
        Saraso_skaitymas();
        if (!list_editor_values().mPagalbiniu_yra) Saraso_paruosimas(0);
        Puslapio_rodymas(true);
        return;
    }
    if (!answer_means_done(atsakymas)) {
        Klaidos_pranesimas(kTeksto_trinti_negalima);
        return;
    }
    Saraso_skaitymas();
    if (!list_editor_values().mPagalbiniu_yra) Saraso_paruosimas(0);
    Puslapio_rodymas(true);
}

void frm_reg_Pagalbines::Kito_pakeitimas(Kito_veiksmas Veiksmas, std::int32_t ID_l,
                                         std::int32_t Atsakymas_l) {
    const std::string tekstas = Redaguojama_tf ? Atsimintas_tekstas_t : t_Tekstas.Text();
    Kito_pakeitimo_pranesimas(
        {"Sąrašo įrašą „" + tekstas + "“", "įrašas", "įrašo", "įrašą", false, "Atšaukti", "iš sąrašo"},
        Veiksmas, "aux_items", ID_l, Atsakymas_l);
}

void frm_reg_Pagalbines::m_Uzdaryti_Click() {
    auto& r = registration_values();
    const std::int32_t n = Pogrupis_l;
    Hide();
    r.mGrazintas_ID = Iskvietejo_ID_l;

    // The list goes back to the window that opened the editor.
    const std::string opener = opener_name();
    if (told_by_box(opener)) {
        if (ui::Form* caller = open_caller(opener.c_str())) {
            step("caller", [&] {
                caller->Enabled(true);
                // The caller's refill reads the list from mPogrupis.
                r.mPogrupis = n;
                // Ticking the box runs the caller's refill at once.
                if (auto* box = caller->find<ui::CheckBox>("v_Is_pagalbiniu")) box->Value(ui::vbChecked);
            });
        }
        return;
    }
    const bool sutartis = opener == "frm_reg_Darbo_sutartis";
    ui::Form* caller = open_caller(opener.c_str());
    if (!caller) return;
    // The caller stays on the screen behind the message, refilled before it.
    step("caller", [&] {
        caller->Enabled(true);
        if (sutartis) {
            if (auto* langas = dynamic_cast<Sutarties_langas*>(caller)) langas->Meniu_uzpildymas(n, 0);
        } else if (auto* langas = dynamic_cast<Registracijos_langas*>(caller)) {
            r.mSarasas_uzdarytas = true;
            langas->Meniu_uzpildymas(module_values().mRegistro_tipas, r.mSaraso_ID, n);
            r.mSarasas_uzdarytas = false;
        }
        ui::MsgBox(Pranesimas(kPakeitimai_matysis), ui::Buttons::Ok, ui::Icon::None);
        caller->Show(ui::vbModeless);
    });
    r.mSarasas_uzdarytas = false;  // also when the refill failed
}

bool frm_reg_Pagalbines::Ivestas_tekstas() const {
    if (Nauja_tf) return !text::trim(t_Tekstas.Text()).empty();
    return Redaguojama_tf && t_Tekstas.Text() != Atsimintas_tekstas_t;
}

bool frm_reg_Pagalbines::Rezimo_palikimas(bool* Issaugota) {
    if (!Nauja_tf && !Redaguojama_tf) return true;
    const auto saved = [this, Issaugota] {
        m_Issaugoti_Click();
        const bool done = !Nauja_tf && !Redaguojama_tf;
        if (Issaugota) *Issaugota = done;
        return done;
    };
    if (Ivestas_tekstas() && !Uzdarymo_klausimas(m_Issaugoti, saved, [this] { m_Atsaukti_Click(); }))
        return false;
    if (Nauja_tf || Redaguojama_tf) m_Atsaukti_Click();
    return true;
}

// The list asked for replaces the one shown only once the item typed into
// that one is saved or dropped: a save goes into the list the editor shows.
bool frm_reg_Pagalbines::Sarasas_atidaromas(std::int32_t Pogrupis) {
    const bool kitas = Pogrupis != Pogrupis_l || Skaitymo_saraso_ID(Pogrupis) != Skaitymo_saraso_ID_l;
    if (!kitas) return true;
    bool issaugota = false;
    if (!Rezimo_palikimas(&issaugota)) return false;
    // The opener's fields of the list saved into offer the item at once, as
    // a close would hand the list back. Only the registration window stays
    // usable beside the editor: the others wait for it disabled.
    if (issaugota)
        if (auto* langas = dynamic_cast<Registracijos_langas*>(open_caller(opener_name().c_str())))
            step("caller", [&] { langas->Sarasas_papildytas(Pogrupis_l); });
    Pogrupis_l = Pogrupis;
    // Shown already in front, it is activated no more: it reads the list now.
    if (ui::active_window() == this && Visible()) Form_Activate();
    return true;
}

// The close box hides the window, as "Uždaryti" does; an unload from code
// (the host ending) goes through. An item being typed is asked about first,
// as every window asks: "Taip" saves it and the window closes once it is
// saved, "Ne" drops it, "Atšaukti" keeps the window and the typing. A mode
// with nothing typed just ends.
void frm_reg_Pagalbines::Form_QueryUnload(int& Cancel, int UnloadMode) {
    if (UnloadMode != ui::vbFormControlMenu) return;
    Cancel = 1;
    if (Rezimo_palikimas()) m_Uzdaryti_Click();
}

}  // namespace velmora
