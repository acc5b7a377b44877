#include "platform/com/calendar.h"

#include <chrono>

namespace velmora {

int days_in_month(int year, int month) {
    using namespace std::chrono;
    // Leap years repeat every 400 years; this keeps any int within chrono's years.
    const int same_leap = 2000 + (year % 400 + 400) % 400;
    return static_cast<int>(
        static_cast<unsigned>((std::chrono::year{same_leap} / static_cast<unsigned>(month) / last).day()));
}

}  // namespace velmora
