#pragma once
// The toolkit's metrics measured on the screen Qt shows on: its resolution and
// size, text in real fonts, and the parts of controls in Qt's style. A window's
// border and caption keep the original's sizes: the window manager draws its
// own, and the inner area (what a window lays its controls out in) is what
// matters. On the offscreen platform the screen is the headless one.

#include "platform/ui/metrics.h"

namespace velmora::ui::qt {

class QtMetrics : public TextMetrics {
  public:
    // Measures once; needs a QApplication.
    QtMetrics();
    int twips_per_pixel_x() const override { return twips_x_; }
    int twips_per_pixel_y() const override { return twips_y_; }
    int screen_width_px() const override { return screen_w_; }
    int screen_height_px() const override { return screen_h_; }
    double text_width_px(const StdFont& font, std::string_view text) const override;
    double text_height_px(const StdFont& font) const override;
    int combo_button_width_px() const override { return scroll_; }
    int vertical_scroll_width_px() const override { return scroll_; }
    int list_header_height_px() const override { return header_; }
    int list_row_height_px() const override { return row_; }
    int border_width_px() const override { return 4; }
    int caption_height_px() const override { return 22; }

  private:
    int twips_x_ = 15, twips_y_ = 15, screen_w_ = 1920, screen_h_ = 1080;
    int scroll_ = 17, header_ = 19, row_ = 17;
};

// True on Qt's offscreen platform (tests, screenshots without a display).
bool offscreen();

}  // namespace velmora::ui::qt
