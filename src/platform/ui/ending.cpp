#include "platform/ui/ending.h"

#include <utility>

namespace velmora::ui {

namespace {
// For the whole process: a signal ends every thread's steps.
std::function<bool()>& ending_check() {
    static std::function<bool()> check;
    return check;
}
}  // namespace

void set_ending_check(std::function<bool()> check) {
    ending_check() = std::move(check);
}

bool ending_requested() {
    const auto& check = ending_check();
    return check && check();
}

}  // namespace velmora::ui
