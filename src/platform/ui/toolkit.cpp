/*
 * Keeps one toolkit state per thread and runs every handler through run_handler, which logs
 * failures and counts outermost events as rounds. DoEvents drains a snapshot of the posted queue
 * and then fires due timers. activate_window keeps the activation order and raises Deactivate
 * before Activate. run_modal loops until its window unloads or hides, trying the queue, due
 * timers, the idle source and then the next timer, in that order. Observers hear of each
 * activation change and of a modal loop starting and ending.
 */
#include "platform/ui/toolkit.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log/log.h"
#include "platform/text/text.h"
#include "platform/ui/event_round.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"
#include "platform/ui/toolkit_state.h"

namespace velmora::ui {

ToolkitState& state() {
    // thread_local gives each user-interface thread its own windows, queue and clock; another
    // thread never sees them.
    thread_local ToolkitState s;
    return s;
}

void run_handler(std::string_view where, std::string_view event, const std::function<void()>& handler) {
    auto report = [&](std::string_view what) {
        log::error(std::string(where) + " " + std::string(event) + ": " + std::string(what));
    };
    auto& s = state();
    // Only the outermost handler starts a new round: a click whose handler raises two more events
    // moves event_round by one, not three.
    if (s.handler_depth++ == 0) ++s.event_round;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{s.handler_depth};
    try {
        handler();
    } catch (const Interrupt&) {
        throw;
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unknown failure");
    }
}

void notify(Form& f, Control* c) {
    if (auto* o = state().observer) o->changed(f, c);
}

void notify_removed(Form& f, Control* c) {
    if (auto* o = state().observer) o->removed(f, c);
}

void DoEvents() {
    auto& s = state();
    if (s.pump) {
        auto pump = s.pump;  // the pump may replace itself
        pump();
    }
    // n is taken before the loop, so events posted by these handlers wait for the next call; the
    // empty check covers a handler that cleared the queue.
    for (std::size_t n = s.queue.size(); n > 0 && !s.queue.empty(); --n) {
        auto event = std::move(s.queue.front());
        s.queue.pop_front();
        run_handler("DoEvents", "posted event", event);
    }
    clock::fire_due();
}

void post(std::function<void()> event) {
    state().queue.push_back(std::move(event));
}

std::size_t pending_events() {
    return state().queue.size();
}

std::uint64_t event_round() {
    return state().event_round;
}

HostRequest::HostRequest() {
    // A host's request counts as an outermost event, just as a handler does in run_handler.
    if (state().handler_depth++ == 0) ++state().event_round;
}

HostRequest::~HostRequest() {
    --state().handler_depth;
}

const std::vector<Form*>& windows() {
    return state().windows;
}

bool window_alive(const Form* window) {
    const auto& all = state().windows;
    return window != nullptr && std::find(all.begin(), all.end(), window) != all.end();
}

namespace {
// Set once by the host before any window opens, read by every thread's windows.
std::string& caption_note() {
    static std::string note;
    return note;
}
}  // namespace

void set_caption_note(std::string note) {
    caption_note() = std::move(note);
}

std::string shown_caption(const Form& window) {
    const std::string& note = caption_note();
    // For caption "Invoice" and note "db1" the result is "Invoice – db1"; with an empty note the
    // caption is returned unchanged.
    return note.empty() ? window.Caption() : window.Caption() + " – " + note;
}

std::vector<Form*> Forms() {
    std::vector<Form*> out;
    for (Form* f : state().windows)
        if (f->Loaded()) out.push_back(f);
    return out;
}

Form* find_window(std::string_view name) {
    for (Form* f : state().windows)
        if (text::equal_nocase(f->Name(), name)) return f;
    return nullptr;
}

Form* active_window() {
    return state().active;
}

IdleSource set_idle_source(IdleSource source) {
    auto old = std::move(state().idle);
    state().idle = std::move(source);
    return old;
}

EventPump set_event_pump(EventPump pump) {
    auto old = std::move(state().pump);
    state().pump = std::move(pump);
    return old;
}

ModelObserver* set_model_observer(ModelObserver* observer) {
    return std::exchange(state().observer, observer);
}

const std::string& application_title() {
    return state().application_title;
}
void set_application_title(std::string title) {
    state().application_title = std::move(title);
}

void reset_toolkit() {
    auto& s = state();
    s.queue.clear();
    // Windows, timers, the pump and the observer stay; only the queue, the idle source and the
    // time are cleared.
    s.idle = nullptr;
    s.now_ms = 0;
}

void activate_window(Form* f) {
    auto& s = state();
    if (s.active == f) return;
    Form* old = s.active;
    s.active = f;
    if (f) {
        auto& order = s.activation_order;
        order.erase(std::remove(order.begin(), order.end(), f), order.end());
        order.push_back(f);
    }
    if (old) notify(*old, nullptr);
    if (f) notify(*f, nullptr);
    // A window already unloaded gets no Deactivate.
    if (old && old->Loaded()) old->raise("Deactivate", [old] { old->Form_Deactivate(); });
    // A Deactivate handler may have activated another window; Activate is then skipped for f.
    if (f && s.active == f) f->raise("Activate", [f] { f->Form_Activate(); });
}

void run_modal(Form& f) {
    auto& s = state();
    ++f.modal_depth_;
    s.modal_stack.push_back(&f);
    notify(f, nullptr);
    struct Leave {
        Form& f;
        ~Leave() {
            --f.modal_depth_;
            auto& stack = state().modal_stack;
            auto it = std::find(stack.rbegin(), stack.rend(), &f);
            // Removes f's innermost entry, so nested modal loops of the same window unwind in
            // order, also when the loop throws.
            if (it != stack.rend()) stack.erase(std::next(it).base());
            notify(f, nullptr);
        }
    } leave{f};
    while (f.Loaded() && f.Visible()) {
        if (!s.queue.empty()) {
            DoEvents();
            continue;
        }
        if (clock::fire_due()) continue;
        if (s.idle) {
            auto idle = s.idle;  // the source may replace itself
            if (idle()) continue;
        }
        // Time jumps only when nothing else can move the window on; with no timer left, the wait
        // could never end.
        if (clock::advance_to_next()) continue;
        throw ModalStalled{{"the modal window " + f.Name() + " waits for input that nothing gives"}};
    }
}

}  // namespace velmora::ui
