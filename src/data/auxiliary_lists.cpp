/*
 * Wraps the stored procedures of the auxiliary and import lists. Each function names its
 * procedure, adds parameters in order and answers whether rows came back, the first value, or
 * nothing. Reads that take a connection pass it to the call, so they run either on a connection of
 * their own or on the shared one. Registration applies small rules before calling: an empty text
 * skips the call, path items pass through Kelio_galas, and lists above 5 go with register 0. The
 * popularity count calls nothing under Tik_skaitymas(), and the import and former-employee reads
 * take the company from module_values().mImones_ID.
 */
#include "data/auxiliary_lists.h"
#include "data/module_values.h"

#include "data/data_values.h"
#include "data/path_helpers.h"
#include "data/procedure_call.h"

namespace velmora {

namespace {
// List 6 holds paths; its texts pass through Kelio_galas before registration.
constexpr std::int32_t kPathList = 6;
// Lists numbered up to this keep the register ID they are given; higher lists are sent with
// register 0.
constexpr std::int32_t kLastRegisterList = 5;
}  // namespace

bool Pagalbiniu_skaitymas(std::int32_t Saraso_ID_l, std::int32_t Pogrupis_l, std::int32_t Imones_ID_l,
                          ProcedureCall::Connection connection) {
    ProcedureCall call("prdok_Pagalbiniu_skaitymas", connection);
    call.add_integer("@Saraso_ID_l", Saraso_ID_l);
    call.add_integer("@Pogrupio_ID_l", Pogrupis_l);
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    return call.has_rows();
}

bool Pagalbiniu_paieska(std::int32_t Saraso_ID_l, std::int32_t Pogrupis_l, const std::string& Tekstas_t,
                        std::int32_t Imones_ID_l) {
    ProcedureCall call("prdok_Pagalbiniu_paieska");
    call.add_integer("@Saraso_ID_l", Saraso_ID_l);
    call.add_integer("@Pogrupio_ID_l", Pogrupis_l);
    call.add_var_char("@Tekstas_t255", 255, Tekstas_t);
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    return call.has_rows();
}

std::int32_t Pagalbines_registracija_VB(const std::string& Tekstas_t, std::int32_t Saraso_ID_l,
                                        std::int32_t Pogrupis_l, std::int32_t Imones_ID_l,
                                        std::int32_t Alternatyvus_ID_l, bool Leisti_tuscia_tf) {
    // An empty text answers 0 with no call unless Leisti_tuscia_tf allows it.
    if (Tekstas_t.empty() && !Leisti_tuscia_tf) return 0;
    ProcedureCall call("prdok_Pagalbines_registracija_VB");
    // Only list 6 passes its text through Kelio_galas(…, false); every other list sends the text
    // as typed.
    call.add_var_char("@Tekstas_t255", 255,
                      Pogrupis_l == kPathList ? Kelio_galas(Tekstas_t, false) : Tekstas_t);
    // E.g. list 5 sends Saraso_ID_l and list 7 sends 0, while Pogrupio_ID_l always carries the
    // list number itself.
    call.add_integer("@Saraso_ID_l", Pogrupis_l <= kLastRegisterList ? Saraso_ID_l : 0);
    call.add_integer("@Pogrupio_ID_l", Pogrupis_l);
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    call.add_integer("@Alternatyvus_ID_l", Alternatyvus_ID_l);
    return call.first_long();
}

std::string Pagalbines_redagavimas(std::int32_t Pagalbines_ID_l, const std::string& Tekstas_t,
                                   std::int32_t Versija_l, std::int32_t Modifikatoriaus_ID_l) {
    ProcedureCall call("prdok_Pagalbines_redagavimas");
    call.add_integer("@Pagalbines_ID_l", Pagalbines_ID_l);
    call.add_var_char("@Tekstas_t255", 255, Tekstas_t);
    // A negative Versija_l leaves out both the version and the modifier; 0 or more adds both.
    if (Versija_l >= 0) {
        call.add_integer("@Versija_l", Versija_l);
        call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
    }
    return call.first_text();
}

std::string Pagalbines_trinimas(std::int32_t Pagalbines_ID_l, std::int32_t Pogrupis_l,
                                std::int32_t Versija_l) {
    ProcedureCall call("prdok_Pagalbines_trinimas");
    call.add_integer("@Pagalbines_ID_l", Pagalbines_ID_l);
    call.add_integer("@Pogrupio_ID_l", Pogrupis_l);
    // As in the rename, the version is added only when it is 0 or more.
    if (Versija_l >= 0) call.add_integer("@Versija_l", Versija_l);
    return call.first_text();
}

void Pagalbines_populiarinimas(std::int32_t Pagalbines_ID_l, std::int32_t Kartai_l) {
    // Under Tik_skaitymas() no use is counted and nothing is called.
    if (Tik_skaitymas()) return;
    ProcedureCall call("prdok_Pagalbines_populiarinimas");
    call.add_integer("@Pagalbines_ID_l", Pagalbines_ID_l);
    // A single use sends only the item ID; any other count adds @Kartai_l.
    if (Kartai_l != 1) call.add_integer("@Kartai_l", Kartai_l);
    // Nothing is read back from this call.
    call.execute_only();
}

bool Importo_skaitymas(std::int32_t Pogrupis_l, const std::string& Darbuotoju_grupe_t,
                       ProcedureCall::Connection connection) {
    ProcedureCall call("prdok_Importo_skaitymas", connection);
    call.add_integer("@Pogrupis_l", Pogrupis_l);
    // The company comes from module_values().mImones_ID, not from a parameter.
    call.add_integer("@Imones_ID_l", module_values().mImones_ID);
    call.add_var_char("@Darbuotoju_grupe_t100", 100, Darbuotoju_grupe_t);
    return call.has_rows();
}

bool Buvusiu_darbuotoju_skaitymas() {
    ProcedureCall call("prdok_Buvusiu_darbuotoju_skaitymas");
    call.add_integer("@Imones_ID_l", module_values().mImones_ID);
    return call.has_rows();
}

}  // namespace velmora
