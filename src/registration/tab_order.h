#pragma once
// The registration window's tab order: from "Naujas" through the entry fields
// as a clerk fills a record, on to the rest of the command row, the side pick
// list with its pager and the document list.

#include "platform/ui/form.h"

namespace velmora {

// Numbers the form's controls (TabIndex) in that order, by where each lies.
void design_tab_order(ui::Form& f);

}  // namespace velmora
