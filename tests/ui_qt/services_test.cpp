// Qt's message boxes and file dialog as the toolkit's services, a modal
// window's nested loop, timers on real time, DoEvents letting Qt through.

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <fstream>

#include "platform/ui/qt/services.h"
#include "qt_fixture.h"
#include "support/temp_dir.h"

namespace velmora::ui::testing {
namespace {

using QtServices = QtTest;

// Calls `act` on the shown dialog of type D from Qt's loop while the dialog
// waits, again while it stays (a file dialog may still be reading its folder).
template <class D>
class WhenShown {
  public:
    explicit WhenShown(std::function<void(D&)> act) : act_(std::move(act)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            done_ = true;
            act_(*dialog);
        });
        poll_.start(10);
    }
    bool done() const { return done_; }

  private:
    std::function<void(D&)> act_;
    QTimer poll_;
    bool done_ = false;
};

TEST_F(QtServices, AYesNoQuestionAnsweredInQtsBoxReachesTheCaller) {
    Answer answer = Answer::Ok;
    w.m_Gerai.Click = [&] {
        answer = MsgBox("Ar tikrai ištrinti įrašą?", Buttons::YesNo, Icon::Question, "Velmora", 2);
        log("answered");
    };
    QString text, title;
    bool no_is_default = false;
    {
        WhenShown<QMessageBox> answer_no([&](QMessageBox& box) {
            text = box.text();
            title = box.windowTitle();
            no_is_default = box.defaultButton() == box.button(QMessageBox::No);
            QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
        });
        QTest::mouseClick(widget(w.m_Gerai), Qt::LeftButton);
        EXPECT_TRUE(answer_no.done());
    }
    EXPECT_EQ(answer, Answer::No);
    EXPECT_EQ(text, "Ar tikrai ištrinti įrašą?");
    EXPECT_EQ(title, "Velmora");
    EXPECT_TRUE(no_is_default);
    EXPECT_EQ(log.take(), "t_Vardas.LostFocus m_Gerai.GotFocus answered");

    WhenShown<QMessageBox> answer_yes(
        [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton); });
    QTest::mouseClick(widget(w.m_Gerai), Qt::LeftButton);
    EXPECT_EQ(answer, Answer::Yes);
}

