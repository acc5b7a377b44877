#pragma once
// Inside the renderer: what it keeps of each window and control, the sync that
// brings widgets in step, the routing of Qt's input to the model, and the
// clock.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/toolkit.h"
#include "platform/ui/types.h"

class QEventLoop;

namespace velmora::ui {
class ListView;
class TextMetrics;
class MessageBoxService;
class FileDialogService;
class ClipboardService;
}  // namespace velmora::ui

namespace velmora::ui::qt {

// How long the desktop may take to place a window it shows or restores.
inline constexpr std::int64_t kSettle_ms = 2000;

struct WindowEntry {
    QPointer<QWidget> widget;
    // The window's controls lie on `content`, in a scroll area that fills the
    // window: where the screen cannot hold the window whole, the window is
    // made to fit and every control stays within reach.
    QPointer<QScrollArea> scroll;
    QPointer<QWidget> content;
    QSize reported;  // the fitted size last told to the model
    bool loaded = false, shown = false, placed = false;
    // The model's place and size last put on the widget, in twips, so that a
    // change the person made is not undone and one the model made is applied.
    int left = 0, top = 0, width = 0, height = 0, state = vbNormal;
    // The model's stacking last put on the widgets; restack when a widget was
    // made since (a new widget lies in front of its siblings).
    std::vector<Control*> stacked;
    bool restack = false;
    // The control that had the model's focus when last shown: a box shows its
    // caret only while it has the focus.
    Control* focused = nullptr;
    // From its first showing after a load until the person's first key or
    // click in it, the view shows the content from its top left corner, its
    // commands in view, wherever the focus starts.
    bool opening = false;
    // A key reached the window: its control with the focus comes into view.
    bool reveal = false;
    // Until then (real milliseconds), the desktop is still placing the window
    // after it was restored: wherever it puts it, the window is kept on the
    // screen.
    std::int64_t settle_until = 0;
};

struct ControlEntry {
    QPointer<QWidget> widget;
    std::vector<QPointer<QObject>> parts;  // objects whose input is the control's
    // A list view's scroll positions as last applied.
    int top_row = 0, scroll_px = -1;
};

// Creates the control's widget under parent (null for kinds shown by none) and
// lists in parts every object whose events are its input.
QWidget* create_widget(Control& c, QWidget* parent, std::vector<QObject*>& parts);
// Whether the widget still fits the control (a text box that became
// multi-line needs another kind of widget).
bool widget_fits(const Control& c, const QWidget* w);
// Puts the control's state on its widget.
void apply_control(Control& c, QWidget* w, ControlEntry& e);
// The mark drawn over the widget that has the focus: a frame in the
// highlight colour that follows the widget's size and lets the mouse through.
QWidget* new_focus_mark(QWidget* parent);

class Renderer::Impl : public QObject, public ModelObserver {
  public:
    explicit Impl(Renderer& owner);
    ~Impl() override;

    void changed(Form& window, Control* control) override;
    void removed(Form& window, Control* control) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void sync();
    QWidget* widget(const Form& f) const;
    QWidget* widget(const Control& c) const;
    bool screenshot(const std::string& path);
    void run();
    std::function<void()> waiting;

  private:
    struct Owner {
        Form* window = nullptr;
        Control* control = nullptr;  // null for the window's own widget
    };

