#pragma once
// The record display of each register kind but 4 and 7 as a table of steps,
// in the order the display takes them. A step names the Record's field it
// shows and the entry control it shows it in, so that the display reads the
// same record the field check and the write do (record.h); a step of a
// single kind's own (display_steps.h) reads its row.

#include <cstdint>
#include <span>
#include <string>

#include "registration/entry_controls.h"
#include "registration/records/display_view.h"
#include "registration/records/record.h"

namespace velmora::registration {

enum class Fill {
    DateNumber,   // outside new mode: the date and `field` split into the number controls
                  // (flags from `flags` when it names one, else `part`)
    Text,         // `field` into a text box or a combo's text
    Person,       // a person ID list into a person slot and its button's caption
    Group,        // the group mark of `field` into Grupiu_atmintis(slot, kind)
    Attachments,  // outside new mode: the attachment table from paths `field` and file IDs `flags`
    Own,          // `field` into `control` by a step of its own kind (`own`, display_steps.h)
    Special,      // a step of its own kind on the row (display_steps.h)
};

using Record_field = std::string Record::*;
using Own_display = void (*)(Display_view&, const std::string&);
using Special_display = void (*)(Display_view&, std::int32_t);

struct DisplayStep {
    Fill fill;
    Record_field field = nullptr;
    Record_field flags = nullptr;  // DateNumber: the flags; Attachments: the file IDs
    Entry_control control{};       // Text, Own: the control; Person: the caption button
    int combo = 0;                 // Person: b_Darbuotojas(combo)
    int part = 0;                  // DateNumber: the flags; Person: the default-names part; Group: the slot
    int table = 0;                 // Person: 1 Asmenys_1, 2 Asmenys_2
    int limit = 0;                 // Person: the caption's length limit
    Own_display own = nullptr;
    Special_display special = nullptr;
};

// Kind `kind`'s steps; none for a kind the table does not hold.
std::span<const DisplayStep> Rodymo_zingsniai(std::int32_t kind);

// The kind's record `r`, listed in buffer row `Eilute_l`, shown in the entry
// controls by the kind's steps.
void Rusies_rodymas(Display_view& w, std::int32_t kind, const Record& r, std::int32_t Eilute_l);

}  // namespace velmora::registration
