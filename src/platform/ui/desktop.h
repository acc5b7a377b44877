#pragma once
// What the desktop offers beside windows: the clipboard's text and opening a
// file with the program the desktop associates with it. Headless, the
// clipboard lives in memory and opening a file only records the path.

#include <memory>
#include <string>
#include <vector>

namespace velmora::ui {

class ClipboardService {
  public:
    virtual ~ClipboardService() = default;
    virtual std::string get_text() = 0;
    virtual void set_text(const std::string& text) = 0;
    virtual void clear() = 0;
};

class DesktopService {
  public:
    virtual ~DesktopService() = default;
    // True when the program was started.
    virtual bool open_file(const std::string& path) = 0;
};

// The clipboard (the original's Clipboard object).
namespace Clipboard {
std::string GetText();
void SetText(const std::string& text);
void Clear();
}  // namespace Clipboard

bool open_with_desktop_program(const std::string& path);

// Null restores the headless services.
std::shared_ptr<ClipboardService> set_clipboard_service(std::shared_ptr<ClipboardService> s);
std::shared_ptr<DesktopService> set_desktop_service(std::shared_ptr<DesktopService> s);

// Headless: records every path; answers true when the file exists.
class HeadlessDesktop : public DesktopService {
  public:
    bool open_file(const std::string& path) override;
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

// A real desktop: starts xdg-open with the path as its one argument (no shell
// reads the path).
class XdgDesktop : public DesktopService {
  public:
    bool open_file(const std::string& path) override;
};

}  // namespace velmora::ui
