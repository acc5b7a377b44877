/*
 * A test driver that acts as a person at the screen: while it lives, message boxes and file
 * dialogs go to recorders, and its destructor restores the previous services. Controls are named
 * "Window.key". Each action goes through the input layer, and clicks and choices first check that
 * nothing covers the control's centre. The reason for a refusal can be read through refusal().
 */
#include "platform/ui/driver.h"

#include <charconv>

#include "platform/text/text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/list_view.h"
#include "platform/ui/picture.h"
#include "platform/ui/small_controls.h"
#include "platform/ui/toolkit.h"

namespace velmora::ui {

class Driver::Files : public FileDialogService {
  public:
    explicit Files(Driver& d) : d_(d) {}
    // Prepared file lists are consumed in order, and with none left the answer is empty. Every
    // request is recorded before the callback sees it.
    std::vector<std::string> choose(const FileDialogRequest& request) override {
        FileDialogRecord record{request, {}};
        if (!d_.files_.empty()) {
            record.answer = std::move(d_.files_.front());
            d_.files_.pop_front();
        }
        d_.dialogs_.push_back(record);
        if (d_.on_file_dialog) d_.on_file_dialog(record);
        return record.answer;
    }

  private:
    Driver& d_;
};

Driver::Driver() : boxes_(std::make_shared<MessageBoxRecorder>()) {
    // The lambdas read on_box and on_beep at call time, so handlers assigned after construction
    // still receive records.
    boxes_->on_box = [this](const BoxRecord& r) {
        if (on_box) on_box(r);
    };
    boxes_->on_beep = [this] {
        if (on_beep) on_beep();
    };
    previous_boxes_ = set_message_box_service(boxes_);
    previous_files_ = set_file_dialog_service(std::make_shared<Files>(*this));
}

Driver::~Driver() {
    set_message_box_service(std::move(previous_boxes_));
    set_file_dialog_service(std::move(previous_files_));
}

Form& Driver::window(std::string_view name) const {
    Form* f = find_window(name);
    if (!f) throw DriverError("unknown window " + std::string(name));
    return *f;
}

// The reference is split at the first dot: "frmMain.t_Pastas(1)" looks up window "frmMain", then
// key "t_Pastas(1)".
Control& Driver::control(std::string_view reference) const {
    const auto dot = reference.find('.');
    if (dot == std::string_view::npos) throw DriverError("not a control: " + std::string(reference));
    Form& f = window(reference.substr(0, dot));
    Control* c = f.control_by_key(reference.substr(dot + 1));
    if (!c) throw DriverError("unknown control " + std::string(reference));
    return *c;
}

namespace {

// A person aims the mouse at the control's centre: what lies in front there
// takes the click, so the driver refuses it.
bool reachable(const Control& c) {
    const Control* front = c.covered_by();
    if (!front) return true;
    // The refusal names the covered control with its window and the control lying in front.
    return input::refuse(c.Parent().Name() + "." + c.control_key() + " is covered by " +
                         front->control_key());
}

bool is_button(const Control& c) {
    return c.kind() == Kind::CommandButton || c.kind() == Kind::CheckBox || c.kind() == Kind::OptionButton;
}

}  // namespace

// Clicks and choices check coverage first; focus, typing, mouse moves, scrolling and closing skip
// that check.
bool Driver::click(Control& c) {
    return reachable(c) && input::click(c);
}
bool Driver::double_click(Control& c) {
    return reachable(c) && input::double_click(c);
}
bool Driver::focus(Control& c) {
    return input::focus(c);
}
bool Driver::type(Control& c, std::string_view text) {
    return input::type(c, text);
}
bool Driver::type_at_focus(Form& f, std::string_view text) {
    // Text is decoded to code points, and the focused control is read again for each one because a
    // key's handlers may move the focus. The first refused key fails the whole call.
    for (char32_t ch : text::decode(text)) {
        Control* at = f.ActiveControl();
        if (!at) return input::refuse(f.Name() + " has no control with the focus");
        const input::TypedKey k = input::typed_key(ch);
        if (!press(*at, k.key_code, k.shift, k.character)) return false;
    }
    return true;
}
bool Driver::key(Control& c, int key_code, int shift) {
    return press(c, key_code, shift, input::character_for_key(key_code, shift));
}
bool Driver::press(Control& c, int key_code, int shift, int character) {
    // As on the screen, a focused control that was disabled or hidden leaves
    // the keys to its window, where Tab moves on from it.
    if (key_code == vbKeyTab && c.Parent().ActiveControl() == &c &&
        !(c.effective_visible() && c.effective_enabled()))
        return input::tab(c.Parent(), (shift & vbShiftMask) != 0);
    // Window name and key are copied before the press, because the key's handlers may close the
    // window and destroy the control.
    const std::string form = c.Parent().Name(), name = c.control_key();
    if (!input::press_key(c, key_code, shift, character)) return false;
    // No desktop list opens for the driver's keys: the model's list does.
    if (ComboBox* list = input::take_list_to_open()) input::open_combo_list(*list);
    // Space presses a button, as it does on the screen; the key's own handlers
    // may have closed the window, so the button is looked up again.
    if (key_code != vbKeySpace || shift != 0) return true;
    // Only an unmodified Space clicks, and only when the same control still answers to its key in
    // an open window and is a button, check box or option button.
    Form* f = find_window(form);
    Control* again = f ? f->control_by_key(name) : nullptr;
    if (again == &c && is_button(c)) input::click(c);
    return true;
}
bool Driver::choose(ComboBox& c, int index) {
    return reachable(c) && input::choose(c, index);
}

// An exact match anywhere beats a case-insensitive one; within each pass the first matching item
// wins.
bool Driver::choose(ComboBox& c, std::string_view text) {
    for (int i = 0; i < c.ListCount(); ++i)
        if (c.List(i) == text) return choose(c, i);
    for (int i = 0; i < c.ListCount(); ++i)
        if (text::equal_nocase(c.List(i), text)) return choose(c, i);
    return input::refuse(c.Parent().Name() + "." + c.control_key() + " has no item " +
                         quoted(std::string(text)));
}

bool Driver::choose_row(ListView& lv, int row) {
    return reachable(lv) && input::choose_row(lv, row);
}

// Rows count from 1 and must match the text exactly; the first matching row wins.
bool Driver::choose_row(ListView& lv, std::string_view text) {
    for (int r = 1; r <= lv.ListItems().Count(); ++r)
        if (lv.ListItems().Item(r).Text() == text) return choose_row(lv, r);
    return input::refuse(lv.Parent().Name() + "." + lv.control_key() + " has no row " +
                         quoted(std::string(text)));
}

bool Driver::double_click_row(ListView& lv, int row) {
    return reachable(lv) && input::double_click_row(lv, row);
}
bool Driver::tick_row(ListView& lv, int row) {
    return reachable(lv) && input::tick_row(lv, row);
}
bool Driver::click_column(ListView& lv, int column) {
    return reachable(lv) && input::click_column(lv, column);
}
bool Driver::mouse_move(Control& c, float x, float y, int button, int shift) {
    return input::mouse_move(c, x, y, button, shift);
}
bool Driver::spin(UpDown& c, bool up) {
    return reachable(c) && input::spin(c, up);
}
bool Driver::scroll(ListView& lv, int px) {
    return input::scroll(lv, px);
}
bool Driver::close(Form& f) {
    return input::close(f);
}
const std::string& Driver::refusal() const {
    return input::last_refusal();
}

std::string Driver::picture(const Form& f) const {
    return ui::picture(f);
}
std::string Driver::picture(const Control& c) const {
    return ui::picture(c);
}

// Modifiers joined by '+' come before the key, case-insensitive: "Shift+F5" gives shift
// vbShiftMask and key vbKeyF1 + 4. An unknown modifier or empty key returns false.
bool parse_key(std::string_view name, int& key_code, int& shift) {
    shift = 0;
    for (;;) {
        const auto plus = name.find('+');
        // A '+' at the very end stops the modifier loop, leaving the rest as the key name.
        if (plus == std::string_view::npos || plus + 1 == name.size()) break;
        const auto mod = name.substr(0, plus);
        if (text::equal_nocase(mod, "shift"))
            shift |= vbShiftMask;
        else if (text::equal_nocase(mod, "ctrl"))
            shift |= vbCtrlMask;
        else if (text::equal_nocase(mod, "alt"))
            shift |= vbAltMask;
        else
            return false;
        name.remove_prefix(plus + 1);
    }
    if (name.empty()) return false;
    int number = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    // Multi-digit numbers are raw key codes ("13" gives 13). A single digit falls through to the
    // character branch, so "5" gives the code of '5'.
    if (ec == std::errc() && end == name.data() + name.size() && name.size() > 1) {
        key_code = number;
        return true;
    }
    static const struct {
        const char* name;
        int code;
    } names[] = {{"enter", vbKeyReturn},      {"return", vbKeyReturn},  {"tab", vbKeyTab},
                 {"esc", vbKeyEscape},        {"escape", vbKeyEscape},  {"space", vbKeySpace},
                 {"back", vbKeyBack},         {"backspace", vbKeyBack}, {"delete", vbKeyDelete},
                 {"del", vbKeyDelete},        {"insert", vbKeyInsert},  {"left", vbKeyLeft},
                 {"right", vbKeyRight},       {"up", vbKeyUp},          {"down", vbKeyDown},
                 {"pgup", vbKeyPageUp},       {"pageup", vbKeyPageUp},  {"pgdn", vbKeyPageDown},
                 {"pagedown", vbKeyPageDown}, {"home", vbKeyHome},      {"end", vbKeyEnd}};
    for (const auto& n : names) {
        if (text::equal_nocase(name, n.name)) {
            key_code = n.code;
            return true;
        }
    }
    // F1 to F12 map to consecutive codes from vbKeyF1; a lone "F" fails the number parse and ends
    // up as the letter's code.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        int f = 0;
        auto [e, c] = std::from_chars(name.data() + 1, name.data() + name.size(), f);
        if (c == std::errc() && e == name.data() + name.size() && f >= 1 && f <= 12) {
            key_code = vbKeyF1 + f - 1;
            return true;
        }
    }
    if (name.size() == 1) {
        const char c = name[0];
        // Lower-case letters become upper-case codes: "a" gives the code of 'A'.
        if (c >= 'a' && c <= 'z') {
            key_code = c - 'a' + 'A';
            return true;
        }
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            key_code = c;
            return true;
        }
    }
    return false;
}

}  // namespace velmora::ui
