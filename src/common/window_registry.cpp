#include "common/window_registry.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/text.h"
#include "platform/ui/form.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {

struct Factories {
    std::mutex mutex;
    std::map<std::string, WindowFactory> by_name;  // lower-case names
};

// Made on first use, so that windows may register from their files'
// initialisers in any order.
Factories& factories() {
    static Factories f;
    return f;
}

std::optional<WindowFactory> factory_of(std::string_view name) {
    auto& f = factories();
    std::lock_guard lock(f.mutex);
    const auto it = f.by_name.find(text::lower(name));
    if (it == f.by_name.end()) return std::nullopt;
    return it->second;
}

// This thread's windows, in the order they were made.
struct Instances {
    std::vector<std::pair<std::string, std::unique_ptr<ui::Form>>> made;
    ~Instances() {
        // At the thread's end no window event runs any more: the windows are
        // only destroyed, the latest first.
        while (!made.empty()) made.pop_back();
    }
};

Instances& instances() {
    // The toolkit's state of this thread is made first, so that it outlives
    // the windows, whose destruction reaches it.
    ui::windows();
    thread_local Instances i;
    return i;
}

}  // namespace

bool register_window(std::string_view name, WindowFactory factory) {
    auto& f = factories();
    std::lock_guard lock(f.mutex);
    f.by_name[text::lower(name)] = std::move(factory);
    return true;
}

void unregister_window(std::string_view name) {
    auto& f = factories();
    std::lock_guard lock(f.mutex);
    f.by_name.erase(text::lower(name));
}

WindowFactory registered_factory(std::string_view name) {
    return factory_of(name).value_or(WindowFactory{});
}

bool window_registered(std::string_view name) {
    return factory_of(name).has_value();
}

ui::Form* existing_window(std::string_view name) {
    const std::string key = text::lower(name);
    for (const auto& [n, window] : instances().made)
        if (n == key) return window.get();
    return nullptr;
}

ui::Form* window_instance(std::string_view name) {
    if (ui::Form* w = existing_window(name)) return w;
    const auto factory = factory_of(name);
    if (!factory || !*factory) return nullptr;
    auto window = (*factory)();
    if (!window) return nullptr;
    auto& made = instances().made;
    made.emplace_back(text::lower(name), std::move(window));
    return made.back().second.get();
}

void release_windows() {
    auto& made = instances().made;
    while (!made.empty()) {
        auto window = std::move(made.back().second);
        made.pop_back();
        window->Terminate();
    }
}

}  // namespace velmora
