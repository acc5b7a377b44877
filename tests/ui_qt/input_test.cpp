// A person's input on the widgets raises what the same action of the user
// driver raises: each case acts through Qt, puts the window back as it was,
// acts through the driver and compares the events.

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>

#include "qt_fixture.h"

namespace velmora::ui::testing {
namespace {

class QtInput : public QtTest {
  protected:
    // Puts the window back: the focus on the text box, values as designed.
    void reset() {
        // The focus is put on the text box first, so each act starts with the same focus and
        // raises the same LostFocus and GotFocus events.
        w.t_Vardas.SetFocus();
        w.t_Vardas.Text("");
        w.v_Tikras.Value(vbUnchecked);
        w.o_Vienas.Value(true);
        w.b_Imone.ListIndex(-1);
        // ListItems is counted from 1.
        for (int r = 1; r <= w.lv_Sarasas.ListItems().Count(); ++r)
            w.lv_Sarasas.ListItems().Item(r).Checked(false);
        w.lv_Sarasas.SelectedItem(nullptr);
        w.k_Skirtukai.SelectedTab(1);
        // sync pushes the model's state to the widgets, and log.take() empties the log of the
        // events the reset itself raised, so only the act's events are compared.
        renderer.sync();
        log.take();
    }
    // Both acts start from the same reset state; the two must then raise the same events and leave
    // the same picture of the window. The non-empty check keeps a Qt act that raised nothing from
    // passing against a driver that also raised nothing.
    void expect_same(const std::function<void()>& by_qt, const std::function<void()>& by_driver) {
        reset();
        const std::string qt = raised(by_qt);
        const std::string qt_picture = user.picture(w);
        reset();
        const std::string driver = raised(by_driver);
        EXPECT_FALSE(qt.empty());
        EXPECT_EQ(qt, driver);
        EXPECT_EQ(qt_picture, user.picture(w));
    }
    // Rows are counted from 1 as in ListItems, so row 2 is model row 1.
    QRect row_rect(int row, int column = 0) {
        auto* list = widget<QTreeView>(w.lv_Sarasas);
        return list->visualRect(list->model()->index(row - 1, column));
    }
};

TEST_F(QtInput, AClickOnAWidgetRaisesWhatTheDriversClickRaises) {
    for (Control* c : std::vector<Control*>{&w.m_Gerai, &w.v_Tikras, &w.o_Du, &w.z_Vardas, &w.f_Imone}) {
        SCOPED_TRACE(c->control_key());
        expect_same([&] { QTest::mouseClick(widget(*c), Qt::LeftButton, {}, QPoint(4, 4)); },
                    [&] { user.click(*c); });
    }
    reset();
    // Without a point mouseClick hits the widget's centre; the focus leaves the text box before
    // the button gets it, and both come before Click.
    EXPECT_EQ(raised([&] { QTest::mouseClick(widget(w.m_Gerai), Qt::LeftButton); }),
              "t_Vardas.LostFocus m_Gerai.GotFocus m_Gerai.Click");
    // The check box shows what the model decided, whatever Qt did on its own.
    w.v_Tikras.Click = [this] { w.v_Tikras.Value(vbUnchecked); };
    QTest::mouseClick(widget(w.v_Tikras), Qt::LeftButton);
    EXPECT_EQ(widget<QCheckBox>(w.v_Tikras)->checkState(), Qt::Unchecked);
}

TEST_F(QtInput, ASecondPressIsTheDoubleClick) {
    expect_same(
        [&] {
            // A single click comes first, as a person's first press does, so the driver's
            // double_click must raise both presses' events.
            QTest::mouseClick(widget(w.z_Vardas), Qt::LeftButton);
            QTest::mouseDClick(widget(w.z_Vardas), Qt::LeftButton);
        },
        [&] { user.double_click(w.z_Vardas); });
}

TEST_F(QtInput, RefusedWhereTheModelRefuses) {
    w.m_Gerai.Enabled(false);
    renderer.sync();
    // The window is disabled only in the model here; the click must still raise no event at all.
    w.Enabled(false);  // the model refuses; Qt's widget is disabled too
    EXPECT_EQ(raised([&] { QTest::mouseClick(widget(w.z_Vardas), Qt::LeftButton); }), "");
}

TEST_F(QtInput, ChoosingAComboItemFromItsList) {
    expect_same(
        [&] {
            auto* combo = widget<QComboBox>(w.b_Imone);
            // Clicks 5 px in from the right edge, where the drop-down arrow sits, to open the
            // list.
            QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 5, combo->height() / 2));
            ASSERT_TRUE(wait_until([&] { return combo->view()->isVisible(); }));
            QAbstractItemView* list = combo->view();
            // Model row 1 is the second item, which is ListIndex 1, "UAB Beta".
            const QRect item = list->visualRect(list->model()->index(1, 0));
            // Qt's list takes no release until a double click's time after it opened.
            QTest::mouseMove(list->viewport(), item.center());
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
            ASSERT_TRUE(wait_until([&] { return !list->isVisible(); }));
        },
        [&] { user.choose(w.b_Imone, 1); });
    EXPECT_EQ(w.b_Imone.ListIndex(), 1);
    EXPECT_EQ(widget<QComboBox>(w.b_Imone)->currentText(), "UAB Beta");
}

