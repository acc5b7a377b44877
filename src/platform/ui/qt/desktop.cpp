#include "platform/ui/qt/desktop.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "platform/log/log.h"
#include "platform/ui/form.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/toolkit.h"

namespace velmora::ui::qt {

bool display_available() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    return false;
}

Desktop::Desktop(int& argc, char** argv, Screen screen) {
    if (!QApplication::instance()) {
        if (screen == Screen::Offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setApplicationName(QString::fromStdString(application_title()));
    }
    renderer_ = std::make_unique<Renderer>();
    renderer_->on_waiting([this] { take_screenshot(); });
}

Desktop::~Desktop() {
    ending_.reset();
    renderer_.reset();
}

namespace {

// Closes the windows as a person would, the most recent first.
void close_every_window() {
    const auto all = windows();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const auto& now = windows();  // a handler may have released a window
        if (std::find(now.begin(), now.end(), *it) == now.end()) continue;
        if ((*it)->Loaded() && !(*it)->Unload()) (*it)->Hide();
    }
}

}  // namespace

void Desktop::screenshot_when_waiting(std::string path) {
    screenshot_path_ = std::move(path);
    screenshot_pending_ = true;
}

bool Desktop::screenshot(const std::string& path) {
    return renderer_->screenshot(path);
}

void Desktop::take_screenshot() {
    if (!screenshot_pending_) return;
    screenshot_pending_ = false;
    if (!renderer_->screenshot(screenshot_path_)) {
        screenshot_failed_ = true;
        log::error("no picture of the windows was written to " + screenshot_path_);
    }
    // The picture is all that was asked for.
    close_every_window();
}

void Desktop::close_windows_when(std::function<bool()> asked) {
    ending_ = std::make_unique<QTimer>();
    QObject::connect(ending_.get(), &QTimer::timeout, [this, asked = std::move(asked)] {
        if (!asked()) return;
        ending_->stop();
        close_every_window();
    });
    ending_->start(100);
}

bool picture_of_shown_windows(const std::string& path) {
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "velmora";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Lives to the program's end: Qt's application must not be destroyed
        // among the statics, after the libraries it used.
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
        QApplication::setQuitOnLastWindowClosed(false);
    }
    Renderer renderer;  // restores the model's services when it goes
    renderer.sync();
    return renderer.screenshot(path);
}

int Desktop::run() {
    renderer_->run();
    if (screenshot_pending_) {  // nothing ever waited: no window was shown
        screenshot_pending_ = false;
        screenshot_failed_ = true;
        log::error("no window was shown for the picture " + screenshot_path_);
    }
    return screenshot_failed_ ? 1 : 0;
}

}  // namespace velmora::ui::qt
