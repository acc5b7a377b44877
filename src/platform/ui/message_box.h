#pragma once
// Message boxes and the beep, behind a service that the desktop, the tests'
// recorder or a scenario's answer queue provides.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::ui {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int default_button = 1;            // 1-based, as the original's flags
    std::optional<std::string> title;  // none: the application's title
};

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    virtual Answer show(const MessageBoxRequest& request) = 0;
    virtual void beep() = 0;
};

// The answers a box offers, in the order of its buttons.
std::vector<Answer> answers_of(Buttons buttons);
// The answer of the box's default button; a default button the box does not
// have means its first.
//
// Decision 5: the toolkit never guesses a default. A Yes/No box defaults to its
// first button (Yes) unless the caller asks for the second, as the system does
// with No before a step that loses data.
Answer default_answer(const MessageBoxRequest& request);
// "ok", "cancel", "yes", "no"; and back (false when the name is none of them).
std::string_view answer_name(Answer a);
bool answer_from_name(std::string_view name, Answer& out);
std::string_view icon_name(Icon i);        // "none", "critical", "question"...
std::string_view buttons_name(Buttons b);  // "ok", "ok-cancel", "yes-no", "yes-no-cancel"

// The service in use (one per user-interface thread); the default one answers
// each box with its default button, logs it, and does nothing for a beep.
Answer message_box(const MessageBoxRequest& request);
// The same, as the original's MsgBox is written: text, buttons and icon, title
// (none: the application's title), default button (1-based).
Answer MsgBox(std::string text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              std::optional<std::string> title = std::nullopt, int default_button = 1);
void beep();
// Null restores the default service.
std::shared_ptr<MessageBoxService> set_message_box_service(std::shared_ptr<MessageBoxService> service);

}  // namespace velmora::ui
