#include "common/window_walk.h"

#include <algorithm>
#include <exception>

#include "platform/log/log.h"
#include "platform/ui/form.h"
#include "platform/ui/toolkit.h"

namespace velmora {

bool window_alive(const ui::Form* window) {
    const auto& all = ui::windows();
    return window != nullptr && std::find(all.begin(), all.end(), window) != all.end();
}

void for_each_control(ui::Form& window, const std::function<void(ui::Control&)>& step) {
    const bool was_loaded = window.Loaded();
    for (std::size_t i = 0;; ++i) {
        ui::DoEvents();
        if (!window_alive(&window) || (was_loaded && !window.Loaded())) return;
        const auto& controls = window.Controls();
        if (i >= controls.size()) return;
        try {
            step(*controls[i]);
        } catch (const std::exception& e) {
            log::warning(window.Name() + ": " + e.what());
        }
    }
}

}  // namespace velmora
