// The record display's table steps (display_table.h), run on the view.

#include "registration/records/display_steps.h"
#include "registration/records/display_table.h"
#include "registration/window_helpers.h"

namespace velmora::registration {

namespace {

// Chooses the work by `s.fill` and reads the record's text through the pointer-to-member
// `r.*s.field` (or `r.*s.flags`). Members that a case does not use keep their defaults, so each
// case may read only the members its table helper sets.
void fill_step(Display_view& w, std::int32_t kind, const Record& r, std::int32_t Eilute_l,
               const DisplayStep& s) {
    switch (s.fill) {
        case Fill::DateNumber:
            // The flags come from the leading number of the `flags` field when a step names one,
            // and otherwise from `part`. For example, kind 32's step passes `kPo_bruksnelio`
            // through `part`.
            Datos_ir_numerio_rodymas(w, r.Data, r.*s.field, s.flags ? leading_number(r.*s.flags) : s.part);
            return;
        case Fill::Text:
            // When `control_as` yields no EditBox for the entry, the step writes nothing and goes
            // on.
            if (auto* box = control_as<ui::EditBox>(w.controls, s.control)) box->Text(r.*s.field);
            return;
        case Fill::Person:
            // A `table` of 1 selects `Asmenys_1`, and any other value selects `Asmenys_2`.
            Asmenu_rodymas(w, w.controls.b_Darbuotojas(s.combo), r.*s.field, s.part, Eilute_l,
                           s.table == 1 ? w.Asmenys_1 : w.Asmenys_2, s.control, s.limit);
            return;
        case Fill::Group:
            // `part` is the slot and so the first index, and the kind is the second index.
            w.Grupiu_atmintis[static_cast<std::size_t>(s.part)][static_cast<std::size_t>(kind)] =
                w.ID_saraso_grupes_patikra(r.*s.field);
            return;
        case Fill::Attachments:
            Priedu_rodymas(w, r.*s.field, r.*s.flags);
            return;
        case Fill::Own:
            s.own(w, r.*s.field);
            return;
        case Fill::Special:
            s.special(w, Eilute_l);
            return;
    }
}

}  // namespace

// Each step runs on its own through `run_step` under one name, in table order. A kind with no
// table gets an empty span and shows nothing.
void Rusies_rodymas(Display_view& w, std::int32_t kind, const Record& r, std::int32_t Eilute_l) {
    for (const DisplayStep& s : Rodymo_zingsniai(kind))
        run_step("Iraso_rodymas", [&] { fill_step(w, kind, r, Eilute_l, s); });
}

}  // namespace velmora::registration
