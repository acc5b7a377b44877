// The display view made from the window: what the display's and the
// clearing's steps may touch. A file of its own, so that the display and the
// clearing both reach it without reaching each other.

#include "registration/records/display_view.h"

#include "registration/registration_window.h"
#include "registration/window_routines.h"

namespace velmora {

// The view holds references into w's fields, and lambdas that capture w by reference. It is usable
// only while w lives, and each call through it reaches the window's current state. Listing cell
// access goes through cell_writer and working_cell over w.listing_values.
registration::Display_view registration::display_view(frm_reg_Registras& w) {
    // Designated initializers must follow the member order of Display_view, so a member moved or
    // added there must be moved or added here in the same place.
    return {
        .controls = w.entry_controls,
        .Saraso_eilutes = w.listing_values.Saraso_eilutes,
        .set_cell_text = registration::cell_writer(w.listing_values),
        .Darbines_eilutes_langelis = registration::working_cell(w.listing_values),
        .Saraso_ID_l = w.Saraso_ID_l,
        .Naujas_irasas_tf = w.record_values.Naujas_irasas_tf,
        .Asmenys_1 = w.entry_values.Asmenys_1,
        .Asmenys_2 = w.entry_values.Asmenys_2,
        .Buve_darbuotojai = w.entry_values.Buve_darbuotojai,
        .Issiuntimo_budai = w.entry_values.Issiuntimo_budai,
        .Pasirinkimas = w.entry_values.Pasirinkimas,
        .Galiojimo_tekstai = w.entry_values.Galiojimo_tekstai,
        .Buvusio_darbuotojo_vardas =
            [&w](std::int32_t id) { return w.entry_values.Buvusio_darbuotojo_vardas(id); },
        .Vardai_pagal_ID = registration::names_of_ids(w),
        .Vardu_tekstas = [&w](bool short_form,
                              bool no_limit) { return w.entry_values.Vardu_tekstas(short_form, no_limit); },
        .Isklotines_aktyvavimas =
            [&w](ui::ComboBox& combo, bool forced, const std::string& caption) {
                w.Isklotines_aktyvavimas(combo, forced, caption);
            },
        .Sutarties_kodu_pradzia = [&w] { w.Sutarties_kodu_pradzia(); },
        .Grupiu_atmintis = w.entry_values.Grupiu_atmintis,
        .ID_saraso_grupes_patikra = [&w](const std::string& ids) { return w.ID_saraso_grupes_patikra(ids); },
        .Vardu_antraste =
            [&w](std::int32_t limit) {
                // Any limit above 0 gives the limited text, and 0 or a negative limit gives the
                // short text. For example, limit 20 calls Vardu_tekstas_ribotas(false, false, 20),
                // and limit 0 calls Vardu_tekstas_trumpas(false, false).
                return limit > 0 ? w.entry_values.Vardu_tekstas_ribotas(false, false, limit)
                                 : w.entry_values.Vardu_tekstas_trumpas(false, false);
            },
        .Numerio_isskaidymas =
            [&w](const std::string& number, bool case_index, std::int32_t flags) {
                // Forwards all three arguments to the window unchanged and returns the window's
                // text.
                return w.Numerio_isskaidymas(number, case_index, flags);
            },
        .Priedu_ikelimas = [&w](const std::string& paths, const std::string& ids,
                                bool text_only) { return w.Priedu_ikelimas(paths, ids, text_only); },
    };
}

}  // namespace velmora
