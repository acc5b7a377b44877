// The host's entry: a picture of the windows once they wait for the person.

#include <QImage>
#include <filesystem>

#include "platform/ui/qt/desktop.h"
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

TEST_F(QtDesktop, NoWindowNoPicture) {
    const std::string path = dir.file("nieko.png");
    desktop.screenshot_when_waiting(path);
    EXPECT_EQ(desktop.run(), 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace velmora::ui::testing
