/*
 * Wraps the register-entry stored procedures: each function builds a ProcedureCall, appends the
 * parameters in the procedure's order and reads the answer as a text, a number, a first row or a
 * list of rows. Reservations keep state in registration_values(): mRezervacija_galioja is set
 * after a reservation and cleared after a release. mNegrazintos_rezervacijos queues entry IDs
 * whose release was not taken, and that queue is retried before every reservation and release. Row
 * readers take their rows from the shared mRinkinys and reset it when done. Optional row-version
 * marks are sent only when they are 0 or more.
 */
#include "data/register_entries.h"

#include <optional>
#include <utility>

#include "data/data_values.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"

namespace velmora {

namespace {
// The call's first value as a number; -1 when it answered none.
std::int32_t number_or_none(ProcedureCall& call) {
    const Variant answer = call.first_value();
    // Empty or Null gives -1; any other value that does not convert gives 0 through value_to_long,
    // so 0 can come from a failed conversion as well as from a real zero.
    return answer.is_empty() || answer.is_null() ? -1 : value_to_long(answer);
}

// The first two values of the call's first row; none when it answered no row
// of two values. mRinkinys is released either way.
std::optional<std::pair<std::int32_t, std::int32_t>> first_row_numbers(ProcedureCall& call) {
    const bool any = call.has_rows();
    auto& rows = data_values().mRinkinys;
    std::optional<std::pair<std::int32_t, std::int32_t>> found;
    // A row needs at least two fields; a one-column row or an empty set gives no pair, the same as
    // a failed call.
    if (any && rows && !rows->eof() && rows->field_count() > 1)
        found.emplace(value_to_long(rows->field(0)), value_to_long(rows->field(1)));
    rows.reset();
    return found;
}
}  // namespace

// The reservation wrappers leave mPakeista alone: it is the documentation
// plan's flag of unsaved typing, and clearing it from the registration window
// would let the plan close without asking to save what was typed there.

std::string Registro_trinimas(std::int32_t ID_l, std::int32_t Modifikatoriaus_ID_l, bool DS_tf,
                              std::int32_t Versija_l) {
    // DS_tf picks the procedure: "prdok_DS_trinimas" for the contract, otherwise
    // "prdok_Registro_trinimas".
    ProcedureCall call(std::string("prdok_") + (DS_tf ? "DS" : "Registro") + "_trinimas");
    call.add_integer("@ID_l", ID_l);
    call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
    // A negative mark leaves @Versija_l out of the call altogether.
    if (Versija_l >= 0) call.add_integer("@Versija_l", Versija_l);
    return call.first_text();
}

std::int32_t Registro_valymas(std::int32_t Saraso_ID_l, std::int32_t Modifikatoriaus_ID_l,
                              std::int32_t Imones_ID_l, std::int32_t Metai_l, std::int32_t Versija_l) {
    ProcedureCall call("prdok_Registro_valymas");
    call.add_integer("@Saraso_ID_l", Saraso_ID_l);
    call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    call.add_integer("@Metai_l", Metai_l);
    if (Versija_l >= 0) call.add_integer("@Versija_l", Versija_l);
    const auto numbers = first_row_numbers(call);
    // The second column is the count removed; the first column is not read here.
    return numbers ? numbers->second : -1;
}

Metu_irasai Registro_metu_irasai(std::int32_t Saraso_ID_l, std::int32_t Imones_ID_l, std::int32_t Metai_l) {
    ProcedureCall call("prdok_Registro_metu_irasu_kiekis");
    call.add_integer("@Saraso_ID_l", Saraso_ID_l);
    call.add_integer("@Imones_ID_l", Imones_ID_l);
    call.add_integer("@Metai_l", Metai_l);
    const auto numbers = first_row_numbers(call);
    Metu_irasai found;
    // Without a usable row the defaults stay: Kiekis -1, Versija 0.
    if (numbers) found = {numbers->first, numbers->second};
    return found;
}

void Iraso_proceduru_paruosimas() {
    const auto& jungtis = data_values().mJungtis;
    if (jungtis)
        jungtis->prepare_procedures({"prdok_Registro_numerio_max", "prdok_Registro_rezervacija",
                                     "prdok_Registro_rezervacijos_numeris", "prdok_Registro_numerio_tvarka",
                                     "prdok_Registro_numerio_irasai", "prdok_Registro_irasymas_su_ID",
                                     "prdok_Registro_rezervacijos_panaikinimas", "prdok_Registro_keitimas"});
}

std::int32_t Registro_rezervacija(std::int32_t Registro_ID_l, std::int32_t Saraso_ID_l,
                                  std::int32_t Modifikatoriaus_ID_l, std::int32_t Imones_ID_l,
                                  const std::string& Indeksas_t, bool Tiekimas_tf,
                                  const std::optional<DateTime>& Data_d) {
    auto& r = registration_values();
    // This early return comes before the owed releases are retried and leaves mRezervacija_galioja
    // as it was.
    if (module_values().mRezervuoti_tik_naujus && Registro_ID_l > 0) return 0;
    std::int32_t id = 0;
    // Owed releases are retried before the new call is built, because each retry builds its own
    // ProcedureCall, which would replace mKomanda if this call already existed.
    Negrazintu_rezervaciju_grazinimas();
    {
        ProcedureCall call("prdok_Registro_rezervacija");
        call.add_integer("@Registro_ID_l", Registro_ID_l);
        call.add_integer("@Saraso_ID_l", Saraso_ID_l);
        call.add_var_char("@Indeksas_t100", 100, Indeksas_t);
        call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
        call.add_integer("@Imones_ID_l", Imones_ID_l);
        call.add_flag("@Tiekimas_tf", Tiekimas_tf);
        // Without a date an empty Variant is sent as @Data_d.
        call.add_date("@Data_d", Data_d ? Variant(*Data_d) : Variant());
        // first_long gives 0 when the answer does not convert, so a failed reservation answers 0.
        id = call.first_long();
    }
    // Also after a failed call: the window then takes no further reservation
    // until the next release, and the write files an entry sent with ID 0
    // under a number of its own.
    r.mRezervacija_galioja = true;
    return id;
}

namespace {

// The store answers a release "OK" whatever the ID held; anything else means
// the call never reached it.
bool reservation_released(std::int32_t Registro_ID_l) {
    ProcedureCall call("prdok_Registro_rezervacijos_panaikinimas");
    call.add_integer("@Registro_ID_l", Registro_ID_l);
    // Only the length of the answer is checked, as answer_means_done does; a failed call gives ""
    // and counts as not released.
    return answer_means_done(call.first_text());
}

}  // namespace

void Registro_rezervacijos_panaikinimas(std::int32_t Registro_ID_l) {
    auto& r = registration_values();
    Negrazintu_rezervaciju_grazinimas();
    // Only positive IDs are queued, so a release of ID 0, as after a failed reservation, is never
    // retried.
    if (!reservation_released(Registro_ID_l) && Registro_ID_l > 0)
        r.mNegrazintos_rezervacijos.push_back(Registro_ID_l);
    r.mRezervacija_galioja = false;
}

void Negrazintu_rezervaciju_grazinimas() {
    auto& owed = registration_values().mNegrazintos_rezervacijos;
    while (!owed.empty() && reservation_released(owed.front())) owed.erase(owed.begin());
}

std::string Registro_rezervacijos_numeris(std::int32_t Registro_ID_l) {
    ProcedureCall call("prdok_Registro_rezervacijos_numeris");
    call.add_integer("@Registro_ID_l", Registro_ID_l);
    return call.first_text();
}

std::int32_t Registro_numerio_tvarka(std::int32_t Saraso_ID_l, const DateTime& Data_d,
                                     std::int32_t Registro_ID_l) {
    ProcedureCall call("prdok_Registro_numerio_tvarka");
    call.add_integer("@Saraso_ID_l", Saraso_ID_l);
    call.add_date("@Data_d", Data_d);
    call.add_integer("@Registro_ID_l", Registro_ID_l);
    return number_or_none(call);
}

std::string Registro_numerio_max(std::int32_t Saraso_ID_l, const DateTime& Data_d,
                                 std::int32_t Redaguojamas_indeksas_l, std::int32_t Registro_ID_l) {
    ProcedureCall call("prdok_Registro_numerio_max");
    call.add_integer("@Saraso_ID_l", Saraso_ID_l);
    call.add_date("@Data_d", Data_d);
    // The company and the date separator come from module_values(), not from the caller.
    call.add_integer("@Imones_ID_l", module_values().mImones_ID);
    call.add_var_char("@Datos_skirtukas_t1", 1, module_values().mDatos_skirtukas);
    call.add_integer("@Redaguojamas_indeksas_l", Redaguojamas_indeksas_l);
    call.add_integer("@Registro_ID_l", Registro_ID_l);
    return call.first_text();
}

std::vector<Numerio_irasas> Registro_numerio_irasai(std::int32_t Saraso_ID_l, const DateTime& Data_d,
                                                    const std::string& Indeksas_t,
                                                    std::int32_t Laisva_forma_tf, bool Tiekimas_tf) {
    std::vector<Numerio_irasas> out;
    bool any = false;
    {
        // The call ends with this block, releasing mKomanda; the rows it left in mRinkinys are
        // read after it.
        ProcedureCall call("prdok_Registro_numerio_irasai");
        call.add_integer("@Saraso_ID_l", Saraso_ID_l);
        // Only year, month and day are copied into the value, so any time of day stays out, and
        // the value is sent as a 10-character VarChar rather than as a date.
        call.add("@Data_d", ado::DataType::VarChar, 10, DateTime{Data_d.year, Data_d.month, Data_d.day});
        call.add_var_char("@Indeksas_t100", 100, Indeksas_t);
        call.add_integer("@Laisva_forma_tf", Laisva_forma_tf);
        call.add_flag("@Tiekimas_tf", Tiekimas_tf);
        any = call.has_rows();
    }
    auto& rows = data_values().mRinkinys;
    // Columns 1 and 2 are true only when they hold exactly 1; columns 3 to 5 fill the three texts
    // in order.
    for (; any && rows && !rows->eof(); rows->move_next())
        out.push_back({value_to_long(rows->field(0)), value_to_long(rows->field(1)) == 1,
                       value_to_long(rows->field(2)) == 1, value_to_text(rows->field(3)),
                       value_to_text(rows->field(4)), value_to_text(rows->field(5))});
    // mRinkinys is released even when the call gave no rows.
    rows.reset();
    return out;
}

std::int32_t Registro_indeksiuko_max(std::int32_t Saraso_ID_l, const DateTime& Data_d,
                                     std::int32_t Iraso_numeris_l, std::int32_t Registro_ID_l) {
    ProcedureCall call("prdok_Registro_indeksiuko_max");
    call.add_integer("@Saraso_ID_l", Saraso_ID_l);
    call.add_date("@Data_d", Data_d);
    call.add_integer("@Iraso_numeris_l", Iraso_numeris_l);
    call.add_integer("@Registro_ID_l", Registro_ID_l);
    return number_or_none(call);
}

bool Dokumentu_metu_sarasas(std::int32_t Saraso_ID_l) {
    ProcedureCall call("prdok_Dokumentu_metu_sarasas");
    call.add_integer("@Saraso_ID_l", Saraso_ID_l);
    // The rows stay in mRinkinys for the caller to read and release.
    return call.has_rows();
}

}  // namespace velmora