    void schedule();
    void sync_window(Form& f, std::unordered_set<const Control*>& done);
    QWidget* ensure_widget(Control& c);
    QWidget* container_widget(Control& c);
    void apply(Control& c);
    void apply_window(Form& f, WindowEntry& e, bool first_show);
    void apply_focus(Form& f, WindowEntry& e);
    // Raises the control widgets in the model's stacking order: labels behind
    // the rest, each container's controls from the back to the front.
    void restack(Form& f, WindowEntry& e);
    // Moves a window so that its title bar and its close box are on the
    // screen's available area (the whole window where it fits); true when it
    // moved it.
    bool keep_on_screen(Form& f, QWidget* w);
    // The most room the screen's available area leaves the window's inside,
    // its frame taken off.
    QSize room(QWidget* w) const;
    // The content as large as the window's inside and every control on it.
    void fit_content(Form& f, WindowEntry& e);
    // Once the window's new size is laid out, its view shows the content from
    // its top left corner, scrolled only as far as the control with the focus
    // needs: a view scrolled while the window was smaller (before the desktop
    // maximised it) does not keep the content's left edge out of sight.
    void reveal_focus_later(Form& f);
    // Scrolls the view as little as shows the whole control (its left and
    // top edges where it is larger than the view).
    void bring_into_view(WindowEntry& e, QWidget& target);
    // A window shown maximised that the desktop left at its normal size (an X
    // server without a window manager maximises nothing): the model is told
    // it is normal, so that it lays itself out to the size shown.
    void unless_maximised(Form& f);
    // The person pressed a key or a mouse button in the window: it is no
    // longer opening, and a key brings the control with the focus into view.
    void person_acts(Form& f, bool key);
    // Tells the model the size the person or the desktop gave the window.
    void report_size(Form& f, QWidget* w);
    // The same while the desktop is still placing a window it showed or
    // restored (WindowEntry::settle_until).
    bool settle(Form& f, QWidget* w);
    // The mark around the control that has the focus.
    void mark_focus(QWidget* target);
    bool context_menu(Control& c, QObject* o, QEvent* e);
    // Drops what routes input to the control (or to the window and all of its
    // controls, with control null) and retires its widget.
    void forget(Form* window, Control* control, QWidget* w);
    void own(QObject* o, Form* f, Control* c);
    void connect_signals(Control& c, QWidget* w);

    // Input.
    bool window_event(Form& f, QWidget* w, QEvent* e);
    // A window that waits (disabled) came to the front: the windows that can
    // be used come above it again.
    void bring_usable_forward(const Form& waiting);
    bool control_event(Control& c, QObject* o, QEvent* e);
    // A key for the control; `o` is the widget part it came to.
    void key_press(QObject* o, const KeyInput& k);
    // Holds a key typed into a window disabled by an action still running.
    bool held(const Form& f, QObject* to, const KeyInput& k);
    // The keys held while an action ran with their window disabled, in order.
    void replay_held_keys();
    bool mouse_event(Control& c, QObject* o, QEvent* e);
    bool list_mouse(ListView& lv, QObject* o, QEvent* e);
    // Runs a person's action on the model: the clock first catches up, and the
    // control is shown again afterwards (Qt may have changed its widget on its
    // own, as a check box does before its click reaches the model).
    void route(QObject* from, const std::function<void()>& action);
    Control* control_of(QObject* o) const;
    Control* key_target(QObject* o) const;

    // The clock.
    void catch_up();
    void arm();
    void idle_once();
    void pump();
    // The busy cursor: shown when a person's action has run for a while and
    // the model lets the screen through (DoEvents), gone when it ends or waits.
    void show_busy_if_long();
    void end_busy();
    bool any_window_shown() const;
    void check_quit();

    Renderer& owner_;
    std::unordered_map<const Form*, WindowEntry> windows_;
    std::unordered_map<const Control*, ControlEntry> controls_;
    std::unordered_map<const QObject*, Owner> owners_;
    std::unordered_set<Form*> dirty_windows_;
    std::unordered_set<Control*> dirty_controls_;
    std::unordered_set<Form*> refit_;  // windows whose content may have to grow
    bool scheduled_ = false, syncing_ = false;
    Form* activated_ = nullptr;  // the window last brought to the front
    QPointer<QWidget> focus_mark_;

    QElapsedTimer real_;
    QElapsedTimer handling_;  // since a person's action reached the model
    QElapsedTimer pumped_;    // since the last yield that synced and painted
    int routing_depth_ = 0;
    // Keys typed into a window that an action still running had disabled (a
    // register being switched): a person's typing is not dropped, it waits.
    struct HeldKey {
        QPointer<QObject> to;
        KeyInput key;
    };
    std::deque<HeldKey> held_keys_;
    bool replaying_ = false;
    bool busy_cursor_ = false;
    std::int64_t offset_ = 0;
    QTimer tick_;
    std::vector<QEventLoop*> run_loops_;

    ModelObserver* previous_observer_ = nullptr;
    std::shared_ptr<TextMetrics> previous_metrics_;
    std::shared_ptr<MessageBoxService> previous_boxes_;
    std::shared_ptr<FileDialogService> previous_files_;
    std::shared_ptr<ClipboardService> previous_clipboard_;
    IdleSource previous_idle_;
    EventPump previous_pump_;
    std::function<void()> previous_wake_;
};

}  // namespace velmora::ui::qt
