#include "data/row_versions.h"

#include "data/data_values.h"
#include "data/procedure_call.h"

namespace velmora {

std::int32_t Irasu_versiju_zyma() {
    ProcedureCall call("prdok_Irasu_versiju_zyma");
    return call.first_long();
}

std::optional<Registro_keitimas> Registro_keitejas(std::int32_t ID_l) {
    bool any = false;
    {
        ProcedureCall call("prdok_Registro_keitimas");
        call.add_integer("@ID_l", ID_l);
        any = call.has_rows();
    }
    auto& rows = data_values().mRinkinys;
    std::optional<Registro_keitimas> out;
    if (any && rows && !rows->eof())
        out = Registro_keitimas{value_to_long(rows->field(0)), value_to_text(rows->field(1)),
                                value_to_text(rows->field(2)), value_to_long(rows->field(3))};
    rows.reset();
    return out;
}

}  // namespace velmora
