/*
 * Wraps the register-list stored procedures: each function builds a ProcedureCall and appends the
 * inputs in the procedure's order. It then either leaves the rows in mRinkinys (has_rows), returns
 * the first value as text, or hands the call to Irasyto_ID_skaitymas to read a saved ID and
 * version. Two functions act before any call: Saraso_nauji_metai returns false for a read-only
 * user, and Saraso_aktyvumo_keitimas first runs Nebaigtu_importu_pabaiga.
 */
#include "data/register_list.h"

#include "data/data_values.h"
#include "data/procedure_call.h"
#include "data/row_versions.h"
#include "data/running_import.h"

namespace velmora {

std::int32_t Saraso_iraso_irasymas(std::int32_t Eilutes_numeris_l, const std::string& Pavadinimas_t,
                                   const std::string& Identifikatorius_t, std::int32_t Priristo_BI_ID_l,
                                   std::int32_t Laikotarpio_ID_l, std::int32_t Atsakingo_ID_l,
                                   const std::string& Pastaba_t, bool Elektroninis_tf,
                                   std::int32_t Modifikatoriaus_ID_l, std::int32_t Imones_ID_l,
                                   const std::string& Metai_t, std::int32_t ID_l, std::int32_t Versija_l,
                                   std::int32_t* Versija) {
    std::int32_t id = 0;
    {
        ProcedureCall call("prdok_Saraso_iraso_irasymas");
        call.add_integer("@Saraso_iraso_irasymas_l", Eilutes_numeris_l);
        call.add_var_char("@Pavadinimas_t250", 250, Pavadinimas_t);
        call.add_var_char("@Identifikatorius_t10", 10, Identifikatorius_t);
        call.add_integer("@Priristo_BI_ID_l", Priristo_BI_ID_l);
        call.add_integer("@Laikotarpio_ID_l", Laikotarpio_ID_l);
        call.add_integer("@Atsakingo_ID_l", Atsakingo_ID_l);
        call.add_var_char("@Pastaba_t255", 255, Pastaba_t);
        call.add_flag("@Elektroninis_l", Elektroninis_tf);
        call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
        call.add_integer("@Imones_ID_l", Imones_ID_l);
        call.add_var_char("@Metai_t4", 4, Metai_t);
        // ID and mark are sent together, and only for a mark of 0 or more; with a negative mark
        // ID_l is not sent at all.
        if (Versija_l >= 0) {
            call.add_integer("@ID_l", ID_l);
            call.add_integer("@Versija_l", Versija_l);
        }
        // The call and the Versija pointer, which may be null, are both handed on to
        // Irasyto_ID_skaitymas.
        id = Irasyto_ID_skaitymas(call, Versija);
    }
    return id;
}

bool Saraso_skaitymas(std::int32_t Imones_ID_l, const std::string& Metu_filtras_t) {
    ProcedureCall call("prdok_Saraso_skaitymas");
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    // For "2024" the pattern is "%2024%", exactly the six characters the parameter is sized for.
    call.add_var_char("@Metu_filtras_t6", 6, year_pattern(Metu_filtras_t));
    return call.has_rows();
}

std::string Saraso_iraso_trinimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l,
                                  std::int32_t Versija_l) {
    ProcedureCall call("prdok_Saraso_iraso_trinimas");
    call.add_integer("@ID_l", ID_l);
    call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
    // A negative mark leaves @Versija_l out of the call.
    if (Versija_l >= 0) call.add_integer("@Versija_l", Versija_l);
    return call.first_text();
}

std::int32_t Saraso_iraso_dokumentai(std::int32_t ID_l) {
    ProcedureCall call("prdok_Saraso_iraso_dokumentai");
    call.add_integer("@ID_l", ID_l);
    const std::string answer = call.first_text();
    // An empty answer, as from a failed call, gives -1; "12" gives 12, and a text that does not
    // convert gives 0.
    return answer.empty() ? -1 : value_to_long(Variant(answer));
}

void Saraso_iraso_populiarinimas(std::int32_t Saraso_ID_l) {
    ProcedureCall call("prdok_Saraso_iraso_populiarinimas");
    call.add_integer("@Saraso_ID_l", Saraso_ID_l);
    // Runs the procedure without reading any answer.
    call.execute_only();
}

bool Registru_metu_sarasas(std::int32_t Imones_ID_l, bool Priverstinis_tf) {
    ProcedureCall call("prdok_Registru_metu_sarasas");
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    call.add_flag("@Priverstinis_tf", Priverstinis_tf);
    return call.has_rows();
}

bool Saraso_nauji_metai(std::int32_t Imones_ID_l, const std::string& Siemet_t) {
    // The read-only check comes before the call object is built, so no procedure runs for such a
    // user.
    if (Tik_skaitymas()) return false;
    ProcedureCall call("prdok_Saraso_nauji_metai");
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    // The forced flag goes as the same Integer 0 that add_flag(false) would send.
    call.add_integer("@Priverstinis_tf", 0);
    call.add_var_char("@Siemet_t4", 4, Siemet_t);
    return call.first_text_given();
}

bool Saraso_neaktyviu_skaitymas(std::int32_t Imones_ID_l, const std::string& Metai_t) {
    ProcedureCall call("prdok_Saraso_neaktyviu_skaitymas");
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    call.add_var_char("@Metai_t4", 4, Metai_t);
    return call.has_rows();
}

bool Saraso_aktyvumo_keitimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l,
                              const std::string& Metai_t, const std::string& Metu_sarasas_t) {
    // A note this program could not end is no import that runs.
    Nebaigtu_importu_pabaiga();
    ProcedureCall call("prdok_Saraso_aktyvumo_keitimas");
    call.add_integer("@ID_l", ID_l);
    call.add_var_char("@Metai_t4", 4, Metai_t);
    call.add_var_char("@Metu_sarasas_t250", 250, Metu_sarasas_t);
    call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
    // True only says that rows came back; whether the switch was done or refused is read from
    // mRinkinys.
    return call.has_rows();
}

}  // namespace velmora
