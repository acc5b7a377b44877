// The host's entry: a picture of the windows once they wait for the person.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "platform/ui/qt/desktop.h"
#include "platform/ui/qt/renderer.h"
#include "qt_fixture.h"
#include "support/temp_dir.h"

namespace velmora::ui::testing {
namespace {

class QtDesktop : public UiTest {
  protected:
    int argc_ = 1;
    char name_[8] = "velmora";
    char* argv_[2] = {name_, nullptr};
    velmora::testing::TempDir dir;
    qt::Desktop desktop{argc_, argv_, qt::Screen::Offscreen};
    EventLog log;
};

TEST_F(QtDesktop, APictureOnceTheWindowsWaitThenTheyClose) {
    const std::string path = dir.file("langai.png");
    QtWindow main(log);
    QtWindow dialog(log, "frm_Dialogas");
    dialog.Caption("Dialogas");
    dialog.Move(2400, 2100, 4500, 2400);
    desktop.screenshot_when_waiting(path);
    main.Show();
    // The modal window waits in Qt's loop: there the picture is taken and the
    // windows close, so Show returns.
    dialog.Show(vbModal);
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_FALSE(main.Loaded());
    EXPECT_EQ(desktop.run(), 0);
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    // Both windows, from the first one's corner to the far corner of the dialog.
    EXPECT_GE(image.width(), px(dialog.Left() + dialog.Width() - main.Left()));
    EXPECT_GE(image.height(), px(main.Height()));
}

// Two colours alike but for rounding (the icon is kept premultiplied).
bool alike(QRgb a, QRgb b) {
    const auto near = [](int x, int y) { return std::abs(x - y) <= 2; };
    return near(qRed(a), qRed(b)) && near(qGreen(a), qGreen(b)) && near(qBlue(a), qBlue(b)) &&
           near(qAlpha(a), qAlpha(b));
}

TEST_F(QtDesktop, EveryWindowShowsTheProgramsIcon) {
    const auto file = std::filesystem::path(VELMORA_SOURCE_DIR) / "apps/velmora-host/share/velmora.png";
    desktop.window_icon(file);
    QtWindow main(log);
    QtWindow dialog(log, "frm_Dialogas");
    main.Show();
    dialog.Show();
    desktop.renderer().sync();
    const QImage drawn =
        QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(drawn.isNull());
    for (const Form* window : {static_cast<Form*>(&main), static_cast<Form*>(&dialog)}) {
        const QImage shown = desktop.renderer()
                                 .widget(*window)
                                 ->windowIcon()
                                 .pixmap(drawn.size())
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), drawn.size());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) differing += !alike(shown.pixel(x, y), drawn.pixel(x, y));
        EXPECT_EQ(differing, 0) << window->Name();
    }
    dialog.Unload();
    main.Unload();
    QApplication::setWindowIcon(QIcon());
}

TEST_F(QtDesktop, NoWindowNoPicture) {
    const std::string path = dir.file("nieko.png");
    desktop.screenshot_when_waiting(path);
    EXPECT_EQ(desktop.run(), 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace velmora::ui::testing
