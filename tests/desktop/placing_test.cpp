// Where windows and boxes open on the screen: a box over the window that
// asked, however often a transfer failed before; a window at a usable size
// whether or not a window manager runs (this program runs itself again on a
// bare X server for that).

#include <QFileDialog>
#include <cstdlib>
#include <filesystem>

#include "on_x.h"
#include "platform/settings/store.h"
#include "platform/shell/process.h"
#include "platform/text/text.h"
#include "platform/ui/metrics.h"
#include "support/ftp_server.h"
#include "support/temp_dir.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct Placing : OnX {
    // Whether the box opened over the window: its centre in the window's
    // middle third, whatever the desktop's frame and rounding add.
    static bool over(QRect box, QRect window) {
        const QRect middle(window.x() + window.width() / 3, window.y() + window.height() / 3,
                           window.width() / 3, window.height() / 3);
        return middle.contains(box.center());
    }
};

// Each attached file travels too slowly for the time limit, the progress
// window up meanwhile: the box that says so opens over the registration window
// every time, not only the first.
TEST_F(Placing, EveryFailedTransferShowsItsBoxOverTheWindow) {
    testing::FtpServer server;
    server.misbehave(testing::Hostility::SlowUpload);
    testing::TempDir files, app;
    testing::ScopedConfigFolder config;
    auto& m = module_values();
    m.mREG_AppName = "VelmoraPlacingTest";
    settings::save_setting(m.mREG_AppName, "PARAMETRAI", "FTP_laiko_riba_s", "2");
    settings::save_setting(m.mREG_AppName, "PARAMETRAI", "FTP_sustojimo_riba_s", "30");
    m.mFTP_naudojimas = 1;
    m.mDD_FTP_SERV = "ftp://" + server.host();
    m.mDD_FTP_PAR = {server.user(), server.password()};
    m.mDD_FTP_IMG_DIR = "/att";
    m.mAppPath_Dir = app.path().string();
    const std::filesystem::path file = files / "Sutartis.pdf";
    testing::write_file(file, std::string(300000, 's'));

    frm_reg_Registras& w = open();
    QWidget* window = shown(w);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(placed(window));
    on_dialog = [&](QWidget* d) {
        ASSERT_NE(qobject_cast<QFileDialog*>(d), nullptr) << d->metaObject()->className();
        ASSERT_TRUE(placed(d));
        type(file.string());
        key("Return");
    };
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    const std::string too_long = "Failo perdavimas užtruko per ilgai";
    for (std::size_t round = 1; round <= 3; ++round) {
        SCOPED_TRACE("transfer " + std::to_string(round));
        click(w.m_Prisegti_faila);
        ASSERT_TRUE(wait_until([&] { return box_frames.size() == round; }, 30000))
            << ::testing::PrintToString(boxes);
        EXPECT_TRUE(boxes.back().starts_with(too_long)) << boxes.back();
        EXPECT_TRUE(over(box_frames.back(), window->frameGeometry()))
            << "the box at " << box_frames.back().x() << "," << box_frames.back().y();
        ASSERT_TRUE(wait_until([&] { return !QApplication::activeModalWidget() && w.Enabled(); }));
        answered = nullptr;  // the next file dialog is handed over again
    }
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0) << "no broken file is attached";
}

// Opened as it is designed to open (maximised): a desktop that maximises shows
// it so; a bare X server, which maximises nothing, shows it at its designed
// size, made to fit the screen, and the window lays itself out to that size.
TEST_F(Placing, TheRegistrationWindowOpensAtAUsableSize) {
    frm_reg_Registras& w = open();
    QWidget* window = shown(w);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(placed(window));
    const QRect area = window->screen()->availableGeometry();
    std::cout << "[ size     ] " << window->width() << "x" << window->height() << " in " << area.width()
              << "x" << area.height() << std::endl;
    picture(std::string("registration-") + (x.server->has_window_manager() ? "managed" : "bare"));
    if (x.server->has_window_manager()) {
        EXPECT_EQ(window->frameGeometry(), area);
        EXPECT_EQ(w.WindowState(), ui::vbMaximized);
        return;
    }
    ASSERT_TRUE(wait_until([&] { return w.WindowState() == ui::vbNormal; }))
        << "the window believes itself maximised at " << window->width() << "x" << window->height();
    ASSERT_TRUE(placed(window));
    // The design's size, as the window takes it when restored on a desktop.
    EXPECT_EQ(w.Width(), 15360);
    EXPECT_EQ(w.Height(), 9600);
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    EXPECT_EQ(QSize(w.ScaleWidth() / ui::TwipsPerPixelX(), w.ScaleHeight() / ui::TwipsPerPixelY()),
              window->size())
        << "the window's lists are laid out to another size than shown";
}

TEST(PlacingWithoutWindowManager, TheRegistrationWindowOpensAtItsDesignedSize) {
    std::string output;
    EXPECT_EQ(run_test_alone({"VELMORA_TEST_NO_WINDOW_MANAGER=1"},
                             "Placing.TheRegistrationWindowOpensAtAUsableSize", output),
              0)
        << output;
}

}  // namespace
}  // namespace velmora
