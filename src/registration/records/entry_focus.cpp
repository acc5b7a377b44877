// The first field typing goes into takes the focus: a command that keeps it
// takes no typing, and a blank typed on it would press it again.

#include "registration/records/entry_focus.h"

#include "common/first_field_focus.h"
#include "platform/ui/input.h"
#include "registration/entry/typed_fields.h"
#include "registration/register_kinds.h"
#include "registration/registration_controls.h"

namespace velmora {

namespace {

// A field of the record that keeps letters. The attachment's file and type
// boxes belong to the attachment.
bool keeps_letters(const RegistrationControls& w, const ui::Control& c) {
    const ui::Control* frame = c.container().as_control();
    if (frame == &w.f_Failas || frame == &w.f_Dokumento_tipas) return false;
    return registration::keeps_letters(c.Name());
}

}  // namespace

void focus_first_entry_field(RegistrationControls& w, std::int32_t Kind_l) {
    // A picker open in the side list (its check boxes shown, or the focus
    // given to it) is where the person goes next: a field's focus would
    // fill the side list with the field's own list.
    ui::ListView& side = w.lv_Isklotine;
    if (side.Enabled() && (side.has_focus() || side.Checkboxes())) {
        // Left on the command pressed, a blank would press it again.
        if (!side.has_focus() && side.Visible()) side.SetFocus();
        return;
    }
    if (const char* first = registration::kind_row(Kind_l).first_field)
        if (ui::Control* c = w.control_by_key(first); c && ui::input::tab_reaches(*c)) {
            c->SetFocus();
            return;
        }
    focus_first_typed_field(w, [&w](const ui::Control& c) { return keeps_letters(w, c); });
}

void focus_after_entry(RegistrationControls& w) {
    if (!w.lv_Sarasas.SetFocus()) w.v_Nauja.SetFocus();
}

void focus_refused_field(const registration::Entry_controls& c, registration::Entry_control field) {
    // The people a record names are ticked in a picker of the side list: one
    // open there is where the clerk mends a refused person (the vacationer's
    // own box has no caption and takes no keys).
    using E = registration::Entry_control;
    const bool person =
        field == E::v_Atostogaujantis || field == E::m_Igaliotas || field == E::m_Darbuotojas_39;
    ui::ListView& side = c.lv_Isklotine;
    if (person && side.Checkboxes() && ui::input::tab_reaches(side)) {
        side.SetFocus();
        return;
    }
    ui::Control& refused = registration::control_of(c, field);
    if (ui::input::tab_reaches(refused)) refused.SetFocus();
}

}  // namespace velmora
