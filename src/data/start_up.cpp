/*
 * Calls the two start-up procedures: one lists the company's electronic registers, the other
 * counts one use of an import-list item.
 */
#include "data/start_up.h"

#include "data/data_values.h"
#include "data/procedure_call.h"

namespace velmora {

bool Elektroninio_saraso_skaitymas(std::int32_t Imones_ID_l, std::int32_t Metai_l) {
    ProcedureCall call("prdok_Elektroninio_saraso_skaitymas");
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    // Left out when 0 or less, so the year falls back to this one.
    if (Metai_l > 0) call.add_integer("@Metai_l", Metai_l);
    return call.has_rows();
}

void Importo_populiarinimas(std::int32_t Pogrupis_l, std::int32_t Pagalbines_ID_l) {
    // Nothing is counted while Tik_skaitymas() holds.
    if (Tik_skaitymas()) return;
    ProcedureCall call("prdok_Importo_populiarinimas");
    call.add_integer("@Pogrupis_l", Pogrupis_l);
    call.add_integer("@Pagalbines_ID_l", Pagalbines_ID_l);
    call.execute_only();
}

}  // namespace velmora
