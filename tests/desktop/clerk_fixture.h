#pragma once
// The registration window's fixture on a real X display: the renderer, the
// mouse and the keys through XTest at screen coordinates, Qt's own message
// boxes answered with the mouse (unless a test answers them itself), and a
// picture of the screen for review.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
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

struct OnX : RegistrationWindow {
    testing::XDisplay& x = testing::x_display();
    std::unique_ptr<ui::qt::Renderer> renderer;
    // Every message box that showed: its text and its buttons' captions.
    std::vector<std::string> boxes;
    QTimer answering;
    QPointer<QMessageBox> answered;
    QElapsedTimer seen, clicked;
    bool answer_boxes = true;  // off while a test answers them itself
    // Boxes that did not answer a person's clicks: closed by the test only so
    // that it ends.
    std::vector<std::string> stuck;

    void SetUp() override {
        ASSERT_TRUE(x.app) << "no X display for the test: " << x.failure;
        renderer = std::make_unique<ui::qt::Renderer>();
        // A box is answered as a person answers it: a click on "Gerai" or
        // "Taip", once more when the first missed (the desktop may still have
        // been placing the box).
        QObject::connect(&answering, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!answer_boxes || !box || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
            QAbstractButton* yes = nullptr;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == "Gerai" || b->text() == "Taip") yes = b;
            if (box != answered) {
                answered = box;
                seen.start();
                clicked.invalidate();
                std::string line = box->text().toStdString() + " [";
                for (QAbstractButton* b : box->buttons()) line += " " + b->text().toStdString();
                boxes.push_back(line + " ]");
            }
            if (seen.elapsed() > 8000) {
                screenshot("stuck-box");
                stuck.push_back(box->text().toStdString());
                box->done(0);
                return;
            }
            if (!yes || (clicked.isValid() && clicked.elapsed() < 1000)) return;
            click(yes->mapToGlobal(yes->rect().center()));
            clicked.start();
        });
        answering.start(50);
    }
    void TearDown() override {
        answering.stop();
        EXPECT_EQ(stuck, std::vector<std::string>{}) << "boxes that did not answer a click";
        renderer.reset();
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
    void click(QPoint at) {
        x.server->xdotool(
            {"mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
    }
    // A click at the centre of the control as it shows on the screen.
    void click(const ui::Control& c) {
        renderer->sync();
        QWidget* w = renderer->widget(c);
        ASSERT_TRUE(w && w->isVisible()) << c.control_key();
        click(w->mapToGlobal(w->rect().center()));
    }
    void type(const std::string& text) { x.server->xdotool({"type", "--delay", "40", text}); }
    void key(const std::string& keys) { x.server->xdotool({"key", keys}); }
    // The whole screen as the person sees it, for review; its path goes to
    // the test's output.
    void screenshot(const std::string& name) {
        QCoreApplication::processEvents();
        const std::filesystem::path folder = std::filesystem::path(VELMORA_PICTURES_DIR) / "desktop";
        std::filesystem::create_directories(folder);
        const std::string file = (folder / (name + ".png")).string();
        const bool written =
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(file));
        EXPECT_TRUE(written) << file;
        std::cout << "screenshot " << name << ": " << file << std::endl;
    }
    std::string title_of(std::int32_t id) {
        return sql("SELECT antraste FROM entries WHERE id = $1 AND state = 1", {id}).to_string();
    }
};

}  // namespace velmora
