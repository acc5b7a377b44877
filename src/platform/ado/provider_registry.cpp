#include <mutex>

#include "platform/ado/provider.h"
#include "platform/text/text.h"

namespace velmora::ado {

namespace {
// The providers known to the process, by lower-case name. Hosts and tests
// register them explicitly at start; sessions may be opened from any thread.
struct Providers {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Provider>> by_name;
};
Providers& providers() {
    static Providers p;
    return p;
}
}  // namespace

void register_provider(const std::string& name, std::shared_ptr<Provider> provider) {
    auto& p = providers();
    std::lock_guard lock(p.mutex);
    p.by_name[text::lower(name)] = std::move(provider);
}

void unregister_provider(const std::string& name) {
    auto& p = providers();
    std::lock_guard lock(p.mutex);
    p.by_name.erase(text::lower(name));
}

std::shared_ptr<Provider> find_provider(const std::string& name) {
    auto& p = providers();
    std::lock_guard lock(p.mutex);
    const auto it = p.by_name.find(text::lower(name));
    return it == p.by_name.end() ? nullptr : it->second;
}

}  // namespace velmora::ado
