/*
 * Holds one PlanValues set per thread and resets it to defaults.
 */
#include "plan/plan_values.h"

namespace velmora {

namespace {
thread_local PlanValues values;
}

PlanValues& plan_values() {
    return values;
}

void reset_plan_values() {
    values = PlanValues{};
}

}  // namespace velmora
