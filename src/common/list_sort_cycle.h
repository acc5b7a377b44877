#pragma once
// The sort cycle of the lists of named items: text ascending, text descending,
// popularity descending, and again from the start.

#include <cstdint>

namespace velmora {

namespace ui {
class ListView;
}

// Sorts by the step `Busena` names (0 text ascending, 1 text descending, any
// other value popularity descending, the state then set to -1) and moves the
// state on by one. Within one popularity the rows stay in text order. Keys are
// the list view's sort keys (0 the item text, n sub-item n).
void Rusiavimo_ciklas(ui::ListView& Sarasas, std::int32_t& Busena, int Teksto_raktas, int Populiarumo_raktas);

}  // namespace velmora
