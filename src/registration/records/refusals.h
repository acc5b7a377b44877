#pragma once
// The kinds' refusal rules: what the clerk typed and chose (Typed_entry)
// decides whether a save is refused, and by which message, before anything
// is shown or copied. The window's check (field_validation.cpp) asks first,
// then takes the kind's steps up to the refused one and shows its message.
//
// What the rules leave to the window, which checks it in its place among the
// steps: the vacationers' dates, checked with the clerk (it may offer to
// mend a duration); an item typed into a list, registered in the list (the
// store may refuse it); and an employment contract's employee, who must be
// the person the stored contract was made with.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "registration/entry_controls.h"
#include "registration/records/check_steps.h"
#include "registration/records/typed_entry.h"

namespace velmora::registration {

struct Refusal {
    std::size_t Zingsnis = 0;  // the kind's step that refuses (Rusies_zingsniai; kind 60: its rule)
    Entry_control Laukas{};    // the entry control the refusal is about
    int Pranesimas = -1;       // a message of the catalogue, or
    std::string Tekstas;       // a text of the check's own
};

// The first refusal of a record of kind `kind` as typed; none when every rule
// lets it pass.
std::optional<Refusal> Pirmas_atsisakymas(std::int32_t kind, const Typed_entry& typed);

// The refusal of one of a single kind's own rules for a record as typed;
// none when it passes. The import weighs its rows by those a row can break.
std::optional<Refusal> Savo_taisykles_atsisakymas(Own_step rule, const Typed_entry& typed);

// Kind 60's rules, in the order its check (contract_validation.cpp) meets them.
enum Sutarties_taisykle : std::size_t {
    kSutarties_data,         // the registration date
    kSutarties_numeris,      // the record number
    kSutarties_darbuotojas,  // an employee chosen
    kPakeitimo_priezastis,   // a change's date has its reason
    kPakeitimo_data,         // a change's date completes, and a reason has its date
    kSutarties_tipas,        // the contract's type
    kSutarties_pabaiga,      // the contract does not end before the work starts
};

// The refusal's message as its box shows it (without the box's ending).
std::string Atsisakymo_tekstas(const Refusal& refusal);

}  // namespace velmora::registration
