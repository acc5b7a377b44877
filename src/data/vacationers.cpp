/*
 * Wraps four stored procedures that read, write and delete the vacationer lines of a vacation
 * order and find or register the employee a line names. Each function builds a ProcedureCall under
 * the procedure's name, adds its parameters by name, and reads one kind of answer. The read
 * answers whether rows came back. The two writes answer the first value as a whole number. The
 * delete turns a text answer into true or false. The calls share no state of their own, so they
 * may run in any order.
 */
#include "data/vacationers.h"

#include "data/date_forms.h"
#include "data/procedure_call.h"

namespace velmora {

// The two writes leave mPakeista alone: it is the documentation plan's flag of
// unsaved typing, which the registration window's saves must not clear.

bool Atostogaujanciu_skaitymas(std::int32_t Isakymo_ID_l, std::int32_t Imones_ID_l, bool Spausdinimui_tf) {
    // The printing read is a separate procedure whose name is the base name with "_spausdinimui"
    // added; both take the same two parameters.
    ProcedureCall call(std::string("prdok_Atostogaujanciu_skaitymas") +
                       (Spausdinimui_tf ? "_spausdinimui" : ""));
    call.add_integer("@Isakymo_ID_l", Isakymo_ID_l);
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    return call.has_rows();
}

std::int32_t Atostogaujancio_irasymas(std::int32_t ID_l, std::int32_t Isakymo_ID_l,
                                      std::int32_t Darbuotojo_ID_l, const std::string& Pareigos_t,
                                      const std::string& Prasymo_data_t, const std::string& Data_nuo_t,
                                      const std::string& Data_iki_t, std::int32_t Kalendorine_trukme_l,
                                      std::int32_t Trukme_DD_l, std::int32_t Atostogu_rusies_ID_l,
                                      std::int32_t Modifikatoriaus_ID_l, std::int32_t Imones_ID_l) {
    ProcedureCall call("prdok_Atostogaujancio_irasymas");
    call.add_integer("@ID_l", ID_l);
    call.add_integer("@Isakymo_ID_l", Isakymo_ID_l);
    call.add_integer("@Darbuotojo_ID_l", Darbuotojo_ID_l);
    call.add_var_char("@Pareigos_t250", 250, Pareigos_t);
    // Each date goes through Datos_teksto_valymas before filling a 10-character parameter, while
    // the position fills a 250-character one as typed.
    call.add_var_char("@Prasymo_data_d", 10, Datos_teksto_valymas(Prasymo_data_t, false));
    call.add_var_char("@Data_nuo_d", 10, Datos_teksto_valymas(Data_nuo_t, false));
    call.add_var_char("@Data_iki_d", 10, Datos_teksto_valymas(Data_iki_t, false));
    call.add_integer("@Kalendorine_trukme_l", Kalendorine_trukme_l);
    call.add_integer("@Trukme_DD_l", Trukme_DD_l);
    call.add_integer("@Atostogu_rusies_ID_l", Atostogu_rusies_ID_l);
    call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    // The first value of the answer, read as a whole number, is the line's ID, which is new when
    // ID_l was 0.
    return call.first_long();
}

bool Atostogaujancio_trynimas(std::int32_t ID_l, std::int32_t Isakymo_ID_l, std::int32_t Imones_ID_l) {
    ProcedureCall call("prdok_Atostogaujancio_trynimas");
    call.add_integer("@ID_l", ID_l);
    call.add_integer("@Isakymo_ID_l", Isakymo_ID_l);
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    // The delete reports through a text answer that answer_means_done judges, not through a row
    // count.
    return answer_means_done(call.first_text());
}

std::int32_t Atostogaujancio_darbuotojo_irasymas(const std::string& Pavarde_t, const std::string& Vardas_t,
                                                 const std::string& Pareigos_t, std::int32_t Imones_ID_l) {
    ProcedureCall call("prdok_Atostogaujancio_darbuotojo_irasymas");
    call.add_var_char("@Pavarde_t250", 250, Pavarde_t);
    call.add_var_char("@Vardas_t250", 250, Vardas_t);
    call.add_var_char("@Pareigos_t250", 250, Pareigos_t);
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    // One procedure both looks up and registers, so the same call serves an employee met for the
    // first time and one already known.
    return call.first_long();
}

}  // namespace velmora
