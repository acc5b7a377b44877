#pragma once
// Dates as texts: four digits of year, the separator mDatos_skirtukas, two of
// month, the separator, two of day.

#include <string>

namespace velmora {

// Turns every non-digit into the separator, or into "_" with `Pakaitos_tf`.
// Without `Pakaitos_tf` a text that does not begin with a number above 0, or that
// holds more than one separator already, comes back unchanged.
std::string Datos_teksto_valymas(const std::string& Data_t, bool Pakaitos_tf);

}  // namespace velmora