TEST_F(QtServices, EscapeCancelsWhereTheBoxHasCancel) {
    WhenShown<QMessageBox> escape([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(MsgBox("Tęsti?", Buttons::YesNoCancel), Answer::Cancel);
    EXPECT_TRUE(escape.done());
}

TEST_F(QtServices, AModalWindowWaitsInQtsLoop) {
    EventLog dialog_log;
    QtWindow dialog(dialog_log, "frm_Dialogas");
    dialog.m_Gerai.Click = [&] { dialog.Hide(); };
    bool blocked = false;
    w.m_Gerai.Click = [&] {
        log("showing");
        dialog.Show(vbModal);
        log("shown");
    };
    // While the dialog waits, the window behind it takes no input and Qt
    // blocks it too; then the person presses the dialog's button.
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        QWidget* button = renderer.widget(dialog.m_Gerai);
        if (!button || !button->isVisible()) return;
        press.stop();
        QWidget* behind = renderer.widget(w);
        blocked = behind && renderer.widget(dialog)->windowModality() == Qt::ApplicationModal &&
                  !input::click(w.m_Atsaukti);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    press.start(10);
    QTest::mouseClick(widget(w.m_Gerai), Qt::LeftButton);
    EXPECT_TRUE(blocked);
    EXPECT_EQ(log.take(), "t_Vardas.LostFocus m_Gerai.GotFocus showing shown");
    renderer.sync();
    EXPECT_FALSE(renderer.widget(dialog)->isVisible());
}

TEST_F(QtServices, TimersRunOnRealTime) {
    int ticks = 0;
    w.l_Laikas.Tick = [&] { ++ticks; };
    w.l_Laikas.Interval(30);
    const auto start = clock::now_ms();
    ASSERT_TRUE(wait_until([&] { return ticks >= 3; }));
    // Three ticks 30 ms apart: the toolkit's clock moved with real time.
    EXPECT_GE(clock::now_ms() - start, 90);
    w.l_Laikas.Enabled(false);
    const int stopped_at = ticks;
    // Three of its intervals gone by on Qt's own timers, which fire in the
    // order they fall due: a timer still running would have ticked in them.
    QTimer beside;
    beside.setTimerType(Qt::PreciseTimer);
    int passed = 0;
    QObject::connect(&beside, &QTimer::timeout, [&] { ++passed; });
    beside.start(30);
    ASSERT_TRUE(wait_until([&] { return passed >= 3; }));
    EXPECT_EQ(ticks, stopped_at);
}

TEST_F(QtServices, DoEventsLetsQtThrough) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    DoEvents();
    EXPECT_TRUE(ran);
    // A person's click waiting in Qt's queue reaches the model inside DoEvents.
    QMouseEvent* press = new QMouseEvent(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4),
                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent* release = new QMouseEvent(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4),
                                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::postEvent(widget(w.m_Gerai), press);
    QCoreApplication::postEvent(widget(w.m_Gerai), release);
    log.take();
    QTest::qSleep(20);  // a yield lets Qt through at most every few milliseconds
    DoEvents();
    EXPECT_EQ(log.take(), "t_Vardas.LostFocus m_Gerai.GotFocus m_Gerai.Click");
}

TEST_F(QtServices, WorkThatRunsLongShowsTheBusyCursor) {
    // A click whose work keeps the screen still for longer than a person waits
    // calmly, letting the screen through now and then as long work does.
    std::vector<bool> busy;
    w.m_Gerai.Click = [&] {
        DoEvents();
        busy.push_back(QApplication::overrideCursor() != nullptr);
        QTest::qSleep(700);
        DoEvents();
        busy.push_back(QApplication::overrideCursor() &&
                       QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    };
    QTest::mouseClick(widget(w.m_Gerai), Qt::LeftButton);
    EXPECT_EQ(busy, (std::vector<bool>{false, true}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is the person's again";
}

TEST_F(QtServices, TheOpenDialogIsQts) {
    // Each named once; "*.*", every file on the original desktop, is Qt's own
    // filter of all files, in Lithuanian.
    const struct {
        const char* filter;
        QStringList shown;
    } filters[] = {
        {"Word documents|*.docx;*.dotx|All files|*.*", {"Word documents (*.docx *.dotx)", "Visi failai (*)"}},
        {"All files(*.*)|*.*", {"Visi failai (*)"}},
        {"(*.xls)|*.xls|(*.xlsx)|*.xlsx", {"(*.xls)", "(*.xlsx)"}},
        {"", {}},
    };
    for (const auto& f : filters) EXPECT_EQ(qt::qt_filters(f.filter), f.shown) << f.filter;

    velmora::testing::TempDir dir;
    const std::string file = dir.file("sutartis.docx");
    { std::ofstream(file) << "x"; }
    FileDialog& d_Failas = *new FileDialog(&w, "d_Failas");
    std::unique_ptr<FileDialog> owned(&d_Failas);
    d_Failas.DialogTitle("Pasirinkite failą");
    d_Failas.InitDir(dir.path().string());
    d_Failas.Filter("Word documents|*.docx|All files|*.*");
    QString title, filter;
    {
        WhenShown<QFileDialog> choose([&](QFileDialog& dialog) {
            title = dialog.windowTitle();
            filter = dialog.selectedNameFilter();
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(file));
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        d_Failas.ShowOpen();
        EXPECT_TRUE(choose.done());
    }
    EXPECT_EQ(title, "Pasirinkite failą");
    EXPECT_EQ(filter, "Word documents (*.docx)");
    EXPECT_EQ(d_Failas.FileName(), file);
    EXPECT_EQ(d_Failas.FileTitle(), "sutartis.docx");

    WhenShown<QFileDialog> cancel([](QFileDialog& dialog) { dialog.reject(); });
    d_Failas.ShowOpen();
    EXPECT_EQ(d_Failas.FileName(), "");
}

TEST_F(QtServices, MetricsAreTheScreensAndRealFonts) {
    EXPECT_EQ(TwipsPerPixelX(), 15);  // 96 dots per inch offscreen
    const double narrow = w.TextWidth("iii"), wide = w.TextWidth("WWW");
    EXPECT_GT(wide, narrow);  // a real font, not the headless fixed width
    EXPECT_GT(metrics().list_row_height_px(), 0);
}

}  // namespace
}  // namespace velmora::ui::testing
