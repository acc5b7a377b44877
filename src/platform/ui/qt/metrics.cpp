/*
 * Measures the screen, the scroll bar and a list in the default font once, at construction;
 * without a screen, or on the offscreen platform, the header's defaults stay. Text is measured on
 * each call in the font given.
 */
#include "platform/ui/qt/metrics.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "platform/ui/qt/convert.h"

namespace velmora::ui::qt {

bool offscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

QtMetrics::QtMetrics() {
    if (!offscreen()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // Twips per pixel from logical dots per inch, rounded, never below one: at 96 dpi,
            // 1440 / 96 gives 15.
            twips_x_ = std::max(1, static_cast<int>(std::lround(1440.0 / screen->logicalDotsPerInchX())));
            twips_y_ = std::max(1, static_cast<int>(std::lround(1440.0 / screen->logicalDotsPerInchY())));
            screen_w_ = screen->geometry().width();
            screen_h_ = screen->geometry().height();
        }
    }
    scroll_ = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A list in the default font, as the list views are shown.
    QTreeWidget probe;
    probe.setFont(to_qfont(StdFont{}));
    probe.setRootIsDecorated(false);
    probe.setUniformRowHeights(true);
    // sizeHintForRow(0) needs a row to measure; the tree owns the item and deletes it with itself.
    auto* item = new QTreeWidgetItem(&probe, QStringList{QStringLiteral("Ąž")});
    // At least one pixel, even where the style reports zero.
    header_ = std::max(1, probe.header()->sizeHint().height());
    row_ = std::max(1, probe.sizeHintForRow(0));
    (void)item;
}

double QtMetrics::text_width_px(const StdFont& font, std::string_view text) const {
    return QFontMetricsF(to_qfont(font)).horizontalAdvance(to_qstring(std::string(text)));
}

double QtMetrics::text_height_px(const StdFont& font) const {
    return QFontMetricsF(to_qfont(font)).height();
}

}  // namespace velmora::ui::qt
