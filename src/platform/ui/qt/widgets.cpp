// Each control kind's widget, and how the model's state is put on it.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <algorithm>

#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/list_rows.h"
#include "platform/ui/qt/renderer_impl.h"
#include "platform/ui/small_controls.h"
#include "platform/ui/text_box.h"

namespace velmora::ui::qt {

namespace {

// Widgets never edit on their own: every key reaches the model first, and
// nothing else (a drop, the selection's middle click, Qt's own context menu)
// may change a text behind its back. The renderer shows a context menu of
// its own whose commands reach the model (routing.cpp).
void guard_edit(QWidget* w) {
    w->setContextMenuPolicy(Qt::DefaultContextMenu);
    w->setAcceptDrops(false);
}

// A check box drawn as a button: a push button that stays down while ticked.
bool graphical(const Control& c) {
    return c.kind() == Kind::CheckBox && static_cast<const CheckBox&>(c).Style() == vbButtonGraphical;
}

class FocusMark : public QWidget {
  public:
    explicit FocusMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        follow(parent);
    }
    void follow(QWidget* parent) {
        if (watched_) watched_->removeEventFilter(this);
        watched_ = parent;
        if (parent) parent->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == watched_ && e->type() == QEvent::Resize) setGeometry(watched_->rect());
        return false;
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ParentChange) follow(parentWidget());
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

  private:
    QPointer<QWidget> watched_;
};

// A cell whose text its column or the list's edge cuts shows the whole text
// as its tip; elsewhere the list's own tip shows.
class CutCellTips : public QObject {
  public:
    explicit CutCellTips(QTreeView* t) : QObject(t), list_(t) { t->viewport()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ToolTip) return false;
        auto* help = static_cast<QHelpEvent*>(e);
        const QModelIndex at = list_->indexAt(help->pos());
        if (!at.isValid()) return false;
        const QString text = at.data().toString();
        const QRect seen = list_->visualRect(at).intersected(list_->viewport()->rect());
        const int margins = 2 * list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
        if (QFontMetrics(list_->font()).horizontalAdvance(text) + margins <= seen.width()) return false;
        QToolTip::showText(help->globalPos(), text, list_->viewport(), seen);
        return true;
    }

  private:
    QTreeView* list_;
};

// A list in report view; its rows are read from `rows_of` (none for a tree
// view, which shows no items).
QTreeView* new_list(QWidget* parent, std::vector<QObject*>& parts, const ListView* rows_of) {
    auto* t = new QTreeView(parent);
    if (rows_of) {
        t->setModel(new ListRows(*rows_of, t));
        t->setItemDelegate(new ListCells(t));
    }
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setItemsExpandable(false);
    t->setSortingEnabled(false);
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->header()->setSectionsMovable(false);
    t->header()->setStretchLastSection(false);
    t->header()->setSectionsClickable(true);
    guard_edit(t);
    new CutCellTips(t);
    parts.push_back(t->viewport());
    parts.push_back(t->header());
    return t;
}

// How a text is drawn where its control cannot be used (itself disabled, or
// in a disabled frame). A background keeps what it inherits.
enum class WhenDisabled {
    Inherited,
    Grey,      // a command or a choice: the desktop's disabled look says it
               // cannot be used (set, so that a readable frame around it does
               // not pass its colour on)
    Readable,  // a value the clerk reads (a record in browse mode): its text
               // keeps its colour, on the read-only background
};

void set_role(QWidget* w, QPalette::ColorRole role, const QColor& q,
              WhenDisabled disabled = WhenDisabled::Inherited) {
    QPalette p = w->palette();
    const QColor off = disabled == WhenDisabled::Readable ? q
                       : disabled == WhenDisabled::Grey
                           ? QApplication::palette().color(QPalette::Disabled, role)
                           : p.color(QPalette::Disabled, role);
    if (p.color(QPalette::Active, role) == q && p.color(QPalette::Inactive, role) == q &&
        p.color(QPalette::Disabled, role) == off)
        return;
    p.setColor(QPalette::Active, role, q);
    p.setColor(QPalette::Inactive, role, q);
    if (disabled != WhenDisabled::Inherited) p.setColor(QPalette::Disabled, role, off);
    w->setPalette(p);
}