TEST_F(QtInput, TypingIntoATextBoxGoesThroughTheModel) {
    w.t_Vardas.KeyPress = [this](int& k) {
        log("t_Vardas.KeyPress(" + std::to_string(k) + ")");
        // Setting k to 0 cancels the key in the model, so the '1' must never reach the text.
        if (k == '1') k = 0;  // a handler that drops digits
    };
    w.m_Gerai.SetFocus();  // typing starts with the focus elsewhere
    expect_same(
        [&] {
            w.m_Gerai.SetFocus();
            renderer.sync();
            log.take();
            auto* edit = widget(w.t_Vardas);
            // Traced: "Jo1nas " loses its '1' and gives "Jonas ", 'ą' is added, Backspace removes
            // it, and 'ė' follows: "Jonas ė", 7 characters, so the cursor ends at 7. The driver's
            // text writes the Backspace as \b.
            QTest::keyClicks(edit, "Jo1nas ");
            // 'ą' and 'ė' are sent as text with Key_unknown, because no Qt key code of their own
            // names them.
            type_key(edit, Qt::Key_unknown, QString::fromUtf8("ą"));
            QTest::keyClick(edit, Qt::Key_Backspace);
            type_key(edit, Qt::Key_unknown, QString::fromUtf8("ė"));
        },
        [&] {
            w.m_Gerai.SetFocus();
            log.take();
            user.type(w.t_Vardas, "Jo1nas ą\bė");
        });
    EXPECT_EQ(w.t_Vardas.Text(), "Jonas ė");
    EXPECT_EQ(widget<QLineEdit>(w.t_Vardas)->text(), "Jonas ė");
    EXPECT_EQ(widget<QLineEdit>(w.t_Vardas)->cursorPosition(), 7);
}

TEST_F(QtInput, KeysMoveTheFocusAndChooseAsTheModelSays) {
    // Tab from the text box must land on b_Imone, the next control in the model's tab order.
    expect_same([&] { QTest::keyClick(widget(w.t_Vardas), Qt::Key_Tab); },
                [&] { user.key(w.t_Vardas, vbKeyTab); });
    EXPECT_EQ(w.ActiveControl(), &w.b_Imone);
    expect_same([&] { QTest::keyClick(widget(w.b_Imone), Qt::Key_Down); },
                [&] { user.key(w.b_Imone, vbKeyDown); });
    // Down on a combo with nothing chosen (ListIndex -1) chooses the first item, index 0.
    EXPECT_EQ(w.b_Imone.ListIndex(), 0);
    // Shift+Tab as the desktop reports it, once Shift itself (a key of its own) is down.
    expect_same([&] { type_key(widget(w.t_Vardas), Qt::Key_Backtab, "", Qt::ShiftModifier); },
                [&] { user.key(w.t_Vardas, vbKeyTab, vbShiftMask); });
    EXPECT_EQ(w.ActiveControl(), &w.m_Atsaukti);
    // Space presses a button after its keys.
    reset();
    w.m_Gerai.SetFocus();
    // The space's key events come first, and the button's Click only after its KeyUp.
    EXPECT_EQ(raised([&] { QTest::keyClick(widget(w.m_Gerai), Qt::Key_Space); }),
              "m_Gerai.KeyDown(32) m_Gerai.KeyPress(32) m_Gerai.KeyUp(32) m_Gerai.Click");
}

TEST_F(QtInput, TickingChoosingAndSortingAListsRows) {
    auto* list = widget<QTreeView>(w.lv_Sarasas);
    // The tick box's centre is taken from the widget's own style, so the click hits the indicator
    // whatever style draws it.
    auto check_box = [&](int row) {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = row_rect(row);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
    };
    expect_same([&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, check_box(2)); },
                [&] { user.tick_row(w.lv_Sarasas, 2); });
    EXPECT_TRUE(w.lv_Sarasas.ListItems().Item(2).Checked());
    EXPECT_EQ(static_cast<Qt::CheckState>(list->model()->index(1, 0).data(Qt::CheckStateRole).toInt()),
              Qt::Checked);
    EXPECT_EQ(w.lv_Sarasas.SelectedItem(), nullptr);  // a tick does not move the selection

    // Column 1 is clicked rather than column 0 so the click lands on the row's text, not its tick
    // box.
    expect_same([&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row_rect(3, 1).center()); },
                [&] { user.choose_row(w.lv_Sarasas, 3); });
    EXPECT_TRUE(list->selectionModel()->isRowSelected(2));

    expect_same(
        [&] {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row_rect(2, 1).center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row_rect(2, 1).center());
        },
        [&] { user.double_click_row(w.lv_Sarasas, 2); });

    expect_same([&] { QTest::keyClick(list, Qt::Key_Down); }, [&] { user.key(w.lv_Sarasas, vbKeyDown); });

    // A header's click is the model's ColumnClick; the window sorts.
    w.lv_Sarasas.ColumnClick = [this](ColumnHeader& h) {
        log("lv_Sarasas.ColumnClick(" + std::to_string(h.Index()) + ")");
        // Headers are counted from 1 and SortKey from 0: the second header raises ColumnClick(2)
        // and sets SortKey 1.
        w.lv_Sarasas.SortKey(h.Index() - 1);
        w.lv_Sarasas.Sorted(true);
    };
    auto* header = list->header();
    expect_same(
        [&] {
            // 20 px into section 1, the second column, which is the driver's column 2.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(1) + 20, header->height() / 2));
        },
        [&] { user.click_column(w.lv_Sarasas, 2); });
    // The Lithuanian alphabet's order: Į right after I, before R and S.
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), "Įsakymas dėl atostogų");
    EXPECT_EQ(list->model()->index(2, 1).data().toString(), "Sutartis su UAB Alfa");
    EXPECT_EQ(w.lv_Sarasas.SortKey(), 1);
}

