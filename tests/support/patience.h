#pragma once
// How long a test waits for a condition it polls. A deadline only ends a
// failing wait, a poll ends as soon as its condition holds, so deadlines are
// generous and grow where the machine is smaller or busier than a quiet
// eight-core one: a loaded CI machine must not fail a sound test.

#include <chrono>

namespace velmora::testing {

// The factor every deadline is stretched by: VELMORA_TEST_PATIENCE when set
// (a number, at least 1), else how much fewer than eight the cores are times
// how far the load runs past them, read once, between 1 and 20.
double patience_factor();

// A deadline of `base` on a quiet eight-core machine, stretched for this one,
// in base's own unit.
template <class Duration>
Duration patience(Duration base) {
    return std::chrono::duration_cast<Duration>(base * patience_factor());
}

// The same as Qt's wait loops count it.
inline int patience_ms(int base_ms) {
    return static_cast<int>(patience(std::chrono::milliseconds(base_ms)).count());
}

}  // namespace velmora::testing
