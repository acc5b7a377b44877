#pragma once
// Text, name and path helpers shared by every window.

#include <string>

namespace velmora {

// The person's first name moved to the end of the text.
std::string Vardo_pavardes_sukeitimas(const std::string& Vardas_pavarde_t);

}  // namespace velmora
