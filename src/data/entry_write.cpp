/*
 * Sends one register entry to prdok_Registro_irasymas_su_ID, binding the struct's fields in the
 * procedure's order. The free date texts are cleaned to the separator, and Data_d is cut to its
 * date. The version mark goes only when it is 0 or more. The answer is read as the call's single
 * value, or through Irasyto_ID_skaitymas when a version is wanted.
 */
#include "data/entry_write.h"

#include "data/date_forms.h"
#include "data/procedure_call.h"
#include "data/row_versions.h"

namespace velmora {

// Leaves mPakeista alone: it is the documentation plan's flag of unsaved
// typing, and a save in the registration window must not make the plan close
// without asking to save what was typed there.
std::int32_t Registro_irasymas_su_ID(const Registro_irasymo_argumentai& a, std::int32_t* Versija) {
    // Each free date text is cleaned with Pakaitos_tf false, so a typed "12/3" goes as "12-3"
    // under a "-" separator.
    const auto date = [](const std::string& t) { return Datos_teksto_valymas(t, false); };
    ProcedureCall call("prdok_Registro_irasymas_su_ID");
    call.add_integer("@Registro_ID_l", a.Registro_ID_l);
    call.add_integer("@Saraso_ID_l", a.Saraso_ID_l);
    // The date alone: a time of day would not fit the ten characters.
    call.add("@Data_d", ado::DataType::VarChar, 10, DateTime{a.Data_d.year, a.Data_d.month, a.Data_d.day});
    call.add_var_char("@Indeksas_t100", 100, a.Indeksas_t100);
    call.add_integer("@Antrastes_ID_l", a.Antrastes_ID_l);
    call.add_integer("@Priedo_ID_l", a.Priedo_ID_l);
    call.add_integer("@Rengejo_ID_l", a.Rengejo_ID_l);
    call.add_integer("@Gavejo_ID_l", a.Gavejo_ID_l);
    call.add_integer("@Pastabos_ID_l", a.Pastabos_ID_l);
    call.add_var_char("@Bylos_pavadinimas_mtxt", 1000, a.Bylos_pavadinimas_mtxt);
    call.add_var_char("@Prasymo_data_d", 10, date(a.Prasymo_data_d));
    call.add_var_char("@Data_nuo_d", 10, date(a.Data_nuo_d));
    call.add_var_char("@Data_iki_d", 10, date(a.Data_iki_d));
    call.add_var_char("@Nedarbingumo_numeris_t200", 200, a.Nedarbingumo_numeris_t200);
    call.add_flag("@Gavejas_darbuotojas_tf", a.Gavejas_darbuotojas_tf);
    call.add_integer("@Modifikatoriaus_ID_l", a.Modifikatoriaus_ID_l);
    // The value is sent with add_integer rather than add_flag, so every bit of the number reaches
    // the procedure.
    call.add_integer("@Laisva_forma_tf", a.Laisva_forma_tf);
    call.add_var_char("@Laisvas_irasas_t", 1000, a.Laisvas_irasas_t);
    call.add_var_char("@Laisvas_irasas2_t", 1000, a.Laisvas_irasas2_t);
    call.add_var_char("@Antraste_t250", 250, a.Antraste_t250);
    call.add_integer("@Imones_ID_l", a.Imones_ID_l);
    call.add_flag("@Tiekimo_sutartis_tf", a.Tiekimo_sutartis_tf);
    call.add_integer("@Projekto_ID_l", a.Projekto_ID_l);
    call.add_var_char("@FTP_failo_ID_t250", 1000, a.FTP_failo_ID_t250);
    call.add_var_char("@Tik_vardas_t250", 250, a.Tik_vardas_t250);
    call.add_var_char("@DS_salygos_t", 1000, a.DS_salygos_t);
    call.add_var_char("@DS_isipareigojimai_t", 1000, a.DS_isipareigojimai_t);
    call.add_var_char("@Pasirasymo_data_d", 10, date(a.Pasirasymo_data_d));
    call.add_var_char("@Antras_egz_gautas_d", 10, date(a.Antras_egz_gautas_d));
    // Leaving the parameter out when the mark is -1 is what makes the procedure check no version.
    if (a.Versija_l >= 0) call.add_integer("@Versija_l", a.Versija_l);
    // Without a place for the version, the answer is the call's first value as a long; with one,
    // Irasyto_ID_skaitymas reads the ID and fills the version.
    if (!Versija) return call.first_long();
    return Irasyto_ID_skaitymas(call, Versija);
}

}  // namespace velmora
