#pragma once
// Sizes that come from the desktop: the screen, text in a font, the parts of
// controls that the system measures against. The headless metrics are fixed so
// that every measurement is the same on every machine.
//
// Decision 7 (headless metrics): 15 twips to the pixel both ways (96 dots per
// inch); a screen of 1920 x 1080 pixels, which a maximised window fills; every
// character is round(7 * size / 8.25) pixels wide (7 in the default 8.25-point
// font, bold or not) and a line round(13 * size / 8.25) pixels high; a combo
// box's drop-down button and a vertical scroll bar are 17 pixels wide; a list
// view's header is 19 pixels high and each row 17; a window's border adds 4
// pixels on each side and its caption bar 22 pixels above.

#include <memory>
#include <string_view>

#include "platform/ui/types.h"

namespace velmora::ui {

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual int twips_per_pixel_x() const = 0;
    virtual int twips_per_pixel_y() const = 0;
    virtual int screen_width_px() const = 0;
    virtual int screen_height_px() const = 0;
    virtual double text_width_px(const StdFont& font, std::string_view text) const = 0;
    virtual double text_height_px(const StdFont& font) const = 0;
    virtual int combo_button_width_px() const = 0;
    virtual int vertical_scroll_width_px() const = 0;
    virtual int list_header_height_px() const = 0;
    virtual int list_row_height_px() const = 0;
    virtual int border_width_px() const = 0;
    virtual int caption_height_px() const = 0;
};

class HeadlessMetrics : public TextMetrics {
  public:
    int twips_per_pixel_x() const override { return 15; }
    int twips_per_pixel_y() const override { return 15; }
    int screen_width_px() const override { return 1920; }
    int screen_height_px() const override { return 1080; }
    double text_width_px(const StdFont& font, std::string_view text) const override;
    double text_height_px(const StdFont& font) const override;
    int combo_button_width_px() const override { return 17; }
    int vertical_scroll_width_px() const override { return 17; }
    int list_header_height_px() const override { return 19; }
    int list_row_height_px() const override { return 17; }
    int border_width_px() const override { return 4; }
    int caption_height_px() const override { return 22; }
};

const TextMetrics& metrics();
// Returns the previous metrics; null restores the headless ones.
std::shared_ptr<TextMetrics> set_metrics(std::shared_ptr<TextMetrics> m);

// The screen (the original's Screen object).
int TwipsPerPixelX();
int TwipsPerPixelY();
int screen_width_twips();
int screen_height_twips();

}  // namespace velmora::ui
