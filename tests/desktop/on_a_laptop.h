#pragma once
// A laptop's screen as the X server and Qt have it at start-up (its size and
// the text's size), and what a window's scrolling view shows of its content
// there. The tests that use it run once for each laptop screen: the
// FittingLaptops test runs this program again so.

#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "on_x.h"

namespace velmora {

struct OnALaptop : OnX {
    // The screen as the X server has it and the text's size, e.g. "1366x768-150pc":
    // larger text makes Qt draw each pixel of a window larger.
    std::string screen_name() {
        const QScreen* s = QGuiApplication::primaryScreen();
        const double scale = s->devicePixelRatio();
        // The X server's size as asked for: Qt's scaled size is rounded.
        const QSize x = s->geometry().size() * scale;
        const char* asked = std::getenv("VELMORA_TEST_SCREEN");
        return (asked ? std::string(asked) : std::to_string(x.width()) + "x" + std::to_string(x.height())) +
               "-" + std::to_string(static_cast<int>(scale * 100 + 0.5)) + "pc";
    }
    QScrollArea* view_of(const ui::Form& f) {
        QWidget* win = renderer->widget(f);
        return win ? win->findChild<QScrollArea*>() : nullptr;
    }
    // Along one axis: the whole of a control that fits the view, else its start.
    static bool shown_along(int start, int size, int view) {
        return start >= 0 && (size <= view ? start + size <= view : start < view);
    }
    // Why the view does not show the content's top left corner, or "": a
    // window opens so, whatever control the focus starts in.
    std::string not_at_top_left(const ui::Form& f) {
        const QScrollArea* area = view_of(f);
        if (!area) return "";
        const int x = area->horizontalScrollBar()->value(), y = area->verticalScrollBar()->value();
        if (x == 0 && y == 0) return "";
        return "the view is scrolled " + std::to_string(x) + " px right and " + std::to_string(y) +
               " px down";
    }
    // The controls the view does not show: whole where they fit in it, else
    // (across or down) from their start edge on; of one named `from_start`
    // (a long caption) its left end.
    std::string out_of_view(const ui::Form& f, const std::vector<const ui::Control*>& controls,
                            const ui::Control* from_start = nullptr) {
        renderer->sync();
        const QScrollArea* area = view_of(f);
        if (!area) return "no window";
        const QRect view = area->viewport()->rect();
        std::string out;
        for (const ui::Control* c : controls) {
            const QWidget* w = renderer->widget(*c);
            if (!w || !w->isVisible()) {
                out += c->control_key() + " not shown; ";
                continue;
            }
            const QPoint at = w->mapTo(area->viewport(), QPoint(0, 0));
            const int width = c == from_start ? std::min(w->width(), 40) : w->width();
            if (!shown_along(at.x(), width, view.width()) || !shown_along(at.y(), w->height(), view.height()))
                out += c->control_key() + " out of view; ";
        }
        return out;
    }
};

}  // namespace velmora
