/*
 * Each of the three window functions only calls not_built_yet with its own name; Progreso_busena
 * returns what that call gives as a Variant.
 */
#include "data/plain_sql/window_services.h"

#include "platform/log/not_built_yet.h"

namespace velmora {

void Progreso_langas(const std::string&, std::int32_t, std::int32_t, bool, bool, bool, std::int16_t,
                     const std::string&) {
    not_built_yet("Progreso_langas");
}

Variant Progreso_busena(std::uint8_t) {
    return not_built_yet<Variant>("Progreso_busena");
}

void Atstatymo_laukimas(std::uint8_t, const std::string&, double, std::int16_t) {
    not_built_yet("Atstatymo_laukimas");
}

}  // namespace velmora
