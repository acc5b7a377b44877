#pragma once
// Inside the renderer: what it keeps of each window and control, the sync that
// brings widgets in step, the routing of Qt's input to the model, and the
// clock.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

struct WindowEntry {
    QPointer<QWidget> widget;
    bool loaded = false, shown = false, placed = false;
    // The model's place and size last put on the widget, in twips, so that a
    // change the person made is not undone and one the model made is applied.
    int left = 0, top = 0, width = 0, height = 0, state = vbNormal;
};

struct ControlEntry {
    QPointer<QWidget> widget;
    std::vector<QPointer<QObject>> parts;  // objects whose input is the control's
    // A list view's rows as last shown (texts per column), and its scroll
    // positions as last applied.
    std::vector<std::vector<std::string>> rows;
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
    // Drops what routes input to the control (or to the window and all of its
    // controls, with control null) and retires its widget.
    void forget(Form* window, Control* control, QWidget* w);
    void own(QObject* o, Form* f, Control* c);
    void connect_signals(Control& c, QWidget* w);

    // Input.
    bool window_event(Form& f, QWidget* w, QEvent* e);
    bool control_event(Control& c, QObject* o, QEvent* e);
    bool mouse_event(Control& c, QObject* o, QEvent* e);
    bool list_mouse(ListView& lv, QObject* o, QEvent* e);
    // Runs a person's action on the model: the clock first catches up, and the
    // control is shown again afterwards (Qt may have changed its widget on its
    // own, as a check box does before its click reaches the model).
    void route(QObject* from, const std::function<void()>& action);
    Control* control_of(QObject* o) const;

    // The clock.
    void catch_up();
    void arm();
    void idle_once();
    void pump();
    bool any_window_shown() const;
    void check_quit();

    Renderer& owner_;
    std::unordered_map<const Form*, WindowEntry> windows_;
    std::unordered_map<const Control*, ControlEntry> controls_;
    std::unordered_map<const QObject*, Owner> owners_;
    std::unordered_set<Form*> dirty_windows_;
    std::unordered_set<Control*> dirty_controls_;
    bool scheduled_ = false, syncing_ = false;
    Form* activated_ = nullptr;  // the window last brought to the front

    QElapsedTimer real_;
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
};

}  // namespace velmora::ui::qt
