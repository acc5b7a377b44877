/*
 * Holds the constant tables behind the entry combos: the ordered fill steps read by
 * fill_entry_combos, the combo flags and frames wired by connect_entry_field_events, the employee
 * slots per register kind and the group captions. The accessors return spans over these arrays or
 * scan them linearly by key or kind, giving null or an empty span when nothing matches.
 * Kinds::holds decides whether a step applies to a register kind, triggered_by whether a subgroup
 * refill targets it, and list_for which list it fills.
 */
#include "registration/entry/entry_tables.h"

#include <algorithm>

#include "registration/register_kinds.h"

namespace velmora::registration {

namespace {

using Owner = FillStep::Owner;
using End = FillStep::End;

// All zeros: holds treats this as every kind.
constexpr Kinds kAny{};

// In this order; a single-list refill runs the step of its trigger.
constexpr FillStep kFill[] = {
    {{1}, {{10, 32}}, "b_Antraste", 1, {}, Owner::Given, true, End::Activate, 210, false},
    {{5, 31},
     {{3, 4, 8}, true},
     "b_Pastabos",
     5,
     {{{60, 31}}},
     Owner::Given,
     true,
     End::Activate,
     211,
     false},
    {{}, kAny, "b_Dokumento_tipas", 29, {}, Owner::None, false, End::Stop, 0, false},
    {{2}, {{1, 2, 3, 38, 44}}, "b_Priedas(#)", 2, {}, Owner::Given, true, End::Activate, 212, false},
    {{17}, kAny, nullptr, kDarbuotojai, {}, Owner::None, false, End::GoOn, 0, false},
    {{25, 26, 27},
     {{7, 8, 32}},
     "b_Imone(#)",
     0,
     {{{7, 25}, {8, 26}, {32, 27}}},
     Owner::Current,
     true,
     End::Activate,
     213,
     false},
    {{10}, {{39}}, "b_Marke", 10, {}, Owner::Given, true, End::Activate, 214, true},
    {{19}, {{4, 60}}, "b_Pareigos", 19, {}, Owner::None, true, End::Stop, 0, false},
    {{18}, {{4}}, "b_Atostogu_rusis", 18, {}, Owner::Given, true, End::Activate, 215, false},
    {{7}, {{7}}, "b_Rezoliucija", 7, {}, Owner::Given, true, End::Activate, 216, false},
    {{8}, {{8}}, "b_Issiuntimo_budas", 8, {}, Owner::Given, true, End::Activate, 217, false},
    {{24}, {{2, 7, 8}}, "b_Projektas(#)", 24, {}, Owner::None, true, End::Stop, 0, false},
    // Kind 60's notes again, without an owner: what this leaves stands. A
    // trigger of 31 is taken by the step above, so this runs in the full fill.
    {{31}, {{60}}, "b_Pastabos", 31, {}, Owner::None, true, End::Activate, 211, false},
    {{33}, {{60}}, "b_Pagrindas", 33, {}, Owner::None, true, End::Activate, 219, false},
};

// combo, list, alt kind, alt list, heading, alt heading, click: filter, block,
// switch, vacation; dblclick, editor key, registers, enter, tooltip, pick only
constexpr AuxCombo kAux[] = {
    {"b_Antraste", 1, 10, 1, 227, 226, true, false, false, false, true, false, true, true, false, false},
    {"b_Atostogu_rusis", 18, 0, 0, 215, 0, true, true, false, true, true, false, true, true, false, false},
    {"b_Imone(7)", 25, 0, 0, 225, 0, false, true, true, false, false, true, true, false, true, false},
    {"b_Imone(8)", 26, 0, 0, 213, 0, false, true, true, false, false, true, true, false, true, false},
    {"b_Imone(32)", 27, 0, 0, 228, 0, false, true, true, false, false, true, true, false, true, false},
    {"b_Marke", 10, 0, 0, 214, 0, true, false, false, false, true, false, true, true, false, false},
    {"b_Pagrindas", 33, 0, 0, 219, 0, true, false, false, false, true, false, true, true, false, false},
    {"b_Pastabos", 5, 60, 31, 211, 222, true, false, false, false, true, false, true, true, false, false},
    {"b_Priedas(1)", 2, 0, 0, 212, 0, true, false, false, false, true, false, true, true, false, false},
    {"b_Priedas(2)", 2, 0, 0, 212, 0, true, false, false, false, true, false, true, true, false, false},
    {"b_Priedas(38)", 2, 0, 0, 212, 0, true, false, false, false, true, false, true, true, false, false},
    {"b_Projektas(2)", 24, 0, 0, 220, 0, true, false, false, false, false, false, false, false, true, true},
    {"b_Projektas(7)", 24, 0, 0, 220, 0, true, false, false, false, false, false, false, false, true, true},
    {"b_Projektas(8)", 24, 0, 0, 220, 0, true, false, false, false, false, false, false, false, true, true},
    {"b_Rezoliucija", 7, 0, 0, 216, 0, true, false, false, false, true, false, true, true, false, false},
};

using When = ListFrame::When;
// list_frame also matches an indexed key such as "f_Imone(8)" to its row by the name before the
// parenthesis.
constexpr ListFrame kFrames[] = {
    {"f_Antraste", 1, 0, 0, When::TitleList},
    {"f_Atostogu_rusis", 18, 0, 0, When::Always},
    {"f_Marke", 10, 0, 0, When::Always},
    {"f_Nutraukimo_pagrindas", 33, 0, 0, When::Always},
    {"f_Pastabos", 5, 60, 31, When::NotesFrameOpens},
    {"f_Priedas_", 2, 0, 0, When::Always},
    {"f_Rezoliucija", 7, 0, 0, When::ResolutionNotNone},
    {"f_Gavejas", 4, 0, 0, When::Always},
    {"f_Issiuntimo_budas", 8, 0, 0, When::Always},
    {"f_Imone", 0, 0, 0, When::Company},
};

constexpr int kSlots01[] = {0, 1};
// Kinds 2 and 3 fill slot 1 before slot 0.
constexpr int kSlots10[] = {1, 0};
constexpr int kSlot0[] = {0};
constexpr int kSlot1[] = {1};
// The employee combos a kind fills, in the order it fills them.
struct KindSlots {
    std::int32_t kind;
    // Spans point into the constexpr slot arrays, which live for the whole program.
    std::span<const int> slots;
};
// A kind not listed here gets an empty span.
constexpr KindSlots kEmployee_slots[] = {
    {1, kSlots01}, {2, kSlots10}, {3, kSlots10}, {4, kSlot0},  {7, kSlot1},
    {8, kSlot0},   {10, kSlot0},  {39, kSlot0},  {44, kSlot0},
};

// Kinds not listed have no caption entry, and group_caption returns null for them.
constexpr GroupCaption kCaptions[] = {
    {1, Entry_control::m_Rengejas_1, 27, Entry_control::m_Gavejas, 27},
    {2, Entry_control::m_Rengejas_2, 27, Entry_control::m_Pastabos, 60},
    {3, Entry_control::m_Rengejas_2, 27, Entry_control::m_Pastabos, 60},
    {7, Entry_control::m_Pastabos, 60, Entry_control::m_Pastabos, 60},
    {10, Entry_control::m_Igaliotas, 27, Entry_control::m_Igaliotas, 27},
    {39, Entry_control::m_Darbuotojas_39, 27, Entry_control::m_Darbuotojas_39, 27},
    {44, Entry_control::m_Rengejas_2, 27, Entry_control::m_Rengejas_2, 27},
};

}  // namespace

// With except set, holds is true for every kind not in the list: Kinds{{3,4,8}, true} holds kind 5
// but not 3. kNeparinktas never counts as listed, so an except set holds it, and a plain set holds
// it only if the set is all zeros.
bool Kinds::holds(std::int32_t kind) const {
    const bool listed = std::find(of.begin(), of.end(), kind) != of.end() && kind != kNeparinktas;
    const bool any = std::all_of(of.begin(), of.end(), [](std::int32_t k) { return k == 0; });
    return except ? !listed : (any || listed);
}

// Pairs with kind 0 are unused; on the notes step, kind 60 gets list 31 and any other kind gets
// list 5.
std::int32_t FillStep::list_for(std::int32_t kind) const {
    for (const auto& [k, l] : list_of_kind)
        if (k != 0 && k == kind) return l;
    return list;
}

// Subgroup 0 is the full fill and never triggers; fill_entry_combos skips untriggered steps on a
// subgroup refill. A step with no triggers, such as the document type, therefore runs only in the
// full fill.
bool FillStep::triggered_by(std::int32_t l) const {
    return l != 0 && std::find(triggers.begin(), triggers.end(), l) != triggers.end();
}

std::span<const FillStep> fill_steps() {
    return kFill;
}

// Replaces the first '#' with the kind's frame number; a pattern without '#' comes back unchanged.
std::string combo_key(const char* pattern, std::int32_t kind) {
    std::string key = pattern;
    if (const auto at = key.find('#'); at != std::string::npos)
        key.replace(at, 1, std::to_string(kind_frame_of(kind)));
    return key;
}

std::span<const AuxCombo> aux_combos() {
    return kAux;
}

const AuxCombo* aux_combo(std::string_view key) {
    // Exact key match only: "b_Imone(7)" is found, "b_Imone" is not.
    for (const AuxCombo& a : kAux)
        if (key == a.combo) return &a;
    return nullptr;
}

std::span<const ListFrame> list_frames() {
    return kFrames;
}

const ListFrame* list_frame(std::string_view key) {
    // A key without '(' gives npos, so the whole key is compared; "f_Priedas_(3)" finds the
    // f_Priedas_ row.
    const std::string_view name = key.substr(0, key.find('('));
    for (const ListFrame& f : kFrames)
        if (key == f.frame || name == f.frame) return &f;
    return nullptr;
}

std::span<const int> employee_slots(std::int32_t kind) {
    // Returns the first entry for the kind; a later duplicate would never be reached.
    for (const KindSlots& k : kEmployee_slots)
        if (k.kind == kind) return k.slots;
    return {};
}

const GroupCaption* group_caption(std::int32_t kind) {
    for (const GroupCaption& c : kCaptions)
        if (c.kind == kind) return &c;
    return nullptr;
}

}  // namespace velmora::registration
