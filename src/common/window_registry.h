#pragma once
// The component's windows by name, so that the dispatcher and the windows
// reach one another's windows without including one another.
//
// Each window class registers a factory under its name once, from its own
// file, when the library that holds it is loaded:
//
//   namespace {
//   const bool registered = velmora::register_window(
//       "frm_reg_bylos", [] { return std::make_unique<frm_reg_bylos>(); });
//   }
//
// The first request on a thread makes that thread's one instance of the
// window, as the original's windows had one default instance each; later
// requests give the same object, loaded or not. The factories are shared by
// every thread; the instances belong to the thread that made them.

#include <functional>
#include <memory>
#include <string_view>

namespace velmora {

namespace ui {
class Form;
}

using WindowFactory = std::function<std::unique_ptr<ui::Form>()>;

// A later registration of the same name (without regard to case) replaces the
// earlier one. Answers true.
bool register_window(std::string_view name, WindowFactory factory);
void unregister_window(std::string_view name);
bool window_registered(std::string_view name);
// The factory registered under the name; empty when none is (so that a test
// registering its own stand-in can put the window's own back).
WindowFactory registered_factory(std::string_view name);

// This thread's instance, made at the first request; null when no window of
// that name is registered (or its factory gives none).
ui::Form* window_instance(std::string_view name);
// The instance only when this thread has made it already: asking a window
// that was never made to unload must not make it.
ui::Form* existing_window(std::string_view name);

// Unloads and releases this thread's instances, the latest made first (the
// tests' fixture; a host before it ends).
void release_windows();

}  // namespace velmora
