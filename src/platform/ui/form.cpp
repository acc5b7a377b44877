/*
 * Implements a window's properties and life on top of the toolkit's shared state, where each
 * window registers itself in the windows list, the activation order, the modal stack and the
 * active-window slot. Property setters write into p_ and call changed() to notify observers; size
 * changes also raise Resize once the window counts as loaded. Load snapshots the design values the
 * first time it runs, and finish_unload puts them back, retires run-time controls and hands
 * activation to next_active. Controls sit in three lists (creation, tab order, stacking) that
 * add_control and forget_control keep in step, and focus_control orders LostFocus before GotFocus.
 */
#include "platform/ui/form.h"

#include <algorithm>
#include <charconv>

#include "platform/text/text.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/metrics.h"
#include "platform/ui/toolkit_state.h"

namespace velmora::ui {

namespace {

// The window that becomes active when the active one goes: the most recently
// active one that is still loaded, shown and enabled.
Form* next_active(const Form* leaving) {
    // Walks the activation order from its end, so a window placed later in the list wins. The
    // leaving window is skipped even while it is still listed. Null when no window qualifies.
    auto& order = state().activation_order;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Form* f = *it;
        if (f != leaving && f->Loaded() && f->Visible() && f->Enabled()) return f;
    }
    return nullptr;
}

}  // namespace

Form::Form(std::string name) : name_(std::move(name)) {
    state().windows.push_back(this);
}

// The run-time controls are destroyed first, while this window's lists and the shared state still
// hold them.
Form::~Form() {
    retired_controls_.clear();
    runtime_controls_.clear();
    auto& s = state();
    // Windows shown for this one drop their owner pointer, so no owner_ is left pointing at a
    // released window.
    for (Form* f : s.windows)
        if (f->owner_ == this) f->owner_ = nullptr;
    // The window is removed from every shared list, so later walks of the windows, the activation
    // order or the modal stack never meet it.
    std::erase(s.windows, this);
    std::erase(s.activation_order, this);
    std::erase(s.modal_stack, this);
    if (s.active == this) s.active = nullptr;
    notify_removed(*this, nullptr);
}

void Form::changed() {
    notify(*this, nullptr);
}

void Form::raise(const char* event, const std::function<void()>& handler) {
    run_handler(name_, event, handler);
}

void Form::Caption(std::string v) {
    // An unchanged value sends no notification. Enabled and Move follow the same rule.
    if (p_.caption == v) return;
    p_.caption = std::move(v);
    changed();
}

void Form::Enabled(bool v) {
    if (p_.enabled == v) return;
    p_.enabled = v;
    changed();
}

// Both paths can load an unloaded window: Show raises Load, Resize and activation, while Hide
// loads the window but leaves it hidden.
void Form::Visible(bool v) {
    if (v)
        Show();
    else
        Hide();
}

// Tag and the design styles below are stored without notifying. BackColor, ForeColor, Font and
// AlwaysOnTop notify even when the value is the same.
void Form::Tag(std::string v) {
    p_.tag = std::move(v);
}

// Left and Top go through Move, and Width and Height go through set_size, so each setter gets that
// method's compare-and-notify.
void Form::Left(int v) {
    Move(v, p_.top);
}
void Form::Top(int v) {
    Move(p_.left, v);
}
void Form::Width(int v) {
    set_size(v, p_.height);
}
void Form::Height(int v) {
    set_size(p_.width, v);
}
void Form::Move(int left, int top) {
    if (p_.left == left && p_.top == top) return;
    p_.left = left;
    p_.top = top;
    changed();
}
void Form::Move(int left, int top, int width, int height) {
    // Position first, then size, so a Resize handler already sees the new place.
    Move(left, top);
    set_size(width, height);
}

void Form::set_size(int width, int height) {
    if (p_.width == width && p_.height == height) return;
    p_.width = width;
    p_.height = height;
    changed();
    // Loaded() is also true during Life::Loading, so a size set inside Form_Load raises Resize
    // nested in that handler.
    if (Loaded()) raise("Resize", [this] { Form_Resize(); });
}

int Form::ScaleWidth() const {
    // Example: a 4800-twip window with a 4 px border at 15 twips per pixel gives 4800 - 2*4*15 =
    // 4680. The result never drops below 0.
    return std::max(0, p_.width - 2 * metrics().border_width_px() * TwipsPerPixelX());
}
bool Form::has_title_bar() const {
    if (p_.border_style == vbBSNone) return false;
    return !p_.caption.empty() || p_.control_box || p_.min_button || p_.max_button;
}
int Form::ScaleHeight() const {
    const auto& m = metrics();
    // Example: with the same border and a 20 px caption bar, a height of 3600 gives 3600 -
    // (8+20)*15 = 3180.
    const int title = has_title_bar() ? m.caption_height_px() : 0;
    return std::max(0, p_.height - (2 * m.border_width_px() + title) * TwipsPerPixelY());
}

