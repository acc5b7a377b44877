#include "platform/ui/message_box.h"

#include <mutex>
#include <vector>

#include "platform/log/log.h"

namespace velmora::ui {

namespace {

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
    return {Answer::Ok};
}

// Answers every box with its default button.
class DefaultService : public MessageBoxService {
  public:
    Answer show(const MessageBoxRequest& request) override {
        log::info("message box: " + request.text);
        const auto answers = answers_of(request.buttons);
        const auto i = static_cast<std::size_t>(request.default_button - 1);
        return i < answers.size() ? answers[i] : answers.front();
    }
    void beep() override {}
};

std::mutex service_mutex;
std::shared_ptr<MessageBoxService> current_service;

std::shared_ptr<MessageBoxService> service() {
    std::lock_guard lock(service_mutex);
    if (!current_service) current_service = std::make_shared<DefaultService>();
    return current_service;
}

}  // namespace

Answer message_box(const MessageBoxRequest& request) {
    return service()->show(request);
}

void beep() {
    service()->beep();
}

std::shared_ptr<MessageBoxService> set_message_box_service(std::shared_ptr<MessageBoxService> service) {
    std::lock_guard lock(service_mutex);
    auto previous = std::move(current_service);
    current_service = service ? std::move(service) : std::make_shared<DefaultService>();
    return previous;
}

}  // namespace velmora::ui
