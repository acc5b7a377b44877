/*
 * Answers a box from the front of the queue when that answer is one of its buttons, and otherwise
 * with its default. Every box is recorded before show returns. A queued answer that a multi-button
 * box cannot take throws UnexpectedBox after the box is recorded. Beeps are counted and reported
 * to on_beep.
 */
#include "platform/ui/message_box_recorder.h"

#include <algorithm>
#include <string>

namespace velmora::ui {

Answer MessageBoxRecorder::show(const MessageBoxRequest& request) {
    // Starts as the default answer, marked by_default, until a queued answer replaces it.
    BoxRecord record{request, default_answer(request), true};
    const auto offered = answers_of(request.buttons);
    if (!queued_.empty()) {
        const Answer next = queued_.front();
        if (std::find(offered.begin(), offered.end(), next) != offered.end()) {
            record.answer = next;
            record.by_default = false;
            queued_.pop_front();
        } else if (request.buttons != Buttons::Ok) {
            // Recorded before throwing, so boxes() shows the box that stopped the run; on_box is
            // not told of it.
            boxes_.push_back(record);
            throw UnexpectedBox{{"the box \"" + request.text + "\" (" +
                                 std::string(buttons_name(request.buttons)) + ") cannot be answered " +
                                 std::string(answer_name(next))}};
        }
    }
    boxes_.push_back(record);
    if (on_box) on_box(record);
    return record.answer;
}

void MessageBoxRecorder::beep() {
    ++beeps_;
    if (on_beep) on_beep();
}

void MessageBoxRecorder::clear() {
    queued_.clear();
    boxes_.clear();
    beeps_ = 0;
}

}  // namespace velmora::ui
