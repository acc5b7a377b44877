// The model's windows as Qt shows them: places, texts and states, kept in step.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextDocument>
#include <QTreeView>

#include "platform/ui/qt/list_rows.h"
#include "qt_fixture.h"
#include "support/temp_dir.h"

namespace velmora::ui::testing {
namespace {

using QtPicture = QtTest;

// Checks that the Qt widgets mirror the fixture's model window: places converted from twips by px,
// captions, items, check and selection states, and changes made from code after showing. It also
// covers labels added at run time and dropped on unload, and a hidden list that keeps no Qt rows.
// It compares the list's own cell painting with the style's, pixel for pixel, and checks that
// widgets go with their window and that screenshots need a shown window. Every lookup goes through
// the fixture's widget() or window(), which sync the renderer first, so each check sees the
// model's latest state.
TEST_F(QtPicture, OpensWithEveryControlWhereTheModelPutsIt) {
    QWidget* win = window();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->windowTitle(), "Bandymas");
    EXPECT_EQ(win->size(), QSize(px(w.ScaleWidth()), px(w.ScaleHeight())));
    EXPECT_EQ(win->pos(), QPoint(px(w.Left()), px(w.Top())));
    int shown = 0;
    for (Control* c : w.Controls()) {
        QWidget* q = widget(*c);
        if (c->kind() == Kind::Timer) {
            // A timer has no widget and is not counted.
            EXPECT_EQ(q, nullptr);
            continue;
        }
        ASSERT_NE(q, nullptr) << c->control_key();
        SCOPED_TRACE(c->control_key());
        // Inside a frame too, the place is the model's, counted from the window.
        EXPECT_EQ(q->mapTo(win, QPoint(0, 0)), QPoint(px(c->window_left()), px(c->window_top())));
        // Width is taken between the rounded left and right edges, not as a rounded width, so
        // neighbouring controls share an edge. At 15 twips per pixel, t_Vardas from 1440 to 3840
        // twips runs from 96 to 256 px, 160 wide.
        EXPECT_EQ(q->width(), px(c->Left() + c->Width()) - px(c->Left()));
        EXPECT_EQ(q->height(), px(c->Top() + c->Height()) - px(c->Top()));
        EXPECT_TRUE(q->isVisible());
        ++shown;
    }
    // The fixture's 14 controls, b_Imone inside the frame among them, less the timer.
    EXPECT_EQ(shown, 13);
}

TEST_F(QtPicture, ShowsTheModelsTextsItemsAndStates) {
    EXPECT_EQ(widget<QLabel>(w.z_Vardas)->text(), "Vardas:");  // the mnemonic's & is not shown
    EXPECT_EQ(widget<QGroupBox>(w.f_Imone)->title(), "Įmonė");
    EXPECT_EQ(widget<QPushButton>(w.m_Atsaukti)->text(), "Atšaukti");
    auto* combo = widget<QComboBox>(w.b_Imone);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), "AB Gama");
    EXPECT_TRUE(widget<QRadioButton>(w.o_Vienas)->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(w.o_Du)->isChecked());
    EXPECT_EQ(widget<QProgressBar>(w.p_Eiga)->value(), 40);
    auto* tabs = widget<QTabBar>(w.k_Skirtukai);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), "Antras");

    auto* list = widget<QTreeView>(w.lv_Sarasas);
    ASSERT_EQ(list->model()->columnCount(), 3);
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), "Pavadinimas");
    // 3300 twips is 220 px at 15 twips per pixel.
    EXPECT_EQ(list->columnWidth(1), px(3300));
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), "Įsakymas dėl atostogų");
    EXPECT_EQ(list->model()->index(2, 2).data().toString(), "2024-03-20");
    // Qt rows count from 0, so row 1 is the model's second item; no item is checked at design
    // time.
    EXPECT_EQ(static_cast<Qt::CheckState>(list->model()->index(1, 0).data(Qt::CheckStateRole).toInt()),
              Qt::Unchecked);
}

// A label is set as plain text, while a tooltip's text is escaped, so read back as HTML it gives
// the literal characters again.
TEST_F(QtPicture, TextsThatLookLikeMarkupAreShownAsTheyAre) {
    w.z_Vardas.Caption("<b>Vardas</b>");
    w.t_Vardas.ToolTipText("<img src=x> & <i>");
    auto* label = widget<QLabel>(w.z_Vardas);
    EXPECT_EQ(label->text(), "<b>Vardas</b>");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    QTextDocument tip;
    tip.setHtml(widget(w.t_Vardas)->toolTip());
    EXPECT_EQ(tip.toPlainText(), "<img src=x> & <i>");
}

