/*
 * Each thread gets its own ModuleValues; a reset assigns a default-built set.
 */
#include "common/module_values.h"

namespace velmora {

ModuleValues& module_values() {
    thread_local ModuleValues values;
    return values;
}

void reset_module_values() {
    module_values() = ModuleValues{};
}

}  // namespace velmora
