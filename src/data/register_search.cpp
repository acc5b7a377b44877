/*
 * Turns the registration window's typed criteria into the 27 parameters of prdok_Registro_paieska,
 * and asks two import procedures for the rows of an ID range. Texts become patterns between %
 * signs through wrapped, and dates through date_pattern. A few fields go through kind_rule, which
 * reads the current register kind from module_values at call time. Every function returns only
 * whether rows came back. The two import lookups share imported_rows and differ only in the
 * procedure they name.
 */
#include "data/register_search.h"
#include "data/module_values.h"

#include <algorithm>
#include <initializer_list>

#include "data/date_forms.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"

namespace velmora {

namespace {

// An empty text gives "%%"; "12" gives "%12%".
std::string wrapped(const std::string& t) {
    return "%" + t + "%";
}

// The typed date is first cleaned by Datos_teksto_valymas(t, true), then wrapped.
std::string date_pattern(const std::string& t) {
    return wrapped(Datos_teksto_valymas(t, true));
}

// A kind rule: the register kinds (of mRegistro_tipas) whose search sends the
// text unchanged (an ID, or the whole text); every other kind, 0 included,
// wraps it. An empty text goes as "%%".
std::string kind_rule(const std::string& t, std::initializer_list<std::int32_t> unchanged) {
    // The empty check comes before the kind, so even a kind listed as unchanged sends "%%" for an
    // empty text.
    if (t.empty()) return "%%";
    const std::int32_t kind = module_values().mRegistro_tipas;
    // Example: with the current kind 8 and the list {8, 10}, "123" goes as "123"; with kind 1 it
    // goes as "%123%".
    return std::find(unchanged.begin(), unchanged.end(), kind) != unchanged.end() ? t : wrapped(t);
}

}  // namespace

// Leaves mPakeista alone: it is the documentation plan's flag of unsaved
// typing, and the registration window's listing runs at every register switch.
bool Registro_paieska(const Registro_paieskos_argumentai& a) {
    const bool search = a.Paieska_tf;
    ProcedureCall call("prdok_Registro_paieska");
    call.add_integer("@Saraso_ID_l", a.Saraso_ID_l);
    call.add_char("@Data_nuo_t12", 12, short_date_text(a.Data_nuo_t12));
    call.add_char("@Data_iki_t12", 12, short_date_text(a.Data_iki_t12));
    // In a listing an empty number goes as "%"; a typed one is still wrapped, so "7" goes as "%7%"
    // whether or not Paieska_tf is set.
    call.add_var_char("@Indeksas_t100", 100,
                      search || !a.Indeksas_t100.empty() ? wrapped(a.Indeksas_t100) : "%");
    // Only the title is sent exactly as typed when Paieska_tf is false.
    call.add_var_char("@Antraste_t250", 250, search ? wrapped(a.Antraste_t250) : a.Antraste_t250);
    call.add_var_char("@Priedas_t255", 255, wrapped(a.Priedas_t255));
    call.add_var_char("@Rengejas_t255", 255, wrapped(a.Rengejas_t255));
    call.add_var_char("@Gavejas_t255", 255, wrapped(a.Gavejas_t255));
    call.add_var_char("@Pastaba_t255", 255, wrapped(a.Pastaba_t255));
    call.add_var_char("@Bylos_pavadinimas_t200", 1000, wrapped(a.Bylos_pavadinimas_t200));
    call.add_var_char("@Prasymo_data_t12", 12, date_pattern(a.Prasymo_data_t12));
    call.add_var_char("@Data_nuo2_t12", 12, date_pattern(a.Data_nuo2_t12));
    call.add_var_char("@Data_iki2_t12", 12, date_pattern(a.Data_iki2_t12));
    call.add_var_char("@Kalendorine_trukme_t5", 5, wrapped(a.Kalendorine_trukme_t5));
    call.add_var_char("@Darbo_trukme_t5", 5, wrapped(a.Darbo_trukme_t5));
    call.add_var_char("@Nedarbingumo_numeris_t200", 1000, kind_rule(a.Nedarbingumo_numeris_t200, {8, 10}));
    call.add_tiny_flag("@Gavejas_darbuotojas_tf", a.Gavejas_darbuotojas_tf);
    call.add_var_char("@Laisvas_irasas_t", 200, kind_rule(a.Laisvas_irasas_t, {1, 2, 3, 4, 7, 32, 38, 44}));
    // This list differs from the one above only by kinds 8 and 39.
    call.add_var_char("@Laisvas_irasas2_t", 200,
                      kind_rule(a.Laisvas_irasas2_t, {1, 2, 3, 4, 7, 8, 32, 38, 39, 44}));
    call.add_var_char("@Sodra_t", 200, wrapped(a.Sodra_t));
    call.add_var_char("@DS_nutraukimo_pagrindas_t", 200, wrapped(a.DS_nutraukimo_pagrindas_t));
    call.add_var_char("@DS_salygos_t", 200, wrapped(a.DS_salygos_t));
    call.add_var_char("@DS_isipareigojimai_t", 200, wrapped(a.DS_isipareigojimai_t));
    call.add_var_char("@Pasirasymo_data_d", 12, date_pattern(a.Pasirasymo_data_d));
    call.add_var_char("@Antras_egz_gautas_d", 12, date_pattern(a.Antras_egz_gautas_d));
    // Sent as the caller set it, negative values included.
    call.add_integer("@Imones_ID_l", a.Imones_ID_l);
    call.add_tiny_flag("@Paieska_tf", search);
    return call.has_rows();
}

namespace {

// Sends only the register, the period, the company and the ID range; every other field of `a` is
// ignored.
bool imported_rows(const char* procedure, const Registro_paieskos_argumentai& a, std::int32_t Nuo_ID_l,
                   std::int32_t Iki_ID_l) {
    ProcedureCall call(procedure);
    call.add_integer("@Saraso_ID_l", a.Saraso_ID_l);
    call.add_char("@Data_nuo_t12", 12, short_date_text(a.Data_nuo_t12));
    call.add_char("@Data_iki_t12", 12, short_date_text(a.Data_iki_t12));
    call.add_integer("@Imones_ID_l", a.Imones_ID_l);
    call.add_integer("@Nuo_ID_l", Nuo_ID_l);
    call.add_integer("@Iki_ID_l", Iki_ID_l);
    return call.has_rows();
}

}  // namespace

bool Registro_eilutes(const Registro_paieskos_argumentai& a, std::int32_t Nuo_ID_l, std::int32_t Iki_ID_l) {
    return imported_rows("prdok_Registro_eilutes", a, Nuo_ID_l, Iki_ID_l);
}

bool Registro_eiliu_vietos(const Registro_paieskos_argumentai& a, std::int32_t Nuo_ID_l,
                           std::int32_t Iki_ID_l) {
    return imported_rows("prdok_Registro_eiliu_vietos", a, Nuo_ID_l, Iki_ID_l);
}

}  // namespace velmora
