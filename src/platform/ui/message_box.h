#pragma once
// Message boxes and the beep, behind a service that the desktop, the tests'
// recorder or a scenario's answer queue provides.

#include <memory>
#include <optional>
#include <string>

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

// The service in use; the default one answers each box with its default
// button, logs it, and does nothing for a beep.
Answer message_box(const MessageBoxRequest& request);
void beep();
std::shared_ptr<MessageBoxService> set_message_box_service(std::shared_ptr<MessageBoxService> service);

}  // namespace velmora::ui
