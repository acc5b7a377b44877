#pragma once
// Tool tips of cut-off texts: a control shows as its tip the full text that
// does not fit its width, measured in the font of the window that holds it.
//
// Combo boxes (the chosen entry's text against the box less 30 twips and its
// drop-down button), list views (the cell under the pointer against its column
// less 14 pixels) and text boxes (the text against the box less its border
// margins) are measured; any other control is left alone.

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace velmora {

// X and Y: the pointer in twips relative to the control (list views only). With
// Praleisti_tf nothing happens. With Palikti_zyme_tf false a list view's Tag
// records the cell under the pointer as "key|text".
void Patarimo_rodymas(ui::Control& Valdiklis, float X, float Y, bool Praleisti_tf, bool Palikti_zyme_tf);

// The window that holds the control.
ui::Form* Valdiklio_forma(ui::Control& Valdiklis);

}  // namespace velmora
