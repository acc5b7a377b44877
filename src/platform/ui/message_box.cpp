/*
 * Routes every message box and beep through the service held in the toolkit state, creating a
 * logging default on first use. The free functions give each button set its answers in button
 * order, pick the default answer from a 1-based index, and name answers, icons and button sets for
 * logs and scripts. set_message_box_service swaps the service and returns the one it replaced, so
 * a caller can put that one back later.
 */
#include "platform/ui/message_box.h"

#include "platform/log/log.h"
#include "platform/ui/toolkit.h"
#include "platform/ui/toolkit_state.h"

namespace velmora::ui {

namespace {

// Shows nothing: answers with the default button, logs the box and its answer, and beeps silently.
class DefaultService : public MessageBoxService {
  public:
    Answer show(const MessageBoxRequest& r) override {
        const Answer a = default_answer(r);
        // A request with no title is logged under application_title().
        log::info("message box \"" + r.title.value_or(application_title()) + "\": " + r.text + " -> " +
                  std::string(answer_name(a)));
        return a;
    }
    void beep() override {}
};

MessageBoxService& service() {
    auto& s = state().message_boxes;
    // Created lazily, so after set_message_box_service(nullptr) the next box gets a fresh default
    // service.
    if (!s) s = std::make_shared<DefaultService>();
    return *s;
}

}  // namespace

std::vector<Answer> answers_of(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return {Answer::Ok};
        case Buttons::OkCancel:
            return {Answer::Ok, Answer::Cancel};
        case Buttons::YesNo:
            return {Answer::Yes, Answer::No};
        case Buttons::YesNoCancel:
            return {Answer::Yes, Answer::No, Answer::Cancel};
    }
    // Reached only for a value outside the four enumerators, which then offers a single OK.
    return {Answer::Ok};
}

Answer default_answer(const MessageBoxRequest& request) {
    const auto answers = answers_of(request.buttons);
    // A negative default_button wraps to a huge size_t here, so it fails the range test like 0
    // does.
    const auto n = static_cast<std::size_t>(request.default_button);
    // Example: YesNo with default_button 2 gives {Yes, No}[1] = No; with 0 or 3 it falls back to
    // Yes.
    return n >= 1 && n <= answers.size() ? answers[n - 1] : answers.front();
}

std::string_view answer_name(Answer a) {
    switch (a) {
        case Answer::Ok:
            return "ok";
        case Answer::Cancel:
            return "cancel";
        case Answer::Yes:
            return "yes";
        case Answer::No:
            return "no";
    }
    return "?";
}

bool answer_from_name(std::string_view name, Answer& out) {
    // The inverse of answer_name; out is left untouched when no name matches.
    for (Answer a : {Answer::Ok, Answer::Cancel, Answer::Yes, Answer::No}) {
        if (answer_name(a) == name) {
            out = a;
            return true;
        }
    }
    return false;
}

std::string_view icon_name(Icon i) {
    switch (i) {
        case Icon::None:
            return "none";
        case Icon::Critical:
            return "critical";
        case Icon::Question:
            return "question";
        case Icon::Exclamation:
            return "exclamation";
        case Icon::Information:
            return "information";
    }
    return "?";
}

std::string_view buttons_name(Buttons b) {
    switch (b) {
        case Buttons::Ok:
            return "ok";
        case Buttons::OkCancel:
            return "ok-cancel";
        case Buttons::YesNo:
            return "yes-no";
        case Buttons::YesNoCancel:
            return "yes-no-cancel";
    }
    return "?";
}

Answer message_box(const MessageBoxRequest& request) {
    return service().show(request);
}

Answer MsgBox(std::string text, Buttons buttons, Icon icon, std::optional<std::string> title,
              int default_button) {
    MessageBoxRequest r;
    r.text = std::move(text);
    r.buttons = buttons;
    r.icon = icon;
    r.default_button = default_button;
    r.title = std::move(title);
    return message_box(r);
}

void beep() {
    service().beep();
}

std::shared_ptr<MessageBoxService> set_message_box_service(std::shared_ptr<MessageBoxService> s) {
    // The previous service may be null if no box or beep has run yet; restoring that null later
    // brings back the default.
    auto old = std::move(state().message_boxes);
    state().message_boxes = std::move(s);
    return old;
}

}  // namespace velmora::ui
