#include "platform/ui/qt/renderer.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <utility>

#include "platform/log/log.h"
#include "platform/shell/desktop.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/message_box.h"
#include "platform/ui/metrics.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/metrics.h"
#include "platform/ui/qt/renderer_impl.h"
#include "platform/ui/qt/services.h"
#include "platform/ui/qt/translations.h"
#include "platform/ui/timer.h"
#include "platform/ui/toolkit.h"

namespace velmora::ui::qt {

Renderer::Impl::Impl(Renderer& owner) : owner_(owner) {
    real_.start();
    offset_ = clock::now_ms();
    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick_, &QTimer::timeout, this, [this] {
        route(nullptr, [] {});
        arm();
    });
    // The original's default font: its metric twin where the desktop has it.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    use_lithuanian_qt_texts();
    previous_observer_ = set_model_observer(this);
    previous_metrics_ = set_metrics(std::make_shared<QtMetrics>());
    previous_boxes_ = set_message_box_service(std::make_shared<QtMessageBoxes>(owner_));
    previous_files_ = set_file_dialog_service(std::make_shared<QtFileDialogs>(owner_));
    previous_clipboard_ = set_clipboard_service(std::make_shared<QtClipboard>());
    previous_idle_ = set_idle_source([this] {
        idle_once();
        return true;
    });
    previous_pump_ = set_event_pump([this] { pump(); });
    // A file handed to the desktop is watched in the background; its failure
    // is told here, on this thread, as a person's action would run.
    previous_wake_ = shell::set_open_failure_wake([this] {
        QMetaObject::invokeMethod(
            this, [this] { route(nullptr, [] { report_open_failures(); }); }, Qt::QueuedConnection);
    });
    for (Form* f : windows()) dirty_windows_.insert(f);
    schedule();
}

Renderer::Impl::~Impl() {
    shell::set_open_failure_wake(std::move(previous_wake_));
    set_event_pump(std::move(previous_pump_));
    set_idle_source(std::move(previous_idle_));
    set_clipboard_service(std::move(previous_clipboard_));
    set_file_dialog_service(std::move(previous_files_));
    set_message_box_service(std::move(previous_boxes_));
    set_metrics(std::move(previous_metrics_));
    set_model_observer(previous_observer_);
    owners_.clear();
    for (auto& [form, entry] : windows_) delete entry.widget.data();
    windows_.clear();
    controls_.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The model's side.

void Renderer::Impl::changed(Form& window, Control* control) {
    if (control) {
        dirty_controls_.insert(control);
    } else {
        dirty_windows_.insert(&window);
        // A window loaded again starts where its start-up position puts it
        // (its place went back to the design's with the unload), not where
        // the last loading left it.
        if (!window.Loaded())
            if (auto it = windows_.find(&window); it != windows_.end()) it->second.placed = false;
    }
    schedule();
}

void Renderer::Impl::removed(Form& window, Control* control) {
    if (!control) {
        dirty_windows_.erase(&window);
        if (activated_ == &window) activated_ = nullptr;
        auto it = windows_.find(&window);
        if (it == windows_.end()) return;
        forget(&window, nullptr, it->second.widget);
        windows_.erase(it);
        return;
    }
    if (auto w = windows_.find(&window); w != windows_.end() && w->second.focused == control)
        w->second.focused = nullptr;
    dirty_controls_.erase(control);
    auto it = controls_.find(control);
    if (it == controls_.end()) return;
    forget(&window, control, it->second.widget);
    controls_.erase(it);
}

void Renderer::Impl::forget(Form* window, Control* control, QWidget* w) {
    std::erase_if(owners_, [&](const auto& entry) {
        return control ? entry.second.control == control : entry.second.window == window;
    });
    if (!w) return;
    w->hide();
    w->deleteLater();  // the widget may be the one whose event is being handled
}

void Renderer::Impl::own(QObject* o, Form* f, Control* c) {
    owners_[o] = Owner{f, c};
    o->installEventFilter(this);
    QObject::connect(o, &QObject::destroyed, this, [this, o] { owners_.erase(o); });
}

Control* Renderer::Impl::control_of(QObject* o) const {
    auto it = owners_.find(o);
    return it == owners_.end() ? nullptr : it->second.control;
}

void Renderer::Impl::schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            scheduled_ = false;
            sync();
        },
        Qt::QueuedConnection);
}

