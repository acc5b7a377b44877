#pragma once
// What the entry fields do per register kind and per control, as tables: the
// fill of the entry combos, the combos on auxiliary lists with their lists,
// headings and guards, the frame captions that open a list's editor, the
// employee combos of each kind, and the picker captions a group change
// refreshes.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "registration/control_key.h"
#include "registration/entry_controls.h"

namespace velmora::registration {

// A set of kinds; an empty set holds every kind.
struct Kinds {
    std::array<std::int32_t, 5> of{};
    bool except = false;  // every kind but these
    bool holds(std::int32_t kind) const;
};

// One step of the entry-combo fill. `combo` names a control key in which "#"
// stands for the kind's frame index (2 for kinds 3 and 44); null for the
// employee combos.
struct FillStep {
    enum class Owner { Given, Current, None };
    enum class End { Activate, Stop, GoOn };
    std::array<std::int32_t, 3> triggers;  // none: the full fill only
    Kinds kinds;
    Control_key combo;
    std::int32_t list;
    std::array<std::array<std::int32_t, 2>, 3> list_of_kind;  // {kind, list} overrides
    Owner owner;
    bool capital;
    End end;
    int heading;
    bool years;  // the year combo b_Pagaminta follows
    std::int32_t list_for(std::int32_t kind) const;
    bool triggered_by(std::int32_t list) const;
};
std::span<const FillStep> fill_steps();
// The control key of a step's combo for a kind.
std::string combo_key(const char* pattern, std::int32_t kind);
inline constexpr std::int32_t kDarbuotojai = 17;
inline constexpr int kPirmi_metai = 1980;

// A combo on an auxiliary list and how its common handlers treat it.
struct AuxCombo {
    Control_key combo;
    std::int32_t list;
    std::int32_t alt_kind;  // in this kind the alternatives apply (0 none)
    std::int32_t alt_list;
    int heading;
    int alt_heading;
    bool click_filter;    // Click does nothing in filter mode
    bool click_block;     // Click returns at once under the event block
    bool click_switch;    // Click returns at once during a register switch
    bool click_vacation;  // Click does nothing in the vacationer view
    bool dbl_click;       // DblClick opens the editor (not in filter mode)
    bool editor_key;      // the editor's key opens it, where DblClick does not too
    bool registers;       // LostFocus registers a typed text
    bool enter;           // Enter runs LostFocus
    bool tooltip;         // Click refreshes the tooltip
    bool pick_only;       // every key is dropped
    std::int32_t list_for(std::int32_t kind) const { return alt_kind && kind == alt_kind ? alt_list : list; }
    int heading_for(std::int32_t kind) const { return alt_kind && kind == alt_kind ? alt_heading : heading; }
};
std::span<const AuxCombo> aux_combos();
const AuxCombo* aux_combo(std::string_view key);

// A frame caption that opens a list's editor, and when.
struct ListFrame {
    enum class When { Always, TitleList, NotesFrameOpens, ResolutionNotNone, Company };
    Control_key frame;  // or the array's name for every member
    std::int32_t list;
    std::int32_t alt_kind;  // in this kind the list is alt_list
    std::int32_t alt_list;
    When when;
};
std::span<const ListFrame> list_frames();
const ListFrame* list_frame(std::string_view key);

// The employee combos b_Darbuotojas(slot) of a kind filled by the usual rule,
// in their order (kinds 8, 40 and 60 add their own rules).
std::span<const int> employee_slots(std::int32_t kind);

// The picker button whose caption a group change refreshes from the working
// selection: one for person slot 0, another for the other slots.
struct GroupCaption {
    std::int32_t kind;
    Entry_control slot0;
    int slot0_limit;
    Entry_control other;
    int other_limit;
};
const GroupCaption* group_caption(std::int32_t kind);

}  // namespace velmora::registration