void set_role(QWidget* w, QPalette::ColorRole role, Color c,
              WhenDisabled disabled = WhenDisabled::Inherited) {
    set_role(w, role, to_qcolor(c), disabled);
}

// A field's or a list's text role in the control's text colour, drawn so that
// it reads on the background role it lies on (as the widget's palette has it
// now). A caption keeps the colour it was given.
void set_text_role(QWidget* w, QPalette::ColorRole role, Color c, QPalette::ColorRole on,
                   WhenDisabled disabled) {
    set_role(w, role, readable(to_qcolor(c), w->palette().color(QPalette::Active, on)), disabled);
}

// A control's own background (a colour scheme's, not the desktop's) stays
// under its text when the control cannot be used: the two were chosen as a
// pair, and light text on the desktop's light disabled background is lost.
WhenDisabled field_background(Color c) {
    return static_cast<std::uint32_t>(c) & 0x80000000u ? WhenDisabled::Inherited : WhenDisabled::Readable;
}

// A command looks unusable when it is disabled itself. One that only lies in
// a frame that cannot be used (a record's person picker in browse mode, its
// caption the person's name) keeps its text, as the original's toolkit drew
// it: the frame refuses the clicks.
void command_text(QPushButton* q, const CommandButton& b) {
    const QColor off = QApplication::palette().color(b.Enabled() ? QPalette::Active : QPalette::Disabled,
                                                     QPalette::ButtonText);
    QPalette p = q->palette();
    if (p.color(QPalette::Disabled, QPalette::ButtonText) == off) return;
    p.setColor(QPalette::Disabled, QPalette::ButtonText, off);
    q->setPalette(p);
}

template <class W, class F>
void if_changed(W* w, const F& value, F (W::*get)() const, void (W::*set)(const F&)) {
    if ((w->*get)() != value) (w->*set)(value);
}

void set_text(QLineEdit* e, const EditBox& box) {
    const QString shown = display_text(box.Text());
    if (e->text() != shown) e->setText(shown);
    // While the person is elsewhere a value is read from its start, however
    // long it is: the caret and the selection show in the focused box only.
    if (!box.has_focus()) {
        if (e->cursorPosition() != 0 || e->hasSelectedText()) e->setCursorPosition(0);
        return;
    }
    const int start = display_position(box.Text(), box.SelStart());
    const int end = display_position(box.Text(), box.SelStart() + box.SelLength());
    if (end > start) {
        const bool back = box.caret_at_selection_start();
        if (e->selectionStart() != start || e->selectionLength() != end - start ||
            e->cursorPosition() != (back ? start : end))
            e->setSelection(back ? end : start, back ? start - end : end - start);
    } else if (e->cursorPosition() != start || e->hasSelectedText()) {
        e->setCursorPosition(start);
    }
}

void apply_label(Label& l, QLabel* w) {
    if_changed<QLabel, QString>(w, label_text(l.Caption()), &QLabel::text, &QLabel::setText);
    const Qt::Alignment a = horizontal_alignment(l.Alignment()) | Qt::AlignTop;
    if (w->alignment() != a) w->setAlignment(a);
    w->setWordWrap(l.WordWrap());
    w->setFrameShape(l.BorderStyle() == 1 ? QFrame::Box : QFrame::NoFrame);
    w->setAutoFillBackground(l.BackStyle() == 1);
    set_role(w, QPalette::Window, l.BackColor());
    set_role(w, QPalette::WindowText, l.ForeColor(), WhenDisabled::Readable);
}