// Bringing widgets in step.

void Renderer::Impl::sync() {
    if (syncing_) return;
    syncing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done_syncing{syncing_};
    auto dirty_windows = std::move(dirty_windows_);
    auto dirty_controls = std::move(dirty_controls_);
    dirty_windows_.clear();
    dirty_controls_.clear();
    std::unordered_set<const Control*> done;
    for (Form* f : std::vector<Form*>(windows()))
        if (dirty_windows.count(f)) sync_window(*f, done);
    for (Control* c : dirty_controls)
        if (!done.count(c) && controls_.count(c)) apply(*c);
    // The focus is placed once every control shows its state: a control
    // enabled or shown in the step that gave it the focus takes Qt's too.
    for (Form* f : std::vector<Form*>(windows()))
        if (auto it = windows_.find(f); dirty_windows.count(f) && it != windows_.end() && it->second.shown)
            apply_focus(*f, it->second);
    for (Form* f : std::exchange(refit_, {}))
        if (auto it = windows_.find(f); it != windows_.end()) fit_content(*f, it->second);
    syncing_ = false;
    arm();
    check_quit();
}

void Renderer::Impl::sync_window(Form& f, std::unordered_set<const Control*>& done) {
    const bool want = f.Loaded() && f.Visible();
    auto it = windows_.find(&f);
    if (it == windows_.end()) {
        if (!want) return;
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setObjectName(to_qstring(f.Name()));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->setFocusPolicy(Qt::ClickFocus);  // holds the keys while no control can
        own(w, &f, nullptr);
        it = windows_.emplace(&f, WindowEntry{}).first;
        it->second.widget = w;
        auto* area = new QScrollArea(w);
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        area->viewport()->setAutoFillBackground(false);  // the window's colour shows through
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("content"));
        area->setWidget(content);
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetNoConstraint);  // the window's size is the model's
        layout->addWidget(area);
        it->second.scroll = area;
        it->second.content = content;
    }
    WindowEntry& e = it->second;
    if (!e.widget) return;
    const bool first_show = want && !e.shown;
    const bool refresh = first_show || e.loaded != f.Loaded();
    for (Control* c : std::vector<Control*>(f.Controls())) {
        const bool is_new = !controls_.count(c);
        if (is_new && !want) continue;  // built when the window shows
        if (!is_new && !refresh) continue;
        if (ensure_widget(*c)) apply(*c);
        done.insert(c);
    }
    if (want && (e.restack || e.stacked != f.stacking())) restack(f, e);
    apply_window(f, e, first_show);
    refit_.insert(&f);
    e.loaded = f.Loaded();
    if (want && !e.shown) {
        e.settle_until = real_.elapsed() + kSettle_ms;
        e.widget->show();
    } else if (!want && e.shown) {
        e.widget->hide();
        if (activated_ == &f) activated_ = nullptr;
    }
    e.shown = want;
}

QWidget* Renderer::Impl::container_widget(Control& c) {
    if (Control* up = c.container().as_control()) return ensure_widget(*up);
    auto it = windows_.find(&c.Parent());
    return it == windows_.end() ? nullptr : it->second.content.data();
}