// The model's indexes are not all Qt's. ListIndex(1) is Qt index 1, but SelectedTab(2) is tab
// index 1, and list items and column headers count from 1 (Item(3) is column 2). After Remove(3),
// two rows are left: Item(1) is row 0 and Item(2) is row 1.
TEST_F(QtPicture, KeepsInStepWhenCodeChangesTheModel) {
    w.Caption("Bandymas 2");
    w.t_Vardas.Text("Jonas");
    w.b_Imone.ListIndex(1);
    w.b_Imone.AddItem("UAB Delta");
    w.v_Tikras.Value(vbGrayed);
    // Setting o_Du unchecks o_Vienas in the widgets as well.
    w.o_Du.Value(true);
    w.m_Gerai.Enabled(false);
    w.s_Metai.Visible(false);
    w.f_Imone.Visible(false);  // its combo goes with it
    w.p_Eiga.Value(90);
    w.k_Skirtukai.SelectedTab(2);
    w.lv_Sarasas.ListItems().Item(2).Checked(true);
    w.lv_Sarasas.ListItems().Item(1).Selected(true);
    w.lv_Sarasas.ListItems().Remove(3);
    w.lv_Sarasas.ListItems().Item(1).SubItems(1, "Pakeistas");
    w.lv_Sarasas.ColumnHeaders().Item(3).Width(0);  // a hidden column keeps its data
    w.z_Vardas.ForeColor(0x0000FF);                 // red in the original's byte order
    w.t_Vardas.FontBold(true);
    w.Move(900, 750, 7200, 5400);

    QWidget* win = window();
    EXPECT_EQ(win->windowTitle(), "Bandymas 2");
    EXPECT_EQ(win->size(), QSize(px(w.ScaleWidth()), px(w.ScaleHeight())));
    // At 15 twips per pixel, (900, 750) is (60, 50) px; the size compared is the inner scale area,
    // not Move's outer width and height.
    EXPECT_EQ(win->pos(), QPoint(px(900), px(750)));
    EXPECT_EQ(widget<QLineEdit>(w.t_Vardas)->text(), "Jonas");
    EXPECT_TRUE(widget<QLineEdit>(w.t_Vardas)->font().bold());
    EXPECT_EQ(widget<QComboBox>(w.b_Imone)->currentIndex(), 1);
    EXPECT_EQ(widget<QComboBox>(w.b_Imone)->currentText(), "UAB Beta");
    EXPECT_EQ(widget<QComboBox>(w.b_Imone)->count(), 4);
    EXPECT_EQ(widget<QCheckBox>(w.v_Tikras)->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(widget<QRadioButton>(w.o_Vienas)->isChecked());
    EXPECT_TRUE(widget<QRadioButton>(w.o_Du)->isChecked());
    EXPECT_FALSE(widget(w.m_Gerai)->isEnabled());
    EXPECT_FALSE(widget(w.s_Metai)->isVisible());
    EXPECT_FALSE(widget(w.b_Imone)->isVisible());
    EXPECT_EQ(widget<QProgressBar>(w.p_Eiga)->value(), 90);
    EXPECT_EQ(widget<QTabBar>(w.k_Skirtukai)->currentIndex(), 1);
    EXPECT_EQ(widget<QLabel>(w.z_Vardas)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    auto* list = widget<QTreeView>(w.lv_Sarasas);
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(static_cast<Qt::CheckState>(list->model()->index(1, 0).data(Qt::CheckStateRole).toInt()),
              Qt::Checked);
    EXPECT_TRUE(list->selectionModel()->isRowSelected(0));
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), "Pakeistas");
    EXPECT_TRUE(list->isColumnHidden(2));
    EXPECT_EQ(list->model()->index(0, 2).data().toString(), "2024-01-05");

    // With SortKey(1) the sort is on the second column. Descending on the two names left,
    // Pakeistas and Raštas ministerijai, the second comes first.
    w.lv_Sarasas.SortKey(1);
    w.lv_Sarasas.SortOrder(lvwDescending);
    w.lv_Sarasas.Sorted(true);
    EXPECT_EQ(widget<QTreeView>(w.lv_Sarasas)->model()->index(0, 1).data().toString(), "Raštas ministerijai");
    // list is the widget fetched before sorting, so this also checks that sorting keeps the same
    // QTreeView.
    EXPECT_TRUE(list->header()->isSortIndicatorShown());
    EXPECT_EQ(list->header()->sortIndicatorSection(), 1);
    EXPECT_EQ(list->header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

// A label added at run time gets its widget at once. Unloading drops both that widget and the
// label itself, and the next Show rebuilds the window from its design, text box empty.
TEST_F(QtPicture, RunTimeLabelsComeAndGoWithTheWindow) {
    Label& added = w.AddLabel("z_Papildoma");
    added.Caption("Papildoma");
    added.Move(4400, 150, 1800, 255);
    auto* q = widget<QLabel>(added);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->text(), "Papildoma");
    EXPECT_TRUE(q->isVisible());

    w.t_Vardas.Text("Jonas");
    // Unload returns true when the window did unload; the test stops here otherwise.
    ASSERT_TRUE(w.Unload());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(renderer.widget(added), nullptr);

    // Shown again, the window starts from its design.
    w.Show();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(widget<QLineEdit>(w.t_Vardas)->text(), "");
    EXPECT_EQ(w.control("z_Papildoma"), nullptr);
}

TEST_F(QtPicture, AListNoOneSeesHoldsNoQtRows) {
    w.lv_Sarasas.Visible(false);
    // The 2000 rows added here stay in the model only; the hidden Qt list stays empty.
    for (int i = 0; i < 2000; ++i) w.lv_Sarasas.ListItems().Add("Nr " + std::to_string(i));
    w.lv_Sarasas.ListItems().Item(1).SubItems(1, "Pakeistas");
    auto* list = widget<QTreeView>(w.lv_Sarasas);
    EXPECT_EQ(list->model()->rowCount(), 0);

    // Shown, it mirrors what it holds.
    const int held = w.lv_Sarasas.ListItems().Count();
    w.lv_Sarasas.Visible(true);
    list = widget<QTreeView>(w.lv_Sarasas);
    ASSERT_EQ(list->model()->rowCount(), held);
    // A change made while hidden (Item(1) is the design row "1") shows once the list is shown.
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), "Pakeistas");
    EXPECT_EQ(list->model()->index(held - 1, 0).data().toString(), "Nr 1999");

    // Hidden again, it lets its rows go.
    w.lv_Sarasas.Visible(false);
    EXPECT_EQ(widget<QTreeView>(w.lv_Sarasas)->model()->rowCount(), 0);
}

