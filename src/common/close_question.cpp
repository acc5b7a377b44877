#include "common/close_question.h"

#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "platform/ui/message_box.h"

namespace velmora {

bool Uzdarymo_klausimas(const std::function<bool()>& save, const std::function<void()>& drop) {
    // Taip is the default: Enter keeps the work.
    switch (ui::MsgBox(Pranesimas(kIssaugoti_pakeitimus), ui::Buttons::YesNoCancel, ui::Icon::Question,
                       std::nullopt, 1)) {
        case ui::Answer::Yes:
            return save();
        case ui::Answer::No:
            drop();
            return true;
        default:
            return false;
    }
}

}  // namespace velmora
