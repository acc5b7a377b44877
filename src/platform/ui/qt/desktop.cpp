#include "platform/ui/qt/desktop.h"

#include <dlfcn.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/log/log.h"
#include "platform/ui/form.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/toolkit.h"

namespace velmora::ui::qt {

namespace {

// Qt ends the program when the display it is given does not answer, so the
// display is asked first through the client library Qt itself loads for it.
struct DisplayKind {
    const char* variable;  // names the display
    const char* platform;  // Qt's platform for it
    const char* library;
    bool (*answers)(void* library);
};

bool x11_answers(void* library) {
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(library, "xcb_connect"));
    auto has_error = reinterpret_cast<HasError>(dlsym(library, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "xcb_disconnect"));
    if (!connect || !has_error || !disconnect) return false;
    void* connection = connect(nullptr, nullptr);
    const bool ok = connection && has_error(connection) == 0;
    if (connection) disconnect(connection);  // a failed connection is freed the same way
    return ok;
}

bool wayland_answers(void* library) {
    using Connect = void* (*)(const char*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(library, "wl_display_connect"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "wl_display_disconnect"));
    if (!connect || !disconnect) return false;
    void* display = connect(nullptr);
    if (display) disconnect(display);
    return display != nullptr;
}

// Qt's platform plugins present for this kind (the Wayland one is a package of its own).
bool qt_has_platform(const char* platform) {
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !plugins.entryList({QStringLiteral("*q%1*").arg(QLatin1String(platform))}, QDir::Files).isEmpty();
}

const DisplayKind kDisplays[] = {
    {"DISPLAY", "xcb", "libxcb.so.1", x11_answers},
    {"WAYLAND_DISPLAY", "wayland", "libwayland-client.so.0", wayland_answers},
};

bool kind_answers(const DisplayKind& kind) {
    void* library = dlopen(kind.library, RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    const bool ok = kind.answers(library);
    dlclose(library);
    return ok && qt_has_platform(kind.platform);
}

}  // namespace

DisplayCheck find_display() {
    std::string named;
    for (const DisplayKind& kind : kDisplays) {
        const char* value = std::getenv(kind.variable);
        if (!value || !*value) continue;
        if (kind_answers(kind)) {
            // Qt would otherwise try its default platform first, which may be the one that does not answer.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", kind.platform);
            return {true, ""};
        }
        named += std::string(named.empty() ? "" : " ar ") + kind.variable + "=" + value;
    }
    if (named.empty()) return {};
    return {false, "ekranas " + named + " neatsako: langai rodomi tekstu"};
}

namespace {

// Qt says so, then ends the program (exit(1)) from inside its loop, when the
// display's connection breaks (the X server ended, the session was lost).
constexpr std::string_view kDisplayLost[] = {"The X11 connection broke", "The Wayland connection broke"};

Desktop* shown_on = nullptr;  // the desktop whose windows go with its display
QtMessageHandler previous_handler = nullptr;

bool display_lost(QtMsgType type, const QString& message) {
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg) return false;
    const std::string text = message.toStdString();
    return std::any_of(std::begin(kDisplayLost), std::end(kDisplayLost),
                       [&](std::string_view lost) { return text.starts_with(lost); });
}

void hear_qt(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previous_handler) previous_handler(type, context, message);
    if (!shown_on || !display_lost(type, message)) return;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return;
    Desktop* desktop = std::exchange(shown_on, nullptr);  // once
    log::error("the display was lost (" + message.toStdString() + "): the windows are closed");
    desktop->close_without_display();
}

}  // namespace

Desktop::Desktop(int& argc, char** argv, Screen screen) {
    if (!QApplication::instance()) {
        if (screen == Screen::Offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setApplicationName(QString::fromStdString(application_title()));
    }
    renderer_ = std::make_unique<Renderer>();
    renderer_->on_waiting([this] { take_screenshot(); });
    if (screen == Screen::Display) {
        shown_on = this;
        previous_handler = qInstallMessageHandler(hear_qt);
    }
}

Desktop::~Desktop() {
    if (shown_on == this) {
        shown_on = nullptr;
        qInstallMessageHandler(previous_handler);
    }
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

void Desktop::window_icon(const std::filesystem::path& file) {
    QApplication::setWindowIcon(QIcon(QString::fromStdString(file.string())));
}

void Desktop::close_without_display() {
    ending_.reset();
    // The model's own services back: nothing more is asked of, or drawn on,
    // a display that is gone.
    renderer_.reset();
    close_every_window();
}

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
        // A box up is closed by the ending first (services.h): the handler
        // waiting on it ends before its window is closed.
        if (qobject_cast<QDialog*>(QApplication::activeModalWidget())) return;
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