// The style's cells with their tick boxes framed, as the list frames them.
struct FramedStyleCells : QStyledItemDelegate {
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the style's own cell, then frames its tick box with the helper the list uses, so the
    // comparison below tests only the rest of the list's painting.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem o = option;
        // initStyleOption fills the copy from the index (text, check state and the like), which
        // the frame needs to place the tick box.
        initStyleOption(&o, index);
        qt::frame_tick_box(painter, o);
    }
};

// The list paints its cells itself, for speed: the picture is the style's
// (its tick boxes framed), pixel for pixel, for plain, cut, ticked, selected
// and aligned cells.
TEST_F(QtPicture, AListsCellsLookAsTheStylePaintsThem) {
    // Column 1 right-justified, column 3 centred; the long subitem is cut to its column, item 2 is
    // ticked and item 3 selected, covering each kind of cell.
    w.lv_Sarasas.ColumnHeaders().Item(1).Alignment(vbRightJustify);
    w.lv_Sarasas.ColumnHeaders().Item(3).Alignment(vbCenter);
    w.lv_Sarasas.ListItems().Item(1).SubItems(
        1, "Įsakymas dėl kasmetinių atostogų suteikimo skyriaus darbuotojams");
    w.lv_Sarasas.ListItems().Item(2).Checked(true);
    w.lv_Sarasas.ListItems().Item(3).Selected(true);
    auto* list = widget<QTreeView>(w.lv_Sarasas);
    const QImage ours = list->grab().toImage();
    // Parented to the list, the delegate is freed with it.
    list->setItemDelegate(new FramedStyleCells(list));
    const QImage styles = list->grab().toImage();
    ASSERT_FALSE(ours.isNull());
    EXPECT_EQ(ours, styles);
}

TEST_F(QtPicture, ControlsOfADestroyedWindowLeaveNoWidgets) {
    auto other = std::make_unique<QtWindow>(log, "frm_Kitas");
    other->Show();
    renderer.sync();
    // QPointer becomes null when its widget is deleted, so it can be read after the window is
    // gone.
    QPointer<QWidget> win = renderer.widget(*other);
    ASSERT_TRUE(win);
    QPointer<QWidget> button = renderer.widget(other->m_Gerai);
    other.reset();
    renderer.sync();
    // Widgets deleted with deleteLater are freed only when DeferredDelete events are delivered, so
    // they are delivered before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(win.isNull());
    EXPECT_TRUE(button.isNull());
}

TEST_F(QtPicture, ScreenshotIsAPictureOfTheShownWindows) {
    velmora::testing::TempDir dir;
    const std::string path = dir.file("okna.png");
    w.lv_Sarasas.ListItems().Item(2).Selected(true);
    w.t_Vardas.Text("Jonas Jonaitis");
    ASSERT_TRUE(renderer.screenshot(path));
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    // The window's frame and caption bar around its inner area.
    const auto& m = metrics();
    const QSize inner = window()->size();
    // The picture holds the inner area plus a border on each side and, for the height, the caption
    // bar.
    EXPECT_GE(image.width(), inner.width() + 2 * m.border_width_px());
    EXPECT_GE(image.height(), inner.height() + 2 * m.border_width_px() + m.caption_height_px());
    // The caption bar of the active window is dark blue, the inner area is not.
    const QColor bar = image.pixelColor(8 + m.border_width_px() + 40, 8 + m.border_width_px() + 3);
    EXPECT_EQ(bar, QColor(0x0A, 0x24, 0x6A));
    const int top = 8 + m.border_width_px() + m.caption_height_px();
    // A point 2 px inside the inner area, just below the caption bar, must differ from the bar's
    // colour.
    EXPECT_NE(image.pixelColor(8 + m.border_width_px() + 2, top + 2), bar);

    w.Hide();
    // With the fixture's only window hidden, there is nothing to picture and screenshot returns
    // false.
    EXPECT_FALSE(renderer.screenshot(dir.file("nieko.png")));
}

}  // namespace
}  // namespace velmora::ui::testing
