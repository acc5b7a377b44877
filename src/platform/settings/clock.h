#pragma once
// The clock the system reads: the local date and time, and a monotonic count of
// milliseconds for timing. Tests fix it and move it on by hand.

#include <chrono>
#include <cstdint>

#include "platform/com/variant.h"

namespace velmora::settings {

// Local time to the second.
DateTime now();
// now() without its time.
DateTime today();
// Milliseconds from an arbitrary start; never goes back.
std::uint64_t tick_ms();

// From here on now() gives `at` and tick_ms() gives `ticks`, until moved on.
void set_fixed_clock(DateTime at, std::uint64_t ticks = 0);
// Moves the fixed clock's time and count on together; throws std::logic_error
// when the clock is not fixed.
void advance_fixed_clock(std::chrono::milliseconds by);
void use_system_clock();
bool clock_is_fixed();

}  // namespace velmora::settings