QWidget* Renderer::Impl::ensure_widget(Control& c) {
    auto it = controls_.find(&c);
    if (it != controls_.end() && it->second.widget && widget_fits(c, it->second.widget))
        return it->second.widget;
    QWidget* parent = container_widget(c);
    if (!parent) return nullptr;
    if (it != controls_.end()) {
        forget(&c.Parent(), &c, it->second.widget);  // a text box that became multi-line
        controls_.erase(it);
    }
    std::vector<QObject*> parts;
    QWidget* w = create_widget(c, parent, parts);
    ControlEntry& e = controls_[&c];
    if (!w) return nullptr;
    if (auto window = windows_.find(&c.Parent()); window != windows_.end()) {
        window->second.restack = true;  // a new widget lies in front of its siblings
        dirty_windows_.insert(&c.Parent());
        schedule();
    }
    e.widget = w;
    for (QObject* o : parts) {
        own(o, &c.Parent(), &c);
        e.parts.emplace_back(o);
    }
    connect_signals(c, w);
    return w;
}

void Renderer::Impl::apply(Control& c) {
    auto it = controls_.find(&c);
    if (it == controls_.end() || !it->second.widget) return;
    QWidget* w = it->second.widget;
    if (!widget_fits(c, w)) {
        w = ensure_widget(c);
        if (!w) return;
        it = controls_.find(&c);
    }
    QWidget* parent = container_widget(c);
    if (parent && w->parentWidget() != parent) w->setParent(parent);
    apply_control(c, w, it->second);
    if (!c.container().as_control()) refit_.insert(&c.Parent());
}