void apply_text_box(TextBox& t, QWidget* w) {
    set_role(w, QPalette::Base, t.BackColor(), field_background(t.BackColor()));
    set_text_role(w, QPalette::Text, t.ForeColor(), QPalette::Base, WhenDisabled::Readable);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setReadOnly(t.Locked());
        e->setEchoMode(t.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
        e->setAlignment(horizontal_alignment(t.Alignment()) | Qt::AlignVCenter);
        e->setFrame(t.BorderStyle() != 0);
        set_text(e, t);
        return;
    }
    auto* e = qobject_cast<QPlainTextEdit*>(w);
    if (!e) return;
    e->setReadOnly(t.Locked());
    e->setFrameShape(t.BorderStyle() != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    const QString shown = display_text(t.Text());
    if (e->toPlainText() != shown) e->setPlainText(shown);
    QTextCursor cursor = e->textCursor();
    const int start = display_position(t.Text(), t.SelStart());
    const int end = display_position(t.Text(), t.SelStart() + t.SelLength());
    const int anchor = t.caret_at_selection_start() ? end : start;
    const int caret = t.caret_at_selection_start() ? start : end;
    if (cursor.anchor() != anchor || cursor.position() != caret) {
        cursor.setPosition(anchor);
        cursor.setPosition(caret, QTextCursor::KeepAnchor);
        e->setTextCursor(cursor);
    }
}

// The open list shows every item whole, however narrow the box is.
void fit_open_list(QComboBox* w) {
    const QFontMetrics fm(w->view()->font());
    int widest = 0;
    for (int i = 0; i < w->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(w->itemText(i)));
    const QStyle* st = w->style();
    w->view()->setMinimumWidth(widest + 2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                               st->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
}

// A face too narrow for the chosen text shows the whole of it as its tip,
// above the combo's own tip.
void tip_cut_face(QComboBox* w, const ComboBox& c) {
    QStyleOptionComboBox opt;
    opt.initFrom(w);
    opt.editable = w->isEditable();
    const QRect face = w->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w);
    const QString text = w->currentText();
    if (text.isEmpty() || QFontMetrics(w->font()).horizontalAdvance(text) <= face.width() - 2) return;
    // The model's own tip may name the whole text already.
    const QString own = to_qstring(c.ToolTipText());
    const QString tip = own.isEmpty() ? text : own.startsWith(text) ? own : text + u'\n' + own;
    w->setToolTip(Qt::convertFromPlainText(tip, Qt::WhiteSpaceNoWrap));
}

void apply_combo(ComboBox& c, QComboBox* w) {
    const bool editable = c.Style() != vbComboDropdownList;
    if (w->isEditable() != editable) {
        w->setEditable(editable);
        if (auto* e = w->lineEdit()) guard_edit(e);
    }
    bool same = w->count() == c.ListCount();
    for (int i = 0; same && i < c.ListCount(); ++i) same = w->itemText(i) == to_qstring(c.List(i));
    if (!same) {
        w->clear();
        for (int i = 0; i < c.ListCount(); ++i) w->addItem(to_qstring(c.List(i)));
        fit_open_list(w);
    }
    if (w->currentIndex() != c.ListIndex()) w->setCurrentIndex(c.ListIndex());
    if (auto* e = w->lineEdit()) set_text(e, c);
    tip_cut_face(w, c);
    set_role(w, QPalette::Base, c.BackColor(), field_background(c.BackColor()));
    set_text_role(w, QPalette::Text, c.ForeColor(), QPalette::Base, WhenDisabled::Readable);
    // A list-only face's text, and the arrow that marks a list field: both
    // lie on the desktop's button colour.
    set_text_role(w, QPalette::ButtonText, c.ForeColor(), QPalette::Button, WhenDisabled::Readable);
}

void apply_list(ListView& lv, QTreeView* t, ControlEntry& e) {
    auto* rows = static_cast<ListRows*>(t->model());
    // A list no one sees (the window's hidden sorting list holds the whole
    // year) shows no rows until it is shown.
    rows->refresh(lv.Visible());
    const auto& headers = lv.ColumnHeaders();
    for (int c = 0; c < headers.Count(); ++c) {
        const int width = px_x(headers.Item(c + 1).Width());
        t->setColumnHidden(c, width <= 0);
        if (width > 0 && t->columnWidth(c) != width) t->setColumnWidth(c, width);
    }
    t->header()->setSortIndicatorShown(lv.Sorted());
    if (lv.Sorted())
        t->header()->setSortIndicator(
            lv.SortKey(), lv.SortOrder() == lvwAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    t->setAllColumnsShowFocus(lv.FullRowSelect());
    t->setSelectionMode(lv.MultiSelect() ? QAbstractItemView::MultiSelection
                                         : QAbstractItemView::SingleSelection);

    const int count = rows->rowCount();
    t->selectionModel()->select(rows->selected_rows(), QItemSelectionModel::ClearAndSelect);
    if (ListItem* selected = lv.SelectedItem(); selected && selected->Index() <= count) {
        const QModelIndex current = rows->index(selected->Index() - 1, 0);
        if (t->currentIndex() != current)
            t->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
    if (e.top_row != lv.top_row() && count > 0) {
        t->scrollTo(rows->index(std::min(lv.top_row(), count) - 1, 0), QAbstractItemView::PositionAtTop);
        e.top_row = lv.top_row();
    }
    if (e.scroll_px != lv.scroll_position_px()) {
        t->horizontalScrollBar()->setValue(lv.scroll_position_px());
        e.scroll_px = lv.scroll_position_px();
    }
    set_role(t, QPalette::Base, lv.BackColor());
    set_text_role(t, QPalette::Text, lv.ForeColor(), QPalette::Base, WhenDisabled::Grey);
}

void apply_tabs(QTabBar* bar, const std::vector<QString>& captions, int current) {
    while (bar->count() > static_cast<int>(captions.size())) bar->removeTab(bar->count() - 1);
    while (bar->count() < static_cast<int>(captions.size())) bar->addTab(QString());
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) != captions[static_cast<std::size_t>(i)])
            bar->setTabText(i, captions[static_cast<std::size_t>(i)]);
    if (bar->currentIndex() != current) bar->setCurrentIndex(current);
}

}  // namespace

