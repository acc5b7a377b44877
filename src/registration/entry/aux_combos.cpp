// The entry combos on auxiliary lists: one pattern of handlers for every
// member (entry_tables.cpp lists them), the registration of a typed text, and
// the case-index combo.

#include <string>

#include "common/combo_list_helpers.h"
#include "common/error_box.h"
#include "common/list_editor.h"
#include "common/message_numbers.h"
#include "common/tooltips.h"
#include "data/auxiliary_lists.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"
#include "registration/entry/entry_tables.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// List numbers stored in mPogrupis and used to index mPagalbines_ID.
constexpr std::int32_t kImoniu_gavejai = 26, kBylu_indeksai = 20;

// The recipient combo is b_Imone at index 8; its list switches between employees and companies
// with v_Darbuotojas.
bool is_recipient(const ui::ComboBox& combo) {
    return combo.Name() == "b_Imone" && combo.Index() == 8;
}

}  // namespace

// Unknown combos do nothing. Otherwise each AuxCombo flag decides at which point the click shows
// only the tooltip and stops.
void frm_reg_Registras::Pagalbinio_lauko_Click(ui::ComboBox& Laukelis) {
    auto& m = module_values();
    auto& r = registration_values();
    const registration::AuxCombo* a = registration::aux_combo(Laukelis.control_key());
    if (!a) return;
    // The full text where the box cuts it, and the editor's key where it opens one.
    const auto tooltip = [&] {
        if (!a->tooltip) return;
        run_step("Click: tooltip", [&] { Patarimo_rodymas(Laukelis, 0, 0, false, true); });
        // The editor hint is added only when the entry has an editor_key and Redaktoriaus_sarasas
        // names a list for it.
        if (!a->editor_key || Redaktoriaus_sarasas(Laukelis) == 0) return;
        const std::string cut = Laukelis.ToolTipText();
        Laukelis.ToolTipText(cut.empty() ? kRedaktoriaus_patarimas : cut + "\n" + kRedaktoriaus_patarimas);
    };
    // While events are blocked or the register is switching, only the tooltip is shown.
    if ((a->click_block && m.mBlokuoti_ivykius) || (a->click_switch && r.mRegistro_keitimas))
        return tooltip();

    const std::int32_t kind = m.mRegistro_tipas;
    const bool recipient = is_recipient(Laukelis);
    std::int32_t list = a->list_for(kind);
    int heading = a->heading_for(kind);
    // For the recipient, the v_Darbuotojas switch overrides the table's list and heading.
    if (recipient) {
        list = v_Darbuotojas.Value() > 0 ? registration::kDarbuotojai : kImoniu_gavejai;
        heading = entry_values.Gavejas_yra_darbuotojas_tf ? kDarbuotoju_antraste : kImoniu_antraste;
    }
    // mPogrupis is set before the filter and vacation checks, so even those early returns leave
    // the current list recorded.
    r.mPogrupis = list;
    if ((a->click_filter && r.mFiltras) || (a->click_vacation && r.mAtostogaujanciu_perziura))
        return tooltip();

    if (recipient) entry_values.Asmenu_parinkimas_tf = false;
    Isklotines_aktyvavimas(Laukelis, false, std::to_string(heading));
    run_step("Click", [&] {
        if (recipient) {
            if (entry_values.Gavejas_yra_darbuotojas_tf) {
                entry_values.Asmens_vieta_l = 1;
                entry_values.Grupiu_nustatymas_tf = true;
                const std::int32_t group =
                    kind >= 0 && kind <= 100 ? entry_values.Grupiu_atmintis[1][kind] : 0;
                // A remembered group outside the group combo's items leaves its selection
                // unchanged.
                if (group >= 0 && group < b_Darbuotoju_grupe.ListCount()) b_Darbuotoju_grupe.ListIndex(group);
                entry_values.Grupiu_nustatymas_tf = false;
                b_Darbuotoju_grupe.Enabled(true);
            } else {
                b_Darbuotoju_grupe.Enabled(false);
            }
            lv_Isklotine.Checkboxes(false);
        } else if (Laukelis.Name() == "b_Pastabos") {
            entry_values.Asmens_vieta_l = 1;
            // For notes, the group combo is enabled only where the kind's row allows notes by
            // group.
            b_Darbuotoju_grupe.Enabled(registration::kind_row(kind).notes_by_group);
        }
    });
    tooltip();
}

