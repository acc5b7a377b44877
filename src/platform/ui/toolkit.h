#pragma once
// The toolkit's state of one user-interface thread: its windows, the active and
// the modal ones, the queue of pending events and what runs while a modal window
// waits. One set per thread, as the system runs one per apartment thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::ui {

class Form;
class Control;

// Runs the events waiting in the queue when the call starts (events they post
// wait for the next call) and the timers due on the clock. Tests and the driver
// post user events so that re-entry during a long fill can be tested.
void DoEvents();
void post(std::function<void()> event);

// What DoEvents runs first: a renderer lets the desktop's pending input and
// painting through, as the original's DoEvents did. None headless.
using EventPump = std::function<void()>;
EventPump set_event_pump(EventPump pump);
std::size_t pending_events();

// How many outermost events this thread has dispatched: a person's click and
// everything its handlers raise and show meanwhile count as one, so that a
// failure is told once per action however many calls it fails.
std::uint64_t event_round();

// Every window object of this thread, in the order they were created.
const std::vector<Form*>& windows();
// The window object still exists (it may have been released meanwhile).
bool window_alive(const Form* window);
// Loaded windows only (the original's Forms collection).
std::vector<Form*> Forms();
Form* find_window(std::string_view name);  // by name, without regard to case
Form* active_window();

// A note the host adds to every window's caption where a person reads it (the
// desktop's title bar, the text picture), e.g. which database is open; the
// window's own Caption stays as the system set it. Empty: none.
void set_caption_note(std::string note);
// The window's caption with the note, as it is shown.
std::string shown_caption(const Form& window);

// What a modal window's loop asks for when nothing is pending and no timer is
// due now: a script gives its next line and answers true; false means it has no
// more. With nothing left the loop moves the clock to the next timer, and with
// no timer either it stops with ModalStalled. A renderer installs a source that
// waits for the desktop's next input (and moves the clock with real time).
using IdleSource = std::function<bool()>;
IdleSource set_idle_source(IdleSource source);

// A renderer keeps its picture in step through this; the model never needs one.
// Calls come synchronously from inside the model: an observer reads the model
// and never changes it from a call.
class ModelObserver {
  public:
    virtual ~ModelObserver() = default;
    // control is null when the window's own properties or life changed, which
    // includes its active control, its activation, its modal loop starting or
    // ending, and a control being added.
    virtual void changed(Form& window, Control* control) = 0;
    // The control left the window (destroyed, or a run-time control retired on
    // unload); with control null, the window object is being destroyed.
    virtual void removed(Form& /*window*/, Control* /*control*/) {}
};
ModelObserver* set_model_observer(ModelObserver* observer);

// The application's title: the title of a message box that has none.
const std::string& application_title();
void set_application_title(std::string title);

// Empties the queue, the idle source and the clock (tests' fixtures). Windows
// are owned by their creators and stay.
void reset_toolkit();

}  // namespace velmora::ui