QWidget* create_widget(Control& c, QWidget* parent, std::vector<QObject*>& parts) {
    QWidget* w = nullptr;
    switch (c.kind()) {
        case Kind::Label: {
            auto* l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);  // a caption is never markup
            w = l;
            break;
        }
        case Kind::TextBox:
            if (static_cast<TextBox&>(c).MultiLine()) {
                auto* e = new QPlainTextEdit(parent);
                e->setTabChangesFocus(false);
                guard_edit(e);
                parts.push_back(e->viewport());
                w = e;
            } else {
                auto* e = new QLineEdit(parent);
                guard_edit(e);
                w = e;
            }
            break;
        case Kind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setMaxVisibleItems(16);
            if (static_cast<ComboBox&>(c).Style() != vbComboDropdownList) {
                combo->setEditable(true);
                guard_edit(combo->lineEdit());
            }
            w = combo;
            break;
        }
        case Kind::CheckBox:
            if (graphical(c)) {
                auto* b = new QPushButton(parent);
                b->setCheckable(true);
                b->setAutoDefault(false);
                w = b;
            } else {
                w = new QCheckBox(parent);
            }
            break;
        case Kind::OptionButton: {
            auto* r = new QRadioButton(parent);
            r->setAutoExclusive(false);  // the model clears the others
            w = r;
            break;
        }
        case Kind::CommandButton: {
            auto* b = new QPushButton(parent);
            b->setAutoDefault(false);
            w = b;
            break;
        }
        case Kind::Frame:
            w = new QGroupBox(parent);
            break;
        case Kind::ListView:
            w = new_list(parent, parts, &static_cast<ListView&>(c));
            break;
        case Kind::TreeView: {
            auto* t = new_list(parent, parts, nullptr);
            t->setHeaderHidden(true);
            w = t;
            break;
        }
        case Kind::UpDown: {
            w = new QWidget(parent);
            for (auto arrow : {Qt::UpArrow, Qt::DownArrow}) {
                auto* b = new QToolButton(w);
                b->setArrowType(arrow);
                b->setFocusPolicy(Qt::NoFocus);
                b->setObjectName(arrow == Qt::UpArrow ? QStringLiteral("up") : QStringLiteral("down"));
            }
            break;
        }
        case Kind::ProgressBar: {
            auto* p = new QProgressBar(parent);
            p->setTextVisible(false);
            w = p;
            break;
        }
        case Kind::TabStrip:
        case Kind::TabbedDialog: {
            auto* bar = new QTabBar(parent);
            bar->setDrawBase(true);
            bar->setExpanding(false);
            w = bar;
            break;
        }
        case Kind::Timer:
        case Kind::FileDialog:
            return nullptr;
    }
    w->setObjectName(to_qstring(c.control_key()));
    w->setFocusPolicy(c.takes_focus() ? Qt::StrongFocus : Qt::NoFocus);
    w->setMouseTracking(true);
    parts.push_back(w);
    for (QObject* child : w->children())
        if (auto* cw = qobject_cast<QWidget*>(child)) {
            cw->setMouseTracking(true);
            if (std::find(parts.begin(), parts.end(), cw) == parts.end()) parts.push_back(cw);
        }
    return w;
}

