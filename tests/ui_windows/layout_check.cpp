#include "layout_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTreeView>
#include <QWidget>
#include <algorithm>

#include "platform/ui/form.h"
#include "platform/ui/qt/renderer.h"

namespace velmora {

namespace {

// A shown control as the person sees it, in the window's pixels.
struct Shown {
    ui::Control* control = nullptr;
    QWidget* widget = nullptr;
    QRect area;     // the whole widget
    QRect visible;  // what its frames and window leave of it
    QRect text;     // where its text is drawn; empty when it shows none
    QRect hides;    // what it paints over the controls behind it
    QString caption;
    std::string fault;  // what is wrong with its own text
};

std::string quoted(const QString& s) {
    return "\"" + s.toStdString() + "\"";
}

std::string size_of(const QSize& s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// The ink of a text in one line laid in `line`: what a person reads, without
// the font's empty leading above and below the letters.
QRect ink(const QFontMetrics& fm, const QRect& line, const QString& text) {
    if (text.contains(u'\n') || line.height() > fm.height() + 1) return line;
    const QRect letters = fm.tightBoundingRect(text);
    return QRect(line.left() + letters.left(), line.top() + fm.ascent() + letters.top(), letters.width(),
                 letters.height());
}

// Where a caption of `flags` is drawn in `room`, and a fault when its letters
// do not fit there.
QRect place_text(const QWidget* w, const QRect& room, int flags, const QString& text, std::string& fault) {
    const QFontMetrics fm(w->font());
    const QRect line = fm.boundingRect(room, flags, text);
    const QRect letters = ink(fm, line, text);
    if (line.width() > room.width() || letters.top() < room.top() || letters.bottom() > room.bottom())
        fault = "needs " + size_of(line.size()) + " px, has " + size_of(room.size());
    return letters.intersected(room);
}

QRect label_text(const QLabel* l, std::string& fault) {
    int flags = static_cast<int>(l->alignment());
    if (l->wordWrap()) flags |= Qt::TextWordWrap;
    return place_text(l, l->contentsRect(), flags, l->text(), fault);
}

QRect box_text(const QAbstractButton* b, QStyle::SubElement contents, std::string& fault) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect room = b->style()->subElementRect(contents, &opt, b);
    return place_text(b, room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, b->text(), fault);
}

QRect button_text(const QPushButton* b, std::string& fault) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    return place_text(b, room, Qt::AlignCenter | Qt::TextShowMnemonic, b->text(), fault);
}

QRect frame_title(const QGroupBox* g, std::string& fault) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.textAlignment = g->alignment();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const QFontMetrics fm(g->font());
    const int needed = fm.horizontalAdvance(g->title());
    if (!g->rect().contains(title) || title.width() < needed)
        fault = "needs " + std::to_string(needed) + " px, has " + std::to_string(g->width());
    const QRect line = fm.boundingRect(title, Qt::AlignCenter | Qt::TextShowMnemonic, g->title());
    return ink(fm, line, g->title()).intersected(g->rect());
}

// A value in one line is read from its start while the person is elsewhere.
void value_from_start(const QLineEdit* e, std::string& fault) {
    if (!e || e->hasFocus() || e->echoMode() != QLineEdit::Normal) return;
    const int room = e->contentsRect().width() - 4;
    if (QFontMetrics(e->font()).horizontalAdvance(e->text()) <= room) return;
    if (e->cursorPosition() != 0)
        fault = "shows its value from character " + std::to_string(e->cursorPosition());
}

// A combo shows every item whole in its open list, and its chosen text whole
// in its face or, where the face is too narrow, as its tip.
void combo_items(const QComboBox* c, std::string& fault) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    const QRect face = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const QString chosen = c->currentText();
    if (!c->isEditable() && QFontMetrics(c->font()).horizontalAdvance(chosen) > face.width() - 2 &&
        !c->toolTip().contains(chosen.toHtmlEscaped()))
        fault = "shows " + quoted(chosen) + " cut in a face of " + std::to_string(face.width()) + " px";
    const QFontMetrics list(c->view()->font());
    const int open = std::max(c->width(), c->view()->minimumWidth()) -
                     2 * c->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) -
                     c->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
    for (int i = 0; i < c->count() && fault.empty(); ++i)
        if (list.horizontalAdvance(c->itemText(i)) > open)
            fault = "item " + quoted(c->itemText(i)) + " is cut in the open list";
}

// Each shown column's header reads whole; every cut one is named.
void list_headers(const QTreeView* t, std::string& fault) {
    const QHeaderView* h = t->header();
    if (h->isHidden()) return;
    const int margins = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin) + 2;
    const QFontMetrics fm(h->font());
    for (int c = 0; c < h->count(); ++c) {
        if (t->isColumnHidden(c) || h->sectionSize(c) <= 0) continue;
        const QString text = t->model()->headerData(c, Qt::Horizontal).toString();
        if (fm.horizontalAdvance(text) + margins > h->sectionSize(c))
            fault += std::string(fault.empty() ? "" : "; ") + "header " + quoted(text) + " needs " +
                     std::to_string(fm.horizontalAdvance(text) + margins) + " px, has " +
                     std::to_string(h->sectionSize(c));
    }
}

