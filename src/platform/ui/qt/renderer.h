#pragma once
// The model's windows shown as Qt widgets: every window of this thread a Qt
// window, every control its widget, placed by its twips on the screen's
// resolution and kept in step as the model changes. What a person does on a
// widget reaches the model through the input layer (platform/ui/input.h), so
// it raises what the same action of a test or a scenario raises.
//
// While a renderer lives it is the toolkit's model observer, its metrics, its
// message-box, file-dialog and clipboard services, its event pump (DoEvents
// lets Qt's input and painting through) and its idle source (a modal window's
// loop waits in Qt's); timers run on real time. The previous ones come back
// when it ends. It needs a QApplication and lives on its thread.
//
//   QApplication app(argc, argv);
//   ui::qt::Renderer renderer;
//   window.Show();
//   renderer.run();   // until no window is shown

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace velmora::ui {
class Form;
class Control;
}  // namespace velmora::ui

namespace velmora::ui::qt {

class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Brings every widget in step with the model now; otherwise that happens at
    // the next turn of Qt's loop after a change.
    void sync();
    // The window's Qt window, null before it was first shown.
    QWidget* widget(const Form& window) const;
    // The control's widget, null for kinds shown by none (timers, dialogs) and
    // before its window was first shown.
    QWidget* widget(const Control& control) const;

    // The shown windows as one PNG, each in a frame with its caption bar, at
    // its place on the screen; false when none is shown or the file could not
    // be written.
    bool screenshot(const std::string& path);

    // Runs Qt's loop until no window of the model is shown (at once when none
    // is). `waiting` runs each time the program starts to wait for the person:
    // here, and in a modal window's loop.
    void run();
    void on_waiting(std::function<void()> waiting);

    class Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace velmora::ui::qt
