#include "data/module_values.h"

namespace velmora {

namespace {
thread_local ModuleValues values;
}

ModuleValues& module_values() {
    return values;
}

void reset_module_values() {
    values = ModuleValues{};
}

}  // namespace velmora
