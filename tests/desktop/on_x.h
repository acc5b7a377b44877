#pragma once
// A component's window on the program's real X display, used as a person uses
// it: the mouse and the keys through XTest at screen coordinates, Qt's own
// message boxes answered with the mouse (unless a test answers them itself),
// other modal dialogs handed to the test, and a picture of the whole screen
// for review.

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/shell/process.h"
#include "platform/text/text.h"
#include "platform/ui/qt/renderer.h"
#include "registration/registration_fixture.h"
#include "support/patience.h"
#include "x_display.h"

namespace velmora {

// The person's keys and clicks as the program receives them from the X server,
// counted before Qt hands them on: a click on a window that a modal dialog
// blocks, or a key a field drops, counts too.
struct XInputCount : QAbstractNativeEventFilter {
    int keys = 0, clicks = 0;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const int kind = e->response_type & 0x7f;
        // Qt takes the pointer through XInput 2, whose events come as generic ones.
        constexpr int kXIButtonRelease = 5;
        if (kind == XCB_KEY_PRESS)
            ++keys;
        else if (kind == XCB_BUTTON_RELEASE ||
                 (kind == XCB_GE_GENERIC &&
                  reinterpret_cast<const xcb_ge_generic_event_t*>(e)->event_type == kXIButtonRelease))
            ++clicks;
        return false;
    }
};

struct OnX : RegistrationWindow {
    testing::XDisplay& x = testing::x_display();
    std::unique_ptr<ui::qt::Renderer> renderer;
    // Every message box that showed: its text and its buttons' captions.
    std::vector<std::string> boxes;
    // Where each box stood on the screen, frame and all, when a person answered it.
    std::vector<QRect> box_frames;
    // The modal window last seen: a box being answered, or a dialog handed over.
    QPointer<QWidget> answered;
    bool answer_boxes = true;  // off while a test answers them itself
    // The captions of the buttons that answer the next boxes, in order; with
    // none left, "Gerai" or "Taip".
    std::deque<std::string> replies;
    // Called once with each other modal dialog that shows (a file dialog),
    // which it must close as a person does.
    std::function<void(QWidget*)> on_dialog;
    // Boxes that did not answer a person's clicks: closed by the test only so
    // that it ends.
    std::vector<std::string> stuck;
    XInputCount x_input;

    void SetUp() override {
        ASSERT_TRUE(x.app) << "no X display for the test: " << x.failure;
        renderer = std::make_unique<ui::qt::Renderer>();
        QObject::connect(&answering, &QTimer::timeout, [this] { answer_modal(); });
        answering.start(50);
        QCoreApplication::instance()->installNativeEventFilter(&x_input);
    }
    void TearDown() override {
        QCoreApplication::instance()->removeNativeEventFilter(&x_input);
        answering.stop();
        EXPECT_EQ(stuck, std::vector<std::string>{}) << "boxes that did not answer a click";
        renderer.reset();
    }

