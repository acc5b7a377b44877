#pragma once
// Where the keys go once a command has made a record ready for typing.

namespace velmora {

class RegistrationControls;

// A clerk types the record right after "Naujas", "Redaguoti" or the save of
// a new record: the focus goes to the first field in tab order that typing
// goes into (an editable text that keeps letters, the attachment's boxes
// aside). A picker open in the side list keeps it: the person is picked
// first (kind 4's vacationer).
void focus_first_entry_field(RegistrationControls& w);

}  // namespace velmora
