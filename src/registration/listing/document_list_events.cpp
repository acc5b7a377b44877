// The document list's own events: a click or a moving key shows the selected
// document, a header click sorts, the pointer shows a cut-off cell.

#include <string>
#include <utility>

#include "common/combo_list_helpers.h"
#include "common/tooltips.h"
#include "data/module_values.h"
#include "platform/ui/types.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

void frm_reg_Registras::connect_document_list_events() {
    // In new mode a click copies the row clicked into the new record; a click
    // below the rows (to scroll, or by mistake) hits no row and copies nothing.
    lv_Sarasas.ItemClick = [this](ui::ListItem&) { listing_values.Eilute_spragtelta_tf = true; };
    lv_Sarasas.Click = [this] {
        const bool row = std::exchange(listing_values.Eilute_spragtelta_tf, false);
        if (!record_values.Naujas_irasas_tf)
            lv_Sarasas_Click();
        else if (row)
            Eilutes_kopijavimas();
    };
    lv_Sarasas.KeyUp = [this](int& KeyCode, int Shift) { lv_Sarasas_KeyUp(KeyCode, Shift); };
    lv_Sarasas.MouseMove = [this](int Button, int Shift, float X, float Y) {
        lv_Sarasas_MouseMove(Button, Shift, X, Y);
    };
    lv_Sarasas.ColumnClick = [this](ui::ColumnHeader& header) { lv_Sarasas_ColumnClick(header); };
}

// In new mode a listed row clicked is copied into the new record, shown as
// a click in view mode shows it; typed work is asked about first. The copy
// holds the row's fields and nothing of the record it replaces: no file
// attached to that (the row's own files stay the row's), and an open picker
// ticks the row's people.
void frm_reg_Registras::Eilutes_kopijavimas() {
    if (!Kopijavimo_klausimas()) return;
    Priedu_isvalymas();
    lv_Sarasas_Click();
    Atviro_parinkiklio_atnaujinimas();
    record_values.Nukopijuotas_irasas = Iraso_vaizdas();
}

// A group other than "Visi" is left for "Visi" first, so that the document's
// people are found among all the employees.
void frm_reg_Registras::lv_Sarasas_Click() {
    auto& m = module_values();
    if (lv_Sarasas.ListItems().Count() > 0) {
        m.mBlokuoti_ivykius = true;
        run_step("lv_Sarasas_Click: group", [&] {
            if (b_Darbuotoju_grupe.ListIndex() > 0) {
                b_Darbuotoju_grupe.ListIndex(0);
                Darbuotoju_sarasu_uzpildymas(m.mRegistro_tipas, false, 0);
            }
        });
        Iraso_rodymas(false);
        m.mBlokuoti_ivykius = false;
        if (m.mRegistro_tipas == registration::kAtostogu_isakymai) entry_values.Atostogaujancio_eilute_l = 0;
    }
    I.Caption(std::to_string(m.mRegistro_tipas));
}

// Every key that moves the selection has moved it already: the shown record
// follows it, so that "Redaguoti" edits the highlighted row. In new mode the
// keys only move the highlight: the record being typed is copied over by a
// click alone.
void frm_reg_Registras::lv_Sarasas_KeyUp(int& KeyCode, int) {
    if (Eilute_keiciantis_klavisas(KeyCode) && !record_values.Naujas_irasas_tf) lv_Sarasas_Click();
}

void frm_reg_Registras::lv_Sarasas_MouseMove(int, int, float X, float Y) {
    run_step("lv_Sarasas_MouseMove", [&] { Patarimo_rodymas(lv_Sarasas, X, Y, false, true); });
}

void frm_reg_Registras::lv_Sarasas_ColumnClick(ui::ColumnHeader& ColumnHeader) {
    Saraso_rusiavimas(ColumnHeader.Index(), true);
}

}  // namespace velmora
