// Date arithmetic on the window's date texts.

#include <string>

#include "common/date_arithmetic.h"
#include "common/date_texts.h"
#include "platform/text/text.h"
#include "registration/values/entry_values.h"

namespace velmora {

namespace {

constexpr std::size_t kDatos_ilgis = 10;

}  // namespace

// 1 day gives the start itself, 0 the day before.
std::string registration::Entry_values::Pabaigos_data(const std::string& Data_t, std::int32_t Dienos_l) {
    const auto start = date_of_text(Data_t);
    if (!start) return "";
    const DateTime end = add_days(*start, static_cast<std::int64_t>(Dienos_l) - 1);
    return is_holdable_date(end) ? short_date_text(end) : "";
}

std::string registration::Entry_values::Dienu_tarp_datu(const std::string& Nuo_t, const std::string& Iki_t) {
    const auto from = date_of_text(Nuo_t);
    const auto to = date_of_text(Iki_t);
    if (!from || !to) return "";
    return std::to_string(day_number(*to) - day_number(*from) + 1);
}

// Both texts must be complete dates; a text of another length, or one that
// does not read as a date, counts nothing.
std::int32_t registration::Entry_values::Darbo_dienu_skaicius(const std::string& Nuo_t,
                                                              const std::string& Iki_t) {
    if (text::length(Nuo_t) != kDatos_ilgis || text::length(Iki_t) != kDatos_ilgis) return 0;
    const auto from = date_of_text(Nuo_t);
    const auto to = date_of_text(Iki_t);
    if (!from || !to) return 0;
    return static_cast<std::int32_t>(working_days_between(*from, *to));
}

std::string registration::Entry_values::Teigiamas_skaicius_tekstu(std::int32_t Skaicius_l) {
    return Skaicius_l > 0 ? std::to_string(Skaicius_l) : "";
}

std::string registration::Entry_values::Datos_normalizavimas(const std::string& Data_t, bool) {
    return Datos_teksto_valymas(Data_t, false);
}

}  // namespace velmora
