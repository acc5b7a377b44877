#pragma once
// Colours as a person reads them on the screen: the contrast of what is drawn
// (WCAG's measure: 4.5:1 for a text, 3:1 for a mark such as a tick box or an
// arrow), and the colours a desktop or a site may choose: a dark desktop
// theme, and a site's colours file of light texts on dark fields.

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "on_x.h"
#include "platform/settings/store.h"
#include "support/temp_dir.h"

namespace velmora {

inline double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of what is drawn in `area` of the picture: its commonest
// colour is the background, the colour farthest from it what is drawn on it.
inline double drawn_contrast(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most) most = n, background = colour;
    double best = 1;
    for (const auto& [colour, n] : counts) best = std::max(best, contrast(colour, background));
    return best;
}

// The contrast of the text drawn inside the widget as the screen shows it,
// its frame left out.
inline double text_contrast(QWidget* w) {
    const QImage image = w->grab().toImage();
    return drawn_contrast(image, image.rect().adjusted(3, 3, -3, -3));
}

// A site's colours file of light texts on dark fields, switched on for the
// application.
struct DarkColours : OnX {
    testing::ScopedConfigFolder config;
    DarkColours() {
        module_values().mREG_AppName = "Velmora";
        module_values().Komponento_katalogas = dir.path();
        settings::save_setting("Velmora", "PARAMETRAI", "APLINKASP_ON", "1");
        testing::write_file(dir / "colors.ini",
                            "[AllForms]\nForm_BackColor=#1E1E1E\nForm_ForeColor=#E0E0E0\n"
                            "Frame_BackColor=#1E1E1E\nFrame_ForeColor=#E0E0E0\n"
                            "Label_BackColor=#1E1E1E\nLabel_ForeColor=#E0E0E0\n"
                            "TextBox_BackColor=#2D2D2D\nTextBox_ForeColor=#F0F0F0\n"
                            "ComboBox_BackColor=#2D2D2D\nComboBox_ForeColor=#F0F0F0\n"
                            "ListView_BackColor=#252526\nListView_ForeColor=#DDDDDD\n");
    }
};

// A dark desktop theme: light texts on dark windows, fields and buttons, for
// the application's whole life in the test.
struct DarkDesktop : OnX {
    QPalette desktop = QApplication::palette();
    DarkDesktop() {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
        dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
        dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
        dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() override { QApplication::setPalette(desktop); }
};

}  // namespace velmora
