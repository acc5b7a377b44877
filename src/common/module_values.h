#pragma once
// The module values of the shared window services: one set per user-interface
// thread, reset by the tests' fixture.

namespace velmora {

struct ModuleValues {
    // Set while code changes controls itself: every handler that could react
    // returns at once while it is set.
    bool mBlokuoti_ivykius = false;
};

ModuleValues& module_values();
void reset_module_values();

}  // namespace velmora
