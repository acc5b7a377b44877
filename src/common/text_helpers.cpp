/*
 * Holds the definition of the shared text helper Vardo_pavardes_sukeitimas.
 */
#include "common/text_helpers.h"

#include "platform/log/not_built_yet.h"

namespace velmora {

std::string Vardo_pavardes_sukeitimas(const std::string&) {
    return not_built_yet<std::string>("Vardo_pavardes_sukeitimas");
}

}  // namespace velmora