TEST_F(QtInput, SpinnerTabsAndMouseMoves) {
    auto* spinner = widget(w.s_Metai);
    // The spinner's down button is found by its object name "down".
    QToolButton* down = spinner->findChild<QToolButton*>("down");
    ASSERT_NE(down, nullptr);
    expect_same([&] { QTest::mouseClick(down, Qt::LeftButton); }, [&] { user.spin(w.s_Metai, false); });

    auto* tabs = widget<QTabBar>(w.k_Skirtukai);
    // tabRect(1) is the second tab, the driver's tab 2, since the model counts tabs from 1.
    expect_same([&] { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center()); },
                [&] { input::choose_tab(w.k_Skirtukai, 2); });
    EXPECT_EQ(w.k_Skirtukai.SelectedTab(), 2);

    // A move over the list reaches the model in twips relative to the control.
    float x = -1, y = -1;
    w.lv_Sarasas.MouseMove = [&](int, int, float X, float Y) {
        x = X;
        y = Y;
    };
    auto* list = widget<QTreeView>(w.lv_Sarasas);
    const QPoint at = row_rect(2, 1).center();
    QTest::mouseMove(list->viewport(), at);
    ASSERT_TRUE(wait_until([&] { return x >= 0; }));
    const QPoint in_control = list->viewport()->mapTo(list, at);
    // The model gets twips measured in the list's own coordinates, not its viewport's; mapTo adds
    // the header's offset before pixels are multiplied by TwipsPerPixel.
    EXPECT_EQ(x, in_control.x() * TwipsPerPixelX());
    EXPECT_EQ(y, in_control.y() * TwipsPerPixelY());
    EXPECT_EQ(w.lv_Sarasas.HitTest(x, y), &w.lv_Sarasas.ListItems().Item(2));
}

TEST_F(QtInput, TheCloseBoxAsksTheModel) {
    // The first close is cancelled, so the window must stay loaded and visible; the second is let
    // through.
    int cancel_next = 1;
    int mode = -1;
    struct Closing : QtWindow {
        using QtWindow::QtWindow;
        std::function<void(int&, int)> query;
        void Form_QueryUnload(int& Cancel, int UnloadMode) override { query(Cancel, UnloadMode); }
    } closing(log, "frm_Uzdaromas");
    closing.query = [&](int& Cancel, int UnloadMode) {
        mode = UnloadMode;
        Cancel = cancel_next;
    };
    closing.Show();
    renderer.sync();
    QWidget* win = renderer.widget(closing);
    ASSERT_NE(win, nullptr);
    // Closing the widget asks the model through Form_QueryUnload with vbFormControlMenu, as the
    // close box does.
    win->close();
    renderer.sync();
    EXPECT_EQ(mode, vbFormControlMenu);
    EXPECT_TRUE(closing.Loaded());
    EXPECT_TRUE(win->isVisible());
    cancel_next = 0;
    win->close();
    renderer.sync();
    EXPECT_FALSE(closing.Loaded());
    EXPECT_FALSE(win->isVisible());
}

TEST_F(QtInput, ThePersonsResizeIsTheModelsResize) {
    int resized = 0;
    struct Sized : QtWindow {
        using QtWindow::QtWindow;
        std::function<void()> on_resize;
        void Form_Resize() override { on_resize(); }
    } sized(log, "frm_Dydis");
    sized.on_resize = [&] { ++resized; };
    sized.Show();
    QWidget* win = (renderer.sync(), renderer.widget(sized));
    resized = 0;
    // A resize made on the widget raises Form_Resize once, and the model's ScaleWidth and
    // ScaleHeight follow the widget's new size in pixels.
    win->resize(win->width() + 40, win->height() + 30);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(px(sized.ScaleWidth()), win->width());
    EXPECT_EQ(px(sized.ScaleHeight()), win->height());
    // A later sync must neither put back the model's earlier size nor raise another Resize.
    renderer.sync();  // what the person gave stays
    EXPECT_EQ(px(sized.ScaleWidth()), win->width());
    EXPECT_EQ(resized, 1);
}

}  // namespace
}  // namespace velmora::ui::testing
