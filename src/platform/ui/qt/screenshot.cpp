// The shown windows as one picture: each window's inner area as Qt paints it,
// in a frame with a caption bar as the original's desktop drew one, at the
// window's place; the active window on top.

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "platform/ui/form.h"
#include "platform/ui/metrics.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/renderer_impl.h"

namespace velmora::ui::qt {

namespace {

// One window to draw: its model form, its Qt widget, and the outer rectangle that holds frame,
// caption bar and inner area together.
struct Shot {
    Form* window;
    QWidget* widget;
    QRect frame;  // on the screen, in pixels
};

// Paints only the frame and caption bar; the caller draws the widget's own picture over the inner
// area afterwards.
void draw_frame(QPainter& p, const Shot& s, bool active) {
    const auto& m = metrics();
    const int border = m.border_width_px(), caption = m.caption_height_px();
    const QPalette pal = QApplication::palette();
    p.fillRect(s.frame, pal.color(QPalette::Window));
    p.setPen(pal.color(QPalette::Shadow));
    // The -1 keeps the outline inside the frame: a frame 100 px wide gets its lines at x 0 and 99.
    p.drawRect(s.frame.adjusted(0, 0, -1, -1));
    p.setPen(pal.color(QPalette::Light));
    p.drawRect(s.frame.adjusted(1, 1, -2, -2));
    // The bar sits inside the border and ends one pixel above the inner area.
    const QRect bar(s.frame.left() + border, s.frame.top() + border, s.frame.width() - 2 * border,
                    caption - 1);
    p.fillRect(bar, active ? QColor(0x0A, 0x24, 0x6A) : QColor(0x80, 0x80, 0x80));
    QFont font = QApplication::font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(active ? Qt::white : QColor(0xD4, 0xD0, 0xC8));
    const QString title =
        QFontMetrics(font).elidedText(s.widget->windowTitle(), Qt::ElideRight, bar.width() - 8);
    p.drawText(bar.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
}

}  // namespace

bool Renderer::Impl::screenshot(const std::string& path) {
    // Brought up to date first, so each widget's size and contents match the model before they are
    // measured and grabbed.
    sync();
    const auto& m = metrics();
    const int border = m.border_width_px(), caption = m.caption_height_px();
    std::vector<Shot> shots;
    Form* active = active_window();
    for (Form* f : windows()) {
        QWidget* w = widget(*f);
        if (!w || !f->Loaded() || !f->Visible()) continue;
        // Widget 300x200 with border 4 and caption 18 gives a frame of 308x226.
        const QRect frame(px_x(f->Left()), px_y(f->Top()), w->width() + 2 * border,
                          w->height() + 2 * border + caption);
        shots.push_back({f, w, frame});
    }
    // With no shown window, no file is written.
    if (shots.empty()) return false;
    // Stacking: modal windows above the others, the active one above all.
    std::stable_sort(shots.begin(), shots.end(), [active](const Shot& a, const Shot& b) {
        auto rank = [active](const Shot& s) {
            return (s.window == active ? 2 : 0) + (s.window->is_modal() ? 1 : 0);
        };
        return rank(a) < rank(b);
    });
    QRect all;
    for (const Shot& s : shots) all = all.united(s.frame);
    const int margin = 8;
    QImage image(all.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(QColor(0x3A, 0x6E, 0xA5));
    QPainter p(&image);
    // Puts the union's top-left corner `margin` px inside the image, even when windows lie at
    // negative screen positions.
    p.translate(margin - all.left(), margin - all.top());
    for (const Shot& s : shots) {
        draw_frame(p, s, s.window == active);
        p.drawPixmap(s.frame.left() + border, s.frame.top() + border + caption, s.widget->grab());
    }
    p.end();
    // False too when the PNG cannot be written.
    return image.save(to_qstring(path), "PNG");
}

}  // namespace velmora::ui::qt
