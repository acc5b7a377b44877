#include "platform/ui/message_box.h"

#include <iterator>
#include <mutex>

#include "platform/log/log.h"

namespace velmora::ui {

namespace {
// Without a desktop or a test's recorder, every box takes its default button.
class DefaultService : public MessageBoxService {
  public:
    Answer show(const MessageBoxRequest& request) override {
        log::info("message box: " + request.title.value_or("") + ": " + request.text);
        return default_answer(request);
    }
    void beep() override {}

  private:
    static Answer default_answer(const MessageBoxRequest& r) {
        static constexpr Answer kOk[] = {Answer::Ok};
        static constexpr Answer kOkCancel[] = {Answer::Ok, Answer::Cancel};
        static constexpr Answer kYesNo[] = {Answer::Yes, Answer::No};
        static constexpr Answer kYesNoCancel[] = {Answer::Yes, Answer::No, Answer::Cancel};
        auto pick = [&](const auto& answers) {
            const auto n = static_cast<int>(std::size(answers));
            const int i = r.default_button >= 1 && r.default_button <= n ? r.default_button - 1 : 0;
            return answers[i];
        };
        switch (r.buttons) {
            case Buttons::Ok:
                return pick(kOk);
            case Buttons::OkCancel:
                return pick(kOkCancel);
            case Buttons::YesNo:
                return pick(kYesNo);
            case Buttons::YesNoCancel:
                return pick(kYesNoCancel);
        }
        return Answer::Ok;
    }
};

struct State {
    std::mutex lock;
    std::shared_ptr<MessageBoxService> service = std::make_shared<DefaultService>();
};

State& state() {
    static State s;
    return s;
}

std::shared_ptr<MessageBoxService> current() {
    std::lock_guard guard(state().lock);
    return state().service;
}
}  // namespace

Answer message_box(const MessageBoxRequest& request) {
    return current()->show(request);
}

void beep() {
    current()->beep();
}

std::shared_ptr<MessageBoxService> set_message_box_service(std::shared_ptr<MessageBoxService> service) {
    std::lock_guard guard(state().lock);
    auto previous = std::move(state().service);
    state().service = service ? std::move(service) : std::make_shared<DefaultService>();
    return previous;
}

}  // namespace velmora::ui
