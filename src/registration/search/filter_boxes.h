#pragma once
// The all-values boxes v_Viskas(0..53) of filter mode: which kinds show each
// box, and the small steps the filter-mode handlers share.

#include <cstdint>

namespace velmora::filter {

inline constexpr int kBoxes = 54;

// Box `index` is offered in filter mode for register kind `kind`; the
// case-index box only for a register without a default case file.
bool box_shown(int index, std::int32_t kind, bool Be_bylos_tf);

// The active entry combo (if any) loses its highlight.
void paint_active_white();

// The spreadsheet import button is offered outside filter mode while the
// whole year is listed (as leaving filter mode and "Visi  įrašai" show it);
// the debug switch adds it beside a search result, never takes it away.
bool import_shown(bool Paieskos_rezultatas_tf);

}  // namespace velmora::filter
