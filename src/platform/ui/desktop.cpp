/*
 * Clipboard calls go to a replaceable service kept in the toolkit state, which is created in
 * memory on first use. Opening files goes through the shell's desktop service, and failures the
 * shell collects later are logged and passed to a replaceable report.
 */
#include "platform/ui/desktop.h"

#include <filesystem>
#include <utility>

#include "platform/log/log.h"
#include "platform/shell/desktop.h"
#include "platform/ui/toolkit_state.h"

namespace velmora::ui {

namespace {

class MemoryClipboard : public ClipboardService {
  public:
    std::string get_text() override { return text_; }
    void set_text(const std::string& text) override { text_ = text; }
    void clear() override { text_.clear(); }

  private:
    std::string text_;
};

ClipboardService& clipboard() {
    auto& s = state().clipboard;
    // Created lazily, so after a null service the next call brings a fresh in-memory clipboard.
    if (!s) s = std::make_shared<MemoryClipboard>();
    return *s;
}

}  // namespace

namespace Clipboard {
std::string GetText() {
    return clipboard().get_text();
}
void SetText(const std::string& text) {
    clipboard().set_text(text);
}
void Clear() {
    clipboard().clear();
}
}  // namespace Clipboard

// Any std::exception from the shell is logged and becomes false.
bool open_with_desktop_program(const std::string& path) {
    try {
        shell::desktop().open(path);
        return true;
    } catch (const std::exception& e) {
        log::warning("the desktop could not open \"" + path + "\": " + e.what());
        return false;
    }
}

namespace {

// A function-local static built on first use, starting empty.
OpenFailureReport& open_failure_report() {
    static OpenFailureReport report;
    return report;
}

}  // namespace

OpenFailureReport set_open_failure_report(OpenFailureReport report) {
    return std::exchange(open_failure_report(), std::move(report));
}

void report_open_failures() {
    for (const shell::OpenFailure& failure : shell::take_open_failures()) {
        log::warning(failure.why);
        if (open_failure_report()) open_failure_report()(failure.file);
    }
}

std::shared_ptr<ClipboardService> set_clipboard_service(std::shared_ptr<ClipboardService> s) {
    auto old = std::move(state().clipboard);
    state().clipboard = std::move(s);
    return old;
}

}  // namespace velmora::ui
