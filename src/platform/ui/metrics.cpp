/*
 * Measures text by the fixed headless rule and reaches the metrics in use through the toolkit
 * state, creating the headless ones on first use. The screen functions convert the metrics' pixel
 * sizes to twips.
 */
#include "platform/ui/metrics.h"

#include <cmath>

#include "platform/text/text.h"
#include "platform/ui/toolkit_state.h"

namespace velmora::ui {

double HeadlessMetrics::text_width_px(const StdFont& font, std::string_view text) const {
    // Example: size 8.25 gives 7 px per character, so "abc" is 21 px; size 12 gives lround(10.18)
    // = 10. The max keeps each character at least 1 px for tiny sizes.
    return static_cast<double>(text::length(text)) * std::max(1L, std::lround(7 * font.Size / 8.25));
}

double HeadlessMetrics::text_height_px(const StdFont& font) const {
    // Example: size 8.25 gives 13 px; size 12 gives lround(18.9) = 19.
    return static_cast<double>(std::max(1L, std::lround(13 * font.Size / 8.25)));
}

const TextMetrics& metrics() {
    auto& m = state().metrics;
    if (!m) m = std::make_shared<HeadlessMetrics>();
    return *m;
}

std::shared_ptr<TextMetrics> set_metrics(std::shared_ptr<TextMetrics> m) {
    auto old = std::move(state().metrics);
    state().metrics = std::move(m);
    return old;
}

int TwipsPerPixelX() {
    return metrics().twips_per_pixel_x();
}
int TwipsPerPixelY() {
    return metrics().twips_per_pixel_y();
}
int screen_width_twips() {
    // Headless: 1920 * 15 = 28800 twips.
    return metrics().screen_width_px() * TwipsPerPixelX();
}
int screen_height_twips() {
    return metrics().screen_height_px() * TwipsPerPixelY();
}

}  // namespace velmora::ui
