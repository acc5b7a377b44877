/*
 * Wraps the stored procedures of the case plan: groups, cases, their years, their activity per
 * year and their indexes. Each function builds a ProcedureCall, adds parameters in the procedure's
 * order and answers whether rows came back, the first text, or the written row's ID.
 * Bylos_irasymas is the one writer that hands its call and a version pointer to
 * Irasyto_ID_skaitymas and clears mPakeista once the call is done. Bylu_nauji_metai answers false
 * without a call under Tik_skaitymas().
 */
#include "data/case_plan.h"

#include "data/data_values.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/row_versions.h"

namespace velmora {

bool Grupiu_skaitymas(std::int32_t Imones_ID_l, const std::string& Metu_filtras_t) {
    ProcedureCall call("prdok_Grupiu_skaitymas");
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    // year_pattern turns the year filter into the text sent, which may hold at most 6 characters.
    call.add_var_char("@Metu_filtras_t6", 6, year_pattern(Metu_filtras_t));
    return call.has_rows();
}

std::string Grupes_trinimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l) {
    ProcedureCall call("prdok_Grupes_trinimas");
    call.add_integer("@ID_l", ID_l);
    call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
    return call.first_text();
}

bool Bylu_skaitymas(std::int32_t ID_l, std::int32_t Imones_ID_l, const std::string& Metu_filtras_t,
                    const std::string& Kauke_t, bool Registru_sarasas_tf) {
    ProcedureCall call("prdok_Bylu_skaitymas");
    call.add_integer("@ID_l", ID_l);
    // Parameters follow the procedure's order, not the function's: the mask goes before the
    // company.
    call.add_var_char("@Kauke_t250", 250, Kauke_t);
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    call.add_var_char("@Metu_filtras_t6", 6, year_pattern(Metu_filtras_t));
    // The bool travels as a flag parameter.
    call.add_flag("@Registru_sarasas_tf", Registru_sarasas_tf);
    return call.has_rows();
}

bool Bylu_paieska(std::int32_t ID_l, const std::string& Indeksas_t, const std::string& Pavadinimas_t,
                  const std::string& Terminas_t, const std::string& Teises_aktas_t,
                  const std::string& Atsakingas_t, const std::string& Metu_filtras_t) {
    ProcedureCall call("prdok_Bylu_paieska");
    call.add_integer("@ID_l", ID_l);
    call.add_var_char("@Indeksas_t10", 10, Indeksas_t);
    call.add_var_char("@Pavadinimas_t250", 250, Pavadinimas_t);
    call.add_var_char("@Terminas_t250", 250, Terminas_t);
    call.add_var_char("@Teises_aktas_t250", 250, Teises_aktas_t);
    call.add_var_char("@Atsakingas_t250", 250, Atsakingas_t);
    // The company comes from module_values().mImones_ID rather than from a parameter.
    call.add_integer("@Imones_ID_l", module_values().mImones_ID);
    call.add_var_char("@Metu_filtras_t6", 6, Metu_filtras_t);
    return call.has_rows();
}