void Renderer::Impl::apply_window(Form& f, WindowEntry& e, bool first_show) {
    QWidget* w = e.widget;
    const QString title = to_qstring(shown_caption(f));
    if (w->windowTitle() != title) w->setWindowTitle(title);
    if (w->isEnabled() != f.Enabled()) w->setEnabled(f.Enabled());
    const QFont font = to_qfont(f.Font());
    if (w->font() != font) w->setFont(font);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, to_qcolor(f.BackColor()));
    p.setColor(QPalette::WindowText, to_qcolor(f.ForeColor()));
    if (p != w->palette()) w->setPalette(p);
    w->setAutoFillBackground(true);

    // A window shown for an owner is the desktop's dialog of the owner's
    // window: kept in front of it (WM_TRANSIENT_FOR), and modal over it where
    // the owner waits for it (disabled). Decided as it shows: what its owner
    // does meanwhile (a short wait of its own, closing) never shows it again.
    QWindow* transient_for = nullptr;
    bool modal_over = false;
    if (e.shown) {
        transient_for = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
        modal_over = w->windowModality() == Qt::WindowModal;
    } else if (QWidget* owner = f.owner() ? widget(*f.owner()) : nullptr; owner && owner->isVisible()) {
        transient_for = owner->windowHandle();
        modal_over = !f.owner()->Enabled();
    }
    Qt::WindowFlags flags =
        (transient_for ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const int border = f.BorderStyle();
    if (!f.has_title_bar()) flags = Qt::Window | Qt::FramelessWindowHint;
    if (border == vbFixedToolWindow || border == vbSizableToolWindow) flags |= Qt::Tool;
    if (f.ControlBox() && border != vbBSNone) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (f.MinButton()) flags |= Qt::WindowMinimizeButtonHint;
        if (f.MaxButton()) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (f.AlwaysOnTop()) flags |= Qt::WindowStaysOnTopHint;
    const Qt::WindowModality modality = f.is_modal() ? Qt::ApplicationModal
                                        : modal_over ? Qt::WindowModal
                                                     : Qt::NonModal;
    const QWindow* now_for = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    if (w->windowFlags() != flags || w->windowModality() != modality || now_for != transient_for) {
        const bool was_shown = w->isVisible();
        if (was_shown) w->hide();
        w->setWindowFlags(flags);
        w->setWindowModality(modality);
        // Named before the window maps: the desktop reads it then.
        if (transient_for) w->winId();
        if (QWindow* own = w->windowHandle()) own->setTransientParent(transient_for);
        if (was_shown) w->show();
    }

    // Place and size: the model's, when it changed since last put on the
    // widget (a size the person gave stays until the model sets another).
    const auto& m = metrics();
    const int inner_w = px_x(f.ScaleWidth()), inner_h = px_y(f.ScaleHeight());
    // A window the screen cannot hold is made to fit it; its content scrolls.
    const QSize fitted = offscreen() ? QSize(inner_w, inner_h) : QSize(inner_w, inner_h).boundedTo(room(w));
    const bool fixed = border == vbFixedSingle || border == vbFixedDialog || border == vbFixedToolWindow;
    // A minimised window keeps the widget's size: the model's (a title bar's,
    // no room inside) would unmap it, and a window the desktop iconified and
    // the program then unmapped is withdrawn, with no way back to it.
    const bool minimised = f.WindowState() == vbMinimized && !offscreen();
    if (fixed) {
        if (!minimised && (w->minimumSize() != fitted || w->maximumSize() != fitted)) w->setFixedSize(fitted);
    } else if (w->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    const bool maximised = f.WindowState() == vbMaximized && !offscreen();
    if ((maximised || minimised) && first_show) {
        // The size it is restored to, and keeps where no desktop maximises it.
        const QSize normal(px_x(f.normal_width()) - (px_x(f.Width()) - inner_w),
                           px_y(f.normal_height()) - (px_y(f.Height()) - inner_h));
        w->resize(normal.boundedTo(room(w)));
        if (maximised) QTimer::singleShot(kSettle_ms, this, [this, form = &f] { unless_maximised(*form); });
    }
    if (first_show || e.state != f.WindowState()) {
        if (f.WindowState() == vbNormal) e.settle_until = real_.elapsed() + kSettle_ms;
        e.state = f.WindowState();
        if (maximised)
            w->setWindowState(Qt::WindowMaximized);
        else if (f.WindowState() == vbMinimized && !offscreen())
            w->setWindowState(Qt::WindowMinimized);
        else
            w->setWindowState(Qt::WindowNoState);
    }
    if (!maximised && !minimised && (first_show || e.width != f.Width() || e.height != f.Height())) {
        if (w->size() != fitted) w->resize(fitted);
        // The model lays its lists out to the size the window has (once per
        // size: a model that keeps a larger minimum keeps it, and scrolls).
        if (fitted != QSize(inner_w, inner_h) && fitted != e.reported) {
            e.reported = fitted;
            QMetaObject::invokeMethod(
                this,
                [this, form = &f] {
                    auto it = windows_.find(form);
                    QWidget* shown = it != windows_.end() ? it->second.widget.data() : nullptr;
                    if (shown && shown->isVisible() && !shown->isMaximized()) report_size(*form, shown);
                },
                Qt::QueuedConnection);
        }
    }
    e.width = f.Width();
    e.height = f.Height();

    if (first_show && !e.placed) {
        e.placed = true;
        e.opening = true;
        reveal_focus_later(f);  // a view scrolled before the unload starts again
        // Where the window starts: its own place, the screen's middle, or the
        // middle of the window it opens over.
        const int outer_w = fitted.width() + px_x(f.Width()) - inner_w;
        const int outer_h = fitted.height() + px_y(f.Height()) - inner_h;
        QRect area(0, 0, m.screen_width_px(), m.screen_height_px());
        if (!offscreen())
            if (const QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
        int left = px_x(f.Left()), top = px_y(f.Top());
        if (f.StartUpPosition() == vbStartUpScreen) {
            left = area.left() + (area.width() - outer_w) / 2;
            top = area.top() + (area.height() - outer_h) / 2;
        } else if (f.StartUpPosition() == vbStartUpOwner && activated_ && activated_ != &f) {
            left = px_x(activated_->Left()) + (px_x(activated_->Width()) - outer_w) / 2;
            top = px_y(activated_->Top()) + (px_y(activated_->Height()) - outer_h) / 2;
        }
        // Never off the screen: the whole window where it fits, else its
        // title bar from the area's top left corner.
        left = std::clamp(left, area.left(), std::max(area.left(), area.left() + area.width() - outer_w));
        top = std::clamp(top, area.top(), std::max(area.top(), area.top() + area.height() - outer_h));
        if (left != px_x(f.Left()) || top != px_y(f.Top()))
            input::move_window(f, twips_x(left), twips_y(top));
        e.left = -1;  // moved below
    }
    if (e.left != f.Left() || e.top != f.Top()) {
        w->move(px_x(f.Left()), px_y(f.Top()));
        e.left = f.Left();
        e.top = f.Top();
    }
}

void Renderer::Impl::apply_focus(Form& f, WindowEntry& e) {
    if (!f.is_active()) return;
    if (activated_ != &f) {
        activated_ = &f;
        if (!offscreen()) e.widget->raise();  // nothing stacks offscreen
        e.widget->activateWindow();
    }
    Control* active = f.ActiveControl();
    const bool moved = e.focused != active;
    const bool reveal = std::exchange(e.reveal, false);
    if (moved) {
        for (Control* c : {e.focused, active})
            if (c && controls_.count(c)) apply(*c);
        e.focused = active;
    }
    QWidget* target = active ? widget(*active) : nullptr;
    if (!target || !target->isVisible() || !target->isEnabled()) {
        // The focused control was hidden or disabled: the window keeps Qt's
        // focus, so that Tab still moves on from there (window_event).
        mark_focus(nullptr);
        if (!e.widget->hasFocus() && !e.widget->isAncestorOf(QApplication::focusWidget()))
            e.widget->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* now = QApplication::focusWidget();
    if (now != target && !target->isAncestorOf(now)) target->setFocus(Qt::OtherFocusReason);
    mark_focus(target);
    // The control the focus went to, or a key was pressed in, is scrolled
    // into view; not while the window opens.
    if ((moved || reveal) && !e.opening && e.scroll && e.content && e.content->isAncestorOf(target)) {
        fit_content(f, e);
        bring_into_view(e, *target);
    }
}

void Renderer::Impl::mark_focus(QWidget* target) {
    if (!target) {
        if (focus_mark_) focus_mark_->hide();
        return;
    }
    if (!focus_mark_) focus_mark_ = new_focus_mark(target);
    focus_mark_->setParent(target);
    focus_mark_->setGeometry(target->rect());
    focus_mark_->raise();
    focus_mark_->show();
}

void Renderer::Impl::restack(Form& f, WindowEntry& e) {
    for (const bool windowless : {true, false})
        for (Control* c : f.stacking())
            if (c->windowless() == windowless)
                if (QWidget* w = widget(*c)) w->raise();
    e.stacked = f.stacking();
    e.restack = false;
}

bool Renderer::Impl::settle(Form& f, QWidget* w) {
    auto it = windows_.find(&f);
    return it != windows_.end() && real_.elapsed() < it->second.settle_until && keep_on_screen(f, w);
}

QSize Renderer::Impl::room(QWidget* w) const {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QRect area = screen->availableGeometry();
    const QRect frame = w->frameGeometry(), inside = w->geometry();
    // Before the desktop framed the window, a frame of the model's measures.
    const auto& m = metrics();
    const bool framed = w->isVisible() && frame != inside;
    const int across = framed ? frame.width() - inside.width() : 2 * m.border_width_px();
    const int down =
        framed ? frame.height() - inside.height() : 2 * m.border_width_px() + m.caption_height_px();
    return QSize(std::max(1, area.width() - across), std::max(1, area.height() - down));
}

void Renderer::Impl::fit_content(Form& f, WindowEntry& e) {
    if (!e.content) return;
    const QRect used = e.content->childrenRect();
    const QSize want = QSize(px_x(f.ScaleWidth()), px_y(f.ScaleHeight()))
                           .expandedTo(QSize(used.right() + 1, used.bottom() + 1));
    if (e.content->size() != want) e.content->resize(want);
}

void Renderer::Impl::bring_into_view(WindowEntry& e, QWidget& target) {
    // The control itself, not the place Qt would show (a list's current row,
    // as wide as its columns, reaches beyond the list).
    constexpr int kMargin = 8;
    const QRect place(target.mapTo(e.content, QPoint(0, 0)), target.size());
    e.scroll->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + kMargin,
                            place.height() / 2 + kMargin);
}

void Renderer::Impl::reveal_focus_later(Form& f) {
    QMetaObject::invokeMethod(
        this,
        [this, form = &f] {
            auto it = windows_.find(form);
            if (it == windows_.end() || !it->second.scroll || !it->second.content) return;
            WindowEntry& e = it->second;
            fit_content(*form, e);
            e.scroll->horizontalScrollBar()->setValue(0);
            e.scroll->verticalScrollBar()->setValue(0);
            QWidget* target = e.focused ? widget(*e.focused) : nullptr;
            if (!e.opening && target && target->isVisible() && e.content->isAncestorOf(target))
                bring_into_view(e, *target);
        },
        Qt::QueuedConnection);
}

void Renderer::Impl::person_acts(Form& f, bool key) {
    auto it = windows_.find(&f);
    if (it == windows_.end()) return;
    it->second.opening = false;
    if (!key) return;
    it->second.reveal = true;
    dirty_windows_.insert(&f);
    schedule();
}

void Renderer::Impl::unless_maximised(Form& f) {
    auto it = windows_.find(&f);
    QWidget* w = it != windows_.end() ? it->second.widget.data() : nullptr;
    if (!w || !w->isVisible() || w->isMinimized() || f.WindowState() != vbMaximized) return;
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // A desktop that maximised the window framed it, or gave it the whole area.
    if (!screen || w->frameGeometry() != w->geometry()) return;
    const QSize area = screen->availableGeometry().size();
    if (w->width() >= area.width() && w->height() >= area.height()) return;
    it->second.state = vbNormal;
    w->setWindowState(Qt::WindowNoState);
    route(w, [&] { input::window_state(f, vbNormal); });
}

void Renderer::Impl::report_size(Form& f, QWidget* w) {
    const QSize size = w->size();
    if (size == QSize(px_x(f.ScaleWidth()), px_y(f.ScaleHeight()))) return;
    const auto& m = metrics();
    const int width = twips_x(size.width() + 2 * m.border_width_px());
    const int height = twips_y(size.height() + 2 * m.border_width_px() + m.caption_height_px());
    route(w, [&] { input::resize_window(f, width, height); });
}

bool Renderer::Impl::keep_on_screen(Form& f, QWidget* w) {
    if (offscreen() || !w->isVisible() || w->isMaximized() || w->isMinimized()) return false;
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return false;
    const QRect area = screen->availableGeometry();
    // Too large for the screen (its frame now known): made to fit.
    if (const QSize most = room(w); w->width() > most.width() || w->height() > most.height()) {
        const QSize fitted = w->size().boundedTo(most);
        if (w->minimumSize() == w->maximumSize()) w->setFixedSize(fitted);
        w->resize(fitted);
    }
    const QRect frame = w->frameGeometry();
    const int left = std::clamp(frame.left(), area.left(),
                                std::max(area.left(), area.left() + area.width() - frame.width()));
    const int top = std::clamp(frame.top(), area.top(),
                               std::max(area.top(), area.top() + area.height() - frame.height()));
    if (left == frame.left() && top == frame.top()) return false;
    w->move(left, top);
    route(w, [&] { input::move_window(f, twips_x(left), twips_y(top)); });
    if (auto entry = windows_.find(&f); entry != windows_.end()) {
        entry->second.left = f.Left();
        entry->second.top = f.Top();
    }
    return true;
}

QWidget* Renderer::Impl::widget(const Form& f) const {
    auto it = windows_.find(&f);
    return it == windows_.end() ? nullptr : it->second.widget.data();
}

QWidget* Renderer::Impl::widget(const Control& c) const {
    auto it = controls_.find(&c);
    return it == controls_.end() ? nullptr : it->second.widget.data();
}

// The clock: the toolkit's time follows real time, and one Qt timer waits for
// the model's timer that is due first.

void Renderer::Impl::catch_up() {
    const std::int64_t target = real_.elapsed() + offset_;
    const std::int64_t now = clock::now_ms();
    if (target > now) clock::advance(target - now);
}

void Renderer::Impl::arm() {
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (Form* f : windows())
        for (Control* c : f->Controls())
            if (c->kind() == Kind::Timer) {
                const auto due = static_cast<Timer*>(c)->due_ms();
                if (due >= 0) next = std::min(next, due);
            }
    if (next == std::numeric_limits<std::int64_t>::max()) {
        tick_.stop();
        return;
    }
    const std::int64_t wait = std::max<std::int64_t>(0, next - (real_.elapsed() + offset_));
    tick_.start(static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max())));
}

