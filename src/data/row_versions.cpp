/*
 * Reads the store's row-version mark and the answers that saves and change queries leave in
 * mRinkinys. It also keeps, per window, the mark that window read under plus the versions of its
 * own saves. Each reader takes only the first row and then resets mRinkinys.
 */
#include "data/row_versions.h"

#include "data/data_values.h"
#include "data/procedure_call.h"

namespace velmora {

namespace {

// The answer of a "who changed" call just made.
std::optional<Registro_keitimas> keitimas(bool any) {
    auto& rows = data_values().mRinkinys;
    std::optional<Registro_keitimas> out;
    if (any && rows && !rows->eof())
        out = Registro_keitimas{value_to_long(rows->field(0)), value_to_text(rows->field(1)),
                                value_to_text(rows->field(2)), value_to_long(rows->field(3))};
    // Reset whether or not a row was read, so no later reader finds these rows.
    rows.reset();
    return out;
}

}  // namespace

std::int32_t Irasu_versiju_zyma() {
    ProcedureCall call("prdok_Irasu_versiju_zyma");
    return call.first_long();
}

void Skaitymo_versijos::Zymos_skaitymas() {
    // Clearing first means Versija answers the new mark for every row until Irasyta records a save
    // again.
    Irasytos.clear();
    Zyma_l = Irasu_versiju_zyma();
}

std::int32_t Skaitymo_versijos::Versija(std::int32_t ID_l) const {
    const auto own = Irasytos.find(ID_l);
    return own != Irasytos.end() ? own->second : Zyma_l;
}

std::int32_t Irasyto_ID_skaitymas(ProcedureCall& call, std::int32_t* Versija) {
    const bool any = call.has_rows();
    auto& rows = data_values().mRinkinys;
    std::int32_t id = 0;
    // Zeroed before the call's rows are looked at, so a failed call or a one-column answer leaves
    // 0.
    if (Versija) *Versija = 0;
    if (any && rows && !rows->eof()) {
        id = value_to_long(rows->field(0));
        if (Versija && rows->field_count() > 1) *Versija = value_to_long(rows->field(1));
    }
    rows.reset();
    return id;
}

std::optional<Registro_keitimas> Registro_keitejas(std::int32_t ID_l) {
    bool any = false;
    {
        ProcedureCall call("prdok_Registro_keitimas");
        call.add_integer("@ID_l", ID_l);
        any = call.has_rows();
    }
    return keitimas(any);
}

std::optional<Registro_keitimas> Eilutes_keitejas(const std::string& Lentele_t, std::int32_t ID_l) {
    bool any = false;
    {
        ProcedureCall call("prdok_Eilutes_keitimas");
        call.add_var_char("@Lentele_t30", 30, Lentele_t);
        call.add_integer("@ID_l", ID_l);
        any = call.has_rows();
    }
    return keitimas(any);
}

}  // namespace velmora