void frm_reg_Registras::Pagalbinio_lauko_DblClick(ui::ComboBox& Laukelis) {
    const registration::AuxCombo* a = registration::aux_combo(Laukelis.control_key());
    if (a && a->dbl_click) Pagalbinio_lauko_redaktorius(Laukelis);
}

// Returns 0, meaning no editor, for an unknown combo, one with neither dbl_click nor editor_key,
// filter mode, or the recipient among employees.
std::int32_t frm_reg_Registras::Redaktoriaus_sarasas(const ui::ComboBox& Laukelis) {
    const registration::AuxCombo* a = registration::aux_combo(Laukelis.control_key());
    if (!a || !(a->dbl_click || a->editor_key) || registration_values().mFiltras) return 0;
    // The recipient picked among the employees: no list of the editor's.
    if (is_recipient(Laukelis) && v_Darbuotojas.Value() > 0) return 0;
    return a->list_for(module_values().mRegistro_tipas);
}

void frm_reg_Registras::Pagalbinio_lauko_redaktorius(ui::ComboBox& Laukelis) {
    const std::int32_t list = Redaktoriaus_sarasas(Laukelis);
    // mPogrupis is set just before the auxiliary form opens.
    if (list == 0) return;
    registration_values().mPogrupis = list;
    Pagalbiniu_formos_atidarymas(*this);
}

void frm_reg_Registras::Remelio_Click(ui::Frame& Remelis) {
    using When = registration::ListFrame::When;
    auto& m = module_values();
    auto& r = registration_values();
    const registration::ListFrame* f = registration::list_frame(Remelis.control_key());
    if (!f || r.mFiltras) return;
    const std::int32_t kind = m.mRegistro_tipas;
    // alt_list replaces list only when alt_kind is nonzero and equals the current kind.
    std::int32_t list = f->alt_kind && kind == f->alt_kind ? f->alt_list : f->list;
    switch (f->when) {
        case When::Always:
            break;
        case When::TitleList:
            // The frame opens only when the kind's title is a list, or in the supply register.
            if (registration::kind_row(kind).title != registration::Title::List && !Tiekimo_registras_tf)
                return;
            break;
        case When::NotesFrameOpens:
            if (registration::kind_row(kind).notes_frame_inert) return;
            break;
        case When::ResolutionNotNone:
            // A set v_Nera(7) stops the frame from opening.
            if (v_Nera.exists(7) && v_Nera(7).Value() > 0) return;
            break;
        case When::Company:
            // Whichever frame of the array was clicked.
            if (Tiekimo_registras_tf)
                list = 27;
            else if (kind == registration::kSiunciami_dokumentai && v_Darbuotojas.Value() == 0 &&
                     m.mImones_ID == 1)
                list = kImoniu_gavejai;
            else
                return;
            break;
    }
    r.mPogrupis = list;
    Pagalbiniu_formos_atidarymas(*this);
}

