// Providers are registered once per process (a provider library registers
// itself when it is loaded), so the registry is shared by every thread and
// guarded by a lock.

#include <cctype>
#include <mutex>

#include "platform/ado/provider.h"

namespace velmora::ado {

namespace {
struct Registry {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<Provider>> providers;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::string key_of(const std::string& name) {
    std::string k = name;
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}
}  // namespace

void register_provider(const std::string& name, std::shared_ptr<Provider> provider) {
    auto& r = registry();
    std::lock_guard guard(r.lock);
    r.providers[key_of(name)] = std::move(provider);
}

void unregister_provider(const std::string& name) {
    auto& r = registry();
    std::lock_guard guard(r.lock);
    r.providers.erase(key_of(name));
}

std::shared_ptr<Provider> find_provider(const std::string& name) {
    auto& r = registry();
    std::lock_guard guard(r.lock);
    const auto it = r.providers.find(key_of(name));
    return it == r.providers.end() ? nullptr : it->second;
}

}  // namespace velmora::ado
