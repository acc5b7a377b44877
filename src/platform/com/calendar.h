#pragma once
// The Gregorian calendar's one rule the house needs beyond <chrono>'s types:
// how many days a month has, which holds the leap-year rule once.

namespace velmora {

// The days of `month` (1 to 12) in `year` (any int; proleptic Gregorian).
int days_in_month(int year, int month);

}  // namespace velmora
