#pragma once
// What the desktop offers beside windows: the clipboard's text and opening a
// file with the program the desktop associates with it. Headless, the
// clipboard lives in memory. Opening a file goes through the shell's desktop
// service (platform/shell/desktop.h), which tests replace with a recorder.

#include <filesystem>
#include <functional>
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

// A file the desktop took and then failed to open (its program did not
// start) is reported when that becomes known: the user-interface thread
// collects such failures, logs each and hands its file to `report`, set by
// whoever tells the person. Returns the previous report.
using OpenFailureReport = std::function<void(const std::filesystem::path& file)>;
OpenFailureReport set_open_failure_report(OpenFailureReport report);
void report_open_failures();

// Null restores the headless clipboard.
std::shared_ptr<ClipboardService> set_clipboard_service(std::shared_ptr<ClipboardService> s);

}  // namespace velmora::ui