void Form::WindowState(int v) {
    // Any other value is rejected before anything changes.
    if (v != vbNormal && v != vbMinimized && v != vbMaximized)
        throw Error(errInvalidValue, "WindowState " + std::to_string(v));
    if (p_.window_state == v) return;
    const int old = p_.window_state;
    p_.window_state = v;
    if (!visible_) return;  // takes effect when shown
    // The normal size is saved only when leaving vbNormal. So going normal (4800x3600) to
    // maximised, then to minimised, then back to normal still restores 4800x3600.
    if (old == vbNormal) {
        normal_width_ = p_.width;
        normal_height_ = p_.height;
    }
    if (v == vbMaximized)
        set_size(screen_width_twips(), screen_height_twips());
    else if (v == vbMinimized)
        set_size(minimised_width, minimised_height);
    else
        set_size(normal_width_, normal_height_);
}

void Form::BackColor(Color c) {
    p_.back = c;
    changed();
}
void Form::ForeColor(Color c) {
    p_.fore = c;
    changed();
}
void Form::Font(const StdFont& f) {
    p_.font = f;
    changed();
}
void Form::ControlBox(bool v) {
    p_.control_box = v;
}
void Form::BorderStyle(int v) {
    p_.border_style = v;
}
void Form::MinButton(bool v) {
    p_.min_button = v;
}
void Form::MaxButton(bool v) {
    p_.max_button = v;
}
void Form::ShowInTaskbar(bool v) {
    p_.show_in_taskbar = v;
}
void Form::StartUpPosition(int v) {
    p_.start_up_position = v;
}
void Form::AlwaysOnTop(bool v) {
    p_.always_on_top = v;
    changed();
}

bool Form::Loaded() const {
    // True while Load is running, and false once an Unload from inside Load is pending.
    return life_ != Life::Unloaded && !unload_pending_;
}

void Form::Load() {
    if (life_ != Life::Unloaded) return;
    // Design values are captured only at the first load of the object's life. Values set in the
    // constructor therefore count as design. Only the controls present now get has_design_, so
    // later controls are never restored.
    if (!design_saved_) {
        p_design_ = p_;
        for (Control* c : controls_) {
            c->save_design();
            c->has_design_ = true;
        }
        tab_order_design_ = tab_order_;
        stacking_design_ = stacking_;
        design_saved_ = true;
    }
    // Retired controls are freed only here: by the next load, none of their handlers can still be
    // running.
    retired_controls_.clear();
    // Loading is set before the Load event so that an Unload inside Form_Load is deferred instead
    // of run at once.
    life_ = Life::Loading;
    changed();
    // The loop walks a copy because handlers run from loaded_changed may add controls.
    for (Control* c : std::vector<Control*>(controls_)) c->loaded_changed();
    raise("Load", [this] { Form_Load(); });
    // Form_Load asked for an unload: it finishes now, and life_ never reaches Loaded.
    if (unload_pending_) {
        finish_unload();
        return;
    }
    life_ = Life::Loaded;
}

void Form::Show(int style, Form* owner) {
    if (style == vbModal && visible_ && Loaded())
        throw Error(400, "Form already displayed; can't show modally");
    Load();
    // Load may have been undone by an Unload from inside Form_Load.
    if (!Loaded()) return;
    // A null owner keeps the current one, so a window hidden and shown again stays its owner's.
    if (owner && owner != this && owner != owner_) {
        owner_ = owner;
        changed();
    }
    // Taken before visible_ changes: only the first display after a load applies the window state,
    // raises Resize and sets the initial focus.
    const bool first_display = !shown_since_load_;
    if (!visible_) {
        visible_ = true;
        changed();
        if (first_display) {
            shown_since_load_ = true;
            // A window state set before showing is applied directly to p_, without set_size, so
            // the single Resize below is the only one raised. The design size is kept as the size
            // to restore.
            if (p_.window_state != vbNormal) {
                normal_width_ = p_.width;
                normal_height_ = p_.height;
                if (p_.window_state == vbMaximized) {
                    p_.width = screen_width_twips();
                    p_.height = screen_height_twips();
                } else {
                    p_.width = minimised_width;
                    p_.height = minimised_height;
                }
            }
            raise("Resize", [this] { Form_Resize(); });
        }
    }
    // The Resize handler may have hidden or unloaded the window.
    if (!Loaded() || !visible_) return;
    activate_window(this);
    // The initial focus is set only when no handler already gave a control the focus.
    if (first_display && Loaded() && visible_ && active_control_ == nullptr) {
        for (Control* c : tab_order_) {
            if (input::tab_reaches(*c)) {
                focus_control(c);
                break;
            }
        }
    }
    // The modal loop runs only after activation and focus are settled.
    if (style == vbModal && Loaded() && visible_) run_modal(*this);
}

