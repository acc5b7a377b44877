#pragma once
// Selecting and finding entries of combo boxes and list views, as every window
// does it.
//
// A selection made by the combo routines raises the combo's Click inside the
// call; only Parinkti_pagal_teksta holds the event guard mBlokuoti_ivykius, and
// only when asked to. Failures of the combo routines are skipped (the routine
// goes on with its fallback). Eilutes_parinkimas passes its failures to the
// caller as ui::Error, as the original did: a negative row (nothing selected),
// or a list view that cannot take the focus because its window is not shown
// (the row stays selected, but is not scrolled into view and no pending events
// run). A caller that goes on catches the error and keeps its previous row.

#include <cstdint>
#include <string>

#include "platform/ui/combo_box.h"
#include "platform/ui/list_view.h"

namespace velmora {

// Looks for the first item whose item data is ID_l. With Parinkti_tf it selects
// that item (else item 0 when Neradus_pirmas_tf and there is one, else none) and
// returns ""; without it, it returns that item's text (else item 0's text when
// Neradus_pirmas_tf, else "") and leaves the selection alone.
std::string Parinkti_pagal_ID(ui::ComboBox& Sarasas, std::int32_t ID_l, bool Parinkti_tf,
                              bool Neradus_pirmas_tf);

// Selects the first item whose text equals Tekstas_t without regard to case
// (blanks count, nothing is trimmed); an empty text changes nothing. With
// Blokuoti_tf the guard is raised around that selection and put back as it
// was. Not found: item 0 when Neradus_pirmas_tf and there is one, else none,
// made without the guard. Sukeisti_tf first moves the first name to the end.
void Parinkti_pagal_teksta(ui::ComboBox& Sarasas, std::string Tekstas_t, bool Neradus_pirmas_tf,
                           bool Sukeisti_tf, bool Blokuoti_tf);

// The first item Parinkti_pagal_teksta would select for Tekstas_t (without
// its name swap and its fallback); -1 when none, and for an empty text.
int Teksto_indeksas(const ui::ComboBox& Sarasas, const std::string& Tekstas_t);

// The selected item's item data; 0 when nothing is selected.
std::int32_t Pasirinkto_ID(ui::ComboBox& Sarasas);

// Shows a stored text in a combo on a list: chooses the first item of that
// text (letter case aside; its Click runs) and returns its item data, so that
// what a save sends follows what the combo shows. A text that is no item
// leaves no item chosen, shows the text and returns 0.
std::int32_t show_in_list(ui::ComboBox& Sarasas, const std::string& Tekstas_t);

// Selects a row (a row past the end becomes the last, 0 the first), gives the
// list view the focus when it is enabled and visible itself (unless
// Fokusas_tf is false: a control that chose what the list shows keeps it),
// brings the row into view and lets pending events run. Returns the row used;
// an empty list returns Eilute_l untouched.
std::int32_t Eilutes_parinkimas(ui::ListView& Sarasas, std::int32_t Eilute_l, bool Fokusas_tf = true);

// The first row whose text equals Tekstas_t exactly; 1 when none does.
std::int32_t Eilutes_paieska(ui::ListView& Sarasas, const std::string& Tekstas_t);

// KeyDown of a control that is picked with the mouse only: every key is
// dropped but Tab, which moves on from it as from any other field.
void Tik_Tab_klavisas(int& KeyCode, int Shift);

// KeyDown of a combo that is picked from its list only: Tab moves on, Up and
// Down choose the item before or after (its Click, as a pick with the mouse
// raises), F4 or Alt with either opens the list, where Enter picks and
// Escape closes; every other key is dropped, so nothing is typed into it.
void Tik_parinkimo_klavisai(int& KeyCode, int Shift);

// A key released in a list view that moves its selection: the arrows, Page Up
// and Down, Home and End. Any other key, such as the Tab that brought the
// focus there, leaves the row shown in the fields as it is.
bool Eilute_keiciantis_klavisas(int KeyCode);

}  // namespace velmora
