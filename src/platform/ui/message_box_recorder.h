#pragma once
// A message-box service for tests and scenarios: answers boxes from a queue and
// records every box and beep.
//
// The next queued answer goes to the next box that offers it. A box with only
// an OK button takes "ok" without using a queued answer of another kind; a
// question whose next queued answer is not one of its buttons stops the run
// (UnexpectedBox), since the script and the program disagree. A box with no
// queued answer takes its default button.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/error.h"
#include "platform/ui/message_box.h"

namespace velmora::ui {

struct BoxRecord {
    MessageBoxRequest request;
    Answer answer = Answer::Ok;
    bool by_default = false;  // no queued answer was given for it
};

struct UnexpectedBox : Interrupt {};

class MessageBoxRecorder : public MessageBoxService {
  public:
    void answer(Answer a) { queued_.push_back(a); }
    Answer show(const MessageBoxRequest& request) override;
    void beep() override;

    const std::vector<BoxRecord>& boxes() const { return boxes_; }
    int beeps() const { return beeps_; }
    const std::deque<Answer>& queued_answers() const { return queued_; }
    void clear();

    // Told of each box and beep as it happens (a scenario's transcript).
    std::function<void(const BoxRecord&)> on_box;
    std::function<void()> on_beep;

  private:
    std::deque<Answer> queued_;
    std::vector<BoxRecord> boxes_;
    int beeps_ = 0;
};

// Puts a service in place for a scope and the previous one back at its end.
class ScopedMessageBoxService {
  public:
    explicit ScopedMessageBoxService(std::shared_ptr<MessageBoxService> s)
        : previous_(set_message_box_service(std::move(s))) {}
    ~ScopedMessageBoxService() { set_message_box_service(std::move(previous_)); }
    ScopedMessageBoxService(const ScopedMessageBoxService&) = delete;
    ScopedMessageBoxService& operator=(const ScopedMessageBoxService&) = delete;

  private:
    std::shared_ptr<MessageBoxService> previous_;
};

}  // namespace velmora::ui
