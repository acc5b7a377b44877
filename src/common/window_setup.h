#pragma once
// The common set-up of a window and the one way every window reads "text n".
//
// The set-up puts each non-empty text of the catalogue on the window as a
// hidden label "lblPranesimai<n>" and the window's caption as a hidden label
// "lblFtitle", then translates and colours the window. The message labels of
// the window set up last are the texts that messages show, so they follow
// that window's language file.

#include <string>

#include "data/module_values.h"

namespace velmora {

namespace ui {
class Form;
class Label;
}  // namespace ui

// Prepares `Forma`: labels added, or those of an earlier set-up used again;
// mPranesimai and mFormos_antraste then refer to them. A failing step is
// skipped and the set-up goes on.
void Pranesimu_zymiu_kurimas(ui::Form& Forma);

// Text n as messages show it: the caption of message label n of the window set
// up last. When that label is gone (no window set up yet, the window unloaded
// or released since), the catalogue's own text, so that no message or
// question is lost. "" for a number outside 0..300 and for an empty text.
std::string Pranesimas(int n);

// The label a reference names, when its window still exists, is loaded and
// carries it; null otherwise.
ui::Label* label_of(const LabelRef& ref);

}  // namespace velmora