    bool wait_until(const std::function<bool()>& done, int ms = 15000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < velmora::testing::patience_ms(ms))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    // Everything already posted to Qt has been handled, and the widgets show the model.
    bool caught_up() {
        bool reached = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&reached] { reached = true; }, Qt::QueuedConnection);
        const bool done = wait_until([&] { return reached; });
        renderer->sync();
        return done;
    }
    // The keys or clicks counted by `count` have reached `target`, and Qt has
    // handled them with what they set off: whatever the program made of them,
    // it has made by now.
    bool taken(const int& count, int target) {
        return wait_until([&] { return count >= target; }) && caught_up();
    }
    // Keys typed (one press each: plain ASCII) or pressed, once the program has them all.
    bool typed(const std::string& text) {
        const int before = x_input.keys;
        type(text);
        return taken(x_input.keys, before + static_cast<int>(text.size()));
    }
    bool pressed(const std::vector<std::string>& keys) {
        const int before = x_input.keys;
        for (const std::string& k : keys) key(k);
        return taken(x_input.keys, before + static_cast<int>(keys.size()));
    }
    // A click at a point of Qt's screen, once the program has it (the window
    // there may refuse it).
    bool clicked_at(QPoint at) {
        const int before = x_input.clicks;
        click(at);
        return taken(x_input.clicks, before + 1);
    }

    // The window manager has placed `w`: it is exposed and its frame has stood
    // still for a few event rounds. False when it never comes to rest.
    bool placed(QWidget* w) {
        QRect last;
        QElapsedTimer still;
        still.start();
        return wait_until([&] {
            renderer->sync();
            const QRect now = w->frameGeometry();
            const bool exposed = w->windowHandle() && w->windowHandle()->isExposed();
            if (!exposed || now != last) {
                last = now;
                still.restart();
                return false;
            }
            return still.elapsed() >= 150;
        });
    }
    // Every window on the screen placed and painted.
    void settled() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) EXPECT_TRUE(placed(w)) << w->metaObject()->className();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QWidget* shown(const ui::Form& f) {
        renderer->sync();
        QWidget* w = renderer->widget(f);
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w, 10000));
        return w;
    }
    // The control's widget as it is on the screen now.
    QWidget* on_screen(const ui::Control& c) {
        renderer->sync();
        return renderer->widget(c);
    }
    bool seen(const ui::Control& c) {
        QWidget* w = on_screen(c);
        return w && w->isVisible();
    }

    // A point of Qt's screen in the X server's own pixels: larger text draws
    // each of Qt's pixels larger.
    static QPoint on_x_screen(QPoint at) {
        const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
        return QPoint(qRound(at.x() * scale), qRound(at.y() * scale));
    }
    // A click at a point of Qt's screen.
    void click(QPoint at) {
        // xdotool's --sync waits for the pointer to move, which it never does
        // when it is there already (a button that lies where the last one was).
        const QPoint x_at = on_x_screen(at);
        std::vector<std::string> args{"mousemove", std::to_string(x_at.x()), std::to_string(x_at.y()),
                                      "click", "1"};
        if (on_x_screen(QCursor::pos()) != x_at) args.insert(args.begin() + 1, "--sync");
        x.server->xdotool(args);
    }
    // A click at the centre of the control as it shows on the screen.
    void click(const ui::Control& c) {
        QWidget* w = on_screen(c);
        ASSERT_TRUE(w && w->isVisible()) << c.control_key();
        click(w->mapToGlobal(w->rect().center()));
    }
    // A click on the list's row that shows `text` in any column, once it is
    // drawn; false when no row shows it in time.
    bool click_row_showing(const ui::Control& list_control, const std::string& text) {
        auto* list = static_cast<QTreeView*>(on_screen(list_control));
        QModelIndex row;
        const bool found = wait_until([&] {
            for (int r = 0; r < list->model()->rowCount() && !row.isValid(); ++r)
                for (int c = 0; c < list->model()->columnCount(); ++c)
                    if (list->model()->index(r, c).data().toString() == QString::fromStdString(text))
                        row = list->model()->index(r, 0);
            return row.isValid();
        });
        if (found) click(list->viewport()->mapToGlobal(list->visualRect(row).center()));
        return found;
    }
    // "Redaguoti" pressed on the row of a window's list that shows `text`;
    // false when the row is not drawn or edit mode does not come.
    template <class Window>
    bool edit_row(Window& w, const ui::Control& list, const std::string& text) {
        if (!click_row_showing(list, text)) return false;
        click(w.m_Redaguoti);
        return wait_until([&] { return w.Redagavimas_tf; });
    }
    // The window shown maximised, as it opens, then restored by the person
    // with a double click on its title bar; null when either fails.
    QWidget* restored(const ui::Form& f) {
        QWidget* win = shown(f);
        if (!win || !wait_until([&] { return win->isMaximized(); })) return nullptr;
        double_click_title(win);
        const bool normal =
            wait_until([&] { return !win->isMaximized() && f.WindowState() == ui::vbNormal; });
        return normal ? win : nullptr;
    }
    // The caption of a frame, where a person clicks to open its list's editor.
    void click_caption(const ui::Frame& frame) {
        renderer->sync();
        auto* box = qobject_cast<QGroupBox*>(renderer->widget(frame));
        ASSERT_TRUE(box && box->isVisible()) << frame.control_key();
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        click(box->mapToGlobal(label.center()));
    }
    // A double click on the window's title bar: the window manager maximises
    // a normal window and restores a maximised one.
    void double_click_title(const QWidget* win) {
        const QRect frame = win->frameGeometry();
        const QPoint bar =
            on_x_screen(QPoint(frame.center().x(), frame.top() + (win->geometry().top() - frame.top()) / 2));
        x.server->xdotool({"mousemove", "--sync", std::to_string(bar.x()), std::to_string(bar.y()), "click",
                           "--repeat", "2", "--delay", "80", "1"});
    }
    // The mouse brought to rest at a point of Qt's screen, moving, as it
    // comes to a tip.
    void hover(QPoint to) {
        const QPoint at = on_x_screen(to);
        x.server->xdotool({"mousemove", "--sync", std::to_string(at.x() - 3), std::to_string(at.y())});
        x.server->xdotool({"mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y())});
    }
    void type(const std::string& text) { x.server->xdotool({"type", "--delay", "40", text}); }
    void key(const std::string& keys) { x.server->xdotool({"key", keys}); }

    // The whole screen as the person sees it, written to the build's pictures
    // folder; the test output names the file.
    std::string picture(const std::string& name) {
        settled();  // the window manager and Qt paint what changed
        const std::filesystem::path folder = std::filesystem::path(VELMORA_PICTURES_DIR) / "desktop";
        std::filesystem::create_directories(folder);
        const std::string file = (folder / (name + ".png")).string();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(file)))
            << file;
        std::cout << "[ picture  ] " << file << std::endl;
        return file;
    }

    std::string title_of(std::int32_t id) {
        return sql("SELECT antraste FROM entries WHERE id = $1 AND state = 1", {id}).to_string();
    }

  private:
    static constexpr std::array<const char*, 2> kYes = {"Gerai", "Taip"};
    static constexpr qint64 kClickAgainMs = 1000;
    static constexpr qint64 kStuckMs = 8000;

    QTimer answering;
    QElapsedTimer box_shown_for, clicked;
    std::string reply;  // the caption that answers the box shown now

    void answer_modal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed()) return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return hand_over(*modal);
        if (box != answered) note(*box);
        if (answer_boxes) press_yes(*box);
    }
    void hand_over(QWidget& dialog) {
        if (&dialog == answered || !on_dialog) return;
        answered = &dialog;
        on_dialog(&dialog);
    }
    void note(QMessageBox& box) {
        answered = &box;
        box_shown_for.start();
        clicked.invalidate();
        reply = answer_boxes ? next_reply() : "";
        std::string line = box.text().toStdString() + " [";
        for (QAbstractButton* b : box.buttons()) line += " " + b->text().toStdString();
        boxes.push_back(line + " ]");
    }
    // The reply's button, else "Gerai" or "Taip", clicked once more when the first click missed (the
    // desktop may still have been placing the box).
    void press_yes(QMessageBox& box) {
        if (box_shown_for.elapsed() > kStuckMs) {
            picture("stuck-box");
            stuck.push_back(box.text().toStdString());
            box.done(0);
            return;
        }
        if (clicked.isValid() && clicked.elapsed() < kClickAgainMs) return;
        for (QAbstractButton* b : box.buttons())
            if (reply.empty() ? std::find(kYes.begin(), kYes.end(), b->text()) != kYes.end()
                              : b->text().toStdString() == reply) {
                if (!clicked.isValid()) box_frames.push_back(box.frameGeometry());
                click(b->mapToGlobal(b->rect().center()));
                clicked.start();
                return;
            }
    }
    std::string next_reply() {
        if (replies.empty()) return "";
        std::string r = replies.front();
        replies.pop_front();
        return r;
    }
};

// Runs one test of this program again in a process of its own, with the
// environment given (another screen, text size or no window manager), and
// passes its size and picture lines on; its exit code, 0 when it passed.
inline int run_test_alone(const std::vector<std::string>& environment, const std::string& test,
                          std::string& output) {
    shell::ProcessOptions o;
    o.timeout = std::chrono::seconds(600);
    std::vector<std::string> command{"env"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
    command.push_back("--gtest_filter=" + test);
    const auto r = shell::run(command, o);
    for (const std::string& line : text::split(r.output, "\n"))
        if (line.starts_with("[ size") || line.starts_with("[ picture")) std::cout << line << "\n";
    output = r.output;
    return r.exit_code;
}

}  // namespace velmora
