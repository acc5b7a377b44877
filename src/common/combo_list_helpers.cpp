/*
 * Selects and finds entries of combo boxes and list views, and filters the keys of KeyDown
 * handlers. Combo items are found either by item data or by text compared without regard to case,
 * and every combo fallback goes through fallback_index. Parinkti_pagal_teksta finds its item
 * through Teksto_indeksas. The only shared state is the module event guard mBlokuoti_ivykius,
 * which Parinkti_pagal_teksta raises for its own selection alone and always puts back. List view
 * rows are numbered from 1.
 */
#include "common/combo_list_helpers.h"

#include <algorithm>

#include "data/module_values.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {

// Item 0 when asked and there is one, else no item.
int fallback_index(const ui::ComboBox& c, bool first) {
    // A result of -1 asks ListIndex for no selected item.
    return first && c.ListCount() > 0 ? 0 : -1;
}

}  // namespace

std::string Parinkti_pagal_ID(ui::ComboBox& Sarasas, std::int32_t ID_l, bool Parinkti_tf,
                              bool Neradus_pirmas_tf) {
    // A negative result means no item carries ID_l.
    const int found = Sarasas.IndexOfData(ID_l);
    const int index = found >= 0 ? found : fallback_index(Sarasas, Neradus_pirmas_tf);
    // With Parinkti_tf the answer is "" even when the item was found.
    if (Parinkti_tf) {
        Sarasas.ListIndex(index);
        return {};
    }
    return index >= 0 ? Sarasas.List(index) : std::string();
}

void Parinkti_pagal_teksta(ui::ComboBox& Sarasas, std::string Tekstas_t, bool Neradus_pirmas_tf,
                           bool Sukeisti_tf, bool Blokuoti_tf) {
    // The swap runs first, so the emptiness check and the search both see the swapped text.
    if (Sukeisti_tf) Tekstas_t = Vardo_pavardes_sukeitimas(Tekstas_t);
    if (Tekstas_t.empty()) return;
    if (const int i = Teksto_indeksas(Sarasas, Tekstas_t); i >= 0) {
        bool& guard = module_values().mBlokuoti_ivykius;
        // The destructor puts the guard back to the value it held on entry, even when ListIndex
        // throws, so the guard never stays raised past this call.
        struct Restore {
            bool& guard;
            bool kept;
            ~Restore() { guard = kept; }
        } restore{guard, guard};
        if (Blokuoti_tf) guard = true;
        Sarasas.ListIndex(i);
        return;
    }
    Sarasas.ListIndex(fallback_index(Sarasas, Neradus_pirmas_tf));
}

int Teksto_indeksas(const ui::ComboBox& Sarasas, const std::string& Tekstas_t) {
    if (Tekstas_t.empty()) return -1;
    // Both sides are lower-cased, so "ABC" finds "abc"; blanks are compared as they stand.
    const std::string wanted = text::lower(Tekstas_t);
    for (int i = 0; i < Sarasas.ListCount(); ++i)
        if (text::lower(Sarasas.List(i)) == wanted) return i;
    return -1;
}

std::int32_t Pasirinkto_ID(ui::ComboBox& Sarasas) {
    try {
        // Any ui::Error from the lookup, such as one for having no selected item, gives 0; an item
        // whose data is 0 gives the same answer.
        return Sarasas.ItemData(Sarasas.ListIndex());
    } catch (const ui::Error&) {
        return 0;
    }
}

std::int32_t show_in_list(ui::ComboBox& Sarasas, const std::string& Tekstas_t) {
    for (int i = 0; i < Sarasas.ListCount(); ++i) {
        if (text::equal_nocase(Sarasas.List(i), Tekstas_t)) {
            Sarasas.ListIndex(i);
            return Sarasas.ItemData(i);
        }
    }
    // The selection is cleared before the text is shown, so the text stands in the box with no
    // item behind it.
    Sarasas.ListIndex(-1);
    Sarasas.Text(Tekstas_t);
    return 0;
}

std::int32_t Eilutes_parinkimas(ui::ListView& Sarasas, std::int32_t Eilute_l, bool Fokusas_tf) {
    auto& rows = Sarasas.ListItems();
    if (rows.Count() == 0) return Eilute_l;
    // Worked example: with 5 rows a request for 9 becomes 5 and 0 becomes 1; a negative row is
    // left as it is and makes Item fail.
    if (Eilute_l > rows.Count())
        Eilute_l = rows.Count();
    else if (Eilute_l == 0)
        Eilute_l = 1;
    rows.Item(Eilute_l).Selected(true);
    // The row is already selected when this throws, but it is not scrolled into view.
    if (Fokusas_tf && Sarasas.Enabled() && Sarasas.Visible() && !Sarasas.SetFocus())
        throw ui::Error(ui::errInvalidCall, Sarasas.control_key() + " cannot take the focus");
    // Taking the focus may activate the window, whose Activate may read the
    // list again: the row is looked up anew rather than held across it.
    if (rows.Count() == 0) return Eilute_l;
    // Activate may have removed rows, so the row is clamped again, e.g. 5 becomes 3 when 3 rows
    // remain.
    Eilute_l = std::min(Eilute_l, rows.Count());
    ui::ListItem& row = rows.Item(Eilute_l);
    if (!row.Selected()) row.Selected(true);
    row.EnsureVisible();
    ui::DoEvents();
    return Eilute_l;
}

std::int32_t Eilutes_paieska(ui::ListView& Sarasas, const std::string& Tekstas_t) {
    const auto& rows = Sarasas.ListItems();
    for (int r = 1; r <= rows.Count(); ++r)
        if (rows.Item(r).Text() == Tekstas_t) return r;
    return 1;
}

void Tik_Tab_klavisas(int& KeyCode, int) {
    // Setting KeyCode to 0 drops the key.
    if (KeyCode != ui::vbKeyTab) KeyCode = 0;
}

void Tik_parinkimo_klavisai(int& KeyCode, int) {
    if (KeyCode != ui::vbKeyTab && KeyCode != ui::vbKeyUp && KeyCode != ui::vbKeyDown &&
        KeyCode != ui::vbKeyF4)
        KeyCode = 0;
}

bool Eilute_keiciantis_klavisas(int KeyCode) {
    switch (KeyCode) {
        case ui::vbKeyUp:
        case ui::vbKeyDown:
        case ui::vbKeyPageUp:
        case ui::vbKeyPageDown:
        case ui::vbKeyHome:
        case ui::vbKeyEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace velmora
