// What a person meets on the Qt face: the mouse reaches the control that lies
// in front, toggles look like buttons, the focus is marked, text fields offer
// the desktop's edit commands and message boxes speak Lithuanian.

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/desktop.h"
#include "qt_fixture.h"

namespace velmora::ui::testing {
namespace {

// Overlaps as the designs make them: a mode's button over the one it stands
// in for (made first, brought to the front), a label made after the text box
// it lies under, and a toggle.
class Overlaps : public Form {
  public:
    // Drives the Qt face as a person would: clicks at points of the window, key presses, the line
    // edit's context menu and message boxes. It then checks the model's event log and the widgets.
    // The Overlaps form stacks controls on purpose, and QtPerson shows it beside the fixture's
    // window. click_at aims at a control's centre in pixels and lets Qt find the widget there, so
    // stacking decides who gets the click, not which control was named. Menus and boxes run their
    // own loop, and the call that opens them returns only when they close, so the tests reach them
    // with a QTimer polling every 10 ms.
    CommandButton m_Issaugoti{this, "m_Issaugoti"};
    CommandButton m_Redaguoti{this, "m_Redaguoti"};
    TextBox t_Vardas{this, "t_Vardas"};
    Label z_Vardas{this, "z_Vardas"};
    CheckBox v_Grupe{this, "v_Grupe"};

