/*
 * Wraps the stored procedures of attachments and of the CRM inquiry. Each function builds a
 * ProcedureCall by name, adds its parameters in a fixed order with their declared widths, and
 * answers the first number or text the call gives. The only local logic is system_date_text, which
 * writes the inquiry's date under the system's short-date pattern before it is sent as text. The
 * functions share no state and need no order of calls.
 */
#include "data/attachments.h"

#include <cstdio>

#include "data/procedure_call.h"
#include "platform/log/log.h"
#include "platform/settings/error.h"
#include "platform/settings/regional.h"

namespace velmora {

namespace {

// A date as the system writes it under its short-date pattern ("yyyy-MM-dd",
// "yyyy.mm.dd", ...): runs of y, M or m, and d are the year, month and day,
// two letters or more a zero-padded number; any other character stands.
std::string system_date_text(const DateTime& date) {
    // This fallback pattern stays in force when reading the system's pattern throws a
    // SettingsError; the failure is logged and formatting goes on.
    std::string pattern = "yyyy-MM-dd";
    try {
        pattern = settings::short_date_pattern();
    } catch (const settings::SettingsError& e) {
        log::warning(std::string("short-date format unreadable, yyyy-MM-dd used: ") + e.what());
    }
    std::string out;
    // Walks the pattern run by run: i always lands at the start of a run of one repeated
    // character, and i += run jumps to the next run.
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        int value = -1;
        // One or two y give the last two digits (year % 100); a longer run gives the whole year.
        if (c == 'y') value = run <= 2 ? date.year % 100 : date.year;
        if (c == 'M' || c == 'm') value = date.month;
        if (c == 'd') value = date.day;
        // value stays -1 for any character other than y, M, m or d, so separators and other
        // letters are copied as the whole run.
        if (value < 0) {
            out.append(pattern, i, run);
        } else {
            char buf[16];
            // A year run of three or more is padded to four digits, any other run of two or more
            // to two, and a single letter prints the number unpadded; e.g. month 3 is "3" under
            // "M" and "03" under "MM".
            std::snprintf(buf, sizeof buf, c == 'y' && run > 2 ? "%04d" : run >= 2 ? "%02d" : "%d", value);
            out += buf;
        }
        i += run;
    }
    return out;
}

}  // namespace

std::int32_t CRM_uzklausos_formavimas(std::int32_t Registro_ID_l, const DateTime& Data_d,
                                      const std::string& Uzsakovas_t, std::int32_t Darbuotojo_ID_l,
                                      std::int32_t Paklausimas_l) {
    ProcedureCall call("prdok_CRM_uzklausos_formavimas");
    call.add_integer("@Registro_ID_l", Registro_ID_l);
    // The date travels as text of at most 10 characters, in whatever pattern the system uses.
    call.add_var_char("@Data_d", 10, system_date_text(Data_d));
    // The client name is wrapped in % on both sides; e.g. "abc" is sent as "%abc%".
    call.add_var_char("@Uzsakovas_t", 255, "%" + Uzsakovas_t + "%");
    call.add_integer("@Darbuotojo_ID_l", Darbuotojo_ID_l);
    call.add_tiny_int("@Paklausimas_tf", Paklausimas_l);
    return call.first_long();
}

std::string FTP_vardas_pagal_ID(std::int32_t FTP_ID_l, bool Dokumento_tipas_tf) {
    // The flag only chooses which procedure runs; both receive the same single parameter.
    ProcedureCall call(Dokumento_tipas_tf ? "prdok_Dokumento_tipas_pagal_ID" : "prdok_FTP_vardas_pagal_ID");
    call.add_integer("@FTP_ID_l", FTP_ID_l);
    return call.first_text();
}

std::int32_t Failo_registracija_CRM(const std::string& FTP_failas_t, std::int32_t Registro_ID_l,
                                    std::int32_t Dokumento_tipo_ID_l, const std::string& Failas_t,
                                    std::int32_t Uzklausos_ID_l) {
    // An empty stored name answers 0 before any call is built.
    if (FTP_failas_t.empty()) return 0;
    ProcedureCall call("prdok_Failo_registracija_CRM");
    call.add_var_char("@FTP_failas_t255", 255, FTP_failas_t);
    call.add_integer("@Registro_ID_l", Registro_ID_l);
    call.add_integer("@Dokumento_tipo_ID_l", Dokumento_tipo_ID_l);
    call.add_var_char("@Failas_t255", 255, Failas_t);
    call.add_integer("@Uzklausos_ID_l", Uzklausos_ID_l);
    return call.first_long();
}

std::int32_t Failo_registracijos_panaikinimas(const std::string& FTP_failas_t, std::int32_t Registro_ID_l) {
    ProcedureCall call("prdok_Failo_registracijos_panaikinimas");
    call.add_var_char("@FTP_failas_t255", 255, FTP_failas_t);
    call.add_integer("@Registro_ID_l", Registro_ID_l);
    return call.first_long();
}

}  // namespace velmora
