#pragma once
// Inside the toolkit only: the state of this thread's windows, queue, clock and
// services.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/variant.h"
#include "platform/ui/toolkit.h"

namespace velmora::ui {

class Timer;
class TextMetrics;
class MessageBoxService;
class FileDialogService;
class ClipboardService;
class DesktopService;

struct ToolkitState {
    std::vector<Form*> windows;
    Form* active = nullptr;
    std::vector<Form*> activation_order;  // most recent last
    std::vector<Form*> modal_stack;
    std::string last_refusal;
    std::deque<std::function<void()>> queue;
    IdleSource idle;
    EventPump pump;
    ModelObserver* observer = nullptr;
    std::string application_title = "Velmora";

    std::int64_t now_ms = 0;
    int handler_depth = 0;
    std::uint64_t event_round = 0;
    std::vector<Timer*> timers;

    std::shared_ptr<TextMetrics> metrics;
    std::shared_ptr<MessageBoxService> message_boxes;
    std::shared_ptr<FileDialogService> file_dialogs;
    std::shared_ptr<ClipboardService> clipboard;
};

ToolkitState& state();

// Runs a handler: what escapes it is logged with where it happened, and the
// window stays usable; an Interrupt passes on.
void run_handler(std::string_view where, std::string_view event, const std::function<void()>& handler);

void activate_window(Form* f);
void run_modal(Form& f);
void notify(Form& f, Control* c);
void notify_removed(Form& f, Control* c);

}  // namespace velmora::ui
