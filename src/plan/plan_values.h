#pragma once
// Module values of the documentation plan, one set per thread. The case file
// shown (mBylos_ID) lives with the registration values, since the
// registration window takes it back; the unsaved-typing flag (mPakeista) with
// the data layer, whose save clears it.

#include <cstdint>

namespace velmora {

struct PlanValues {
    // The current group: -1 none or all groups; -2 makes the next group choice
    // read again even when the same group stays chosen.
    std::int32_t mGrupes_ID = -1;
};

PlanValues& plan_values();
void reset_plan_values();

}  // namespace velmora
