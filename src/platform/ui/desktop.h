#pragma once
// What the desktop offers beside windows: the clipboard's text and opening a
// file with the program the desktop associates with it. Headless, the
// clipboard lives in memory. Opening a file goes through the shell's desktop
// service (platform/shell/desktop.h), which tests replace with a recorder.

#include <memory>
#include <string>

namespace velmora::ui {

class ClipboardService {
  public:
    virtual ~ClipboardService() = default;
    virtual std::string get_text() = 0;
    virtual void set_text(const std::string& text) = 0;
    virtual void clear() = 0;
};

// The clipboard (the original's Clipboard object).
namespace Clipboard {
std::string GetText();
void SetText(const std::string& text);
void Clear();
}  // namespace Clipboard

// True when the desktop took the file.
bool open_with_desktop_program(const std::string& path);

// Null restores the headless clipboard.
std::shared_ptr<ClipboardService> set_clipboard_service(std::shared_ptr<ClipboardService> s);

}  // namespace velmora::ui
