/*
 * Base behaviour shared by every control kind: each control registers with its container's window
 * when built and unregisters when destroyed, and this code edits the window's tab order, stacking
 * list and active control directly. Setters go through assign, so a renderer is told only when a
 * value really changes. Some setters also run a hook or raise an event. Position, visibility and
 * enablement come from walking up the chain of frame containers to the window.
 */
#include "platform/ui/control.h"

#include <algorithm>

#include "platform/ui/form.h"
#include "platform/ui/toolkit_state.h"

namespace velmora::ui {

// Two kinds use a type name that differs from their enumerator (TabbedDialog gives "SSTab",
// FileDialog gives "CommonDialog"); a value outside the enumeration falls through to "?".
const char* kind_name(Kind kind) {
    switch (kind) {
        case Kind::Label:
            return "Label";
        case Kind::TextBox:
            return "TextBox";
        case Kind::ComboBox:
            return "ComboBox";
        case Kind::CheckBox:
            return "CheckBox";
        case Kind::OptionButton:
            return "OptionButton";
        case Kind::CommandButton:
            return "CommandButton";
        case Kind::Frame:
            return "Frame";
        case Kind::ListView:
            return "ListView";
        case Kind::UpDown:
            return "UpDown";
        case Kind::ProgressBar:
            return "ProgressBar";
        case Kind::Timer:
            return "Timer";
        case Kind::TabStrip:
            return "TabStrip";
        case Kind::TabbedDialog:
            return "SSTab";
        case Kind::TreeView:
            return "TreeView";
        case Kind::FileDialog:
            return "CommonDialog";
    }
    return "?";
}

// The window comes from the container, and the font starts as the window's font. Registering with
// the window comes last, once the name and base values are set.
Control::Control(Container* in, std::string name) : form_(&in->form()), name_(std::move(name)) {
    b_.container = in;
    b_.font = form_->Font();
    form_->add_control(this);
}

Control::~Control() {
    form_->forget_control(this);
}

// Example: name "t_Pastas" with index 1 gives "t_Pastas(1)"; outside an array (index -1) it gives
// the bare name.
std::string Control::control_key() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

bool Control::same_field(const Control& other) const {
    return &other == this || (array_ != nullptr && array_ == other.array_);
}

// A container from another window is rejected first. The loop then climbs from the new container
// through its frame ancestors; meeting this control there would make a frame hold itself, directly
// or through a child frame.
void Control::set_container(Container& c) {
    if (&c.form() != form_) throw Error(errInvalidCall, "a control cannot move to another window");
    for (Control* up = c.as_control(); up; up = up->container().as_control())
        if (up == this) throw Error(errInvalidCall, "a frame cannot hold itself");
    if (b_.container == &c) return;
    b_.container = &c;
    changed();
}

void Control::Left(int v) {
    assign(b_.left, v);
}
void Control::Top(int v) {
    assign(b_.top, v);
}
void Control::Width(int v) {
    assign(b_.width, v);
}
void Control::Height(int v) {
    assign(b_.height, v);
}
void Control::Move(int left, int top) {
    Left(left);
    Top(top);
}
void Control::Move(int left, int top, int width, int height) {
    Move(left, top);
    Width(width);
    Height(height);
}

// Offsets add up along the frame chain: a child at left 240 in a frame at left 120 on the window
// gives 360.
int Control::window_left() const {
    const Control* up = b_.container->as_control();
    return b_.left + (up ? up->window_left() : 0);
}
int Control::window_top() const {
    const Control* up = b_.container->as_control();
    return b_.top + (up ? up->window_top() : 0);
}

void Control::Visible(bool v) {
    assign(b_.visible, v);
}
void Control::Enabled(bool v) {
    if (assign(b_.enabled, v)) enabled_changed();
}

// Visibility climbs up to the window's own Visible flag, while enablement below stops at the
// window and never consults it.
bool Control::effective_visible() const {
    if (!b_.visible) return false;
    const Control* up = b_.container->as_control();
    return up ? up->effective_visible() : form_->Visible();
}

bool Control::effective_enabled() const {
    if (!b_.enabled) return false;
    const Control* up = b_.container->as_control();
    return up ? up->effective_enabled() : true;
}

int Control::TabIndex() const {
    const auto& order = form_->tab_order_;
    auto it = std::find(order.begin(), order.end(), this);
    return it == order.end() ? 0 : static_cast<int>(it - order.begin());
}

// Controls outside the tab order ignore the call, even with a negative value. The control is
// removed and reinserted, so the others shift and an index past the end lands last. Example: order
// a,b,c with c.TabIndex(0) gives c,a,b.
void Control::TabIndex(int v) {
    auto& order = form_->tab_order_;
    auto it = std::find(order.begin(), order.end(), this);
    if (it == order.end()) return;
    if (v < 0) throw Error(errInvalidValue, "TabIndex below 0");
    order.erase(it);
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(v), order.size());
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), this);
    changed();
}

