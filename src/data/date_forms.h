#pragma once
// The written forms of a date that the data layer hands to the database: a
// date value in the user's short-date form, and a typed date's text cleaned to
// digits and the separator mDatos_skirtukas (read at each call). The window
// services' checks of typed dates (common/date_texts.h) build on them.

#include <string>

#include "platform/com/variant.h"

namespace velmora {

// A date value as text in the user's short-date format (the original's text of
// a date); with the settings unreadable, year, month and day joined by
// mDatos_skirtukas.
std::string short_date_text(const DateTime& date);

// Turns every non-digit into the separator, or into "_" with `Pakaitos_tf`.
// Without `Pakaitos_tf` a text that does not begin with a number above 0, or that
// holds more than one separator already, comes back unchanged.
std::string Datos_teksto_valymas(const std::string& Data_t, bool Pakaitos_tf);

}  // namespace velmora
