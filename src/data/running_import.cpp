#include "data/running_import.h"

#include "data/procedure_call.h"

namespace velmora {

Importo_zyma::Importo_zyma(std::int32_t Saraso_ID_l, std::int32_t Modifikatoriaus_ID_l) {
    ProcedureCall call("prdok_Importo_pradzia");
    call.add_integer("@Saraso_ID_l", Saraso_ID_l);
    call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
    ID_l = call.first_long();
}

Importo_zyma::~Importo_zyma() {
    if (ID_l <= 0) return;
    ProcedureCall call("prdok_Importo_pabaiga");
    call.add_integer("@ID_l", ID_l);
    call.execute_only();
}

}  // namespace velmora
