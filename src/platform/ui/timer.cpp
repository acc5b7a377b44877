#include "platform/ui/timer.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/settings/clock.h"
#include "platform/ui/form.h"
#include "platform/ui/toolkit_state.h"

namespace velmora::ui {

Timer::Timer(Container* in, std::string name) : Control(in, std::move(name)) {
    leave_tab_order();
    state().timers.push_back(this);
}

Timer::~Timer() {
    auto& timers = state().timers;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void Timer::Interval(int ms) {
    if (ms < 0) throw Error(errInvalidValue, control_key() + ".Interval " + std::to_string(ms));
    t_.interval = ms;
    restart();
    changed();  // a renderer's clock waits for the new due time
}

void Timer::restart() {
    const bool running = Enabled() && t_.interval > 0 && Parent().Loaded();
    due_ = running ? state().now_ms + t_.interval : -1;
}

void Timer::fire() {
    if (due_ < 0) return;
    due_ += t_.interval;
    // A tick that falls due while the handler still runs (it let events run)
    // is dropped; left due, the clock would pick this timer again for ever.
    if (firing_) return;
    firing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{firing_};
    raise(Tick, "Timer");
}

void Timer::save_design() {
    Control::save_design();
    t_design_ = t_;
}

void Timer::restore_design() {
    Control::restore_design();
    t_ = t_design_;
    due_ = -1;
}

namespace clock {

namespace {
// The running timer due first at or before `limit`.
Timer* first_due(std::int64_t limit) {
    Timer* best = nullptr;
    for (Timer* t : state().timers) {
        const auto due = t->due_ms();
        if (due >= 0 && due <= limit && (!best || due < best->due_ms())) best = t;
    }
    return best;
}
}  // namespace

std::int64_t now_ms() {
    return state().now_ms;
}

namespace {
// The toolkit's time and a fixed date clock move on together.
void move_to(std::int64_t ms) {
    auto& s = state();
    if (ms > s.now_ms && settings::clock_is_fixed())
        settings::advance_fixed_clock(std::chrono::milliseconds(ms - s.now_ms));
    s.now_ms = std::max(s.now_ms, ms);
}
}  // namespace

void advance(std::int64_t ms) {
    auto& s = state();
    const std::int64_t target = s.now_ms + std::max<std::int64_t>(ms, 0);
    while (Timer* t = first_due(target)) {
        move_to(std::max(s.now_ms, t->due_ms()));
        t->fire();
    }
    move_to(target);
}

bool fire_due() {
    bool fired = false;
    // Each due timer fires once per call, so a timer whose handler runs long
    // cannot starve the others.
    std::vector<Timer*> due;
    for (Timer* t : state().timers)
        if (t->due_ms() >= 0 && t->due_ms() <= state().now_ms) due.push_back(t);
    for (Timer* t : due) {
        auto& timers = state().timers;
        if (std::find(timers.begin(), timers.end(), t) == timers.end()) continue;
        t->fire();
        fired = true;
    }
    return fired;
}

bool advance_to_next() {
    Timer* t = first_due(std::numeric_limits<std::int64_t>::max());
    if (!t) return false;
    move_to(std::max(state().now_ms, t->due_ms()));
    t->fire();
    return true;
}

}  // namespace clock
}  // namespace velmora::ui
