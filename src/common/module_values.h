#pragma once
// Module values of the shared window services: one set per thread, emptied by
// reset_module_values() (the tests' fixture does so before each test).

#include <string>

namespace velmora {

struct ModuleValues {
    // Set while code changes controls itself: every handler that could react
    // returns at once while it is set.
    bool mBlokuoti_ivykius = false;

    // Date texts.
    std::string mDatos_skirtukas;  // one character; none until the registration window loads
    bool mDatos_klaida = false;    // the last date completion failed
    std::string mDatos_formatas;   // first ten characters of the user's short-date format
    bool mDatos_formatas_tinka = false;

    // Text helpers.
    std::string mLikusi_dalis;  // remainder of the last split
};

ModuleValues& module_values();
void reset_module_values();

}  // namespace velmora
