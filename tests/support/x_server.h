#pragma once
// A real X server for one test program: Xvfb on a display number it picks
// itself, with the openbox window manager so that windows get title bars and
// close boxes as on a desktop, and the Lithuanian keyboard layout. Input goes
// in as a person's would, through the XTest extension (xdotool).

#include <string>
#include <vector>

namespace velmora::testing {

class XServer {
  public:
    // Throws std::runtime_error naming what is missing when Xvfb or the
    // window manager cannot be started. Without `window_manager`, a bare X
    // server, as a kiosk or a remote session without a desktop has.
    XServer(int width = 1280, int height = 1024, bool window_manager = true);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }
    bool has_window_manager() const { return manager_ > 0; }
    // Runs xdotool with these arguments on this display; throws when it fails.
    void xdotool(const std::vector<std::string>& args) const;
    // Kills the X server at once, as a crash or a lost session ends it: the
    // programs on its display lose their connection.
    void kill_server();

  private:
    bool window_manager_named() const;
    void start_window_manager();
    void set_keyboard();

    std::string display_;
    int server_ = -1, manager_ = -1;
};

}  // namespace velmora::testing