// Past this, work that keeps the screen still shows that it is working.
constexpr int kBusyAfterMs = 500;

void Renderer::Impl::show_busy_if_long() {
    if (busy_cursor_ || !handling_.isValid() || handling_.elapsed() < kBusyAfterMs) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy_cursor_ = true;
}

void Renderer::Impl::end_busy() {
    if (!busy_cursor_) return;
    QApplication::restoreOverrideCursor();
    busy_cursor_ = false;
}

void Renderer::Impl::idle_once() {
    // Waiting for the person (a modal window): not busy.
    end_busy();
    if (handling_.isValid()) handling_.restart();
    if (waiting) waiting();
    catch_up();
    sync();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    catch_up();
}

// A long load yields once per row; bringing the widgets in step and letting Qt
// paint that often costs more than the load itself. The screen needs it only
// about as often as it repaints.
constexpr int kPumpEveryMs = 15;

void Renderer::Impl::pump() {
    catch_up();
    if (pumped_.isValid() && pumped_.elapsed() < kPumpEveryMs) return;
    show_busy_if_long();
    sync();
    pumped_.restart();
    // A person's action done within a repaint is painted once, when it is
    // done: painting its half-done state too (a new page, then its record)
    // would cost a short action twice what the screen shows of it.
    if (handling_.isValid() && handling_.elapsed() < kPumpEveryMs) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    pumped_.restart();
}

