#include "platform/ui/desktop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

#include "platform/ui/toolkit_state.h"

extern char** environ;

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
    if (!s) s = std::make_shared<MemoryClipboard>();
    return *s;
}

DesktopService& desktop() {
    auto& s = state().desktop;
    if (!s) s = std::make_shared<HeadlessDesktop>();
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

bool open_with_desktop_program(const std::string& path) {
    return desktop().open_file(path);
}

std::shared_ptr<ClipboardService> set_clipboard_service(std::shared_ptr<ClipboardService> s) {
    auto old = std::move(state().clipboard);
    state().clipboard = std::move(s);
    return old;
}

std::shared_ptr<DesktopService> set_desktop_service(std::shared_ptr<DesktopService> s) {
    auto old = std::move(state().desktop);
    state().desktop = std::move(s);
    return old;
}

bool HeadlessDesktop::open_file(const std::string& path) {
    opened_.push_back(path);
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool XdgDesktop::open_file(const std::string& path) {
    // An absolute path cannot be read as one of the program's options.
    std::error_code ec;
    std::string argument = std::filesystem::absolute(path, ec).string();
    if (ec || argument.empty()) return false;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace velmora::ui