bool widget_fits(const Control& c, const QWidget* w) {
    if (c.kind() == Kind::CheckBox) return graphical(c) == (qobject_cast<const QPushButton*>(w) != nullptr);
    if (c.kind() != Kind::TextBox) return true;
    const bool multi = static_cast<const TextBox&>(c).MultiLine();
    return multi == (qobject_cast<const QPlainTextEdit*>(w) != nullptr);
}

QWidget* new_focus_mark(QWidget* parent) {
    return new FocusMark(parent);
}

void apply_control(Control& c, QWidget* w, ControlEntry& e) {
    const int left = px_x(c.Left()), top = px_y(c.Top());
    const QRect place(left, top, px_x(c.Left() + c.Width()) - left, px_y(c.Top() + c.Height()) - top);
    if (w->geometry() != place) w->setGeometry(place);
    const QFont font = to_qfont(c.Font());
    if (w->font() != font) w->setFont(font);
    if (w->isEnabled() != c.Enabled()) w->setEnabled(c.Enabled());
    // Qt reads a tip as markup when it looks like some: the tip is plain text.
    const QString tip = c.ToolTipText().empty()
                            ? QString()
                            : Qt::convertFromPlainText(to_qstring(c.ToolTipText()), Qt::WhiteSpaceNoWrap);
    if (w->toolTip() != tip) w->setToolTip(tip);

    switch (c.kind()) {
        case Kind::Label:
            apply_label(static_cast<Label&>(c), static_cast<QLabel*>(w));
            break;
        case Kind::TextBox:
            apply_text_box(static_cast<TextBox&>(c), w);
            break;
        case Kind::ComboBox:
            apply_combo(static_cast<ComboBox&>(c), static_cast<QComboBox*>(w));
            break;
        case Kind::CheckBox: {
            auto& box = static_cast<CheckBox&>(c);
            auto* b = static_cast<QAbstractButton*>(w);
            if_changed<QAbstractButton, QString>(b, to_qstring(box.Caption()), &QAbstractButton::text,
                                                 &QAbstractButton::setText);
            if (auto* q = qobject_cast<QCheckBox*>(w)) {
                const Qt::CheckState state = box.Value() == vbChecked  ? Qt::Checked
                                             : box.Value() == vbGrayed ? Qt::PartiallyChecked
                                                                       : Qt::Unchecked;
                if (q->checkState() != state) q->setCheckState(state);
                q->setAutoFillBackground(true);
                set_role(q, QPalette::Window, box.BackColor(), field_background(box.BackColor()));
                set_role(q, QPalette::WindowText, box.ForeColor(), WhenDisabled::Grey);
            } else {
                if (b->isChecked() != (box.Value() == vbChecked)) b->setChecked(box.Value() == vbChecked);
                set_role(b, QPalette::Button, box.BackColor());
                set_role(b, QPalette::ButtonText, box.ForeColor(), WhenDisabled::Grey);
            }
            break;
        }
        case Kind::OptionButton: {
            auto& option = static_cast<OptionButton&>(c);
            auto* q = static_cast<QRadioButton*>(w);
            if_changed<QAbstractButton, QString>(q, to_qstring(option.Caption()), &QAbstractButton::text,
                                                 &QAbstractButton::setText);
            if (q->isChecked() != option.Value()) q->setChecked(option.Value());
            q->setAutoFillBackground(true);
            set_role(q, QPalette::Window, option.BackColor(), field_background(option.BackColor()));
            set_role(q, QPalette::WindowText, option.ForeColor(), WhenDisabled::Grey);
            break;
        }
        case Kind::CommandButton: {
            auto& button = static_cast<CommandButton&>(c);
            auto* q = static_cast<QPushButton*>(w);
            if_changed<QAbstractButton, QString>(q, to_qstring(button.Caption()), &QAbstractButton::text,
                                                 &QAbstractButton::setText);
            q->setDefault(button.Default());
            if (button.Style() == vbButtonGraphical) set_role(q, QPalette::Button, button.BackColor());
            command_text(q, button);
            break;
        }
        case Kind::Frame: {
            auto& frame = static_cast<Frame&>(c);
            auto* q = static_cast<QGroupBox*>(w);
            if_changed<QGroupBox, QString>(q, to_qstring(frame.Caption()), &QGroupBox::title,
                                           &QGroupBox::setTitle);
            const QString sheet =
                frame.BorderStyle() == 0 ? QStringLiteral("QGroupBox{border:0;margin:0;}") : QString();
            if (q->styleSheet() != sheet) q->setStyleSheet(sheet);
            q->setAutoFillBackground(true);
            set_role(q, QPalette::Window, frame.BackColor());
            // A frame's caption names the fields in it.
            set_role(q, QPalette::WindowText, frame.ForeColor(), WhenDisabled::Readable);
            break;
        }
        case Kind::ListView:
            apply_list(static_cast<ListView&>(c), static_cast<QTreeView*>(w), e);
            break;
        case Kind::TreeView:
            set_role(w, QPalette::Base, c.BackColor());
            set_text_role(w, QPalette::Text, c.ForeColor(), QPalette::Base, WhenDisabled::Grey);
            break;
        case Kind::UpDown: {
            const int h = place.height() / 2;
            if (auto* up = w->findChild<QToolButton*>(QStringLiteral("up")))
                up->setGeometry(0, 0, place.width(), h);
            if (auto* down = w->findChild<QToolButton*>(QStringLiteral("down")))
                down->setGeometry(0, h, place.width(), place.height() - h);
            break;
        }
        case Kind::ProgressBar: {
            auto& bar = static_cast<ProgressBar&>(c);
            auto* q = static_cast<QProgressBar*>(w);
            if (q->minimum() != bar.Min() || q->maximum() != bar.Max()) q->setRange(bar.Min(), bar.Max());
            if (q->value() != bar.Value()) q->setValue(bar.Value());
            break;
        }
        case Kind::TabStrip: {
            auto& strip = static_cast<TabStrip&>(c);
            std::vector<QString> captions;
            for (int i = 1; i <= strip.tab_count(); ++i) captions.push_back(label_text(strip.TabCaption(i)));
            apply_tabs(static_cast<QTabBar*>(w), captions, strip.SelectedTab() - 1);
            break;
        }
        case Kind::TabbedDialog: {
            auto& dialog = static_cast<TabbedDialog&>(c);
            std::vector<QString> captions;
            for (int i = 0; i < dialog.Tabs(); ++i) captions.push_back(label_text(dialog.TabCaption(i)));
            apply_tabs(static_cast<QTabBar*>(w), captions, dialog.Tab());
            break;
        }
        case Kind::Timer:
        case Kind::FileDialog:
            break;
    }
    // Visible last, so that a widget appears with its state in place.
    if (w->isHidden() == c.Visible()) w->setVisible(c.Visible());
}

}  // namespace velmora::ui::qt
