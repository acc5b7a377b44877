// A person's input on the widgets, handed to the model through the input
// layer. Keys never reach Qt's own editing: the model types, moves the caret
// and the focus, and the widgets show what it did.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>

#include "platform/log/log.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/error.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/list_view.h"
#include "platform/ui/metrics.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/renderer_impl.h"
#include "platform/ui/small_controls.h"
#include "platform/ui/text_box.h"

namespace velmora::ui::qt {

void Renderer::Impl::route(QObject* from, const std::function<void()>& action) {
    if (syncing_) return;  // Qt's answer to a change the renderer made
    Control* before = from ? control_of(from) : nullptr;
    if (routing_depth_++ == 0) handling_.start();
    try {
        catch_up();
        action();
    } catch (const Interrupt& i) {
        log::error(std::string("input stopped: ") + i.what());
    } catch (const std::exception& e) {
        log::error(std::string("input failed: ") + e.what());
    } catch (...) {
        log::error("input failed");
    }
    if (--routing_depth_ == 0) {
        handling_.invalidate();
        end_busy();
    }
    // The control may be gone (its window unloaded or destroyed by a handler).
    if (before && from && control_of(from) == before) dirty_controls_.insert(before);
    schedule();
    arm();
    replay_held_keys();
}

void Renderer::Impl::connect_signals(Control& c, QWidget* w) {
    switch (c.kind()) {
        case Kind::CommandButton:
        case Kind::CheckBox:
        case Kind::OptionButton: {
            auto* b = static_cast<QAbstractButton*>(w);
            QObject::connect(b, &QAbstractButton::clicked, this, [this, b] {
                route(b, [&] {
                    if (Control* c = control_of(b)) input::click(*c);
                });
            });
            break;
        }
        case Kind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(w);
            QObject::connect(combo, &QComboBox::activated, this, [this, combo](int index) {
                route(combo, [&] {
                    if (auto* c = dynamic_cast<ComboBox*>(control_of(combo))) input::choose(*c, index);
                });
            });
            break;
        }
        case Kind::ListView: {
            auto* t = static_cast<QTreeView*>(w);
            QObject::connect(t->header(), &QHeaderView::sectionClicked, this, [this, t](int section) {
                route(t, [&] {
                    if (auto* lv = dynamic_cast<ListView*>(control_of(t)))
                        input::click_column(*lv, section + 1);
                });
            });
            QObject::connect(t->header(), &QHeaderView::sectionResized, this,
                             [this, t](int section, int, int size) {
                                 route(t, [&] {
                                     if (auto* lv = dynamic_cast<ListView*>(control_of(t)))
                                         input::resize_column(*lv, section + 1, twips_x(size));
                                 });
                             });
            QObject::connect(t->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, t](int value) {
                route(t, [&] {
                    auto* lv = dynamic_cast<ListView*>(control_of(t));
                    if (lv && lv->top_row() != value + 1) input::scroll_rows(*lv, value + 1);
                });
            });
            QObject::connect(t->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this, t](int value) {
                route(t, [&] {
                    auto* lv = dynamic_cast<ListView*>(control_of(t));
                    if (lv && lv->scroll_position_px() != value) input::scroll(*lv, value);
                });
            });
            break;
        }
        case Kind::TabStrip:
        case Kind::TabbedDialog: {
            auto* bar = static_cast<QTabBar*>(w);
            const int first = c.kind() == Kind::TabStrip ? 1 : 0;
            QObject::connect(bar, &QTabBar::tabBarClicked, this, [this, bar, first](int index) {
                if (index < 0) return;
                route(bar, [&] {
                    if (Control* c = control_of(bar)) input::choose_tab(*c, index + first);
                });
            });
            break;
        }
        case Kind::UpDown:
            for (auto* b : w->findChildren<QToolButton*>()) {
                const bool up = b->objectName() == QLatin1String("up");
                QObject::connect(b, &QToolButton::clicked, this, [this, b, up] {
                    route(b, [&] {
                        if (auto* spinner = dynamic_cast<UpDown*>(control_of(b))) input::spin(*spinner, up);
                    });
                });
            }
            break;
        default:
            break;
    }
}

bool Renderer::Impl::eventFilter(QObject* watched, QEvent* event) {
    auto it = owners_.find(watched);
    if (it == owners_.end() || syncing_) return false;
    const Owner owner = it->second;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        person_acts(*owner.window, event->type() == QEvent::KeyPress);
    if (!owner.control) return window_event(*owner.window, static_cast<QWidget*>(watched), event);
    return control_event(*owner.control, watched, event);
}