// A typed text that is no item joins the list at once; the combos on the list
// are refilled with it chosen.
void frm_reg_Registras::Pagalbinio_lauko_LostFocus(ui::ComboBox& Laukelis) {
    auto& m = module_values();
    auto& r = registration_values();
    const registration::AuxCombo* a = registration::aux_combo(Laukelis.control_key());
    // Only entries marked registers take typed text, and a chosen item or filter mode leaves it
    // alone.
    if (!a || !a->registers) return;
    if (Laukelis.ListIndex() >= 0 || r.mFiltras) return;
    const bool vacation_type = Laukelis.Name() == "b_Atostogu_rusis";
    if (vacation_type && m.mBlokuoti_ivykius) return;

    // A name typed while the recipient is an employee is no company: it is
    // not registered among the companies, and is chosen only when it names an
    // employee.
    if (is_recipient(Laukelis) && entry_values.Gavejas_yra_darbuotojas_tf) {
        r.mPogrupis = registration::kDarbuotojai;
        if (Laukelis.Text().empty()) return;
        run_step("LostFocus: employee",
                 [&] { Parinkti_pagal_teksta(Laukelis, Laukelis.Text(), false, false, false); });
        // A typed name that matches an employee records that employee's ItemData as the chosen ID.
        if (Laukelis.ListIndex() >= 0) {
            r.mPagalbines_ID[registration::kDarbuotojai] = Laukelis.ItemData(Laukelis.ListIndex());
            return;
        }
        // An unmatched name keeps its text and is reported.
        Klaidos_pranesimas(kNepasirinktas_darbuotojas);
        return;
    }

    const std::int32_t list = a->list_for(m.mRegistro_tipas);
    r.mPogrupis = list;
    // The vacation type may not stay empty: it is reported and the first item is chosen.
    if (vacation_type && Laukelis.Text().empty()) {
        Klaidos_pranesimas(kTuscias_laukelis);
        if (Laukelis.ListCount() > 0) run_step("LostFocus: first", [&] { Laukelis.ListIndex(0); });
        return;
    }
    // The text is reshaped first, so text that ends up empty only clears the chosen ID.
    run_step("LostFocus: text", [&] { Laukelio_pirma_didzioji(Laukelis); });
    if (Laukelis.Text().empty()) {
        r.mPagalbines_ID[list] = 0;
        return;
    }
    const std::int32_t id =
        Pagalbines_registracija_VB(Laukelis.Text(), Saraso_ID_l, list, m.mImones_ID, 0, false);
    // The returned ID is stored even when it is below 1.
    r.mPagalbines_ID[list] = id;
    // A failed registration (the executor has shown why) keeps the typed text
    // and no item: nothing may take another item's ID in its place.
    if (id >= 1) Meniu_uzpildymas(m.mRegistro_tipas, Saraso_ID_l, list);
}

void frm_reg_Registras::b_Bylos_numeris_Click() {
    auto& r = registration_values();
    // The case-index list is recorded even when Be_bylos_tf stops the activation.
    r.mPogrupis = kBylu_indeksai;
    if (!Be_bylos_tf) return;
    Isklotines_aktyvavimas(b_Bylos_numeris, false, "");
    // A chosen item records its ItemData as the chosen case index.
    if (b_Bylos_numeris.ListIndex() >= 0)
        r.mPagalbines_ID[kBylu_indeksai] = b_Bylos_numeris.ItemData(b_Bylos_numeris.ListIndex());
}

void frm_reg_Registras::b_Bylos_numeris_KeyPress(int& KeyAscii) {
    // A comma becomes a point, and only digits, points and backspace survive: typing "1,2" gives
    // "1.2".
    if (KeyAscii == ',') KeyAscii = '.';
    const bool kept = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == ui::vbKeyBack || KeyAscii == '.';
    if (!kept) KeyAscii = 0;
}

// An index typed without its final point finds the item that has one, and
// the other way round.
void frm_reg_Registras::b_Bylos_numeris_LostFocus() {
    ui::ComboBox& combo = b_Bylos_numeris;
    // The typed text is kept before the search, because a selection replaces the combo's text.
    const std::string typed = combo.Text();
    run_step("b_Bylos_numeris_LostFocus", [&] {
        if (typed.empty()) return;
        if (combo.ListIndex() < 0) Parinkti_pagal_teksta(combo, typed, false, false, false);
        // Texts of one character are not toggled.
        if (combo.ListIndex() >= 0 || text::length(typed) <= 1) return;
        const bool point = typed.back() == '.';
        // For example, "12" retries as "12." and "12." retries as "12".
        const std::string toggled = point ? typed.substr(0, typed.size() - 1) : typed + ".";
        Parinkti_pagal_teksta(combo, toggled, true, false, false);
        // If the retry also fails, the first item is chosen whenever the list has any.
        if (combo.ListCount() > 0 && combo.ListIndex() < 0) combo.ListIndex(0);
    });
    // The combo is hidden whenever it ends with no text.
    run_step("b_Bylos_numeris_LostFocus: shown", [&] { combo.Visible(!combo.Text().empty()); });
}

}  // namespace velmora