std::int32_t Bylos_irasymas(const std::string& Indeksas_t, const std::string& Pavadinimas_t,
                            std::int32_t Grupes_ID_l, std::int32_t Modifikatoriaus_ID_l,
                            const std::string& Metai_t, std::int32_t Imones_ID_l, std::int32_t Termino_ID_l,
                            std::int32_t Teises_akto_ID_l, std::int32_t Atsakingo_ID_l,
                            const std::string& Metu_filtras_t, std::int32_t Grupe_l, std::int32_t ID_l,
                            std::int32_t Versija_l, std::int32_t* Versija) {
    // id keeps 0 only if the block below never assigns it.
    std::int32_t id = 0;
    {
        ProcedureCall call("prdok_Bylos_irasymas");
        call.add_var_char("@Indeksas_t10", 10, Indeksas_t);
        call.add_var_char("@Pavadinimas_t250", 250, Pavadinimas_t);
        call.add_integer("@Grupes_ID_l", Grupes_ID_l);
        call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
        // Grupe_l goes as an integer under a _tf name, so its value is passed as given rather than
        // reduced to 0 or 1.
        call.add_integer("@Grupe_tf", Grupe_l);
        call.add_var_char("@Metai_t250", 250, Metai_t);
        call.add_integer("@Imones_ID_l", Imones_ID_l);
        call.add_integer("@Termino_ID_l", Termino_ID_l);
        call.add_integer("@Teises_akto_ID_l_", Teises_akto_ID_l);
        call.add_integer("@Atsakingo_ID_l", Atsakingo_ID_l);
        call.add_var_char("@Metu_filtras_t6", 6, year_pattern(Metu_filtras_t));
        // With Versija_l 0 or more, the case's ID and its version are both added; with a negative
        // version neither is sent, so ID_l is not passed at all.
        if (Versija_l >= 0) {
            call.add_integer("@ID_l", ID_l);
            call.add_integer("@Versija_l", Versija_l);
        }
        // The call and the version pointer both go to Irasyto_ID_skaitymas, whose answer becomes
        // the function's result.
        id = Irasyto_ID_skaitymas(call, Versija);
    }
    // mPakeista is cleared after the call returns, whatever ID came back.
    clear_mPakeista();
    return id;
}

std::string Bylos_trinimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l, std::int32_t Versija_l) {
    ProcedureCall call("prdok_Bylos_trinimas");
    call.add_integer("@ID_l", ID_l);
    call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
    // The version is sent only when it is 0 or more; a negative one deletes by ID and modifier
    // alone.
    if (Versija_l >= 0) call.add_integer("@Versija_l", Versija_l);
    return call.first_text();
}

bool Bylos_naudojimas(const std::string& Indeksas_t, std::int32_t Imones_ID_l) {
    ProcedureCall call("prdok_Bylos_naudojimas");
    call.add_var_char("@Indeksas_t10", 10, Indeksas_t);
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    return call.has_rows();
}

bool Bylu_metu_sarasas(std::int32_t Imones_ID_l, bool Priverstinis_tf) {
    ProcedureCall call("prdok_Bylu_metu_sarasas");
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    call.add_flag("@Priverstinis_tf", Priverstinis_tf);
    return call.has_rows();
}

bool Bylu_nauji_metai(std::int32_t Imones_ID_l, bool Priverstinis_tf, const std::string& Siemet_t) {
    // Under Tik_skaitymas() this answers false and calls nothing.
    if (Tik_skaitymas()) return false;
    ProcedureCall call("prdok_Bylu_nauji_metai");
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    call.add_flag("@Priverstinis_tf", Priverstinis_tf);
    // The current year is sent as text of at most 4 characters.
    call.add_var_char("@Siemet_t4", 4, Siemet_t);
    return call.first_text_given();
}

bool Bylu_neaktyviu_skaitymas(std::int32_t ID_l, std::int32_t Imones_ID_l, const std::string& Metai_t) {
    ProcedureCall call("prdok_Bylu_neaktyviu_skaitymas");
    call.add_integer("@ID_l", ID_l);
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    // The year is sent as text of at most 4 characters.
    call.add_var_char("@Metai_t4", 4, Metai_t);
    return call.has_rows();
}

std::string Bylos_aktyvumo_keitimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l,
                                    const std::string& Metai_t, const std::string& Metu_sarasas_t) {
    ProcedureCall call("prdok_Bylos_aktyvumo_keitimas");
    call.add_integer("@ID_l", ID_l);
    call.add_var_char("@Metai_t4", 4, Metai_t);
    // The list of years may hold at most 250 characters.
    call.add_var_char("@Metu_sarasas_t250", 250, Metu_sarasas_t);
    call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
    return call.first_text();
}

bool Bylu_indeksu_skaitymas(std::int32_t Imones_ID_l) {
    ProcedureCall call("prdok_Bylu_indeksu_skaitymas");
    // Only the company is sent; the answer is whether any rows came back.
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    return call.has_rows();
}

}  // namespace velmora
