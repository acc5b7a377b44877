/*
 * Binds the registration window's entry controls to their handlers. The auxiliary-list combos and
 * their frames are wired from the tables in entry_tables, and a control the window lacks is
 * skipped. The case number, employee, recipient, date, text and group controls are wired one by
 * one. Across the combos, Enter and focus loss lead to the same commit handler, and the editor key
 * opens the list editor.
 */
#include "common/list_editor.h"
#include "data/registration_values.h"
#include "registration/entry/entry_tables.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"

namespace velmora {

// The handlers of the combos on auxiliary lists, the employee combos, the
// recipient switch, the free holder, the typed fields and the group combo.
void frm_reg_Registras::connect_entry_field_events() {
    for (const registration::AuxCombo& a : registration::aux_combos()) {
        // Table keys are control names; a combo the window doesn't have is skipped.
        auto* combo = dynamic_cast<ui::ComboBox*>(control_by_key(a.combo));
        if (!combo) continue;
        combo->Click = [this, combo] { Pagalbinio_lauko_Click(*combo); };
        // Focus runs the click handler too, so tabbing into the combo acts as a click.
        combo->GotFocus = [this, combo] { Pagalbinio_lauko_Click(*combo); };
        combo->DblClick = [this, combo] { Pagalbinio_lauko_DblClick(*combo); };
        combo->LostFocus = [this, combo] { Pagalbinio_lauko_LostFocus(*combo); };
        const bool enter = a.enter, pick_only = a.pick_only;
        // Enter commits through the focus-loss handler, and the same key still goes on to the
        // editor-key check.
        combo->KeyDown = [this, combo, enter](int& KeyCode, int Shift) {
            if (enter && KeyCode == ui::vbKeyReturn) Pagalbinio_lauko_LostFocus(*combo);
            // The key opens the editor as a double click does, and in the
            // company fields, whose editor a double click does not open.
            if (Redaktoriaus_klavisas(KeyCode, Shift)) Pagalbinio_lauko_redaktorius(*combo);
        };
        // Only combos whose editor opens by double click or by key get the editor tooltip.
        if (a.dbl_click || a.editor_key) combo->ToolTipText(kRedaktoriaus_patarimas);
        // For pick-only rows (the b_Projektas combos) every typed character is zeroed, so their
        // text can come only from the list.
        combo->KeyPress = [pick_only](int& KeyAscii) {
            if (pick_only) KeyAscii = 0;
        };
    }
    for (const registration::ListFrame& f : registration::list_frames()) {
        // A key naming one frame gets a single handler; otherwise it is a control array, and any
        // key other than "f_Imone" takes f_Priedas_'s members.
        if (auto* frame = dynamic_cast<ui::Frame*>(control_by_key(f.frame))) {
            frame->Click = [this, frame] { Remelio_Click(*frame); };
            continue;
        }
        // A control array: every member.
        for (ui::Frame* member : f.frame == std::string_view("f_Imone") ? f_Imone.all() : f_Priedas_.all())
            member->Click = [this, member] { Remelio_Click(*member); };
    }

    b_Bylos_numeris.Click = [this] { b_Bylos_numeris_Click(); };
    b_Bylos_numeris.GotFocus = [this] { b_Bylos_numeris_Click(); };
    b_Bylos_numeris.KeyPress = [this](int& KeyAscii) { b_Bylos_numeris_KeyPress(KeyAscii); };
    b_Bylos_numeris.LostFocus = [this] { b_Bylos_numeris_LostFocus(); };
    // Enter commits as a focus loss does, and the editor key runs the double-click handler
    // directly.
    b_Bylos_numeris.KeyDown = [this](int& KeyCode, int Shift) {
        if (KeyCode == ui::vbKeyReturn) b_Bylos_numeris_LostFocus();
        if (Redaktoriaus_klavisas(KeyCode, Shift)) b_Bylos_numeris.DblClick();
    };
    // The editor of case indexes opens in filter mode too.
    b_Bylos_numeris.DblClick = [this] {
        // The subgroup is set to the case-index list before the editor opens.
        registration_values().mPogrupis = registration::kBylu_indeksai;
        Pagalbiniu_formos_atidarymas(*this);
    };
    b_Bylos_numeris.ToolTipText(kRedaktoriaus_patarimas);

    // Click runs the employee click handler and then the contract employee change; focus loss runs
    // only the change, gaining focus only the click handler.
    b_Darbuotojas.on(&ui::ComboBox::Click, [this](int Index) {
        b_Darbuotojas_Click(Index);
        Sutarties_darbuotojo_keitimas(Index);
    });
    b_Darbuotojas.on(&ui::ComboBox::LostFocus, [this](int Index) { Sutarties_darbuotojo_keitimas(Index); });
    b_Darbuotojas.on(&ui::ComboBox::GotFocus, [this](int Index) { b_Darbuotojas_Click(Index); });
    b_Darbuotojas.on(&ui::ComboBox::KeyPress,
                     [this](int Index, int& KeyAscii) { b_Darbuotojas_KeyPress(Index, KeyAscii); });
    v_Darbuotojas.Click = [this] { v_Darbuotojas_Click(); };
    t_Gavejas_laisvai.KeyPress = [this](int& KeyAscii) { t_Gavejas_laisvai_KeyPress(KeyAscii); };
    t_Gavejas_laisvai.LostFocus = [this] { t_Gavejas_laisvai_LostFocus(); };
    t_Gavejas_laisvai.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) t_Gavejas_laisvai_LostFocus();
    };

    // The four date and duration arrays share the generic key handlers; each lambda keeps its
    // array's pointer to reach the member by Index.
    for (ui::ControlArray<ui::TextBox>* dates : {&t_Data, &t_Data_nuo, &t_Data_iki, &t_Trukme}) {
        dates->on(&ui::TextBox::KeyPress, [this, dates](int Index, int& KeyAscii) {
            Teksto_lauko_KeyPress((*dates)(Index), KeyAscii);
        });
        dates->on(&ui::TextBox::KeyDown, [this, dates](int Index, int& KeyCode, int) {
            Teksto_lauko_KeyDown((*dates)(Index), KeyCode);
        });
    }
    // Each array still has its own focus-loss handler.
    t_Data.on(&ui::TextBox::LostFocus, [this](int Index) { t_Data_LostFocus(Index); });
    t_Data_nuo.on(&ui::TextBox::LostFocus, [this](int Index) { t_Data_nuo_LostFocus(Index); });
    t_Data_iki.on(&ui::TextBox::LostFocus, [this](int Index) { t_Data_iki_LostFocus(Index); });
    t_Trukme.on(&ui::TextBox::LostFocus, [this](int Index) { t_Trukme_LostFocus(Index); });
    for (ui::TextBox* box : {&t_Iraso_numeris, &t_AK_GD})
        box->KeyPress = [this, box](int& KeyAscii) { Teksto_lauko_KeyPress(*box, KeyAscii); };
    for (ui::TextBox* box : {&t_Savininkas, &t_Antraste})
        box->KeyDown = [this, box](int& KeyCode, int) { Teksto_lauko_KeyDown(*box, KeyCode); };
    for (ui::TextBox* box :
         {&t_AK_GD, &t_Antraste, &t_Iraso_numeris, &t_Registracijos_numeris, &t_Savininkas, &t_Sodra})
        box->LostFocus = [this, box] { Teksto_lauko_LostFocus(*box); };
    // Typed, or handed back by the contract editor: the person named has them.
    for (ui::TextBox* box : {&t_AK_GD, &t_Sodra}) box->Change = [this] { Sutarties_kodu_asmuo(); };
    v_Data.Click = [this] { v_Data_Click(); };

    b_Darbuotoju_grupe.Click = [this] { b_Darbuotoju_grupe_Click(); };
    // Every key release is zeroed, so the group combo passes none on.
    b_Darbuotoju_grupe.KeyUp = [](int& KeyCode, int) { KeyCode = 0; };
}

}  // namespace velmora