// The stacking list runs back to front, so the last entry lies in front. Bringing to front
// appends, and sending to back inserts at the start. The notification passes no control, unlike
// changed(), which passes this one.
void Control::ZOrder(int position) {
    if (position != vbBringToFront && position != vbSendToBack)
        throw Error(errInvalidValue, "ZOrder " + std::to_string(position));
    auto& order = form_->stacking_;
    auto it = std::find(order.begin(), order.end(), this);
    if (it == order.end()) return;
    order.erase(it);
    if (position == vbBringToFront)
        order.push_back(this);
    else
        order.insert(order.begin(), this);
    notify(*form_, nullptr);
}

// The hit test runs at this control's centre in window coordinates, e.g. window_left 100 and width
// 1215 give x 707. Finding this control above the hit means the hit is this control or one of its
// children.
Control* Control::covered_by() const {
    if (!effective_visible()) return nullptr;
    Control* hit = form_->control_at(window_left() + b_.width / 2, window_top() + b_.height / 2);
    for (const Control* up = hit; up; up = up->container().as_control())
        if (up == this) return nullptr;
    return hit;
}

void Control::leave_tab_order() {
    auto& order = form_->tab_order_;
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
}

void Control::TabStop(bool v) {
    assign(b_.tab_stop, v);
}
void Control::Tag(std::string v) {
    assign(b_.tag, std::move(v));
}
void Control::ToolTipText(std::string v) {
    assign(b_.tip, std::move(v));
}
void Control::BackColor(Color c) {
    assign(b_.back, c);
}
void Control::ForeColor(Color c) {
    if (!has_fore_color()) throw Error(errNotSupported, control_key() + " has no ForeColor");
    assign(b_.fore, c);
}
void Control::Font(const StdFont& f) {
    assign(b_.font, f);
}
void Control::FontBold(bool v) {
    assign(b_.font.Bold, v);
}
void Control::FontUnderline(bool v) {
    assign(b_.font.Underline, v);
}
void Control::FontItalic(bool v) {
    assign(b_.font.Italic, v);
}
void Control::FontName(std::string v) {
    assign(b_.font.Name, std::move(v));
}
void Control::FontSize(double v) {
    assign(b_.font.Size, v);
}

bool Control::SetFocus() {
    if (!form_->Loaded() || !form_->Visible()) return false;
    if (!takes_focus() || !effective_visible() || !effective_enabled()) return false;
    form_->focus_control(this);
    return true;
}

bool Control::has_focus() const {
    return form_->active_control_ == this;
}

void Control::Refresh() {
    changed();
}

void Control::changed() {
    notify(*form_, this);
}

bool Control::events_live() const {
    return form_->Loaded();
}

void Control::dispatch(const char* event, const std::function<void()>& handler) {
    run_handler(form_->Name() + "." + control_key(), event, handler);
}

}  // namespace velmora::ui
