/*
 * Visits a window's controls by position, yielding to window events and re-reading the collection
 * before each one, so an unload or removal during the walk ends it or moves on.
 */
#include "common/window_walk.h"

#include <exception>

#include "platform/log/log.h"
#include "platform/ui/form.h"
#include "platform/ui/toolkit.h"

namespace velmora {

void for_each_control(ui::Form& window, const std::function<void(ui::Control&)>& step) {
    // A window that was not loaded at the start cannot end the walk by being unloaded.
    const bool was_loaded = window.Loaded();
    for (std::size_t i = 0;; ++i) {
        ui::DoEvents();
        if (!ui::window_alive(&window) || (was_loaded && !window.Loaded())) return;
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