bool Renderer::Impl::window_event(Form& f, QWidget* w, QEvent* e) {
    switch (e->type()) {
        case QEvent::Close:
            // The model decides: QueryUnload and Unload may keep the window.
            e->ignore();
            route(w, [&] { input::close(f); });
            dirty_windows_.insert(&f);
            return true;
        case QEvent::Resize: {
            reveal_focus_later(f);
            if (!w->isVisible() || w->isMaximized()) return false;
            settle(f, w);
            report_size(f, w);
            return false;
        }
        case QEvent::Move: {
            if (!w->isVisible()) return false;
            if (settle(f, w)) return false;
            const QPoint at = w->pos();
            if (at == QPoint(px_x(f.Left()), px_y(f.Top()))) return false;
            route(w, [&] { input::move_window(f, twips_x(at.x()), twips_y(at.y())); });
            auto entry = windows_.find(&f);
            if (entry != windows_.end()) {
                entry->second.left = f.Left();
                entry->second.top = f.Top();
            }
            return false;
        }
        case QEvent::WindowStateChange: {
            if (!e->spontaneous()) return false;
            const int state = w->isMinimized() ? vbMinimized : w->isMaximized() ? vbMaximized : vbNormal;
            if (state == f.WindowState()) return false;
            route(w, [&] { input::window_state(f, state); });
            auto entry = windows_.find(&f);
            if (entry != windows_.end()) {
                entry->second.state = f.WindowState();
                if (state == vbNormal) entry->second.settle_until = real_.elapsed() + kSettle_ms;
            }
            return false;
        }
        case QEvent::KeyPress: {
            // Only while no control holds the focus (apply_focus): Tab moves on.
            KeyInput k;
            if (!key_input(*static_cast<QKeyEvent*>(e), k) || held(f, w, k)) return true;
            if (k.key_code == vbKeyTab) route(w, [&] { input::tab(f, (k.shift & vbShiftMask) != 0); });
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return e->type() == QEvent::KeyRelease;
        case QEvent::WindowActivate:
            // Qt puts the focus back where it last was; the model's may differ.
            dirty_windows_.insert(&f);
            schedule();
            // The desktop raises a window that is clicked even while it waits;
            // one that cannot be used never covers one that can (its progress
            // window's Cancel), as a disabled window never comes forward where
            // the windows were made.
            if (!f.Enabled()) bring_usable_forward(f);
            return false;
        default:
            return false;
    }
}

void Renderer::Impl::bring_usable_forward(const Form& waiting) {
    QWidget* last = nullptr;
    for (const auto& [form, entry] : windows_) {
        QWidget* w = entry.widget;
        if (form == &waiting || !w || !w->isVisible() || !form->Enabled() || w->isMinimized()) continue;
        w->raise();
        last = w;
    }
    if (last) last->activateWindow();
}

namespace {

bool is_button(const Control& c) {
    return c.kind() == Kind::CommandButton || c.kind() == Kind::CheckBox || c.kind() == Kind::OptionButton;
}

}  // namespace

bool Renderer::Impl::control_event(Control& c, QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress: {
            KeyInput k;
            if (!key_input(*static_cast<QKeyEvent*>(e), k)) return true;
            if (!held(c.Parent(), o, k)) key_press(o, k);
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return e->type() == QEvent::KeyRelease;
        case QEvent::InputMethod: {
            const auto* im = static_cast<QInputMethodEvent*>(e);
            const std::u32string typed = im->commitString().toStdU32String();
            route(o, [&] {
                for (char32_t ch : typed) {
                    Control* target = key_target(o);
                    if (!target) return;
                    int code = 0, shift = 0;
                    input::key_for_character(ch, code, shift);
                    input::press_key(*target, code, shift, static_cast<int>(ch));
                }
            });
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return mouse_event(c, o, e);
        case QEvent::ContextMenu:
            return context_menu(c, o, e);
        case QEvent::Wheel:
            // Qt's wheel would choose an item or a tab behind the model's back.
            return c.kind() == Kind::ComboBox || c.kind() == Kind::TabStrip || c.kind() == Kind::TabbedDialog;
        default:
            return false;
    }
}

// Keys go where the window's focus is. Qt's follows it at the next sync, so a
// key typed right behind a Tab (or a click that moved the focus) still comes
// to the widget Qt has focused, which the focus has left: it is typed into
// the control the focus is in. A key sent to another widget acts on it.
Control* Renderer::Impl::key_target(QObject* o) const {
    Control* c = control_of(o);
    if (!c) return nullptr;
    QWidget* focused = QApplication::focusWidget();
    auto* at = qobject_cast<QWidget*>(o);
    if (!focused || !at || (at != focused && !at->isAncestorOf(focused))) return c;
    Control* active = c->Parent().ActiveControl();
    return active && controls_.count(active) ? active : c;
}

void Renderer::Impl::key_press(QObject* o, const KeyInput& k) {
    ComboBox* open = nullptr;
    route(o, [&] {
        Control* target = key_target(o);
        if (!target) return;
        const QPointer<QWidget> to = widget(*target);
        if (!input::press_key(*target, k.key_code, k.shift, k.character)) return;
        open = input::take_list_to_open();
        // Space presses a button, as the original's buttons took it;
        // Enter presses a command button that has the focus.
        if (k.shift == 0 && to && (target = control_of(to)) &&
            ((k.key_code == vbKeySpace && is_button(*target)) ||
             (k.key_code == vbKeyReturn && target->kind() == Kind::CommandButton)))
            input::click(*target);
    });
    // Qt's own list takes the keys from here; a pick from it is activated.
    if (auto* combo = open ? qobject_cast<QComboBox*>(widget(*open)) : nullptr) {
        apply(*open);  // the list opens on the item the model has chosen
        combo->showPopup();
    }
}

// The window waits for an action of the person's that is still running (its
// DoEvents let this key through): the key is held and goes in once the action
// is done, as a busy desktop program takes it, rather than being dropped.
bool Renderer::Impl::held(const Form& f, QObject* to, const KeyInput& k) {
    if (routing_depth_ == 0 || f.Enabled()) return false;
    held_keys_.push_back({to, k});
    return true;
}

// Each held key acts as it would have when typed: on the control it was typed
// into, or, typed at the window while its controls were disabled, on the
// control that holds the focus now (a key the window refuses then is dropped).
void Renderer::Impl::replay_held_keys() {
    if (replaying_ || routing_depth_ > 0) return;
    replaying_ = true;
    while (!held_keys_.empty()) {
        const HeldKey key = held_keys_.front();
        held_keys_.pop_front();
        const auto owner = owners_.find(key.to.data());
        if (!key.to || owner == owners_.end()) continue;
        if (owner->second.control) {
            key_press(key.to, key.key);
        } else if (Control* focused = owner->second.window->ActiveControl(); focused && widget(*focused)) {
            key_press(widget(*focused), key.key);
        } else if (key.key.key_code == vbKeyTab) {
            Form& f = *owner->second.window;
            route(key.to, [&] { input::tab(f, (key.key.shift & vbShiftMask) != 0); });
        }
    }
    replaying_ = false;
}

bool Renderer::Impl::mouse_event(Control& c, QObject* o, QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    auto entry = controls_.find(&c);
    if (entry == controls_.end() || !entry->second.widget) return false;
    QWidget* main = entry->second.widget;
    if (e->type() == QEvent::MouseMove) {
        const QPoint at = main->mapFromGlobal(m->globalPosition().toPoint());
        const int button = m->buttons() & Qt::LeftButton ? vbLeftButton : 0;
        const int shift = shift_state(m->modifiers());
        route(o, [&] {
            if (Control* target = control_of(o))
                input::mouse_move(*target, static_cast<float>(twips_x(at.x())),
                                  static_cast<float>(twips_y(at.y())), button, shift);
        });
        return false;
    }
    if (m->button() != Qt::LeftButton) {
        // Only the left button acts; the middle one would paste the X selection,
        // and the right one asks for the context menu without moving the caret.
        return m->button() == Qt::MiddleButton ||
               (m->button() == Qt::RightButton && dynamic_cast<EditBox*>(&c) != nullptr);
    }
    if (auto* lv = dynamic_cast<ListView*>(&c)) {
        if (o == static_cast<QTreeView*>(main)->viewport()) return list_mouse(*lv, o, e);
        return false;  // the header's own signals report it
    }
    const bool press = e->type() == QEvent::MouseButtonPress;
    const bool release = e->type() == QEvent::MouseButtonRelease;
    const bool second = e->type() == QEvent::MouseButtonDblClick;
    switch (c.kind()) {
        case Kind::CommandButton:
        case Kind::CheckBox:
        case Kind::OptionButton:
        case Kind::UpDown:
        case Kind::TabStrip:
        case Kind::TabbedDialog:
            return false;  // their signals report the click
        case Kind::ComboBox:
            // The click gives the focus; Qt then opens the list or places the caret.
            if (press) {
                bool taken = true;
                route(o, [&] {
                    Control* target = control_of(o);
                    taken = target && input::click(*target);
                });
                return !taken;
            }
            return false;
        case Kind::TextBox: {
            if (press) return false;  // Qt places the caret
            route(o, [&] {
                Control* target = control_of(o);
                if (!target) return;
                if (second ? input::second_click(*target) : input::click(*target)) {
                    // Where the person put the caret is the model's selection.
                    if (auto* box = dynamic_cast<TextBox*>(control_of(o))) {
                        int start = 0, end = 0;
                        if (auto* line = qobject_cast<QLineEdit*>(main)) {
                            start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
                            end = line->hasSelectedText() ? line->selectionEnd() : start;
                        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(main)) {
                            const QTextCursor cursor = plain->textCursor();
                            start = cursor.selectionStart();
                            end = cursor.selectionEnd();
                        }
                        const int from = model_position(box->Text(), start);
                        box->SelStart(from);
                        box->SelLength(model_position(box->Text(), end) - from);
                    }
                }
            });
            return false;
        }
        default:
            // Labels, frames, progress bars, tree views: Click on release,
            // DblClick on the second press.
            if (release || second)
                route(o, [&] {
                    if (Control* target = control_of(o))
                        second ? input::second_click(*target) : input::click(*target);
                });
            return true;
    }
}

// A text field's context menu: the desktop's edit commands, each reaching the
// model as its key does.
bool Renderer::Impl::context_menu(Control& c, QObject* o, QEvent* e) {
    if (!dynamic_cast<EditBox*>(&c)) return false;
    e->accept();
    static const struct {
        input::EditCommand command;
        const char* caption;
        QKeySequence::StandardKey keys;
    } commands[] = {{input::EditCommand::Undo, "Anuliuoti", QKeySequence::Undo},
                    {input::EditCommand::Cut, "Iškirpti", QKeySequence::Cut},
                    {input::EditCommand::Copy, "Kopijuoti", QKeySequence::Copy},
                    {input::EditCommand::Paste, "Įklijuoti", QKeySequence::Paste},
                    {input::EditCommand::Delete, "Naikinti", QKeySequence::UnknownKey},
                    {input::EditCommand::SelectAll, "Žymėti viską", QKeySequence::SelectAll}};
    QMenu menu(qobject_cast<QWidget*>(o));
    std::vector<std::pair<QAction*, input::EditCommand>> actions;
    for (const auto& item : commands) {
        if (item.command == input::EditCommand::Delete || item.command == input::EditCommand::SelectAll)
            menu.addSeparator();
        QAction* a = menu.addAction(QString::fromUtf8(item.caption));
        a->setShortcut(QKeySequence(item.keys));
        a->setEnabled(c.effective_enabled() && input::edit_available(c, item.command));
        actions.emplace_back(a, item.command);
    }
    const QPoint at = static_cast<QContextMenuEvent*>(e)->globalPos();
    QAction* chosen = menu.exec(at);
    for (const auto& [action, command] : actions) {
        if (action != chosen) continue;
        route(o, [&, command = command] {
            if (Control* target = control_of(o)) input::edit(*target, command);
        });
    }
    return true;
}

bool Renderer::Impl::list_mouse(ListView& lv, QObject* o, QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    auto* tree = static_cast<QTreeView*>(controls_.at(&lv).widget.data());
    const QPoint at = m->position().toPoint();
    const QModelIndex index = tree->indexAt(at);
    const int row = index.isValid() ? index.row() + 1 : 0;
    if (e->type() == QEvent::MouseButtonRelease) return true;
    if (e->type() == QEvent::MouseButtonDblClick) {
        route(o, [&] {
            if (auto* target = dynamic_cast<ListView*>(control_of(o))) input::second_click(*target);
        });
        return true;
    }
    bool on_check = false;
    if (row > 0 && lv.Checkboxes()) {
        QStyleOptionViewItem option;
        option.initFrom(tree);
        option.rect = tree->visualRect(tree->model()->index(index.row(), 0));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
        // The indicator and a little room around it, as a person aims.
        on_check = box.adjusted(-2, -2, 2, 2).contains(at);
    }
    route(o, [&] {
        auto* target = dynamic_cast<ListView*>(control_of(o));
        if (!target) return;
        if (row == 0)
            input::click(*target);
        else if (on_check)
            input::tick_row(*target, row);
        else
            input::choose_row(*target, row);
    });
    return true;
}

}  // namespace velmora::ui::qt