    // Places are in twips. m_Issaugoti (1320 to 2560) and m_Redaguoti (1260 to 2500) overlap from
    // 1320 to 2500; at 15 twips per pixel that is 88–171 px against 84–167 px. m_Issaugoti is made
    // first and only ZOrder puts it in front. The text box and label share their top left corner,
    // the label 30 twips shorter.
    explicit Overlaps(EventLog& log) : Form("frm_Persidengia") {
        Caption("Persidengia");
        Move(900, 900, 6000, 3000);
        StartUpPosition(vbStartUpManual);
        m_Issaugoti.Caption("Išsaugoti");
        m_Issaugoti.Move(1320, 0, 1240, 375);
        m_Redaguoti.Caption("Redaguoti");
        m_Redaguoti.Move(1260, 0, 1240, 375);
        m_Issaugoti.ZOrder(vbBringToFront);
        t_Vardas.Move(120, 600, 2400, 285);
        z_Vardas.Caption("po laukeliu");
        z_Vardas.Move(120, 600, 2400, 255);
        v_Grupe.Caption("Darbas su grupėm");
        v_Grupe.Style(vbButtonGraphical);
        v_Grupe.Move(120, 1200, 1455, 375);
        // watch writes each control's events to the shared log, which the constructor and raised()
        // empty and read.
        for (Control* c : Controls()) watch(*c, log);
    }
};

class QtPerson : public QtTest {
  protected:
    // The QtTest base has already shown and synced the fixture's window w; this shows o as well
    // and takes the log, so each test reads only the events it causes. o may take log in its
    // initializer because base subobjects, log among them, are built before members.
    QtPerson() {
        o.Show();
        renderer.sync();
        log.take();
    }
    // A click where a person aims: at a point of the window, Qt finding the
    // widget that lies there.
    std::string click_at(const Control& c) {
        QWidget* win = window_of(o);
        // The centre in twips, converted once: for m_Redaguoti, 1260 + 1240 / 2 = 1880 twips, 125
        // px, a point inside both buttons, so only the stacking decides which one is hit.
        const QPoint at(px(c.window_left() + c.Width() / 2), px(c.window_top() + c.Height() / 2));
        // Sent to the window's QWindow rather than to a widget, so Qt's own hit test picks the
        // receiver.
        return raised([&] { QTest::mouseClick(win->windowHandle(), Qt::LeftButton, {}, at); });
    }
    QWidget* window_of(const Form& f) {
        // Synced before the lookup, so stacking and visibility set on the model have reached the
        // widgets.
        renderer.sync();
        return renderer.widget(f);
    }
    Overlaps o{log};
};

TEST_F(QtPerson, TheMouseReachesTheControlInFrontAsTheModelStacksThem) {
    // The first in the tab order has the focus already.
    EXPECT_EQ(click_at(o.m_Redaguoti), "m_Issaugoti.Click");
    // The label's centre, 600 + 127 = 727 twips down, lies inside the text box (600 to 885) too,
    // and the text box takes the click and the focus.
    EXPECT_EQ(click_at(o.z_Vardas), "m_Issaugoti.LostFocus t_Vardas.GotFocus t_Vardas.Click");
    // Restacked at run time, and the front one hidden: the other one takes it.
    o.m_Redaguoti.ZOrder(vbBringToFront);
    EXPECT_EQ(click_at(o.m_Issaugoti), "t_Vardas.LostFocus m_Redaguoti.GotFocus m_Redaguoti.Click");
    o.m_Redaguoti.Visible(false);
    // Hidden, m_Redaguoti no longer takes its point, and the button beneath it does.
    EXPECT_EQ(click_at(o.m_Redaguoti), "m_Redaguoti.LostFocus m_Issaugoti.GotFocus m_Issaugoti.Click");
}

TEST_F(QtPerson, AGraphicalCheckBoxIsAToggleButtonWithItsWholeCaption) {
    auto* toggle = widget<QPushButton>(o.v_Grupe);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_EQ(toggle->text(), "Darbas su grupėm");
    // The caption's width in the button's own font fits its contents rectangle, so none of it is
    // cut.
    EXPECT_LE(toggle->fontMetrics().horizontalAdvance(toggle->text()), toggle->contentsRect().width());
    EXPECT_EQ(click_at(o.v_Grupe), "m_Issaugoti.LostFocus v_Grupe.GotFocus v_Grupe.Click");
    EXPECT_EQ(o.v_Grupe.Value(), vbChecked);
    EXPECT_TRUE(widget<QPushButton>(o.v_Grupe)->isChecked());
    // A value set from code reaches the widget as well, not only a click's way from widget to
    // model.
    o.v_Grupe.Value(vbUnchecked);
    EXPECT_FALSE(widget<QPushButton>(o.v_Grupe)->isChecked());
}

TEST_F(QtPerson, TheFocusedControlIsMarkedWhateverItsKind) {
    const auto left_edge = [&](const Control& c) {
        // Grabs the widget alone and reads the pixel one in from its left edge, halfway down,
        // where the focus mark is expected in the palette's highlight colour.
        const QImage image = widget(c)->grab().toImage();
        return image.pixelColor(1, image.height() / 2);
    };
    const QColor mark = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    for (Control* c : std::vector<Control*>{&w.m_Gerai, &w.lv_Sarasas, &w.v_Tikras, &w.t_Vardas}) {
        SCOPED_TRACE(c->control_key());
        // Focus moves elsewhere first, so every control is seen unmarked before it is seen marked.
        w.m_Atsaukti.SetFocus();
        renderer.sync();
        EXPECT_NE(left_edge(*c), mark);
        c->SetFocus();
        renderer.sync();
        EXPECT_EQ(left_edge(*c), mark);
    }
}

TEST_F(QtPerson, TextFieldsSelectWithShiftAndTakeTheClipboardKeys) {
    auto* line = widget<QLineEdit>(w.t_Vardas);
    user.type(w.t_Vardas, "Jonas Jonaitis");
    renderer.sync();
    // From the end of the 14 characters, two Shift+Left presses select the last two and leave the
    // cursor at 12.
    QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier);
    renderer.sync();
    EXPECT_EQ(w.t_Vardas.SelText(), "is");
    EXPECT_EQ(line->selectedText(), "is");
    EXPECT_EQ(line->cursorPosition(), 12);
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard::GetText(), "is");
    // Home drops the selection, so the paste goes in front of the text instead of replacing it.
    QTest::keyClick(line, Qt::Key_Home);
    const std::string events = raised([&] { QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier); });
    EXPECT_EQ(w.t_Vardas.Text(), "isJonas Jonaitis");
    EXPECT_EQ(line->text(), "isJonas Jonaitis");
    // The paste reaches the model as key events, with a Change after each pasted character.
    EXPECT_EQ(events,
              "t_Vardas.KeyDown(17) t_Vardas.KeyUp(17) t_Vardas.KeyDown(86) t_Vardas.KeyPress(105) "
              "t_Vardas.Change t_Vardas.KeyPress(115) "
              "t_Vardas.Change t_Vardas.KeyPress(22) t_Vardas.KeyUp(86)");
    // One Ctrl+Z takes back the whole paste, both characters at once.
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.t_Vardas.Text(), "Jonas Jonaitis");
}

