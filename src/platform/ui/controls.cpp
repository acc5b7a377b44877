// The small kinds: label, frame, buttons, check and option boxes, spinner,
// progress bar, tabs and tree view.

#include <algorithm>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/small_controls.h"

namespace velmora::ui {

// Labels default to 255 twips high against the base 375; going through Height notifies like any
// other set.
Label::Label(Container* in, std::string name) : Control(in, std::move(name)) {
    Height(255);
}
void Label::Caption(std::string v) {
    assign(l_.caption, std::move(v));
}
void Label::Alignment(int v) {
    assign(l_.alignment, v);
}
void Label::AutoSize(bool v) {
    assign(l_.auto_size, v);
}
void Label::WordWrap(bool v) {
    assign(l_.word_wrap, v);
}
void Label::BorderStyle(int v) {
    assign(l_.border_style, v);
}
void Label::BackStyle(int v) {
    assign(l_.back_style, v);
}
// Each kind's design copy extends the base one: base fields first, then the kind's own state,
// restored in the same pairing.
void Label::save_design() {
    Control::save_design();
    l_design_ = l_;
}
void Label::restore_design() {
    Control::restore_design();
    l_ = l_design_;
}

// A frame starts at 2415 by 1455 twips; its caption and border sit outside the base state, so they
// are saved on their own.
Frame::Frame(Container* in, std::string name) : Control(in, std::move(name)) {
    Width(2415);
    Height(1455);
}
void Frame::Caption(std::string v) {
    assign(caption_, std::move(v));
}
void Frame::BorderStyle(int v) {
    assign(border_style_, v);
}
void Frame::save_design() {
    Control::save_design();
    caption_design_ = caption_;
    border_style_design_ = border_style_;
}
void Frame::restore_design() {
    Control::restore_design();
    caption_ = caption_design_;
    border_style_ = border_style_design_;
}

CommandButton::CommandButton(Container* in, std::string name) : Control(in, std::move(name)) {}
void CommandButton::Caption(std::string v) {
    assign(s_.caption, std::move(v));
}
void CommandButton::Style(int v) {
    assign(s_.style, v);
}
void CommandButton::Default(bool v) {
    assign(s_.is_default, v);
}
void CommandButton::Cancel(bool v) {
    assign(s_.is_cancel, v);
}
// Setting true raises Click; nothing is stored, so false does nothing and each repeated true
// raises again.
void CommandButton::Value(bool v) {
    if (v) raise(Click, "Click");
}
void CommandButton::save_design() {
    Control::save_design();
    s_design_ = s_;
}
void CommandButton::restore_design() {
    Control::restore_design();
    s_ = s_design_;
}

CheckBox::CheckBox(Container* in, std::string name) : Control(in, std::move(name)) {}
void CheckBox::Caption(std::string v) {
    assign(s_.caption, std::move(v));
}
// Only the three check states are accepted, and Click is raised only when the value changes.
void CheckBox::Value(int v) {
    if (v != vbUnchecked && v != vbChecked && v != vbGrayed)
        throw Error(errInvalidValue, control_key() + ".Value " + std::to_string(v));
    if (assign(s_.value, v)) raise(Click, "Click");
}
void CheckBox::Style(int v) {
    assign(s_.style, v);
}
void CheckBox::Alignment(int v) {
    assign(s_.alignment, v);
}
void CheckBox::save_design() {
    Control::save_design();
    s_design_ = s_;
}
void CheckBox::restore_design() {
    Control::restore_design();
    s_ = s_design_;
}

OptionButton::OptionButton(Container* in, std::string name) : Control(in, std::move(name)) {}
void OptionButton::Caption(std::string v) {
    assign(s_.caption, std::move(v));
}
// Nothing happens when the value is unchanged or set to false. Turning one on clears every other
// option button of the window that has the same container. Those others change quietly; only this
// one raises Click.
void OptionButton::Value(bool v) {
    if (!assign(s_.value, v) || !v) return;
    for (Control* c : Parent().Controls()) {
        auto* other = dynamic_cast<OptionButton*>(c);
        if (other && other != this && &other->container() == &container())
            other->assign(other->s_.value, false);
    }
    raise(Click, "Click");
}
void OptionButton::Style(int v) {
    assign(s_.style, v);
}
void OptionButton::save_design() {
    Control::save_design();
    s_design_ = s_;
}
void OptionButton::restore_design() {
    Control::restore_design();
    s_ = s_design_;
}

// A spinner is narrow and out of tabbing by default.
UpDown::UpDown(Container* in, std::string name) : Control(in, std::move(name)) {
    Width(255);
    TabStop(false);
}

ProgressBar::ProgressBar(Container* in, std::string name) : Control(in, std::move(name)) {}
// Min stays at or below max by pushing max up, then the value is clamped again. Example: range
// 0..100 with value 50, Min(80) keeps max 100 and moves the value to 80.
void ProgressBar::Min(int v) {
    assign(s_.min, v);
    if (s_.max < v) assign(s_.max, v);
    Value(s_.value);
}
// This mirrors Min: Max(10) on range 20..100 lowers min to 10 and clamps the value to 10.
void ProgressBar::Max(int v) {
    assign(s_.max, v);
    if (s_.min > v) assign(s_.min, v);
    Value(s_.value);
}
// Out-of-range values are clamped, not refused; std::clamp needs min not above max, which Min and
// Max keep.
void ProgressBar::Value(int v) {
    assign(s_.value, std::clamp(v, s_.min, s_.max));
}
void ProgressBar::save_design() {
    Control::save_design();
    s_design_ = s_;
}
void ProgressBar::restore_design() {
    Control::restore_design();
    s_ = s_design_;
}

TabStrip::TabStrip(Container* in, std::string name) : Control(in, std::move(name)) {}
// Tabs are numbered from 1, and appending always notifies.
void TabStrip::AddTab(std::string caption) {
    s_.captions.push_back(std::move(caption));
    changed();
}
const std::string& TabStrip::TabCaption(int i) const {
    if (i < 1 || i > tab_count())
        throw Error(errIndexOutOfBounds, control_key() + " has no tab " + std::to_string(i));
    return s_.captions[static_cast<std::size_t>(i - 1)];
}
void TabStrip::TabCaption(int i, std::string caption) {
    // The getter is called only for its bounds check, so an index outside 1..tab_count throws
    // before anything changes.
    TabCaption(i);
    assign(s_.captions[static_cast<std::size_t>(i - 1)], std::move(caption));
}
void TabStrip::SelectedTab(int i) {
    TabCaption(i);
    if (assign(s_.selected, i)) raise(Click, "Click");
}
void TabStrip::save_design() {
    Control::save_design();
    s_design_ = s_;
}
void TabStrip::restore_design() {
    Control::restore_design();
    s_ = s_design_;
}

TabbedDialog::TabbedDialog(Container* in, std::string name) : Control(in, std::move(name)) {}
// Here tabs count from 0 and a bad index is errInvalidValue. Shrinking drops captions from the end
// and pulls the current tab back, e.g. current 4 with Tabs(3) becomes 2.
void TabbedDialog::Tabs(int count) {
    if (count < 1) throw Error(errInvalidValue, control_key() + ".Tabs " + std::to_string(count));
    s_.captions.resize(static_cast<std::size_t>(count));
    if (s_.current >= count) s_.current = count - 1;
    changed();
}
const std::string& TabbedDialog::TabCaption(int i) const {
    if (i < 0 || i >= Tabs())
        throw Error(errInvalidValue, control_key() + " has no tab " + std::to_string(i));
    return s_.captions[static_cast<std::size_t>(i)];
}
void TabbedDialog::TabCaption(int i, std::string caption) {
    TabCaption(i);
    assign(s_.captions[static_cast<std::size_t>(i)], std::move(caption));
}
void TabbedDialog::Tab(int i) {
    TabCaption(i);
    if (assign(s_.current, i)) raise(Click, "Click");
}
void TabbedDialog::save_design() {
    Control::save_design();
    s_design_ = s_;
}
void TabbedDialog::restore_design() {
    Control::restore_design();
    s_ = s_design_;
}

// Window colours replace the base's button colours.
TreeView::TreeView(Container* in, std::string name) : Control(in, std::move(name)) {
    BackColor(vbWindowBackground);
    ForeColor(vbWindowText);
}

}  // namespace velmora::ui
