#pragma once
// The user, for tests and scenarios: acts on windows through the input layer
// (input.h), answers message boxes and file dialogs from queues, records every
// box, dialog and beep, and finds windows and controls by name.
//
//   ui::Driver user;
//   window.Show();
//   user.answer(ui::Answer::No);
//   user.type(window.t_Vardas, "Jonas");
//   user.click(window.m_Gerai);
//   EXPECT_EQ(user.boxes().back().request.text, "...");
//
// While it lives, the driver is the thread's message-box and file-dialog
// service; the previous ones come back when it ends.

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box_recorder.h"

namespace velmora::ui {

class Form;
class Control;
class ComboBox;
class ListView;
class UpDown;

// A window or control that a test or a script names does not exist.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FileDialogRecord {
    FileDialogRequest request;
    std::vector<std::string> answer;  // empty: cancelled
};

class Driver {
  public:
    Driver();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Answers, in order, for the next boxes and file dialogs. A file dialog with
    // no queued answer is cancelled; an empty list of paths cancels it too.
    void answer(Answer a) { boxes_->answer(a); }
    void answer_file(std::vector<std::string> paths) { files_.push_back(std::move(paths)); }
    const std::vector<BoxRecord>& boxes() const { return boxes_->boxes(); }
    const std::deque<Answer>& queued_answers() const { return boxes_->queued_answers(); }
    const std::vector<FileDialogRecord>& file_dialogs() const { return dialogs_; }
    int beeps() const { return boxes_->beeps(); }

    // Told of each box, file dialog and beep as it happens.
    std::function<void(const BoxRecord&)> on_box;
    std::function<void(const FileDialogRecord&)> on_file_dialog;
    std::function<void()> on_beep;

    // Finding, by names without regard to case: "frm_X", "frm_X.b_Imone(7)".
    Form& window(std::string_view name) const;
    Control& control(std::string_view reference) const;
    template <class T>
    T& get(std::string_view reference) const {
        Control& c = control(reference);
        if (auto* t = dynamic_cast<T*>(&c)) return *t;
        throw DriverError(std::string(reference) + " is a " + kind_name(c.kind()));
    }

    // Actions: false when refused (refusal() says why). The mouse's actions
    // aim at the control's centre and are refused when another control lies in
    // front of it there (Control::covered_by); the keyboard's reach it anyway.
    bool click(Control& c);
    bool double_click(Control& c);
    bool focus(Control& c);
    bool type(Control& c, std::string_view text);
    // Typed without aiming, as a person types on: each key goes to the
    // control that holds the window's focus at that moment, the caret where
    // it stands (a blank on a focused button presses it); refused at the
    // first key that nothing takes.
    bool type_at_focus(Form& f, std::string_view text);
    bool key(Control& c, int key_code, int shift = 0);
    bool choose(ComboBox& c, int index);
    // The first item with that text, else the first equal without regard to case.
    bool choose(ComboBox& c, std::string_view text);
    bool choose_row(ListView& lv, int row);
    bool choose_row(ListView& lv, std::string_view text);  // the first row with that text
    bool double_click_row(ListView& lv, int row);
    bool tick_row(ListView& lv, int row = 0);
    bool click_column(ListView& lv, int column);
    bool mouse_move(Control& c, float x, float y, int button = 0, int shift = 0);
    bool spin(UpDown& c, bool up);
    bool scroll(ListView& lv, int px);
    bool close(Form& f);
    const std::string& refusal() const;

    std::string picture(const Form& f) const;
    std::string picture(const Control& c) const;

  private:
    class Files;
    // A key pressed on the control, giving `character`.
    bool press(Control& c, int key_code, int shift, int character);
    std::shared_ptr<MessageBoxRecorder> boxes_;
    std::shared_ptr<FileDialogService> previous_files_;
    std::shared_ptr<MessageBoxService> previous_boxes_;
    std::deque<std::vector<std::string>> files_;
    std::vector<FileDialogRecord> dialogs_;
};

// Names of keys as scripts write them: "Enter", "Tab", "Down", "F5", "A",
// "Ctrl+A", "Shift+Tab", or a number. False when the name is none of them.
bool parse_key(std::string_view name, int& key_code, int& shift);

}  // namespace velmora::ui