bool Renderer::Impl::any_window_shown() const {
    for (Form* f : windows())
        if (f->Loaded() && f->Visible()) return true;
    return false;
}

// The program ends when the person closed the last window: never while a
// handler runs, as one may hide its window for a message or a switch and show
// it again before it returns. The sync after the handler looks again.
void Renderer::Impl::check_quit() {
    if (routing_depth_ == 0 && !run_loops_.empty() && !any_window_shown()) run_loops_.back()->quit();
}

void Renderer::Impl::run() {
    if (waiting) waiting();
    sync();
    if (!any_window_shown()) return;
    QEventLoop loop;
    run_loops_.push_back(&loop);
    loop.exec();
    run_loops_.pop_back();
}

// The public face.

Renderer::Renderer() : impl_(std::make_unique<Impl>(*this)) {}
Renderer::~Renderer() = default;

void Renderer::sync() {
    impl_->sync();
}
QWidget* Renderer::widget(const Form& window) const {
    return impl_->widget(window);
}
QWidget* Renderer::widget(const Control& control) const {
    return impl_->widget(control);
}
bool Renderer::screenshot(const std::string& path) {
    return impl_->screenshot(path);
}
void Renderer::run() {
    impl_->run();
}
void Renderer::on_waiting(std::function<void()> waiting) {
    impl_->waiting = std::move(waiting);
}

}  // namespace velmora::ui::qt
