#pragma once
// The connection-loss window frmRysysOff: a small window above all others
// saying "Nėra ryšio su DB serveriu", with the links "Atstatyti" (manual
// restore of the connections) and "Uždaryti". mRysysOff_busena is 1 only
// while it is shown.

#include <cstdint>
#include <string>

#include "platform/com/variant.h"

namespace velmora {

// Action "show", "hide", "verify" or "focus" (letter case ignored); the
// position is "left;top;width;height" in twips, width at least 6795 and height
// at least 1200. Gives "focus" after "verify" on a shown window, else "".
std::string RysysOff_valdymas(const std::string& Veiksmas_t, const std::string& Padetis_t);

// Keeps a window above all others.
void Langas_virs_visu(std::int32_t& hWnd);

// The leading number of the value's text (sign, digits, "." and decimals) as
// a fixed-point number with four decimals, scaled by 10,000; 0 when there is
// no number or it does not fit.
std::int64_t Tekstas_i_skaiciu(const Variant& Reiksme_v);

}  // namespace velmora
