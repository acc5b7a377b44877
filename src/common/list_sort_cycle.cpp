#include "common/list_sort_cycle.h"

#include "platform/ui/list_view.h"

namespace velmora {

void Rusiavimo_ciklas(ui::ListView& Sarasas, std::int32_t& Busena, int Teksto_raktas,
                      int Populiarumo_raktas) {
    Sarasas.Sorted(false);
    Sarasas.SortKey(Teksto_raktas);
    if (Busena == 0 || Busena == 1) {
        Sarasas.SortOrder(Busena == 0 ? ui::lvwAscending : ui::lvwDescending);
        Sarasas.Sorted(true);
    } else {
        Busena = -1;
        // Two sorts: the sort is stable, so text order stays within one popularity.
        Sarasas.SortOrder(ui::lvwAscending);
        Sarasas.Sorted(true);
        Sarasas.SortKey(Populiarumo_raktas);
        Sarasas.SortOrder(ui::lvwDescending);
    }
    ++Busena;
}

}  // namespace velmora
