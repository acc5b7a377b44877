#pragma once
// Where the keys go once a command has made a record ready for typing.

#include <cstdint>

#include "registration/entry_controls.h"

namespace velmora {

class RegistrationControls;

// A clerk types the record right after "Naujas", "Redaguoti" or the save of
// a new record. A picker open in the side list keeps the focus: the person is
// picked first (kind 4's vacationer). A new record (`Kind_l`, 0 for an edit)
// starts in its kind's first field as the kind table names it; otherwise, or
// when that field cannot take the focus, the focus goes to the first field in
// tab order that typing goes into (an editable text that keeps letters, the
// attachment's boxes aside).
void focus_first_entry_field(RegistrationControls& w, std::int32_t Kind_l = 0);

// Once an entry ends its fields take no keys: the clerk goes on from the
// document list, or from "Naujas" while no document is listed.
void focus_after_entry(RegistrationControls& w);

// After a refused save the clerk mends the field the box named: it takes the
// focus, where it can (a left "Išsaugoti" would take a blank as another save).
void focus_refused_field(const registration::Entry_controls& c, registration::Entry_control field);

}  // namespace velmora
