#pragma once
// The kinds' refusal rules: what the clerk typed and chose (Typed_entry)
// decides whether a save is refused, and by which message, before anything
// is shown or copied. The window's check (field_validation.cpp) asks first,
// then takes the kind's steps up to the refused one and shows its message.
//
// Two things the rules leave to the window: the vacationers' dates, which it
// checks with the clerk (it may offer to mend a duration), and an item typed
// into a list, which it registers in the list (the store may refuse it).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "registration/entry_controls.h"
#include "registration/records/typed_entry.h"

namespace velmora::registration {

struct Refusal {
    std::size_t Zingsnis = 0;  // the kind's step that refuses (Rusies_zingsniai)
    Entry_control Laukas{};    // the entry control the refusal is about
    int Pranesimas = -1;       // a message of the catalogue, or
    std::string Tekstas;       // a text of the check's own
};

// The first refusal of a record of kind `kind` as typed; none when every rule
// lets it pass (and for kind 60, whose check is its own).
std::optional<Refusal> Pirmas_atsisakymas(std::int32_t kind, const Typed_entry& typed);

// The refusal's message as its box shows it (without the box's ending).
std::string Atsisakymo_tekstas(const Refusal& refusal);

}  // namespace velmora::registration
