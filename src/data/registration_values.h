#pragma once
// Module values of the registration window's subsystems (the record, the
// entry fields) that the data layer reads or sets, one set per thread. They
// live here, below the windows, because the reservation wrappers and the combo
// filler read and write them at each call. The company, the register kind, the
// reservation rule and the event guard are the start-up's and the window
// services' (common/module_values.h). Tests reset them in their fixture.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct RegistrationValues {
    // A reservation is held: set by the reservation, cleared by the release.
    bool mRezervacija_galioja = false;

    // The ID a child window handed back; while it is not 0 a combo's typed
    // text does not choose its item.
    std::int32_t mGrazintas_ID = 0;
    // The auxiliary list of the active entry field.
    std::int32_t mPogrupis = 0;
    // The employee-group filter of the import list (always "").
    std::string mDarbuotoju_grupe;

    // Per auxiliary list 0..40: the chosen item's ID (-1 none), and the choice
    // as the last fill left it.
    static constexpr std::size_t kLists = 41;
    std::array<std::int32_t, kLists> mPagalbines_ID{};
    std::array<std::int32_t, kLists> mPradinis_pagalbines_ID{};
    // Per list and combo row, the item's popularity: every list has the same
    // number of rows, which only grows.
    std::array<std::vector<std::int32_t>, kLists> mPopuliarumai;
    // Per row of the employee combo, the employee's position ID.
    std::vector<std::int32_t> mDarbuotoju_pareigos;
};

RegistrationValues& registration_values();
void reset_registration_values();

}  // namespace velmora
