/*
 * Sends the employment-contract calls to the prdok_DS procedures and hands back what they answer.
 * DS_irasymas binds its arguments in the procedure's parameter order, cleans its date texts with
 * Datos_teksto_valymas, adds a version mark only for an edit, and reads the result through
 * Irasyto_ID_skaitymas. The readers answer whether any row came back, and the name and code
 * helpers then take their text from data_values().mRinkinys before another call replaces it.
 */
#include "data/contracts.h"

#include "data/data_values.h"
#include "data/date_forms.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/row_versions.h"
#include "data/text_helpers.h"
#include "platform/ado/recordset.h"

namespace velmora {

std::int32_t DS_irasymas(
    std::int32_t ID_l, std::int32_t Registro_ID_l, const std::string& DS_data_t, std::int32_t DS_indekso_ID_l,
    const std::string& DS_numeris_t, std::int32_t Darbdavio_imones_ID_l,
    const std::string& Imones_pav_kodas_t, const std::string& Imones_adresas_t,
    const std::string& Imones_telefonai_t, const std::string& Imones_pastas_t, std::int32_t Atstovo_ID_l,
    std::int32_t Darbuotojo_ID_l, const std::string& Darbuotojo_VP_t, std::int32_t Dokumento_tipo_ID_l,
    const std::string& Dokumento_numeris_t, const std::string& AK_GD_t,
    const std::string& Darbuotojo_adresas_t, const std::string& Darbuotojo_telefonai_t,
    const std::string& Darbuotojo_pastas_t, std::int32_t Darbovietes_ID_l,
    const std::string& Darbovietes_pavadinimas_t, const std::string& Darbovietes_adresas_t,
    const std::string& Darbuotojo_pareigos_t, const std::string& Darbuotojo_atlygis_t,
    std::int32_t DS_rusis_l, std::int32_t Termino_tipas_l, const std::string& Terminas_t,
    std::int32_t Darbo_laikas_l, std::int32_t Papildomu_salygu_ID_l, const std::string& Salygos_tekstas_t,
    const std::string& Darbdavio_kiti_isipareigojimai_t, const std::string& Darbuotojo_kiti_isipareigojimai_t,
    const std::string& DS_pasirasymo_data_t, const std::string& Darbo_pradzia_t,
    std::int32_t Modifikatoriaus_ID_l, std::int32_t Imones_ID_l, const std::string& DS_pabaiga_t,
    std::int32_t DS_pabaigos_pagrindo_ID_l, std::int32_t Versija_l, std::int32_t* Versija) {
    // The ID is set only inside the braces, which end the call object's life before the ID is
    // returned.
    std::int32_t id = 0;
    {
        ProcedureCall call("prdok_DS_irasymas");
        call.add_integer("@ID_l", ID_l);
        call.add_integer("@Registro_ID_l", Registro_ID_l);
        // With Pakaitos_tf false, a date text that begins with a number above 0 and holds at most
        // one separator has every non-digit turned into the separator. With "-" as the separator,
        // "12/3" becomes "12-3".
        call.add_var_char("@DS_data_t10", 10, Datos_teksto_valymas(DS_data_t, false));
        call.add_integer("@DS_indekso_ID_l", DS_indekso_ID_l);
        call.add_var_char("@DS_numeris_t10", 10, DS_numeris_t);
        call.add_integer("@Darbdavio_imones_ID_l", Darbdavio_imones_ID_l);
        call.add_var_char("@Imones_pav_kodas_t300", 300, Imones_pav_kodas_t);
        // The procedure's own parameter list names the address like the name.
        call.add_var_char("@Imones_pav_kodas_t300", 300, Imones_adresas_t);
        call.add_var_char("@Imones_telefonai_t300", 300, Imones_telefonai_t);
        call.add_var_char("@Imones_pastas_t300", 300, Imones_pastas_t);
        call.add_integer("@Atstovo_ID_l", Atstovo_ID_l);
        call.add_integer("@Darbuotojo_ID_l", Darbuotojo_ID_l);
        call.add_var_char("@Darbuotojo_VP_t300", 300, Darbuotojo_VP_t);
        call.add_integer("@Dokumento_tipo_ID_l", Dokumento_tipo_ID_l);
        call.add_var_char("@Dokumento_numeris_t300", 300, Dokumento_numeris_t);
        call.add_var_char("@AK_GD_t11", 11, AK_GD_t);
        call.add_var_char("@Darbuotojo_adresas_t300", 300, Darbuotojo_adresas_t);
        call.add_var_char("@Darbuotojo_telefonai_t300", 300, Darbuotojo_telefonai_t);
        call.add_var_char("@Darbuotojo_pastas_t300", 300, Darbuotojo_pastas_t);
        call.add_integer("@Darbovietes_ID_l", Darbovietes_ID_l);
        call.add_var_char("@Darbovietes_pavadinimas_t300", 300, Darbovietes_pavadinimas_t);
        call.add_var_char("@Darbovietes_adresas_t300", 300, Darbovietes_adresas_t);
        call.add_var_char("@Darbuotojo_pareigos_t300", 300, Darbuotojo_pareigos_t);
        call.add_var_char("@Darbuotojo_atlygis_t300", 300, Darbuotojo_atlygis_t);
        call.add_integer("@DS_rusis_l", DS_rusis_l);
        call.add_integer("@Termino_tipas_l", Termino_tipas_l);
        call.add_var_char("@Terminas_t300", 300, Terminas_t);
        // The working time goes as the decimal text of its number in a text parameter, so 40 is
        // sent as "40".
        call.add_var_char("@Darbo_laikas_l", 300, std::to_string(Darbo_laikas_l));
        call.add_integer("@Papildomu_salygu_ID_l", Papildomu_salygu_ID_l);
        call.add_var_char("@Salygos_tekstas_t300", 300, Salygos_tekstas_t);
        call.add_var_char("@Darbdavio_kiti_isipareigojimai_t300", 300, Darbdavio_kiti_isipareigojimai_t);
        call.add_var_char("@Darbuotojo_kiti_isipareigojimai_t300", 300, Darbuotojo_kiti_isipareigojimai_t);
        call.add_var_char("@DS_pasirasymo_data_t10", 10, Datos_teksto_valymas(DS_pasirasymo_data_t, false));
        call.add_var_char("@Darbo_pradzia_t10", 10, Datos_teksto_valymas(Darbo_pradzia_t, false));
        call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
        call.add_integer("@Imones_ID_l", Imones_ID_l);
        call.add_var_char("@DS_pabaiga_t10", 10, Datos_teksto_valymas(DS_pabaiga_t, false));
        call.add_integer("@DS_pabaigos_pagrindo_ID_l", DS_pabaigos_pagrindo_ID_l);
        // A mark of -1, the default, leaves the parameter out, so the procedure gets no version to
        // check against.
        if (Versija_l >= 0) call.add_integer("@Versija_l", Versija_l);
        // The saved row's ID, or a refusal code, is read from the call here, and Versija is passed
        // on for the stored version.
        id = Irasyto_ID_skaitymas(call, Versija);
    }
    return id;
}

// The company sent is always module_values().mImones_ID, never an argument.
bool DS_skaitymas(std::int32_t DS_ID_l) {
    ProcedureCall call("prdok_DS_skaitymas");
    call.add_integer("@DS_ID_l", DS_ID_l);
    call.add_integer("@Imones_ID_l", module_values().mImones_ID);
    return call.has_rows();
}

bool DS_imones_duomenu_skaitymas(std::int32_t DS_imones_ID_l) {
    ProcedureCall call("prdok_DS_imones_duomenu_skaitymas");
    call.add_integer("@DS_imones_ID_l", DS_imones_ID_l);
    return call.has_rows();
}

// The company ID is sent as given; the name and code helpers below send 0.
bool DS_darbuotojo_duomenu_skaitymas(std::int32_t DS_darbuotojo_ID_l, std::int32_t DS_imones_ID_l) {
    ProcedureCall call("prdok_DS_darbuotojo_duomenu_skaitymas");
    call.add_integer("@DS_darbuotojo_ID_l", DS_darbuotojo_ID_l);
    call.add_integer("@DS_imones_ID_l", DS_imones_ID_l);
    return call.has_rows();
}

std::string DS_darbuotojo_vardas(std::int32_t DS_darbuotojo_ID_l) {
    // An ID of 0 or less answers "" without calling the store, and so does a read that returns no
    // row.
    if (DS_darbuotojo_ID_l <= 0 || !DS_darbuotojo_duomenu_skaitymas(DS_darbuotojo_ID_l, 0)) return "";
    // A reference of its own keeps the rows alive, because every executor call replaces the shared
    // mRinkinys.
    const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys;
    if (!rows) return "";
    // Columns 0 and 1 are the name parts, each passed through Null_pakeitimas with 1 and
    // value_to_text before being joined with a blank.
    const std::string name = Sujungimas(value_to_text(Null_pakeitimas(1, rows->field(0))),
                                        value_to_text(Null_pakeitimas(1, rows->field(1))), " ");
    // The rows are closed once the text is taken.
    rows->close();
    return name;
}

Variant DS_asmens_kodas(const Variant& Kodas_v, const Variant& Gimimo_data_v) {
    // Only an empty code text selects the birth date: a code "123" answers "123", while an empty
    // code answers the date value as passed.
    return value_to_text(Kodas_v).empty() ? Gimimo_data_v : Kodas_v;
}

std::string DS_darbuotojo_kodas(std::int32_t DS_darbuotojo_ID_l) {
    if (DS_darbuotojo_ID_l <= 0 || !DS_darbuotojo_duomenu_skaitymas(DS_darbuotojo_ID_l, 0)) return "";
    const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys;
    if (!rows) return "";
    // Column 6 holds the personal code and column 2 the birth date, so an employee with no code is
    // named by his birth date.
    const std::string code = value_to_text(
        DS_asmens_kodas(Null_pakeitimas(1, rows->field(6)), Null_pakeitimas(1, rows->field(2))));
    rows->close();
    return code;
}

std::int32_t DS_numerio_max() {
    ProcedureCall call("prdok_DS_numerio_max");
    return call.first_long();
}

}  // namespace velmora
