#pragma once
// The field check of each register kind but 60 as a table of steps, in the
// order the check takes them. Each step names the entry control the window
// reads and copies (field_validation.cpp) and the typed value the refusal
// rules read (refusals.cpp): one table for both halves, so they cannot go
// out of step.

#include <cstdint>
#include <span>

#include "registration/entry_controls.h"
#include "registration/records/typed_entry.h"

namespace velmora::registration {

// Auxiliary lists the check treats apart.
inline constexpr std::int32_t kProjektu_sarasas = 24;  // projects: an import list, never typed into
inline constexpr std::int32_t kDarbuotoju_sarasas = 17;

enum class Step {
    Date,           // the registration date (10, 134)
    DateAnyYear,    // the same, the year tested only when b_Metai has text
    DateValid,      // the same, 10 also for a completed text that is no date
    Number,         // the record number (11)
    Title,          // t_Antraste (0)
    List,           // a combo on auxiliary list `list`
    Text,           // a box's or combo's text
    CompletedDate,  // a date box, completed and written back
    Persons,        // a person table, with the group mark of group slot `group`
    Literal,        // slot only: the text "$$"
    NotesPersons,   // kinds 2 and 3: the notes persons, governed by "Nėra"
    Attachments,    // the attachment table: paths into `column`, file IDs into `column2`
    Flags,          // the number-format flags of the composed number
    Constant,       // the number `value`
    Own,            // a step of a single kind (`own`)
};

// The steps of single kinds that are more than a rule of the table.
enum class Own_step {
    Atostogaujantys_nurodyti,  // kind 4: somebody goes on vacation (98)
    Atostogu_datos,            // kind 4: every vacationer's dates, asked with the clerk
    Rezoliucija,               // kind 7: the resolution unless "Nėra"
    Atsakingi_asmenys,         // kind 7: the responsible persons
    Gavejas,                   // kind 8: the recipient (138 for an employee not listed)
    Pastabu_darbuotojai,       // kind 8: the employees named in the notes
    Igaliotieji,               // kind 10: the holders, or a free holder's name
    Galiojimas,                // kind 32: the valid-until text, a date while "Data" is ticked
    Paskolos_numeris,          // kind 39: the record number, free text or numbered (11)
    Laisvos_formos_pozymis,    // kind 39: the free-number flag
    Nedarbingumo_pradzia,      // kind 40: the first day (10), not after the order's date
    Nedarbingumo_pabaiga,      // kind 40: the last day, not before the first
    Pavaduojantis,             // kind 40: the substitute, not the person incapacitated
};

// The person tables of the window's entry values.
enum Person_table { kAsmenys_1 = 1, kAsmenys_2, kPareigos, kIssiuntimo_budai };

struct CheckStep {
    Step step;
    int column = 0;
    Entry_control control{};   // List, Text, CompletedDate: the control; Persons: its picker
    std::int32_t list = 0;     // List: its auxiliary list
    std::int32_t popular = 0;  // List: the import list that counts the chosen item's use
    int table = 0;             // Persons: the person table
    int group = -1;            // Persons: the group slot of Grupiu_atmintis, -1 no mark
    int column2 = 0;           // Attachments: the file-ID column
    int message = -1;          // List, Text, CompletedDate: the message for an empty text
    bool option = false;       // List: typed list; Text: upper case, trimmed; CompletedDate: empty is today
    std::int32_t value = 0;    // Constant
    const char* nobody = nullptr;  // Persons: the text shown when the table names nobody
    Own_step own{};
    // What the rules read of the control: List a choice, Text and
    // CompletedDate a text, Persons with `nobody` whether it names somebody.
    Typed_choice Typed_entry::*choice = nullptr;
    std::string Typed_entry::*typed = nullptr;
    bool Typed_entry::*named = nullptr;
};

// Kind `kind`'s steps; none for a kind the table does not hold.
std::span<const CheckStep> Rusies_zingsniai(std::int32_t kind);

}  // namespace velmora::registration
