/*
 * Logs each call of an unbuilt routine as a warning naming it.
 */
#include "platform/log/not_built_yet.h"

#include <string>

namespace velmora {

void report_not_built_yet(std::string_view name) {
    log::warning("not built yet: " + std::string(name));
}

}  // namespace velmora
