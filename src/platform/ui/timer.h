#pragma once
// Timers, and the clock they run on. Headless, time is virtual: it moves only
// when a test advances it, or when a modal window waits with nothing else to do
// (its loop jumps to the next timer that is due). A renderer drives the same
// timers from the desktop's clock.

#include <cstdint>

#include "platform/com/variant.h"
#include "platform/ui/control.h"

namespace velmora::ui {

class Timer : public Control {
  public:
    Timer(Container* in, std::string name);
    Timer(Container& in, std::string name) : Timer(&in, std::move(name)) {}
    ~Timer() override;
    Kind kind() const override { return Kind::Timer; }
    bool in_tab_order() const override { return false; }

    // Milliseconds; 0 stops the timer. Setting it (or Enabled) starts the count
    // again. A timer runs while it is enabled and its window loaded.
    int Interval() const { return t_.interval; }
    void Interval(int ms);

    Event<> Tick;  // the original's Timer event

    // For the clock: when the timer is due next, or -1 when it is not running.
    std::int64_t due_ms() const { return due_; }
    void fire();

  protected:
    void save_design() override;
    void restore_design() override;
    void enabled_changed() override { restart(); }
    void loaded_changed() override { restart(); }

  private:
    void restart();
    struct State {
        int interval = 0;
    };
    State t_, t_design_;
    std::int64_t due_ = -1;
    bool firing_ = false;
};

namespace clock {

// Milliseconds since the toolkit started (or was reset).
std::int64_t now_ms();
// Moves the clock forward, firing every timer that falls due on the way, in
// order of time. A fixed date clock (settings/clock.h, what tests and the
// scenario's "today" set) moves on with it.
void advance(std::int64_t ms);
// Fires the timers due now; true when one fired.
bool fire_due();
// Moves to the next timer that is due and fires it; false when none runs.
bool advance_to_next();


}  // namespace clock
}  // namespace velmora::ui