void Form::Hide() {
    if (life_ == Life::Unloaded) {
        Load();
        if (!Loaded()) return;
    }
    if (!visible_) return;
    visible_ = false;
    changed();
    // Activation passes on only when the window was the active one.
    if (state().active == this) activate_window(next_active(this));
}

bool Form::Unload() {
    return unload(vbFormCode);
}

bool Form::unload_from_close_box() {
    return unload(vbFormControlMenu);
}

bool Form::unload(int mode) {
    // Unloading an unloaded window, one whose unload is pending, or one already inside its own
    // QueryUnload or Unload succeeds at once and raises nothing.
    if (life_ == Life::Unloaded || unload_pending_ || unloading_) return true;
    unloading_ = true;
    // unloading_ is cleared on every way out, including an exception thrown by a handler.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{unloading_};
    // A single cancel value is shared by both handlers: any non-zero value keeps the window
    // loaded, and the call returns false.
    int cancel = 0;
    raise("QueryUnload", [&] { Form_QueryUnload(cancel, mode); });
    if (cancel != 0) return false;
    raise("Unload", [&] { Form_Unload(cancel); });
    if (cancel != 0) return false;
    if (life_ == Life::Loading) {
        unload_pending_ = true;  // finished when Load returns
        return true;
    }
    finish_unload();
    return true;
}

void Form::finish_unload() {
    auto& s = state();
    // Noted before it is cleared, so activation can be handed on at the end, after everything is
    // restored.
    const bool was_active = s.active == this;
    if (was_active) s.active = nullptr;
    std::erase(s.activation_order, this);
    visible_ = false;
    life_ = Life::Unloaded;
    unload_pending_ = false;
    shown_since_load_ = false;
    owner_ = nullptr;
    active_control_ = nullptr;
    gaining_focus_ = nullptr;
    // Controls added after the design snapshot are moved to retired_controls_, leaving null slots
    // that the erase below removes. Labels added before the first load have runtime_ false and
    // stay.
    for (auto& c : runtime_controls_) {
        if (!c->runtime_) continue;
        forget_control(c.get());
        retired_controls_.push_back(std::move(c));
    }
    std::erase(runtime_controls_, nullptr);
    p_ = p_design_;
    tab_order_ = tab_order_design_;
    stacking_ = stacking_design_;
    // Only controls that existed at the design snapshot get their design values back.
    for (Control* c : controls_)
        if (c->has_design_) c->restore_design();
    for (Control* c : std::vector<Control*>(controls_)) c->loaded_changed();
    changed();
    if (was_active) activate_window(next_active(this));
}

void Form::Terminate() {
    // A cancelled unload also stops Terminate. An unloaded window raises Terminate directly.
    if (Loaded() && !Unload()) return;
    raise("Terminate", [this] { Form_Terminate(); });
}

bool Form::is_active() const {
    return state().active == this;
}

void Form::SetFocus() {
    if (Loaded() && visible_) activate_window(this);
}

Control* Form::control(std::string_view name, int index) const {
    // The index must match exactly (-1 outside an array), and names are compared without case.
    for (Control* c : controls_)
        if (c->index_ == index && text::equal_nocase(c->name_, name)) return c;
    return nullptr;
}

Control* Form::control_by_key(std::string_view key) const {
    // Example: "b_Imone(7)" splits into the name "b_Imone" and the digits "7", giving index 7. A
    // key with no '(' or not ending in ')' is a plain name with index -1. An empty key stops at
    // find, so back() is never reached.
    const auto open = key.find('(');
    if (open == std::string_view::npos || key.back() != ')') return control(key);
    int index = 0;
    const auto digits = key.substr(open + 1, key.size() - open - 2);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Anything but a whole number between the parentheses, as in "x(a)", finds nothing.
    if (ec != std::errc() || end != digits.data() + digits.size()) return nullptr;
    return control(key.substr(0, open), index);
}