// The text a control shows and where, with a fault when it is cut.
void read_text(Shown& s, std::string& fault) {
    QWidget* w = s.widget;
    const QRect whole = w->rect();
    QRect text;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        s.caption = l->text();
        if (!s.caption.isEmpty()) text = label_text(l, fault);
        // A label paints only its text unless it fills its background.
        s.hides = l->autoFillBackground() ? whole : text;
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        s.caption = b->text();
        if (!s.caption.isEmpty()) text = button_text(b, fault);
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        s.caption = c->text();
        if (!s.caption.isEmpty()) text = box_text(c, QStyle::SE_CheckBoxContents, fault);
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        s.caption = r->text();
        if (!s.caption.isEmpty()) text = box_text(r, QStyle::SE_RadioButtonContents, fault);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        s.caption = g->title();
        if (!s.caption.isEmpty()) text = frame_title(g, fault);
    } else if (auto* t = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < t->count() && fault.empty(); ++i) {
            s.caption = t->tabText(i);
            const int needed = QFontMetrics(t->font()).horizontalAdvance(s.caption);
            if (!whole.contains(t->tabRect(i)) || t->tabRect(i).width() < needed)
                fault = "tab " + std::to_string(i) + " is cut";
        }
        text = whole;
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        s.caption = e->text();
        value_from_start(e, fault);
        text = e->contentsRect();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        s.caption = c->currentText();
        value_from_start(c->lineEdit(), fault);
        if (fault.empty()) combo_items(c, fault);
        text = whole;
    } else if (auto* t = qobject_cast<QTreeView*>(w)) {
        list_headers(t, fault);
        text = whole;
    }
    if (s.hides.isNull() && !qobject_cast<QLabel*>(w)) s.hides = whole;
    const QPoint at = s.area.topLeft();
    s.text = text.translated(at);
    s.hides = s.hides.translated(at);
}

// The part of a widget that its containers leave on the window.
QRect visible_part(QWidget* w, QWidget* window) {
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
        r = r.intersected(QRect(up->mapTo(window, QPoint(0, 0)), up->size()));
    return r.intersected(window->rect());
}

// True when `a` is painted over `b` (Qt paints a parent first, then its
// children from the first to the last).
bool in_front(const QWidget* a, const QWidget* b) {
    if (b->isAncestorOf(a)) return true;
    if (a->isAncestorOf(b)) return false;
    for (const QWidget* x = a; x->parentWidget(); x = x->parentWidget()) {
        const QWidget* parent = x->parentWidget();
        if (!parent->isAncestorOf(b)) continue;
        const QWidget* y = b;
        while (y->parentWidget() != parent) y = y->parentWidget();
        const auto& order = parent->children();
        return order.indexOf(x) > order.indexOf(y);
    }
    return false;
}

bool crosses(const QRect& a, const QRect& b) {
    return a.intersects(b) && !a.contains(b) && !b.contains(a);
}

// One control laid wholly over another, as the design stacks two commands in
// one place, or a control set inside a list or box: the person sees each
// whole or not at all.
bool designed_over(const Shown& front, const Shown& back) {
    if (front.area.contains(back.area)) return true;
    return !back.control->windowless() && back.control->kind() != ui::Kind::Frame &&
           back.area.contains(front.area);
}

// True when a control that paints its whole area lies in front of all that
// is seen of `back`, as a mode's frame laid over the normal area: the person
// does not see `back` at all.
bool hidden_behind(const Shown& back, const std::vector<Shown>& shown) {
    for (const Shown& front : shown)
        if (&front != &back && !front.widget->isAncestorOf(back.widget) &&
            in_front(front.widget, back.widget) && front.hides == front.area &&
            front.visible.contains(back.visible))
            return true;
    return false;
}

}  // namespace

std::vector<std::string> layout_faults(ui::qt::Renderer& renderer, ui::Form& f) {
    renderer.sync();
    std::vector<std::string> faults;
    QWidget* window = renderer.widget(f);
    if (!window) return {f.Name() + " is not shown"};
    std::vector<Shown> shown;
    for (ui::Control* c : f.Controls()) {
        QWidget* w = renderer.widget(*c);
        if (!w || !c->effective_visible() || !w->isVisible()) continue;
        Shown s;
        s.control = c;
        s.widget = w;
        s.area = QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        s.visible = visible_part(w, window);
        read_text(s, s.fault);
        shown.push_back(std::move(s));
    }
    std::vector<Shown> seen;
    for (const Shown& s : shown)
        if (!hidden_behind(s, shown)) seen.push_back(s);
    shown = std::move(seen);
    for (const Shown& s : shown) {
        const std::string name = s.control->control_key() + " " + quoted(s.caption) + ": ";
        if (!s.fault.empty()) faults.push_back(name + s.fault);
        if (!s.text.isEmpty() && !s.visible.contains(s.text))
            faults.push_back(name + "cut by the edge of its frame or window");
    }
    for (const Shown& back : shown) {
        const std::string name = back.control->control_key() + " " + quoted(back.caption) + ": ";
        for (const Shown& front : shown) {
            if (&front == &back) continue;
            // A frame holds its own children; another control lies wholly in
            // it or wholly out of it.
            if (back.control->kind() == ui::Kind::Frame && !back.widget->isAncestorOf(front.widget) &&
                !front.widget->isAncestorOf(back.widget) && !front.control->windowless() &&
                crosses(front.area, back.area))
                faults.push_back(name + "crossed by " + front.control->control_key());
            if (!in_front(front.widget, back.widget) || designed_over(front, back)) continue;
            const QRect over = front.hides.intersected(front.visible).intersected(back.text);
            if (!back.text.isEmpty() && over.width() > 0 && over.height() > 0)
                faults.push_back(name + "under " + front.control->control_key());
        }
    }
    return faults;
}

}  // namespace velmora
