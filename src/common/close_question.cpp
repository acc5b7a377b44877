#include "common/close_question.h"

#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"

namespace velmora {

namespace {

// Whether the field being typed was left for the save button. A save button
// that cannot take the focus (hidden, disabled) leaves the field as it is.
bool Laukas_paliktas(ui::CommandButton& Issaugoti) {
    ui::Control* laukas = Issaugoti.Parent().ActiveControl();
    if (laukas == &Issaugoti || !Issaugoti.SetFocus()) return true;
    return laukas == nullptr || !laukas->has_focus();
}

}  // namespace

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

bool Uzdarymo_klausimas(ui::CommandButton& Issaugoti, const std::function<bool()>& save,
                        const std::function<void()>& drop) {
    return Uzdarymo_klausimas([&] { return Laukas_paliktas(Issaugoti) && save(); }, drop);
}

}  // namespace velmora