Label& Form::AddLabel(std::string name, Container* in) {
    // The name must be new among all controls at any depth, compared without case.
    for (Control* c : controls_)
        if (text::equal_nocase(c->name_, name))
            throw Error(errNameInUse, "there is already a control named " + name);
    auto label = std::make_unique<Label>(in ? in : this, std::move(name));
    // A label added before the first load becomes part of the design and is kept across unloads.
    label->runtime_ = design_saved_;
    Label& ref = *label;
    // The window owns the label, so the returned reference stays valid until an unload retires it
    // and the next load frees it.
    runtime_controls_.push_back(std::move(label));
    return ref;
}

void Form::add_control(Control* c) {
    // A new control goes last in the tab order and frontmost in the stacking order.
    controls_.push_back(c);
    tab_order_.push_back(c);
    stacking_.push_back(c);
    changed();
}

void Form::forget_control(Control* c) {
    // The design orders are purged too, so a later restore cannot bring back a pointer to this
    // control.
    std::erase(controls_, c);
    std::erase(tab_order_, c);
    std::erase(tab_order_design_, c);
    std::erase(stacking_, c);
    std::erase(stacking_design_, c);
    if (active_control_ == c) active_control_ = nullptr;
    if (gaining_focus_ == c) gaining_focus_ = nullptr;
    notify_removed(*this, c);
}

namespace {

// Timers and dialogs have no place on the window.
bool on_surface(const Control& c) {
    return c.kind() != Kind::Timer && c.kind() != Kind::FileDialog;
}

// The frontmost shown control of `in` at a point of it, or one of its
// children there: windowed controls from the front, then labels.
Control* front_at(const std::vector<Control*>& stacking, const Container* in, int x, int y) {
    // First pass: controls whose windowless() is false. Second pass: windowless ones. In each pass
    // the stacking is walked from the front. Only direct children of `in` are hit-tested.
    for (const bool windowed : {true, false}) {
        for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
            Control* c = *it;
            if (&c->container() != in || c->windowless() == windowed || !c->Visible() || !on_surface(*c))
                continue;
            if (x < c->Left() || y < c->Top() || x >= c->Left() + c->Width() || y >= c->Top() + c->Height())
                continue;
            if (const auto* inner = dynamic_cast<const Container*>(c))
                if (Control* child = front_at(stacking, inner, x - c->Left(), y - c->Top())) return child;
            return c;
        }
    }
    return nullptr;
}

}  // namespace

Control* Form::control_at(int x, int y) const {
    return front_at(stacking_, this, x, y);
}

double Form::TextWidth(std::string_view text) const {
    return metrics().text_width_px(p_.font, text) * TwipsPerPixelX();
}

double Form::TextHeight(std::string_view) const {
    // The height depends only on the font, so the text is ignored.
    return metrics().text_height_px(p_.font) * TwipsPerPixelY();
}

namespace {
double scale(double value, int from, int to, int twips_per_pixel) {
    // Example: 300 twips at 15 twips per pixel gives 20 pixels. Any other pair of units throws.
    if (from == to) return value;
    if (from == vbTwips && to == vbPixels) return value / twips_per_pixel;
    if (from == vbPixels && to == vbTwips) return value * twips_per_pixel;
    throw Error(errInvalidCall, "only twips and pixels are known");
}
}  // namespace

double Form::ScaleX(double value, int from, int to) const {
    return scale(value, from, to, TwipsPerPixelX());
}
double Form::ScaleY(double value, int from, int to) const {
    return scale(value, from, to, TwipsPerPixelY());
}

bool Form::accepts_input() const {
    if (!Loaded() || !visible_ || !p_.enabled) return false;
    const auto& modal = state().modal_stack;
    // While modal windows are open, only the topmost one takes input.
    return modal.empty() || modal.back() == this;
}

void Form::focus_control(Control* c) {
    // Giving a control the focus activates its shown window first.
    if (state().active != this && visible_) activate_window(this);
    if (active_control_ == c) return;
    Control* old = active_control_;
    // A LostFocus that took the focus elsewhere (a field keeping it, as it
    // refused what was typed) did so before the control reached got it: that
    // one had nothing to lose.
    const bool old_had_it = old && old != gaining_focus_;
    // Both pointers are set before any event, so handlers already see the new ActiveControl.
    active_control_ = c;
    gaining_focus_ = c;
    changed();
    if (old_had_it) old->raise(old->LostFocus, "LostFocus");
    // GotFocus is raised only if LostFocus left the focus on c. Otherwise c never got it, and a
    // later focus change raises no LostFocus for it.
    if (c && active_control_ == c) {
        gaining_focus_ = nullptr;
        c->raise(c->GotFocus, "GotFocus");
    }
}

}  // namespace velmora::ui
