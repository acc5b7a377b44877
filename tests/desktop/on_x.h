#pragma once
// A component's window on the real X display of the program, used as a person
// uses it: the mouse and the keyboard through XTest at screen coordinates,
// Qt's own message boxes answered with a click on "Gerai" or "Taip", and a
// picture of the whole screen written where the test output names it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/qt/renderer.h"
#include "registration/registration_fixture.h"
#include "x_display.h"

namespace velmora {

struct OnXDisplay : RegistrationWindow {
    testing::XDisplay& x = testing::x_display();
    std::unique_ptr<ui::qt::Renderer> renderer;
    // Every message box that showed: its title, its text and its buttons' captions.
    std::vector<std::string> boxes;
    QTimer answering;
    QPointer<QWidget> answered;
    bool answer_boxes = true;
    // Called once with each other modal dialog that shows (a file dialog),
    // which it must close as a person does.
    std::function<void(QWidget*)> on_dialog;

    void SetUp() override {
        ASSERT_TRUE(x.app) << "no X display for the test: " << x.failure;
        renderer = std::make_unique<ui::qt::Renderer>();
        QObject::connect(&answering, &QTimer::timeout, [this] { answer_box(); });
        answering.start(50);
    }
    void TearDown() override {
        answering.stop();
        renderer.reset();
    }

    void answer_box() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered || !modal->windowHandle() || !modal->windowHandle()->isExposed())
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box && !on_dialog) return;
        answered = modal;
        if (!box) return on_dialog(modal);
        std::string line = box->windowTitle().toStdString() + ": " + box->text().toStdString() + " [";
        QAbstractButton* yes = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            line += " " + b->text().toStdString();
            if (b->text() == "Gerai" || b->text() == "Taip") yes = b;
        }
        boxes.push_back(line + " ]");
        if (yes && answer_boxes) click(yes->mapToGlobal(yes->rect().center()));
    }

    bool wait_until(const std::function<bool()>& done, int ms = 15000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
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
    void click(QPoint at) {
        x.server->xdotool(
            {"mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
    }
    // A click at the centre of the control as it shows on the screen.
    void click(const ui::Control& c) {
        QWidget* w = on_screen(c);
        ASSERT_TRUE(w && w->isVisible()) << c.control_key();
        click(w->mapToGlobal(w->rect().center()));
    }
    void type(const std::string& text) { x.server->xdotool({"type", "--delay", "40", text}); }
    void key(const std::string& keys) { x.server->xdotool({"key", keys}); }

    // The whole screen as the person sees it, written to the build's pictures
    // folder; the test output names the file.
    std::string picture(const std::string& name) {
        renderer->sync();
        QTest::qWait(200);  // the window manager and Qt paint what changed
        const std::filesystem::path folder = std::filesystem::path(VELMORA_PICTURES_DIR) / "desktop";
        std::filesystem::create_directories(folder);
        const std::string file = (folder / (name + ".png")).string();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(file)))
            << file;
        std::cout << "[ picture  ] " << file << std::endl;
        return file;
    }
};

}  // namespace velmora
