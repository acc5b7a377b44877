#pragma once
// What the host calls to show the model's windows on a desktop with Qt: the
// application, the renderer, and a picture of the windows.
//
//   if (ui::qt::find_display().available || screenshot) {
//       ui::qt::Desktop desktop(argc, argv, screenshot ? ui::qt::Screen::Offscreen
//                                                      : ui::qt::Screen::Display);
//       if (screenshot) desktop.screenshot_when_waiting(path);
//       ... open the windows (a modal one waits in Qt's loop) ...
//       return desktop.run();
//   }

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QApplication;
class QTimer;

namespace velmora::ui::qt {

class Renderer;

enum class Screen {
    Display,    // the desktop's display (X11 or Wayland)
    Offscreen,  // no display: windows are painted in memory only
};

// Whether a display is there for Qt to open windows on: one named by DISPLAY
// (X11) or WAYLAND_DISPLAY that answers. Qt then opens that one. When one is
// named but none answers, `why_not` says so in one line.
struct DisplayCheck {
    bool available = false;
    std::string why_not;
};
DisplayCheck find_display();

class Desktop {
  public:
    // Creates the QApplication (unless one exists) and the renderer. argc and
    // argv must outlive the desktop, as Qt keeps them.
    Desktop(int& argc, char** argv, Screen screen = Screen::Display);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    Renderer& renderer() { return *renderer_; }

    // Once the program first waits for the person (the windows are up and
    // filled): writes the picture, then unloads every window (one that refuses
    // is hidden), so that whatever waits for the windows returns.
    void screenshot_when_waiting(std::string path);
    // Asked every tenth of a second while the windows run: once it answers
    // true, every window is closed as a person closes it (one that refuses is
    // hidden), so that run() returns.
    void close_windows_when(std::function<bool()> asked);
    // The icon of every window, from a picture file (one that cannot be read
    // leaves Qt's default icon).
    void window_icon(const std::filesystem::path& file);
    // When the display goes away under the windows (Qt then ends the
    // program), they are closed first as a person closes them, without it,
    // so that they give back what they hold. Called by the desktop itself.
    void close_without_display();
    // Writes the picture of the shown windows now.
    bool screenshot(const std::string& path);
    // Runs until no window is shown. 0; 1 when a picture was asked for and not
    // written.
    int run();

  private:
    void take_screenshot();

    std::unique_ptr<QApplication> app_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<QTimer> ending_;
    std::string screenshot_path_;
    bool screenshot_pending_ = false, screenshot_failed_ = false;
};

// A picture of the windows shown now, for a program that otherwise runs
// headless (a scenario's `picture`): Qt draws them off screen for the moment of
// the picture and leaves the model's services as they were. False when no
// window is shown or the file could not be written.
bool picture_of_shown_windows(const std::string& path);

}  // namespace velmora::ui::qt
