#include "support/patience.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace velmora::testing {

namespace {

// The cores this process may run on (taskset narrows them), else the machine's.
double own_cores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

double from_machine() {
    // Fewer cores of its own than eight, and a machine whose run queue is
    // longer than its cores, each slow every wait down.
    const double machine = std::max(1u, std::thread::hardware_concurrency());
    double load = 0;
    if (getloadavg(&load, 1) != 1) load = 0;
    return std::max(1.0, 8.0 / own_cores()) * std::max(1.0, load / machine);
}

double from_setting() {
    const char* set = std::getenv("VELMORA_TEST_PATIENCE");
    if (!set || !*set) return 0;
    try {
        return std::stod(set);
    } catch (const std::exception&) {
        return 0;  // not a number: the machine decides
    }
}

}  // namespace

double patience_factor() {
    static const double factor = [] {
        const double set = from_setting();
        return std::clamp(set >= 1 ? set : from_machine(), 1.0, 20.0);
    }();
    return factor;
}

}  // namespace velmora::testing
