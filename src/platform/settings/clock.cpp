/*
 * Gives the program the local date and time and a millisecond count for timing, and either can be
 * replaced by a fixed value for tests. A process-wide optional FixedClock, guarded by one mutex,
 * is checked first by now() and tick_ms(). When it is empty they read the system's local time and
 * the steady clock. set_fixed_clock fills it, advance_fixed_clock moves its time and count forward
 * together, and use_system_clock empties it.
 */
#include "platform/settings/clock.h"

#include <ctime>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace velmora::settings {

namespace {

using Millis = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

struct FixedClock {
    Millis at;
    std::uint64_t ticks;
};

std::mutex mutex;
std::optional<FixedClock>& fixed() {
    // A function-local static is built on first use, so no call depends on the order in which
    // globals are initialised.
    static std::optional<FixedClock> clock;
    return clock;
}

// The date and time are kept as if they were UTC, so that moving them on is
// plain arithmetic without time-zone changes.
Millis to_millis(const DateTime& d) {
    using namespace std::chrono;
    const sys_days date{year{d.year} / month{static_cast<unsigned>(d.month)} /
                        day{static_cast<unsigned>(d.day)}};
    // Two seconds added to 23:59:59 give 00:00:01 of the next day, because days and months carry
    // over through sys_days.
    return Millis(date) + hours{d.hour} + minutes{d.minute} + seconds{d.second};
}

DateTime from_millis(Millis t) {
    using namespace std::chrono;
    const auto date = floor<days>(t);
    const year_month_day ymd{date};
    // floor<seconds> drops the milliseconds, so moving the clock by 500 ms twice shows one more
    // second only after the second move.
    const hh_mm_ss time{floor<seconds>(t - date)};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

}  // namespace

DateTime now() {
    {
        std::lock_guard lock(mutex);
        // The lock covers only the fixed check and is released before the system clock is read.
        if (fixed()) return from_millis(fixed()->at);
    }
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DateTime today() {
    DateTime d = now();
    d.hour = d.minute = d.second = 0;
    return d;
}

std::uint64_t tick_ms() {
    {
        std::lock_guard lock(mutex);
        if (fixed()) return fixed()->ticks;
    }
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // The steady clock never goes back, unlike the wall time that now() reads.
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void set_fixed_clock(DateTime at, std::uint64_t ticks) {
    std::lock_guard lock(mutex);
    fixed() = FixedClock{to_millis(at), ticks};
}

void advance_fixed_clock(std::chrono::milliseconds by) {
    std::lock_guard lock(mutex);
    if (!fixed()) throw std::logic_error("the clock is not fixed");
    fixed()->at += by;
    // The time and the count move by the same amount, so a test sees both kinds of elapsed time
    // agree.
    fixed()->ticks += static_cast<std::uint64_t>(by.count());
}

void use_system_clock() {
    std::lock_guard lock(mutex);
    fixed().reset();
}

bool clock_is_fixed() {
    std::lock_guard lock(mutex);
    return fixed().has_value();
}

}  // namespace velmora::settings