TEST_F(QtPerson, TheContextMenuOffersTheEditCommandsAndReachesTheModel) {
    auto* line = widget<QLineEdit>(w.t_Vardas);
    // An empty clipboard leaves the paste entry disabled, as the enabled list expects.
    Clipboard::Clear();
    user.type(w.t_Vardas, "Kaunas");
    // Shift+Home from the end selects all of the text, so cutting empties the field.
    user.key(w.t_Vardas, vbKeyHome, vbShiftMask);
    renderer.sync();
    QStringList offered, enabled;
    QTimer pick;
    // Sending the context menu event opens the menu in its own loop and returns only when the menu
    // closes. This timer runs inside that loop to read the menu and work it.
    QObject::connect(&pick, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        // Stopped at once, so the menu is read and clicked only once.
        pick.stop();
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            offered << a->text();
            if (a->isEnabled()) enabled << a->text();
        }
        // The entry named Iškirpti is clicked; the checks below show that it moved the text to the
        // clipboard.
        for (QAction* a : menu->actions())
            if (a->text() == "Iškirpti")
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    });
    pick.start(10);
    const std::string events = raised([&] {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(line, &e);
    });
    EXPECT_EQ(offered.join(","), "Anuliuoti,Iškirpti,Kopijuoti,Įklijuoti,Naikinti,Žymėti viską");
    EXPECT_EQ(enabled.join(","), "Anuliuoti,Iškirpti,Kopijuoti,Naikinti,Žymėti viską");
    EXPECT_EQ(w.t_Vardas.Text(), "");
    EXPECT_EQ(line->text(), "");
    EXPECT_EQ(Clipboard::GetText(), "Kaunas");
    // The cut reaches the model as a single Change, with no key events.
    EXPECT_EQ(events, "t_Vardas.Change");
}

TEST_F(QtPerson, MessageBoxButtonsReadInLithuanian) {
    const struct {
        Buttons buttons;
        const char* captions;
    } cases[] = {{Buttons::Ok, "Gerai"},
                 {Buttons::OkCancel, "Gerai,Atšaukti"},
                 {Buttons::YesNo, "Taip,Ne"},
                 {Buttons::YesNoCancel, "Taip,Ne,Atšaukti"}};
    for (const auto& c : cases) {
        QStringList seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            // Polls until the box is up and visible, since MsgBox returns only after the box
            // closes.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            answer.stop();
            for (QAbstractButton* b : box->buttons()) seen << b->text();
            QTest::keyClick(box, Qt::Key_Escape);
            // A box that Escape left open is closed with its default button, so MsgBox returns and
            // the loop goes on to the next case.
            if (box->isVisible()) box->defaultButton()->click();
        });
        answer.start(10);
        MsgBox("Tęsti?", c.buttons);
        // Both lists are sorted, so only the set of captions is compared, not their order.
        seen.sort();
        QStringList expected = QString::fromUtf8(c.captions).split(',');
        expected.sort();
        EXPECT_EQ(seen, expected);
    }
}

}  // namespace
}  // namespace velmora::ui::testing
