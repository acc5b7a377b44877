// Two clerks, one record. The window notes the store's row-version mark before
// it reads its listing; an edit's save and a delete send the mark the record
// was read under, and the store refuses to undo another clerk's write or
// delete (data/row_versions.h). A refused save leaves the typed values in edit
// mode; the clerk is told who changed the record and when, and "Baigti" shows
// the stored record. Nothing is brought back that another clerk deleted.

#include <string>

#include "common/row_conflicts.h"
#include "data/entry_write.h"
#include "data/executors.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "data/row_versions.h"
#include "platform/ui/message_box.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

void frm_reg_Registras::Versiju_zymos_skaitymas() {
    record_values.Skaitymo_versijos_.Zymos_skaitymas();
}

std::int32_t registration::Record_values::Skaitymo_versija(std::int32_t ID_l) const {
    return Skaitymo_versijos_.Versija(ID_l);
}

void frm_reg_Registras::Kito_pakeitimo_pranesimas(std::int32_t ID_l, Veiksmas Veiksmas_l,
                                                  std::int32_t Atsakymas_l) {
    // The number as the listing shows it, read before anything is listed again.
    std::string numeris;
    for (std::size_t row = 1; row < listing_values.Saraso_eilutes.size() && numeris.empty(); ++row)
        if (leading_number(value_to_text(listing_values.Saraso_eilutes[row][1])) == ID_l)
            numeris = value_to_text(listing_values.Saraso_eilutes[row][3]);
    const Kito_pakeitimo_zodziai zodziai{"Įrašą" + (numeris.empty() ? std::string() : " " + numeris),
                                         "įrašas",
                                         "įrašo",
                                         "įrašą",
                                         false,
                                         "Baigti",
                                         "iš sąrašo"};
    const std::optional<Registro_keitimas> keitimas =
        Atsakymas_l == kIrasas_pakeistas_kito ? Registro_keitejas(ID_l) : std::nullopt;
    ui::MsgBox(
        Kito_pakeitimo_tekstas(
            zodziai, Veiksmas_l == Veiksmas::Issaugoti ? Kito_veiksmas::Issaugoti : Kito_veiksmas::Trinti,
            keitimas),
        ui::Buttons::Ok, ui::Icon::Exclamation);
}

bool frm_reg_Registras::Redaguojamas_nepakeistas() {
    if (!record_values.Redagavimas_tf || record_values.Naujas_irasas_tf ||
        record_values.Redaguojamo_ID_l <= 0)
        return true;
    const std::optional<Registro_keitimas> keitimas = Registro_keitejas(record_values.Redaguojamo_ID_l);
    // A failed call is left to the write, which says what failed.
    if (keitimas && keitimas->Versija_l <= record_values.Redaguojamo_versija_l) return true;
    if (!keitimas && store_failure_told()) return true;
    record_values.Pasenes_irasas_tf = true;
    Kito_pakeitimo_pranesimas(record_values.Redaguojamo_ID_l, Veiksmas::Issaugoti,
                              keitimas ? kIrasas_pakeistas_kito : kIrasas_istrintas_kito);
    return false;
}

void frm_reg_Registras::Saugomo_iraso_rodymas(std::int32_t ID_l) {
    auto& r = registration_values();
    Metu_irasu_skaitymas();
    r.mRegistro_ID = ID_l;
    const std::int32_t row = Eilute_pagal_ID();
    r.mRegistro_ID = -1;
    if (row <= 0) return;
    run_step("Saugomo_iraso_rodymas", [&] {
        if (show_saved_in_order(row)) lv_Sarasas_Click();
    });
}

}  // namespace velmora
